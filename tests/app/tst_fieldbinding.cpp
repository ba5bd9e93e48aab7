// Entry fields and their slots: defaults shown for a new analysis, the range checks on leaving
// a field, the cross checks of the system data and the known-value selection.

#include "app/FieldBinding.h"
#include "app/ScriptedPrompter.h"
#include "core/FatalError.h"

#include <QTest>

using namespace wattmere;

namespace {

// Records which calculation steps the handlers start.
struct RecordingHooks : RecalculationHooks {
    // Each handler appends its tag in call order, so a test can check both which steps ran and
    // their sequence, for example {"complete", "recalc"} after the shaft power is typed.
    QStringList calls;
    void computeDutyCycle() override { calls << "duty"; }
    void CompleteDesignPoint() override { calls << "complete"; }
    void RecalculateAll() override { calls << "recalc"; }
    void computeCostTotals() override { calls << "costs"; }
};

// A model set up as a new analysis leaves it: table defined for the application, fields
// filled with the defaults, S1 selected.
struct Fixture {
    ScriptedPrompter prompter;
    // Members are built in declaration order, so the prompter exists before the model built from
    // it, and the model and hooks exist before the binding that takes both.
    AnalysisModel model{prompter};
    RecordingHooks hooks;
    FieldBinding binding{model, hooks};

    // The separators are set before any defaults are shown, so the shown defaults use them. With
    // notation 1, 5000 shows as "5,000.0". With notation 2, a typed "1234,4" reads with a comma
    // decimal and shows as "1.234". The table is defined before and after the application is set.
    // The defaults are then shown, and only after that is S1 checked and the window marked
    // created.
    explicit Fixture(Application application = Application::Fan, int notation = 1) {
        model.setSeparators(separatorsForNotation(notation));
        model.defineParameterTable(false);
        model.setApplication(application);
        model.defineParameterTable(true);
        binding.set_fieldsA(TransferMode::ShowDefaults);
        model.window().setChecked(Choice::S1, true);
        model.window().setCreated(true);
    }
    WindowState& window() { return model.window(); }
    // Acts like a user: the text is placed first and then the field's exit handler runs. Clamping,
    // reformatting, beeps, hook calls and the modified flag therefore all come from the exit path.
    void type(Field id, const QString& text) {
        window().setText(id, text);
        binding.fieldExit(id);
    }
};

} // namespace

class TestFieldBinding : public QObject {
    Q_OBJECT
private slots:
    void newAnalysisShowsTheApplicationDefaults_data();
    void newAnalysisShowsTheApplicationDefaults();
    void leavingAFieldClampsAndReformats_data();
    void leavingAFieldClampsAndReformats();
    void anEmptySystemDataFieldStaysEmptyAndStartsNothing();
    void theModifiedFlagFollowsRealChanges();
    void storeAndShowRoundTripTheSlots();
    void systemDataCrossChecks_data();
    void systemDataCrossChecks();
    void systemDataExitCompletesAndRecalculatesOnlyWhenReady();
    void designChangeAsksForDefaultCurveData();
    void knownValueSelectionDisablesTheDerivedField_data();
    void knownValueSelectionDisablesTheDerivedField();
    void twoSpeedDutyTotalCountsInTenths_data();
    void twoSpeedDutyTotalCountsInTenths();
    void restoreCommandsAskFirst();
    void anUnboundFieldIsAFatalError();
};

