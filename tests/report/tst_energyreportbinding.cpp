// The before-print binding of the energy analysis report, on a prepared report: the texts and
// visibility of the objects and which pages print, for a whole fan analysis.

#include "ReportSession.h"

#include <QTest>

using namespace wattmere;
using namespace wattmere::testing;

// Registering Choice as a metatype lets it be a QTest data column, as in
// systemDataRowsFollowTheKnownValues_data; without this, addColumn<Choice> would not compile.
Q_DECLARE_METATYPE(wattmere::Choice)

class TestEnergyReportBinding : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this once before the first test function. Test mode makes QStandardPaths hand out
    // test locations, so no test reads or writes the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void theSummaryRepeatsTheWindowsTexts();
    void aDriveCostOfZeroHidesTheSavingsSection();
    void theCostPageNeedsACostOtherThanZero();
    void chartPagesFollowTheChosenCharts_data();
    void chartPagesFollowTheChosenCharts();
    void aMissingChartPictureIsHidden();
    void systemDataRowsFollowTheKnownValues_data();
    void systemDataRowsFollowTheKnownValues();
    void customerBlockLines_data();
    void customerBlockLines();
    void withoutTheCustomerBlock();
    void negativeEnergySavings();
    void theTemplateFollowsTheLanguage();
};

// With the fan analysis left on the savings page, the report's text objects copy captions and
// field texts from the window. Where two captions share one object, they are joined with no
// separator.
void TestEnergyReportBinding::theSummaryRepeatsTheWindowsTexts() {
    ReportSession s;
    s.fanOnSavingsPage();
    const ReportTemplate report = s.report();
    // The session has counted exactly one picture write by the time the report is in hand.
    QCOMPARE(s.pictureWrites, 1);
    QCOMPARE(textOf(report, "APPLICATION_TYPE"), QStringLiteral("Fan Application"));
    QCOMPARE(textOf(report, "PROJECT_NO_FIELD"), QStringLiteral("Plant 4"));
    QCOMPARE(textOf(report, "FLOW_100_FIELD"), s.caption(Label::FL100P));
    QCOMPARE(textOf(report, "TIMEH_060_FIELD"), s.caption(Label::OT60H));
    QCOMPARE(textOf(report, "DRIVE_KW050_FIELD"),
             s.caption(Label::END50) + s.caption(Label::SD050));
    QCOMPARE(textOf(report, "SYSTEM_KW010_FIELD"),
             s.caption(Label::ENC10) + s.caption(Label::SURGE010));
    QCOMPARE(textOf(report, "TOTAL_DRIVE_POWER_FIELD"), s.caption(Label::DRIVETOTALKWHR));
    QCOMPARE(textOf(report, "HOURS_OF_OPERATION"), s.caption(Label::SYSTEMFLOWTOTAL));
    QCOMPARE(textOf(report, "COMPARE_SYSTEM_TITLE"), s.caption(Label::SystemCompareLabel2));
    QCOMPARE(textOf(report, "PAYBACK_FIELD"), s.caption(Label::PAYBACKLABEL));
    // Motor power is formatted with one decimal and its unit, and is not copied from a field.
    QCOMPARE(textOf(report, "MOTOR_POWER_FIELD"), QStringLiteral("60.0 HP"));
    QCOMPARE(textOf(report, "MOTOR_EFF_FIELD"), s.text(Field::A106) + QStringLiteral(" %"));
    QCOMPARE(textOf(report, "DRIVE_COST_FIELD"), QStringLiteral("$ 15,000"));
    // The cost per kWh is the field's own text behind "$ ", with no new formatting.
    QCOMPARE(textOf(report, "COST_PER_KWHR_FIELD"), QStringLiteral("$ ") + s.text(Field::A104));
    QCOMPARE(textOf(report, "UTILITY_INCENTIVE_FIELD"),
             s.text(Field::A108) + u' ' + s.caption(Label::A108Ext));
    // The energy saving is the report's own sum, in whole kWh with grouping.
    const CalculationState& results = s.analysis.results();
    // The saving is the compare system's yearly energy less the drive's. std::nearbyint below
    // rounds it to the nearest whole number under the default rounding mode.
    const double saved = results.SelectedCompareEnergy - results.energy().Drive.AnnualEnergy;
    // This guards the comma check further down: only a value of four or more digits gets a
    // thousands separator.
    QVERIFY(saved > 1000.0);
    QCOMPARE(textOf(report, "TOTAL_POWER_SAVINGS_FIELD"),
             s.model().numbers().FormatGrouped(std::nearbyint(saved)));
    QVERIFY(textOf(report, "TOTAL_POWER_SAVINGS_FIELD").contains(u','));
    QVERIFY(shown(report, "MAIN_LOGO"));
    QVERIFY(!shown(report, "COMPANY_LOGO_FIELD")); // no logo file chosen
    // For this fan case the binding hides the low speed label.
    QVERIFY(!shown(report, "LOW_SPEED_LABEL"));
    QVERIFY(shown(report, "PAYBACK_FIELD"));
    // Objects the binding does not know keep the template's text.
    QCOMPARE(textOf(report, "PAGE_FIELD"), QStringLiteral("[Page#]"));
}

