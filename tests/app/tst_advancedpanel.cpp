// The advanced curve panel: entering the advanced mode, leaving a curve field with its coupled
// entries and checks, the horizontal-curve switch, the way back to step 2, restoring the
// default curve data, the design-point lock buttons and the zoomed chart.

#include "WorkflowSession.h"

#include <QTest>

using namespace wattmere;
using namespace wattmere::testing;

namespace {

// A fan analysis of design head 4 in.wg, 50 HP at 86 % (68,391.50 cfm) on the advanced panel.
struct AdvancedFan : WorkflowSession {
    // Bound once, when the fixture is built, to the workflow's advanced panel; the base session
    // already exists by then, so the constructor body can use it.
    AdvancedPanel& panel = workflow.advancedPanel();

    // Starts a fan analysis and types the system data on its page. With open false the fixture
    // stays on step 2, for tests of entering the advanced mode.
    explicit AdvancedFan(bool open = true) {
        startFan();
        workflow.selectPage(steppage::systemData);
        typeFanSystemData();
        if (open)
            panel.enterAdvancedMode();
        // Clearing after setup means each test compares only the messages its own steps raise, not
        // any raised by typing the system data or entering the mode.
        prompter.clear();
    }
    // Returns the live curve state by reference, so a test that compares before and after must
    // take a copy first, as the fitting tests do.
    const CurveState& curve() { return analysis.results().Curve; }
    // Entries "A152=40000" typed into the panel's fields and left, one after the other.
    void enter(const QStringList& entries) {
        // Each entry is split at '=': the name before it is looked up as a field, and the text
        // after it is typed and left, so the field's checks run in the order given.
        for (const QString& entry : entries) {
            const QStringList parts = entry.split(u'=');
            type(*fieldByName(parts[0]), parts[1]);
        }
    }
};

} // namespace

// Each private slot is one test function; a slot ending in _data supplies the rows that its
// namesake runs once per row.
class TestAdvancedPanel : public QObject {
    Q_OBJECT
private slots:
    void enteringTheAdvancedModeNeedsGoodSystemData();
    void enteringTheAdvancedModeRefusesAfterACalculationError();
    void enteringTheAdvancedModeShowsThePanel();
    void thePeakEfficiencyCouplesTheAdditionalPoint();
    void thePeakFlowCouplesTheAdditionalFlow();
    void leavingACurveFieldChecksBeforeFitting_data();
    void leavingACurveFieldChecksBeforeFitting();
    void anEndPointBelowTheDesignFlowIsReset();
    void aRangeCheckClampsButKeepsAnEmptyPoint();
    void theHorizontalSwitchChecksAndRefits();
    void theHorizontalSwitchIsIgnoredWhileLoading();
    void goingBackToStep2NeedsValidDataAndACalculation();
    void restoringTheDefaultsAsksFirst();
    void restoringTheDefaultsRebuildsTheCurveData();
    void theLockButtonsSwitchTheDesignPointMode();
    void theZoomedChartLiesOverThePanel();
};

// A bare session with no system data typed is refused with IDS_24. A fan with A120 at 4 and A123
// at 5 is refused with IDS_02 and stays on step 2.
void TestAdvancedPanel::enteringTheAdvancedModeNeedsGoodSystemData() {
    WorkflowSession s;
    s.startFan();
    s.workflow.advancedPanel().enterAdvancedMode();
    QCOMPARE(s.messages(), QStringList{"IDS_24"});
    QVERIFY(!s.visible(Panel::FanAdvanced));
    QVERIFY(!s.window().flags().advancedModeOn);

    // Built closed so that the refusal comes from this test's own attempt to enter.
    AdvancedFan fan(false);
    fan.type(Field::A120, QStringLiteral("4"));
    fan.type(Field::A123, QStringLiteral("5"));
    // Drops the messages raised by the two typed values, so only the one from entering is
    // compared.
    fan.prompter.clear();
    fan.panel.enterAdvancedMode();
    QCOMPARE(fan.messages(), QStringList{"IDS_02"});
    QVERIFY(!fan.visible(Panel::FanAdvanced));
    QVERIFY(fan.visible(Panel::Step2));
}