// Each row gives the exact text a new analysis shows in one field. An empty string means the field
// starts blank. The pump rows show that the fan's head, set point and drop defaults are not given
// to a pump, while the efficiency default of 86.0 is.
void TestFieldBinding::newAnalysisShowsTheApplicationDefaults_data() {
    QTest::addColumn<bool>("pump");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("fan hours") << false << "A101"
                               << "24";
    QTest::newRow("fan days") << false << "A102"
                              << "7.0";
    QTest::newRow("fan weeks") << false << "A103"
                               << "52";
    QTest::newRow("fan share 90") << false << "A111"
                                  << "3";
    QTest::newRow("fan flow band") << false << "A161"
                                   << "90";
    QTest::newRow("fan head") << false << "A120"
                              << "4.00";
    QTest::newRow("fan set point") << false << "A121"
                                   << "0.80";
    QTest::newRow("fan drop") << false << "A123"
                              << "0.40";
    QTest::newRow("fan cost empty") << false << "A104"
                                    << "";
    QTest::newRow("fan motor empty") << false << "A105"
                                     << "";
    QTest::newRow("fan drive cost empty") << false << "A109"
                                          << "";
    QTest::newRow("fan shaft empty") << false << "A122"
                                     << "";
    QTest::newRow("fan flow empty") << false << "A175"
                                    << "";
    QTest::newRow("fan efficiency") << false << "A174"
                                    << "86.0";
    // With notation 1 the default curve flow shows with a comma group separator and two decimals.
    QTest::newRow("fan curve flow grouped") << false << "A154"
                                            << "135,193.00";
    // The A102A field shows the same text as A102.
    QTest::newRow("fan duty copy") << false << "A102A"
                                   << "7.0";
    QTest::newRow("pump head empty") << true << "A120"
                                     << "";
    QTest::newRow("pump set point empty") << true << "A121"
                                          << "";
    QTest::newRow("pump drop empty") << true << "A123"
                                     << "";
    QTest::newRow("pump efficiency") << true << "A174"
                                     << "86.0";
}

void TestFieldBinding::newAnalysisShowsTheApplicationDefaults() {
    QFETCH(bool, pump);
    QFETCH(QString, field);
    QFETCH(QString, text);
    Fixture fixture(pump ? Application::Pump : Application::Fan);
    QCOMPARE(fixture.window().text(*fieldByName(field)), text);
}

// The notation column picks the separators. The beeps column counts how often the prompter beeped
// on the exit, and starts names a hook that must be among those run. Not every correction beeps:
// "30" hours is clamped to 24 with one beep, an emptied weeks field becomes "1" with a beep, and
// an emptied cost becomes "0" without one.
void TestFieldBinding::leavingAFieldClampsAndReformats_data() {
    QTest::addColumn<int>("notation");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("starts");
    QTest::newRow("hours above max") << 1 << "A101"
                                     << "30"
                                     << "24" << 1 << "duty";
    QTest::newRow("weeks emptied") << 1 << "A103"
                                   << ""
                                   << "1" << 1 << "duty";
    // 12.5 is inside the range, so there is no beep, but the share shows with no decimals.
    QTest::newRow("share 12.5 shown whole") << 1 << "A112"
                                            << "12.5"
                                            << "12" << 0 << "duty";
    QTest::newRow("motor below min") << 1 << "A105"
                                     << "0.1"
                                     << "0.2" << 1 << "recalc";
    // 5000.04 lies above the motor maximum and comes back as 5000 with one decimal and grouping,
    // with one beep.
    QTest::newRow("motor above max") << 1 << "A105"
                                     << "5000.04"
                                     << "5,000.0" << 1 << "recalc";
    QTest::newRow("cost notation 2") << 2 << "A126"
                                     << "1234,4"
                                     << "1.234" << 0 << "costs";
    QTest::newRow("cost emptied") << 1 << "A131"
                                  << ""
                                  << "0" << 0 << "costs";
    QTest::newRow("drive cost grouped") << 1 << "A109"
                                        << "15000"
                                        << "15,000" << 0 << "recalc";
}

void TestFieldBinding::leavingAFieldClampsAndReformats() {
    QFETCH(int, notation);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    QFETCH(QString, starts);
    Fixture fixture(Application::Fan, notation);
    const Field id = *fieldByName(field);
    fixture.type(id, typed);
    QCOMPARE(fixture.window().text(id), shown);
    QCOMPARE(fixture.prompter.beeps(), beeps);
    // The check uses contains rather than equality, since one exit may start several steps. The
    // joined list of calls is the failure message.
    QVERIFY2(fixture.hooks.calls.contains(starts), qPrintable(fixture.hooks.calls.join(',')));
}

// Unlike the weeks field, an emptied motor power stays empty. No beep, no calculation and no
// modified flag follow.
void TestFieldBinding::anEmptySystemDataFieldStaysEmptyAndStartsNothing() {
    Fixture fixture;
    fixture.type(Field::A105, QString());
    QCOMPARE(fixture.window().text(Field::A105), QString());
    QCOMPARE(fixture.prompter.beeps(), 0);
    QVERIFY(fixture.hooks.calls.isEmpty());
    QVERIFY(!fixture.window().flags().modified);
}