// Drive cost 0.4 formats as 0. That hides the payback and savings objects, while the energy totals
// stay on the report.
void TestEnergyReportBinding::aDriveCostOfZeroHidesTheSavingsSection() {
    ReportSession s;
    s.startFan();
    s.type(Field::A109, QStringLiteral("0.4")); // rounds to 0
    s.workflow.selectPage(steppage::savings);
    const ReportTemplate report = s.report();
    // Each name is also the failure message, so a failing check names the object that was still
    // shown.
    for (const char* name :
         {"MAIN_TITLE_ENERGY_SAVINGS", "F001", "F007", "S001", "S005", "PAYBACK_FIELD",
          "ENERGY_SAVINGS_RECTANGLE", "DRIVE_SYSTEM_01S", "COMPARE_SYSTEM_01S",
          "SAVINGS_ANNUAL_FIELD", "INCENTIVE_REMARK_LABEL"})
        QVERIFY2(!shown(report, name), name);
    // Set first, then hidden.
    QCOMPARE(textOf(report, "PAYBACK_FIELD"), s.caption(Label::PAYBACKLABEL));
    // These objects depend only on energy, not on the drive cost, so they stay shown with text.
    for (const char* name : {"TOTAL_POWER_SAVINGS_FIELD", "ANNUAL_POWER_SAVINGS_FIELD",
                             "TOTAL_DRIVE_POWER_FIELD", "DRIVE_KW100_FIELD"})
        QVERIFY2(shown(report, name), name);
    QVERIFY(!textOf(report, "TOTAL_POWER_SAVINGS_FIELD").isEmpty());

    // A cost of 1 brings the payback field back. The savings page is selected again first, as at
    // the start of the test, before the report is rebuilt.
    s.type(Field::A109, QStringLiteral("1"));
    s.workflow.selectPage(steppage::savings);
    QVERIFY(shown(s.report(), "PAYBACK_FIELD"));
}

// The cost detail page prints only when some cost other than zero is entered. The plain fan setup
// has none, so only the later state adds the page.
void TestEnergyReportBinding::theCostPageNeedsACostOtherThanZero() {
    ReportSession s;
    s.fanOnSavingsPage();
    QVERIFY(!printedPageNames(s.report()).contains(QStringLiteral("COST_DETAIL_PAGE")));

    // The yearly cost and its name are typed on the comparison page. The savings page is then
    // selected again, so the report is built from the new values.
    s.workflow.selectPage(steppage::comparison);
    s.type(Field::A137, QStringLiteral("1"));
    s.type(Field::OTHER1_ANU_D, QStringLiteral("Filters"));
    s.workflow.selectPage(steppage::savings);
    const ReportTemplate report = s.report();
    QVERIFY(printedPageNames(report).contains(QStringLiteral("COST_DETAIL_PAGE")));
    // A137 is the drive system's first user-named yearly cost.
    QCOMPARE(textOf(report, "ANUD_F002"), QStringLiteral("$ 1"));
    QCOMPARE(textOf(report, "ANUD_TF002"), QStringLiteral("Filters"));
    QCOMPARE(textOf(report, "ANUD_TOTAL"), s.caption(Label::TOTAL_ANU_COST_DRIVE));
    // On the cost page the motor power carries an X in front, unlike MOTOR_POWER_FIELD on the
    // summary, which reads "60.0 HP".
    QCOMPARE(textOf(report, "CD_MOTOR_POWER_FIELD"), QStringLiteral("X60.0 HP"));
    // An initial cost that was never typed prints as "$ 0".
    QCOMPARE(textOf(report, "INITC_F001"), QStringLiteral("$ 0"));
}