void TestAdvancedPanel::enteringTheAdvancedModeRefusesAfterACalculationError() {
    AdvancedFan s(false);
    // A calculation error set on the window is enough for the mode to refuse with IDS_103 and keep
    // its flag off.
    s.window().setCalcError(true);
    s.panel.enterAdvancedMode();
    QCOMPARE(s.messages(), QStringList{"IDS_103"});
    QVERIFY(!s.visible(Panel::FanAdvanced));
    QVERIFY(!s.window().flags().advancedModeOn);
}

void TestAdvancedPanel::enteringTheAdvancedModeShowsThePanel() {
    AdvancedFan s(false);
    // A later exit sees the completed design flow as the design point in force.
    s.type(Field::A104, QStringLiteral("0.12"));
    // The duty-cycle screen is opened first, so the check below can show that entering the mode
    // hides it.
    s.workflow.DutyScreenClick();
    // A144 is enabled here only so the test can show that entering disables it again.
    s.window().setEnabled(Field::A144, true);
    s.panel.enterAdvancedMode();
    QVERIFY(s.messages().isEmpty());
    QVERIFY(s.visible(Panel::FanAdvanced));
    QVERIFY(!s.visible(Panel::Step2));
    QVERIFY(!s.visible(Panel::DutyCyclePanel));
    QVERIFY(!s.visible(Panel::ADVANCEDGRAPH));
    QVERIFY(s.window().flags().advancedModeOn);
    // The known-value selection was applied again: the design point is the system data's.
    QVERIFY(!s.window().field(Field::A144).enabled);
    QCOMPARE(s.text(Field::A174), s.text(Field::A144));
    QCOMPARE(s.text(Field::A175), s.text(Field::A149));
    // The design flow of the fixture, as stated for it: design point and system data agree at
    // 68,391.50.
    QCOMPARE(s.text(Field::A175), QStringLiteral("68,391.50"));
    // Editing the system data no longer overwrites the curve data.
    s.window().setText(Field::A154, QStringLiteral("150,000.00"));
    s.type(Field::A105, QStringLiteral("70"));
    // A154 keeps the text written into it after A105 is typed, where step 2 would otherwise
    // rewrite it.
    QCOMPARE(s.text(Field::A154), QStringLiteral("150,000.00"));
}

void TestAdvancedPanel::thePeakEfficiencyCouplesTheAdditionalPoint() {
    AdvancedFan s;
    // The peak efficiency starts at the design efficiency, 86.0, and shows one decimal.
    QCOMPARE(s.text(Field::A145), QStringLiteral("86.0"));
    s.type(Field::A145, QStringLiteral("80"));
    QCOMPARE(s.text(Field::A145), QStringLiteral("80.0"));
    // The additional point follows as 0.8 times the peak: 0.8 × 80 = 64.0, just as 0.8 × 86 gives
    // the default 68.8.
    QCOMPARE(s.text(Field::A146), QStringLiteral("64.0"));
    // The additional point is the user's until the peak efficiency changes again.
    s.type(Field::A146, QStringLiteral("70"));
    // Typing the same value again, even in another form, is no change and leaves the user's 70.0
    // alone.
    s.type(Field::A145, QStringLiteral("80.0"));
    QCOMPARE(s.text(Field::A146), QStringLiteral("70.0"));
    // A later real change of the peak, to 87.5, also leaves the user's 70.0 in place.
    s.type(Field::A145, QStringLiteral("87.5"));
    QCOMPARE(s.text(Field::A146), QStringLiteral("70.0"));
}