// The modified flag is set only when the value really changes. Retyping the default 24, or the
// drive cost's own text, leaves it clear. After the flag is reset, typing 12 sets it again.
void TestFieldBinding::theModifiedFlagFollowsRealChanges() {
    Fixture fixture;
    fixture.type(Field::A101, QStringLiteral("24"));
    QVERIFY(!fixture.window().flags().modified);
    fixture.type(Field::A109, fixture.window().text(Field::A109));
    QVERIFY(!fixture.window().flags().modified);
    fixture.type(Field::A109, QStringLiteral("999")); // a new drive cost is a change too
    QVERIFY(fixture.window().flags().modified);
    fixture.window().setModified(false);
    fixture.type(Field::A101, QStringLiteral("12"));
    QVERIFY(fixture.window().flags().modified);
}

// Store parses the notation 1 text "1,234.5" into the slot value 1234.5. ShowCurrent writes slots
// back with the field's format, giving two decimals. A101A was cleared, yet it shows the 12 stored
// from A101.
void TestFieldBinding::storeAndShowRoundTripTheSlots() {
    Fixture fixture;
    fixture.window().setText(Field::A120, QStringLiteral("1,234.5"));
    fixture.window().setText(Field::A101, QStringLiteral("12"));
    fixture.binding.set_fields(TransferMode::Store);
    QCOMPARE(fixture.model.slotOf(Field::A120).currentValue, 1234.5f);
    fixture.window().setText(Field::A120, QString());
    fixture.window().setText(Field::A101A, QString());
    fixture.binding.set_fields(TransferMode::ShowCurrent);
    QCOMPARE(fixture.window().text(Field::A120), QStringLiteral("1,234.50"));
    QCOMPARE(fixture.window().text(Field::A101A), QStringLiteral("12"));
}

// The pairs overwrite the fan defaults: head 4, set point 0.80 and drop 0.40. An empty message
// means the data must pass. For example, "A120=4" with "A123=5" puts a drop of 5 above a head of
// 4.
void TestFieldBinding::systemDataCrossChecks_data() {
    QTest::addColumn<QStringList>("entries"); // field=text pairs
    QTest::addColumn<QString>("message");
    QTest::newRow("valid defaults") << QStringList{} << "";
    QTest::newRow("head too small for 1.2x") << QStringList{"A120=0.02"} << "IDS_01";
    QTest::newRow("drop above head") << QStringList{"A120=4", "A123=5"} << "IDS_02";
    QTest::newRow("set point above head") << QStringList{"A121=4.5"} << "IDS_03";
    QTest::newRow("shaft above motor") << QStringList{"A122=60", "A105=50"} << "IDS_04";
    QTest::newRow("shaft above drive") << QStringList{"A122=60", "A125=50"} << "IDS_05";
    QTest::newRow("motor above drive") << QStringList{"A105=60", "A125=50"} << "IDS_06";
    // Motor and drive power are empty by default, so a shaft power of 60 has nothing to be
    // compared with and passes.
    QTest::newRow("empty pairs pass") << QStringList{"A122=60"} << "";
}

void TestFieldBinding::systemDataCrossChecks() {
    QFETCH(QStringList, entries);
    QFETCH(QString, message);
    Fixture fixture;
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(u'=');
        // setText bypasses the exit handler, so only ValidateSystemData judges the entries.
        fixture.window().setText(*fieldByName(parts[0]), parts[1]);
    }
    // The quiet call, with false, must give the same verdict as the loud one but post no message.
    // The loud call posts exactly the one expected message id.
    QCOMPARE(fixture.binding.ValidateSystemData(false), message.isEmpty());
    QVERIFY(fixture.prompter.messages().isEmpty());
    QCOMPARE(fixture.binding.ValidateSystemData(true), message.isEmpty());
    QCOMPARE(fixture.prompter.messageIds(),
             message.isEmpty() ? QStringList{} : QStringList{message});
}