// Each row gives the chosen chart numbers, the printed page names in order and the five picture
// texts. The pages follow 1 + ceil(charts/2): 2 charts give one graph page, 3 or 4 give two, 5
// give three. Pictures fill from the first object in the order of the chosen charts, and the rest
// stay empty.
void TestEnergyReportBinding::chartPagesFollowTheChosenCharts_data() {
    QTest::addColumn<QList<int>>("charts");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QStringList>("pictures"); // the text of ENERGY_PICTURE1..5, "" when hidden

    const QStringList graph1{"Page1", "GRAPH_PAGE1"};
    QTest::newRow("none") << QList<int>{} << QStringList{"Page1"}
                          << QStringList{"", "", "", "", ""};
    QTest::newRow("curve and payback")
        << QList<int>{2, 5} << graph1 << QStringList{"Chart 2", "Chart 5", "", "", ""};
    QTest::newRow("three") << QList<int>{1, 3, 4}
                           << QStringList{"Page1", "GRAPH_PAGE1", "GRAPH_PAGE2"}
                           << QStringList{"Chart 1", "Chart 3", "Chart 4", "", ""};
    QTest::newRow("four") << QList<int>{1, 2, 3, 4}
                          << QStringList{"Page1", "GRAPH_PAGE1", "GRAPH_PAGE2"}
                          << QStringList{"Chart 1", "Chart 2", "Chart 3", "Chart 4", ""};
    QTest::newRow("all five") << QList<int>{1, 2, 3, 4, 5}
                              << QStringList{"Page1", "GRAPH_PAGE1", "GRAPH_PAGE2", "GRAPH_PAGE3"}
                              << QStringList{"Chart 1", "Chart 2", "Chart 3", "Chart 4", "Chart 5"};
}

void TestEnergyReportBinding::chartPagesFollowTheChosenCharts() {
    QFETCH(QList<int>, charts);
    QFETCH(QStringList, pages);
    QFETCH(QStringList, pictures);
    ReportSession s;
    s.fanOnSavingsPage();
    // boxes[n - 1] maps chart number n to its check box, so chart 3 is G3.
    const Choice boxes[] = {Choice::G1, Choice::G2, Choice::G3, Choice::G4, Choice::G5};
    // Every box is set from the row, whether checked or not, so no default of the session leaks
    // into the result.
    for (int n = 1; n <= 5; ++n)
        s.window().setChecked(boxes[n - 1], charts.contains(n));
    const ReportTemplate report = s.report();
    QCOMPARE(printedPageNames(report), pages);
    for (int n = 1; n <= 5; ++n) {
        const ReportObject& picture =
            objectNamed(report, QStringLiteral("ENERGY_PICTURE%1").arg(n));
        const QString expected = pictures.at(n - 1);
        // A picture object is visible exactly when its expected text is not empty.
        QCOMPARE(picture.visible, !expected.isEmpty());
        if (expected.isEmpty())
            continue;
        // The test pictures carry their number: the n-th chosen chart is the one shown.
        QVERIFY(std::holds_alternative<QPicture>(picture.picture));
        QPicture expectedPicture;
        // The last character gives the chart number, so "Chart 4" loads picture file 4. Its raw
        // bytes must match the bound picture byte for byte.
        QVERIFY(expectedPicture.load(s.picturePath(expected.back().digitValue())));
        QCOMPARE(std::get<QPicture>(picture.picture).data(), expectedPicture.data());
    }
}