void TestAdvancedPanel::thePeakFlowCouplesTheAdditionalFlow() {
    AdvancedFan s;
    s.type(Field::A150, QStringLiteral("60000"));
    QCOMPARE(s.text(Field::A150), QStringLiteral("60,000.00"));
    // The additional flow follows as half the peak flow: 60,000 / 2 = 30,000.00.
    QCOMPARE(s.text(Field::A151), QStringLiteral("30,000.00"));
    s.type(Field::A151, QStringLiteral("25000"));
    // Retyping the same peak flow is no change, so the user's 25,000 stays.
    s.type(Field::A150, QStringLiteral("60,000.00"));
    QCOMPARE(s.text(Field::A151), QStringLiteral("25,000.00"));
    s.type(Field::A150, QStringLiteral("50001"));
    // Unlike the efficiency, a real change of the peak flow couples the additional flow again,
    // even after the user set it: 50,001 / 2 = 25,000.50.
    QCOMPARE(s.text(Field::A151), QStringLiteral("25,000.50"));
}

// Each row lists entries typed in order and the message id expected in the note line, or an empty
// note when the data passes.
void TestAdvancedPanel::leavingACurveFieldChecksBeforeFitting_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("note");
    QTest::newRow("point 1 at the design flow, horizontal")
        << QStringList{"A152=68391.5"} << "IDS_60";
    QTest::newRow("point 2 at the design flow, other pressure")
        << QStringList{"A154=68391.5"} << "IDS_63";
    QTest::newRow("point 2 at the design point")
        << QStringList{"A157=4", "A154=68391.5"} << "IDS_64";
    // Half the peak of 86 is 43: 42.9 falls a tenth below and is flagged, while exactly 43 passes.
    QTest::newRow("additional efficiency a tenth below half the peak")
        << QStringList{"A146=42.9"} << "IDS_75";
    QTest::newRow("additional efficiency exactly half the peak") << QStringList{"A146=43"} << "";
    // 86.1 is a tenth above the peak efficiency of 86.
    QTest::newRow("additional efficiency above the peak") << QStringList{"A146=86.1"} << "IDS_74";
    // A second point beyond the design flow and at a lower pressure passes and is fitted.
    QTest::newRow("a valid second point") << QStringList{"A154=120000", "A157=1"} << "";
}

void TestAdvancedPanel::leavingACurveFieldChecksBeforeFitting() {
    QFETCH(QStringList, entries);
    QFETCH(QString, note);
    AdvancedFan s;
    // A copy of the curve as it stands, since curve() returns a reference that the entries below
    // would change.
    const CurveState before = s.curve();
    s.enter(entries);
    // Leaving a field reports in the note line only.
    QVERIFY(s.messages().isEmpty());
    // An empty note expects an empty caption; otherwise the caption is the model's text for that
    // id.
    QCOMPARE(s.caption(Label::NOTE2),
             note.isEmpty() ? QString() : s.model().text(qPrintable(note)));
    QCOMPARE(s.window().label(Label::NOTE2).visible, !note.isEmpty());
    QCOMPARE(s.visible(Panel::BEVELNOTE), !note.isEmpty());
    if (!note.isEmpty()) {
        // Invalid data is not fitted: the previous curve stays in force.
        QCOMPARE(s.curve().Points.q2, before.Points.q2);
        QCOMPARE(s.curve().AddEfficiency, before.AddEfficiency);
    } else {
        // A passing row is fitted with point 2 as a fraction of the design flow: the default
        // 136,783 / 68,391.5 gives 2.0. The additional efficiency is a fraction too, 43 / 100 =
        // 0.43.
        QCOMPARE(s.curve().Points.q2, s.model().number(Field::A154) / 68391.5);
        QCOMPARE(s.curve().AddEfficiency, s.model().number(Field::A146) / 100.0);
    }
}

void TestAdvancedPanel::anEndPointBelowTheDesignFlowIsReset() {
    AdvancedFan s;
    // A158 is given a value first so the test can show that it is reset together with the end
    // point.
    s.type(Field::A158, QStringLiteral("1000"));
    s.type(Field::A159, QStringLiteral("50000"));
    QCOMPARE(s.messages(), QStringList{"IDS_10"});
    // The end point below the design flow, 50,000, is refused with IDS_10 and goes back to twice
    // the design flow, 2 × 68,391.50 = 136,783.00, while A158 goes back to 0.
    QCOMPARE(s.text(Field::A159), QStringLiteral("136,783.00"));
    QCOMPARE(s.text(Field::A158), QStringLiteral("0"));
}