// With head 4 and efficiency 86 already present, entering the shaft power first completes the
// design point and then recalculates.
void TestFieldBinding::systemDataExitCompletesAndRecalculatesOnlyWhenReady() {
    Fixture fixture;
    fixture.type(Field::A122, QStringLiteral("50")); // head 4, shaft 50, efficiency 86: ready
    QCOMPARE(fixture.hooks.calls, (QStringList{"complete", "recalc"}));

    fixture.hooks.calls.clear();
    // With advanced mode on and no defaults pending, a motor exit that leaves the design unchanged
    // runs only the recalculation.
    fixture.window().setAdvancedModeOn(true);
    fixture.window().setDefaultsPending(false);
    fixture.type(Field::A105, QStringLiteral("60")); // design unchanged, advanced work kept
    QCOMPARE(fixture.hooks.calls, QStringList{"recalc"});

    fixture.hooks.calls.clear();
    fixture.type(Field::A123, QStringLiteral("5")); // drop above head: no recalculation
    QVERIFY(!fixture.hooks.calls.contains("recalc"));
    QVERIFY(fixture.prompter.messages().isEmpty());
}

// The first detection on a new analysis records head 4 in the design memory and sets
// defaultsPending. A second detection with nothing changed leaves the flag clear and keeps the
// stored coupling text. A new flow of 1,000.00 counts as a change: the memory takes 1000, the
// coupling text is cleared and defaults become pending again.
void TestFieldBinding::designChangeAsksForDefaultCurveData() {
    Fixture fixture;
    fixture.binding.DetectDesignChange();
    QVERIFY(fixture.window().flags().defaultsPending);
    QCOMPARE(fixture.model.designMemory().head, 4.0);
    fixture.window().setDefaultsPending(false);
    fixture.model.designMemory().couplingA145 = QStringLiteral("86.0");
    fixture.binding.DetectDesignChange();
    QVERIFY(!fixture.window().flags().defaultsPending); // nothing changed
    QCOMPARE(fixture.model.designMemory().couplingA145, QStringLiteral("86.0"));
    fixture.window().setText(Field::A175, QStringLiteral("1,000.00"));
    fixture.binding.DetectDesignChange();
    QVERIFY(fixture.window().flags().defaultsPending);
    QCOMPARE(fixture.model.designMemory().flow, 1000.0);
    QVERIFY(fixture.model.designMemory().couplingA145.isEmpty());
}

// Each known-value selection leaves exactly one of head, shaft power, efficiency and flow to be
// derived.
void TestFieldBinding::knownValueSelectionDisablesTheDerivedField_data() {
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("derived");
    QTest::newRow("S1") << "S1"
                        << "A175";
    QTest::newRow("S2") << "S2"
                        << "A174";
    QTest::newRow("S3") << "S3"
                        << "A122";
    QTest::newRow("S4") << "S4"
                        << "A120";
}

void TestFieldBinding::knownValueSelectionDisablesTheDerivedField() {
    QFETCH(QString, selection);
    QFETCH(QString, derived);
    Fixture fixture;
    fixture.window().setChecked(*choiceByName(selection), true);
    // LOCKA144 is checked beforehand so the test can show that the selection change clears it,
    // checks LOCKA149, disables A144 and enables A145.
    fixture.window().setChecked(Choice::LOCKA144, true);
    fixture.binding.SystemDataSelectionChange();
    for (Field id : {Field::A120, Field::A122, Field::A174, Field::A175}) {
        const bool isDerived = nameOf(id) == derived;
        // The derived field is disabled and grey. The other three stay enabled and white.
        QCOMPARE(fixture.window().field(id).enabled, !isDerived);
        QCOMPARE(fixture.window().field(id).colour,
                 isDerived ? colours::disabledGrey : colours::white);
    }
    QVERIFY(fixture.window().isChecked(Choice::LOCKA149));
    QVERIFY(!fixture.window().isChecked(Choice::LOCKA144));
    QVERIFY(!fixture.window().field(Field::A144).enabled);
    QVERIFY(fixture.window().field(Field::A145).enabled);
}