// A missing file (3) and a file that does not load as a picture (4) each hide only their own
// object. Pictures 2 and 5 stay shown.
void TestEnergyReportBinding::aMissingChartPictureIsHidden() {
    ReportSession s;
    s.fanOnSavingsPage();
    ReportTemplate report = s.report();
    QVERIFY(shown(report, "ENERGY_PICTURE3"));
    QVERIFY(QFile::remove(s.picturePath(3)));
    QVERIFY(writeBytes(s.picturePath(4), "not a picture"));
    // The report is prepared again straight from the outputs after the files on disk were changed,
    // and the result replaces the first report.
    report = s.outputs.prepare();
    QVERIFY(shown(report, "ENERGY_PICTURE2"));
    QVERIFY(!shown(report, "ENERGY_PICTURE3"));
    QVERIFY(!shown(report, "ENERGY_PICTURE4"));
    QVERIFY(shown(report, "ENERGY_PICTURE5"));
}

// Each selection marks one of the four design values as derived. That value's row is left out, and
// the other three fill VAR01..VAR03 in the fixed order head, flow, shaft power, efficiency. For
// example, S2 drops efficiency and keeps head, flow, power.
void TestEnergyReportBinding::systemDataRowsFollowTheKnownValues_data() {
    QTest::addColumn<Choice>("selection");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("S1 flow derived")
        << Choice::S1 << QStringList{"Design Head:", "Shaft Power:", "Design Efficiency:"}
        << QStringList{"4.00 in wg", "50.0 HP", "86.0 %"};
    QTest::newRow("S2 efficiency derived")
        << Choice::S2 << QStringList{"Design Head:", "Design Flow:", "Shaft Power:"}
        << QStringList{"4.00 in wg", "68,392 cfm", "50.0 HP"};
    QTest::newRow("S3 shaft power derived")
        << Choice::S3 << QStringList{"Design Head:", "Design Flow:", "Design Efficiency:"}
        << QStringList{"4.00 in wg", "68,392 cfm", "86.0 %"};
    QTest::newRow("S4 head derived")
        << Choice::S4 << QStringList{"Design Flow:", "Shaft Power:", "Design Efficiency:"}
        << QStringList{"68,392 cfm", "50.0 HP", "86.0 %"};
}

void TestEnergyReportBinding::systemDataRowsFollowTheKnownValues() {
    QFETCH(Choice, selection);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, values);
    ReportSession s;
    s.fanOnSavingsPage();
    // The field holds 68,391.50 and the report shows "68,392 cfm": rounded to a whole number with
    // grouping.
    QCOMPARE(s.text(Field::A175), QStringLiteral("68,391.50"));
    s.window().setChecked(selection, true);
    const ReportTemplate report = s.report();
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(objectNamed(report, QStringLiteral("VAR_TITLE0%1").arg(i)).text, titles[i - 1]);
        QCOMPARE(objectNamed(report, QStringLiteral("VAR0%1").arg(i)).text, values[i - 1]);
    }
}

// The expected block is the company line, then the title and name, then one contact line, each
// ending in a newline. A title is followed by a space before the name. Tel and Fax share a line
// joined by " / " when both are given. The contact line is left out when both are empty.
void TestEnergyReportBinding::customerBlockLines_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("telephone");
    QTest::addColumn<QString>("fax");
    QTest::addColumn<QString>("block");
    const QString head = QStringLiteral("Acme Foods\n");
    QTest::newRow("telephone only") << "Dr."
                                    << "+41 44 123"
                                    << "" << head + "Dr. Ann Smith\nTel: +41 44 123\n";
    QTest::newRow("fax only") << ""
                              << ""
                              << "55" << head + "Ann Smith\nFax: 55\n";
    QTest::newRow("both") << ""
                          << "1"
                          << "2" << head + "Ann Smith\nTel: 1 / Fax: 2\n";
    QTest::newRow("neither") << ""
                             << ""
                             << "" << head + "Ann Smith\n";
}