void TestAdvancedPanel::aRangeCheckClampsButKeepsAnEmptyPoint() {
    AdvancedFan s;
    // Cleared first so that the check below proves the clamp itself marked the analysis modified.
    s.window().setModified(false);
    s.type(Field::A145, QStringLiteral("150"));
    QCOMPARE(s.prompter.beeps(), 1);
    // 150 lies above the range, so it is clamped to 100.0 with a single beep rather than refused.
    QCOMPARE(s.text(Field::A145), QStringLiteral("100.0"));
    QVERIFY(s.window().flags().modified);
    // An empty curve point means no point: the checks accept it and nothing beeps.
    s.type(Field::A145, QStringLiteral("86"));
    s.type(Field::A152, QString());
    QCOMPARE(s.text(Field::A152), QString());
    // The count is still 1, so emptying the point raised no beep.
    QCOMPARE(s.prompter.beeps(), 1);
    QCOMPARE(s.caption(Label::NOTE2), QString());
}

void TestAdvancedPanel::theHorizontalSwitchChecksAndRefits() {
    AdvancedFan s;
    // A new curve starts horizontal.
    QVERIFY(s.curve().Horizontal);
    s.window().setModified(false);
    s.workflow.clickChoice(Choice::HORIZ);
    // The first click needs no check, turns the switch off, refits the curve and marks the
    // analysis modified.
    QVERIFY(!s.window().isChecked(Choice::HORIZ));
    QVERIFY(!s.curve().Horizontal);
    QVERIFY(s.window().flags().modified);
    QVERIFY(s.messages().isEmpty());
    // Point 1 at the design flow is allowed only for a curve that is not horizontal there.
    s.type(Field::A155, QStringLiteral("4"));
    s.type(Field::A152, QStringLiteral("68391.5"));
    QCOMPARE(s.caption(Label::NOTE2), QString());
    // Turning the switch back on is checked against point 1 at the design flow and refused. The
    // refusal comes as a message, IDS_60, not in the note line as when a field is left, and the
    // curve stays not horizontal.
    s.workflow.clickChoice(Choice::HORIZ);
    QCOMPARE(s.messages(), QStringList{"IDS_60"});
    QVERIFY(!s.curve().Horizontal);
}

void TestAdvancedPanel::theHorizontalSwitchIsIgnoredWhileLoading() {
    AdvancedFan s;
    // Point 1 is put at the design flow, which would fail the horizontal check, so that only the
    // loading flag can account for the silence below.
    s.window().setText(Field::A152, QStringLiteral("68,391.50"));
    s.window().setLoading(true);
    s.window().setModified(false);
    // While loading, both clicks are ignored: no check, no refit and no modified mark, and the
    // switch stays checked.
    s.panel.clickHorizontal(false);
    s.panel.clickHorizontal(true);
    QVERIFY(s.window().isChecked(Choice::HORIZ));
    QVERIFY(s.messages().isEmpty());
    QVERIFY(!s.window().flags().modified);
    QCOMPARE(s.caption(Label::NOTE2), QString());
}