// The three shares are typed through their exits. The caption shows their total with one decimal,
// and the label is black and the duty complete only at 100.0%. The thirds row adds 33.3 + 33.3 +
// 33.4 and must still show exactly 100.0%. The short row, 60 + 30 + 0, shows 90.0% in red.
void TestFieldBinding::twoSpeedDutyTotalCountsInTenths_data() {
    QTest::addColumn<QStringList>("shares");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("complete");
    QTest::newRow("default") << QStringList{"50", "50", "0"} << "100.0%" << true;
    QTest::newRow("thirds") << QStringList{"33.3", "33.3", "33.4"} << "100.0%" << true;
    QTest::newRow("stopped share") << QStringList{"60", "30", "10"} << "100.0%" << true;
    QTest::newRow("short") << QStringList{"60", "30", "0"} << "90.0%" << false;
}

void TestFieldBinding::twoSpeedDutyTotalCountsInTenths() {
    QFETCH(QStringList, shares);
    QFETCH(QString, caption);
    QFETCH(bool, complete);
    Fixture fixture;
    fixture.type(Field::A172, shares[0]);
    fixture.type(Field::A173, shares[1]);
    fixture.type(Field::A176, shares[2]);
    QCOMPARE(fixture.window().caption(Label::Duty_Cycle_2Speed_Motor_Label), caption);
    QCOMPARE(fixture.window().label(Label::Duty_Cycle_2Speed_Motor_Label).colour,
             complete ? colours::black : colours::red);
    QCOMPARE(fixture.binding.twoSpeedDutyComplete(), complete);
}

void TestFieldBinding::restoreCommandsAskFirst() {
    Fixture fixture;
    fixture.window().setText(Field::A120, QStringLiteral("9.00"));
    fixture.window().setText(Field::OTHER1_INI_C, QStringLiteral("Crane"));
    fixture.window().setText(Field::A126, QStringLiteral("500"));
    fixture.window().setAdvancedModeOn(true);

    // With no answer queued, the prompt is taken as Cancel, so the typed head of 9.00 and all
    // hooks stay untouched.
    fixture.binding.restoreStep2Defaults(); // unscripted: Cancel
    QCOMPARE(fixture.window().text(Field::A120), QStringLiteral("9.00"));
    QVERIFY(fixture.hooks.calls.isEmpty());

    // After Yes, the head returns to the default 4.00 and advanced mode is switched off. The
    // memory head becomes -1, so the next design check sees a change, and defaults are pending.
    // One recalculation follows.
    fixture.prompter.queueAnswer(PromptAnswer::Yes);
    fixture.binding.restoreStep2Defaults();
    QCOMPARE(fixture.window().text(Field::A120), QStringLiteral("4.00"));
    QVERIFY(!fixture.window().flags().advancedModeOn);
    QVERIFY(fixture.window().flags().defaultsPending);
    QCOMPARE(fixture.model.designMemory().head, -1.0);
    QCOMPARE(fixture.hooks.calls, QStringList{"recalc"});

    fixture.prompter.queueAnswer(PromptAnswer::Yes);
    fixture.binding.restoreCostDefaults();
    QCOMPARE(fixture.window().text(Field::OTHER1_INI_C), QString());
    QCOMPARE(fixture.window().text(Field::A126), QStringLiteral("0"));
    // Each restore command asks before acting, so the two step 2 attempts and the cost restore
    // leave the message ids IDS_23, IDS_23 and IDS_29 in that order.
    QCOMPARE(fixture.prompter.messageIds(), (QStringList{"IDS_23", "IDS_23", "IDS_29"}));
}

void TestFieldBinding::anUnboundFieldIsAFatalError() {
    ScriptedPrompter prompter;
    // This model has never had its parameter table defined, so asking for a slot must end in the
    // fatal error path.
    AnalysisModel model(prompter);
    QString reported;
    // The replacement records the report and throws, so control leaves slotOf at the report and
    // the macro can catch the exception. The old handler is put back afterwards.
    const FatalErrorHandler previous = setFatalErrorHandler([&reported](const QString& text) {
        reported = text;
        throw std::runtime_error("stopped");
    });
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, model.slotOf(Field::A120));
    setFatalErrorHandler(previous);
    QCOMPARE(reported, QStringLiteral("LIST TAG NUMBER = 0"));
}

QTEST_GUILESS_MAIN(TestFieldBinding)
#include "tst_fieldbinding.moc"