void TestEnergyReportBinding::customerBlockLines() {
    QFETCH(QString, title);
    QFETCH(QString, telephone);
    QFETCH(QString, fax);
    QFETCH(QString, block);
    ReportSession s;
    s.fanOnSavingsPage();
    s.window().setText(Field::Titlefor, title);
    s.window().setText(Field::Telfor, telephone);
    s.window().setText(Field::Faxfor, fax);
    // "never printed" appears in no expected block, so AddressFor2 never reaches the customer
    // text.
    s.window().setText(Field::AddressFor2, QStringLiteral("never printed"));
    const ReportTemplate report = s.report();
    QCOMPARE(textOf(report, "CUSTOMER_INFO_FIELD"), block);
    // The header objects stay shown in every row, whatever the contact fields hold.
    QVERIFY(shown(report, "TO_Field") && shown(report, "SHAPE2"));
}

// Clearing both options empties the customer text and hides TO_Field, SHAPE2 and MAIN_LOGO. The
// test clears them together, so it does not tell which option controls which object.
void TestEnergyReportBinding::withoutTheCustomerBlock() {
    ReportSession s;
    s.fanOnSavingsPage();
    s.options.L1 = false;
    s.options.L2 = false;
    const ReportTemplate report = s.report();
    QCOMPARE(textOf(report, "CUSTOMER_INFO_FIELD"), QString());
    QVERIFY(!shown(report, "TO_Field"));
    QVERIFY(!shown(report, "SHAPE2"));
    QVERIFY(!shown(report, "MAIN_LOGO"));
}

void TestEnergyReportBinding::negativeEnergySavings() {
    // At full flow all year a constant volume system uses less than the drive, which adds its
    // own losses and saves nothing.
    ReportSession s;
    s.startFan();
    // This line sets A123 to zero.
    s.type(Field::A123, QStringLiteral("0")); // no pressure drop is removed with the drive
    s.workflow.selectPage(steppage::comparison);
    s.workflow.clickChoice(Choice::R1);
    // These are ten share fields. A110 takes the whole 100 and the other nine take 0, the
    // full-flow-all-year case described above.
    const Field shares[] = {Field::A110, Field::A111, Field::A112, Field::A113, Field::A114,
                            Field::A115, Field::A116, Field::A117, Field::A118, Field::A119};
    for (Field share : shares)
        s.window().setText(share,
                           share == Field::A110 ? QStringLiteral("100") : QStringLiteral("0"));
    s.workflow.selectPage(steppage::savings);
    // No message means the inputs were accepted, so the negative saving is a result, not an error.
    QVERIFY(s.messages().isEmpty());
    const CalculationState& results = s.analysis.results();
    QVERIFY(results.SelectedCompareEnergy < results.energy().Drive.AnnualEnergy);
    const QString saved = textOf(s.report(), "TOTAL_POWER_SAVINGS_FIELD");
    // The leading minus comes through the same rounding and grouped format as a positive saving.
    QVERIFY2(saved.startsWith(u'-'), qPrintable(saved));
    QCOMPARE(saved, s.model().numbers().FormatGrouped(std::nearbyint(
                        results.SelectedCompareEnergy - results.energy().Drive.AnnualEnergy)));
}

// Each s.report() call builds the report again, so switching the language between calls changes
// the printed text.
void TestEnergyReportBinding::theTemplateFollowsTheLanguage() {
    ReportSession s;
    s.fanOnSavingsPage();
    QCOMPARE(textOf(s.report(), "S005"), QStringLiteral("Simple Payback:"));
    s.options.language = Language::German;
    QCOMPARE(textOf(s.report(), "S005"), QStringLiteral("Einfache Amortisationszeit:"));

    // A missing template file keeps the template held.
    ReportTemplateStore empty{{s.path(QStringLiteral("nowhere"))}};
    QVERIFY(!empty.LoadReportTemplate(Language::English));
    // After the failed load, a template with Page1 is still held.
    QVERIFY(empty.current().page(QStringLiteral("Page1")) != nullptr); // the built-in one
    // That held template carries the same German text that the session's report last showed.
    QCOMPARE(empty.current().page(QStringLiteral("Page1"))->find(QStringLiteral("S005"))->text,
             QStringLiteral("Einfache Amortisationszeit:"));
}

// QTEST_MAIN supplies main() and runs every private slot in order. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestEnergyReportBinding)
#include "tst_energyreportbinding.moc"