void TestAdvancedPanel::goingBackToStep2NeedsValidDataAndACalculation() {
    AdvancedFan s;
    // The additional point at the peak flow with another efficiency: a dialog, no note.
    s.window().setText(Field::A151, s.text(Field::A150));
    const CurveState before = s.curve();
    s.panel.goBackToStep2();
    // The refusal is the IDS_73 dialog, the panel stays, and the unchanged AddEfficiencyFlow shows
    // nothing was fitted.
    QCOMPARE(s.messages(), QStringList{"IDS_73"});
    QCOMPARE(s.caption(Label::NOTE2), QString());
    QVERIFY(!s.visible(Panel::BEVELNOTE));
    QVERIFY(s.visible(Panel::FanAdvanced));
    QCOMPARE(s.curve().AddEfficiencyFlow, before.AddEfficiencyFlow);

    // Valid data that cannot be fitted: the calculation fails and the panel stays.
    s.prompter.clear();
    // The horizontal switch is turned off so the point-1 checks allow the values below. The
    // prompter is cleared on both sides so no message from the click counts.
    s.workflow.clickChoice(Choice::HORIZ);
    s.prompter.clear();
    // The additional flow goes back to half the design flow, 68,391.50 / 2 = 34,195.75, which
    // clears the IDS_73 case above.
    s.window().setText(Field::A151, QStringLiteral("34,195.75"));
    // A152 and A155 are given the texts of A153 and A156, which pass the checks, yet the
    // calculation then fails.
    s.window().setText(Field::A152, s.text(Field::A153));
    s.window().setText(Field::A155, s.text(Field::A156));
    // Cleared first so the test can show that a failed return leaves the step-change flag off.
    s.window().setStepChange(false);
    s.panel.goBackToStep2();
    QVERIFY(s.window().flags().calcError);
    QVERIFY(s.visible(Panel::FanAdvanced));
    QVERIFY(!s.window().flags().stepChange);

    // With these point-1 values the data both passes and fits: the calculation succeeds and step 2
    // is shown.
    s.window().setText(Field::A152, QStringLiteral("0.00"));
    s.window().setText(Field::A155, QStringLiteral("4.80"));
    s.prompter.clear();
    s.panel.goBackToStep2();
    QVERIFY(s.messages().isEmpty());
    QVERIFY(!s.window().flags().calcError);
    QVERIFY(s.visible(Panel::Step2));
    QVERIFY(!s.visible(Panel::FanAdvanced));
    QVERIFY(!s.window().flags().stepChange);
    // Going back to step 2 keeps the advanced mode on and does not set the step-change flag.
    QVERIFY(s.window().flags().advancedModeOn);
}

void TestAdvancedPanel::restoringTheDefaultsAsksFirst() {
    // A session with no analysis started: restoring does nothing and asks nothing.
    WorkflowSession none;
    none.workflow.advancedPanel().restoreDefaults();
    QVERIFY(none.messages().isEmpty());

    AdvancedFan s;
    s.type(Field::A154, QStringLiteral("120000"));
    // The prompter answers the IDS_33 question with Cancel, so the edited A154 must stay as typed.
    s.prompter.queueAnswer(PromptAnswer::Cancel);
    s.panel.restoreDefaults();
    QCOMPARE(s.messages(), QStringList{"IDS_33"});
    // The question offers Yes and Cancel only.
    QCOMPARE(s.prompter.messages().first().buttons, PromptButtons::YesCancel);
    QCOMPARE(s.text(Field::A154), QStringLiteral("120,000.00"));
}

void TestAdvancedPanel::restoringTheDefaultsRebuildsTheCurveData() {
    AdvancedFan s;
    // The switch is turned off and every coupled field changed first, so that restoring has
    // something to undo in each.
    s.workflow.clickChoice(Choice::HORIZ);
    s.enter({"A154=120000", "A157=1", "A145=90", "A146=60", "A150=70000", "A151=30000"});
    // An empty note shows that all the entries passed before the restore.
    QCOMPARE(s.caption(Label::NOTE2), QString());
    s.prompter.clear();
    // Yes this time, so the restore goes ahead.
    s.prompter.queueAnswer(PromptAnswer::Yes);
    s.panel.restoreDefaults();
    QCOMPARE(s.messages(), QStringList{"IDS_33"});
    QVERIFY(s.window().isChecked(Choice::HORIZ));
    QVERIFY(s.curve().Horizontal);
    // The restored values follow from the design data: A146 = 0.8 × 86 = 68.8, A151 = 68,391.50 /
    // 2 = 34,195.75, and A154 and A159 = 2 × 68,391.50 = 136,783.00.
    const QStringList expected{
        "A144=86.0",      "A145=86.0",       "A146=68.8",       "A149=68,391.50", "A150=68,391.50",
        "A151=34,195.75", "A153=68,391.50",  "A154=136,783.00", "A155=4.80",      "A156=4.00",
        "A157=0.00",      "A159=136,783.00", "A174=86.0",       "A175=68,391.50"};
    for (const QString& entry : expected) {
        const QStringList parts = entry.split(u'=');
        QCOMPARE(s.text(*fieldByName(parts[0])), parts[1]);
    }
    // Walks the fields from A144 to A159 by their index, so it relies on those fields lying next
    // to one another in Field. Every restored field is shown in black.
    for (int i = indexOf(Field::A144); i <= indexOf(Field::A159); ++i)
        QCOMPARE(s.window().field(static_cast<Field>(i)).textColour, colours::black);
    // The refit uses the restored point 2: 136,783 / 68,391.5 = 2.0.
    QCOMPARE(s.curve().Points.q2, 2.0);
    // The coupling starts afresh: leaving the peak efficiency as it is couples once.
    s.type(Field::A146, QStringLiteral("70"));
    s.type(Field::A145, QStringLiteral("86.0"));
    QCOMPARE(s.text(Field::A146), QStringLiteral("68.8"));
}

void TestAdvancedPanel::theLockButtonsSwitchTheDesignPointMode() {
    AdvancedFan s;
    // Locking A144 makes the design efficiency the given value: A144 is enabled, A149 disabled,
    // and the two lock buttons exclude each other.
    s.panel.clickLockA144();
    QVERIFY(s.window().isChecked(Choice::LOCKA144));
    QVERIFY(!s.window().isChecked(Choice::LOCKA149));
    QVERIFY(s.window().field(Field::A144).enabled);
    QVERIFY(!s.window().field(Field::A149).enabled);

    // Back to the flow-given mode with a design efficiency above the peak: the design point
    // moves to the peak.
    s.window().setText(Field::A144, QStringLiteral("90.0"));
    // The peak flow is moved to 70,000 so the design flow has somewhere to go when the design
    // point moves to the peak.
    s.window().setText(Field::A150, QStringLiteral("70,000.00"));
    s.panel.clickLockA149();
    QVERIFY(s.window().isChecked(Choice::LOCKA149));
    QVERIFY(!s.window().isChecked(Choice::LOCKA144));
    // The peak efficiency stays at 86.0.
    QCOMPARE(s.text(Field::A145), QStringLiteral("86.0"));
    // The checks then find the design flow moved to the peak flow: its efficiency, 88.0, is
    // above the peak.
    QCOMPARE(s.text(Field::A149), QStringLiteral("70,000.00"));
    QCOMPARE(s.text(Field::A144), QStringLiteral("88.0"));
    QCOMPARE(s.caption(Label::NOTE2), s.model().text("IDS_71"));
    QVERIFY(!s.window().field(Field::A144).enabled);
    QVERIFY(s.window().field(Field::A149).enabled);
    QVERIFY(s.messages().isEmpty());

    // A design efficiency at or below the peak stays.
    s.window().setText(Field::A144, QStringLiteral("80.0"));
    // 80.0 is at or below the peak of 86, so switching to the flow-given mode again keeps it.
    s.panel.clickLockA149();
    QCOMPARE(s.text(Field::A144), QStringLiteral("80.0"));
}

void TestAdvancedPanel::theZoomedChartLiesOverThePanel() {
    AdvancedFan s;
    // Zooming shows the chart over the panel and leaves the panel itself visible.
    s.panel.zoomGraph();
    QVERIFY(s.visible(Panel::ADVANCEDGRAPH));
    QVERIFY(s.visible(Panel::FanAdvanced));
    s.panel.backToAdvancedMode();
    QVERIFY(!s.visible(Panel::ADVANCEDGRAPH));
    QVERIFY(s.visible(Panel::FanAdvanced));
    // Leaving the zoom returns to the advanced panel, not to step 2.
    QVERIFY(!s.visible(Panel::Step2));
}

// Builds a main that runs the test class without a GUI application. The .moc include below is
// needed because a Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(TestAdvancedPanel)
#include "tst_advancedpanel.moc"
