// Moving between the step pages: every check of a page change in its order and the page it
// sends the user back to, the duty-cycle screen and its way back, the two-speed duty check,
// the data rebuilt for the report, and the graph pages.

#include "WorkflowSession.h"

#include <QTest>

using namespace wattmere;
using namespace wattmere::testing;

namespace {

// A new fan analysis with its system data typed in, on the given page.
struct FanOnPage : WorkflowSession {
    // Starts a fan analysis, types the fan system data on step 2, and only then moves to the
    // requested page. With the default argument the fixture stays on step 2, so the data is typed
    // and the page is selected twice on the same page.
    explicit FanOnPage(int page = steppage::systemData) {
        startFan();
        workflow.selectPage(steppage::systemData);
        typeFanSystemData();
        workflow.selectPage(page);
        // Drops any prompts raised while the fixture was set up, so a test's messages() holds only
        // the prompts from its own clicks.
        prompter.clear();
    }
};

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data adds the rows that the slot of
// the same name reads one at a time with QFETCH.
class TestWorkflowPages : public QObject {
    Q_OBJECT
private slots:
    void theButtonsStayWithinThePages();
    void theEnergyPagesNeedCompleteSystemData_data();
    void theEnergyPagesNeedCompleteSystemData();
    void theFirstPagesAcceptIncompleteSystemData();
    void completenessFollowsTheApplication_data();
    void completenessFollowsTheApplication();
    void invalidSystemDataSendTheUserToStep2_data();
    void invalidSystemDataSendTheUserToStep2();
    void theTwoSpeedSharesMustTotal100_data();
    void theTwoSpeedSharesMustTotal100();
    void goBackClosesTheTwoSpeedPanelFirst();
    void aChangedDesignFlowAppliesTheDefaultCurveRowsOnce();
    void aCalculationErrorOpensTheAdvancedPanel();
    void invalidCurveDataKeepTheAdvancedPanel();
    void aPageChangeShowsTheComparisonWithoutModifyingTheAnalysis();
    void theStepChangeFlagLastsUntilTheEnergyPages();
    void theDutyScreenNeedsCompleteSystemData();
    void theDutyScreenReturnsOnlyWithATotalOf100_data();
    void theDutyScreenReturnsOnlyWithATotalOf100();
    void leavingTheDutyScreenByAPageChangeChecksTheTotal_data();
    void leavingTheDutyScreenByAPageChangeChecksTheTotal();
    void theReportDataAreRebuiltOnTheEnergyPages_data();
    void theReportDataAreRebuiltOnTheEnergyPages();
    void theGraphButtonsOpenTheirPage_data();
    void theGraphButtonsOpenTheirPage();
};

void TestWorkflowPages::theButtonsStayWithinThePages() {
    FanOnPage s(steppage::report);
    // The flag is set by hand so that its clearing below shows that the refused forward move still
    // went through the page change.
    s.window().setStepChange(true);
    s.workflow.GoForwardButtonClick();
    // Forward on the report page, the last step, leaves the page where it is.
    QCOMPARE(s.page(), steppage::report);
    // The page change still ran: it reached an energy page and ended the step change.
    QVERIFY(!s.window().flags().stepChange);
    s.workflow.GoBackButtonClick();
    // Back from the report leads to the savings page, so savings comes just before the report.
    QCOMPARE(s.page(), steppage::savings);
    s.workflow.selectPage(steppage::customer);
    s.workflow.GoBackButtonClick();
    // Back on the customer page, the first step, has nowhere to go. Forward from there reaches
    // system data.
    QCOMPARE(s.page(), steppage::customer);
    s.workflow.GoForwardButtonClick();
    QCOMPARE(s.page(), steppage::systemData);
    QVERIFY(s.messages().isEmpty());
}

// Each row pairs the application with a target page from savings onward, where incomplete system
// data is refused.
void TestWorkflowPages::theEnergyPagesNeedCompleteSystemData_data() {
    QTest::addColumn<bool>("pump");
    QTest::addColumn<int>("target");
    QTest::newRow("fan, energy savings") << false << steppage::savings;
    QTest::newRow("fan, energy calculations") << false << steppage::energy;
    QTest::newRow("pump, report") << true << steppage::report;
}

void TestWorkflowPages::theEnergyPagesNeedCompleteSystemData() {
    QFETCH(bool, pump);
    QFETCH(int, target);
    // A bare session with no fan system data typed, so the analysis is incomplete apart from the
    // single field typed below.
    WorkflowSession s;
    pump ? s.startPump() : s.startFan();
    s.type(Field::A105, QStringLiteral("60"));
    s.workflow.selectPage(target);
    // Exactly one IDS_22 prompt. The user lands back on step 2 with its panel showing, and the
    // step change flag stays set because no energy page was reached.
    QCOMPARE(s.messages(), QStringList{"IDS_22"});
    QCOMPARE(s.page(), steppage::systemData);
    QVERIFY(s.visible(Panel::Step2));
    QVERIFY(s.window().flags().stepChange);
}

void TestWorkflowPages::theFirstPagesAcceptIncompleteSystemData() {
    WorkflowSession s;
    s.startPump();
    // None of these pages checks completeness: each selection lands on its own page even though no
    // pump data was typed.
    for (int page : {steppage::systemData, steppage::comparison, steppage::customer}) {
        s.workflow.selectPage(page);
        QCOMPARE(s.page(), page);
    }
    QVERIFY(s.messages().isEmpty());
}

// The same missing design head counts as complete for a fan but incomplete for a pump.
void TestWorkflowPages::completenessFollowsTheApplication_data() {
    QTest::addColumn<bool>("pump");
    QTest::addColumn<bool>("complete");
    QTest::newRow("fan without design head") << false << true;
    QTest::newRow("pump without design head") << true << false;
}

void TestWorkflowPages::completenessFollowsTheApplication() {
    QFETCH(bool, pump);
    QFETCH(bool, complete);
    WorkflowSession s;
    pump ? s.startPump() : s.startFan();
    // Without a design head no pressure drop can be removed.
    s.type(Field::A121, QStringLiteral("0"));
    s.type(Field::A123, QStringLiteral("0"));
    s.type(Field::A105, QStringLiteral("60"));
    s.type(Field::A125, QStringLiteral("60"));
    s.type(Field::A122, QStringLiteral("50"));
    s.type(Field::A175, QStringLiteral("68391.5"));
    // An empty entry stays empty rather than being formatted as a number, as the next check shows.
    s.type(Field::A120, QString());
    QCOMPARE(s.text(Field::A120), QString());
    // Prompts from the typing above are discarded so that only the duty screen's check is
    // compared.
    s.prompter.clear();
    // The duty screen button stands in for the completeness check. An incomplete analysis gives
    // IDS_20 and keeps the duty cycle panel closed.
    s.workflow.DutyScreenClick();
    QCOMPARE(s.messages(), complete ? QStringList{} : QStringList{"IDS_20"});
    QCOMPARE(s.visible(Panel::DutyCyclePanel), complete);
}

void TestWorkflowPages::invalidSystemDataSendTheUserToStep2_data() {
    QTest::addColumn<int>("target");
    QTest::newRow("customer") << steppage::customer;
    QTest::newRow("comparison") << steppage::comparison;
    QTest::newRow("energy") << steppage::energy;
    QTest::newRow("report") << steppage::report;
}

void TestWorkflowPages::invalidSystemDataSendTheUserToStep2() {
    QFETCH(int, target);
    FanOnPage s(steppage::systemData);
    // With 4 in A120 and 5 in A123 the fan data is complete but invalid, so every page change
    // gives IDS_02.
    s.type(Field::A120, QStringLiteral("4"));
    s.type(Field::A123, QStringLiteral("5"));
    s.prompter.clear();
    // Every target is refused the same way, whether it comes before or after step 2.
    s.workflow.selectPage(target);
    QCOMPARE(s.messages(), QStringList{"IDS_02"});
    QCOMPARE(s.page(), steppage::systemData);
    QVERIFY(s.visible(Panel::Step2));
    // Nothing typed is lost by the refused change.
    QCOMPARE(s.text(Field::A123), QStringLiteral("5.00"));
    QCOMPARE(s.text(Field::A120), QStringLiteral("4.00"));
}

// The label shows the typed shares' total with one decimal. Only a total of exactly 100.0 is
// accepted, so both 90 and 100.1 are refused. The thirds row totals 100.0 as typed and is
// accepted.
void TestWorkflowPages::theTwoSpeedSharesMustTotal100_data() {
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("reduced");
    QTest::addColumn<QString>("stopped");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("total");
    QTest::newRow("50 + 40 + 0") << "50"
                                 << "40"
                                 << "0" << true << "90.0%";
    QTest::newRow("60 + 30 + 10") << "60"
                                  << "30"
                                  << "10" << false << "100.0%";
    QTest::newRow("thirds") << "33.3"
                            << "33.3"
                            << "33.4" << false << "100.0%";
    QTest::newRow("60 + 30 + 10.1") << "60"
                                    << "30"
                                    << "10.1" << true << "100.1%";
}

void TestWorkflowPages::theTwoSpeedSharesMustTotal100() {
    QFETCH(QString, full);
    QFETCH(QString, reduced);
    QFETCH(QString, stopped);
    QFETCH(bool, refused);
    QFETCH(QString, total);
    FanOnPage s(steppage::comparison);
    // After R3 is clicked, an accepted move names the system "2 Speed Motor". The shares are typed
    // into the panel that the next click opens.
    s.workflow.clickChoice(Choice::R3);
    s.workflow.Motor_2_Speed_DataClick();
    s.type(Field::A172, full);
    s.type(Field::A173, reduced);
    s.type(Field::A176, stopped);
    QCOMPARE(s.caption(Label::Duty_Cycle_2Speed_Motor_Label), total);
    // The total turns red whenever it is refused, before any page change is tried.
    QCOMPARE(s.window().label(Label::Duty_Cycle_2Speed_Motor_Label).colour,
             refused ? colours::red : colours::black);
    // Forward from the comparison page goes to energy when the total is 100. Otherwise it gives
    // IDS_102 and leaves the two-speed panel open on the comparison page.
    s.workflow.GoForwardButtonClick();
    QCOMPARE(s.messages(), refused ? QStringList{"IDS_102"} : QStringList{});
    QCOMPARE(s.page(), refused ? steppage::comparison : steppage::energy);
    QCOMPARE(s.visible(Panel::TwoSpeedMotorPanel), refused);
    if (!refused)
        QCOMPARE(s.caption(Label::SystemName), QStringLiteral("2 Speed Motor"));
    // Going back to step 2 is refused the same way.
    s.prompter.clear();
    // A backward change to step 2 also checks the total, so a refused total keeps the user on the
    // comparison page.
    s.workflow.selectPage(steppage::systemData);
    QCOMPARE(s.page(), refused ? steppage::comparison : steppage::systemData);
    QCOMPARE(s.messages(), refused ? QStringList{"IDS_102"} : QStringList{});
}

// The shares total 90 here, so forward is refused.
void TestWorkflowPages::goBackClosesTheTwoSpeedPanelFirst() {
    FanOnPage s(steppage::comparison);
    s.workflow.clickChoice(Choice::R3);
    s.type(Field::A172, QStringLiteral("50"));
    s.type(Field::A173, QStringLiteral("40"));
    s.type(Field::A176, QStringLiteral("0"));
    s.workflow.DutyScreenClick();
    s.workflow.GoForwardButtonClick();
    // The refusal shows the two-speed panel and hides the duty cycle, advanced and graph panels.
    QCOMPARE(s.messages(), QStringList{"IDS_102"});
    QVERIFY(s.visible(Panel::TwoSpeedMotorPanel));
    QVERIFY(!s.visible(Panel::DutyCyclePanel));
    QVERIFY(!s.visible(Panel::FanAdvanced));
    QVERIFY(!s.visible(Panel::ADVANCEDGRAPH));
    // Page 1 keeps its system data panel in front.
    QVERIFY(s.visible(Panel::Step2));
    s.prompter.clear();
    // The first back click only closes the two-speed panel, with no prompt. The page stays on
    // comparison.
    s.workflow.GoBackButtonClick();
    QCOMPARE(s.page(), steppage::comparison);
    QVERIFY(!s.visible(Panel::TwoSpeedMotorPanel));
    QVERIFY(s.messages().isEmpty());
}

// The starting A154 of 136,783.00 is twice the fan data's design flow of 68,391.50.
void TestWorkflowPages::aChangedDesignFlowAppliesTheDefaultCurveRowsOnce() {
    FanOnPage s(steppage::systemData);
    QCOMPARE(s.text(Field::A154), QStringLiteral("136,783.00"));
    // With S2 clicked, a new design flow of 60,000 resets the default curve rows on the next page
    // change: A153 takes the flow, while A154 and A159 take twice the flow, 120,000.
    s.workflow.clickChoice(Choice::S2);
    s.type(Field::A175, QStringLiteral("60000"));
    s.workflow.GoForwardButtonClick();
    QCOMPARE(s.page(), steppage::comparison);
    QCOMPARE(s.text(Field::A175), QStringLiteral("60,000.00"));
    QCOMPARE(s.text(Field::A153), QStringLiteral("60,000.00"));
    QCOMPARE(s.text(Field::A154), QStringLiteral("120,000.00"));
    QCOMPARE(s.text(Field::A159), QStringLiteral("120,000.00"));
    // Clearing the pending flag is what stops the rows from being written again on later changes.
    QVERIFY(!s.window().flags().defaultsPending);
    // Once applied, the rows are the user's: a later page change keeps an edited end point.
    s.window().setText(Field::A154, QStringLiteral("100,000.00"));
    s.workflow.GoForwardButtonClick();
    QCOMPARE(s.page(), steppage::energy);
    QCOMPARE(s.text(Field::A154), QStringLiteral("100,000.00"));
    QVERIFY(s.messages().isEmpty());
}

void TestWorkflowPages::aCalculationErrorOpensTheAdvancedPanel() {
    FanOnPage s(steppage::systemData);
    // Curve point 1 at the design point makes the fit singular.
    s.window().setText(Field::A152, s.text(Field::A153));
    // The head of point 1 is also set to the design point's head, so both coordinates coincide.
    s.window().setText(Field::A155, s.text(Field::A156));
    s.workflow.selectPage(steppage::energy);
    // The fit failure sets calcError instead of raising a prompt. The page stays on step 2 with
    // the advanced panel shown in place of the system data and duty cycle panels.
    QVERIFY(s.window().flags().calcError);
    QCOMPARE(s.page(), steppage::systemData);
    QVERIFY(s.visible(Panel::FanAdvanced));
    QVERIFY(!s.visible(Panel::Step2));
    QVERIFY(!s.visible(Panel::DutyCyclePanel));
    QVERIFY(s.window().flags().stepChange);
}

void TestWorkflowPages::invalidCurveDataKeepTheAdvancedPanel() {
    FanOnPage s(steppage::systemData);
    // Advanced mode shows the curve panel, and zoomGraph opens the enlarged graph that the refusal
    // closes below.
    s.workflow.advancedPanel().enterAdvancedMode();
    QVERIFY(s.visible(Panel::FanAdvanced));
    s.workflow.advancedPanel().zoomGraph();
    // Only the flow of point 1 is moved onto the design flow. This gives the IDS_60 prompt instead
    // of the calculation error of the previous test.
    s.window().setText(Field::A152, s.text(Field::A153));
    s.prompter.clear();
    s.workflow.selectPage(steppage::comparison);
    QCOMPARE(s.messages(), QStringList{"IDS_60"});
    QCOMPARE(s.page(), steppage::systemData);
    QVERIFY(s.visible(Panel::FanAdvanced));
    QVERIFY(!s.visible(Panel::ADVANCEDGRAPH));
    // The note label carries the same text as the prompt, looked up through the model.
    QCOMPARE(s.caption(Label::NOTE2), s.model().text("IDS_60"));
}

void TestWorkflowPages::aPageChangeShowsTheComparisonWithoutModifyingTheAnalysis() {
    FanOnPage s(steppage::comparison);
    s.workflow.clickChoice(Choice::R1);
    // The flag is cleared first so that the check below sees only what the page change did.
    s.window().setModified(false);
    s.workflow.selectPage(steppage::savings);
    QVERIFY(!s.window().flags().modified);
    // Both the system name and the second comparison label follow the R1 choice, and the payback
    // label is filled, so the savings page is computed on arrival.
    QCOMPARE(s.caption(Label::SystemName), QStringLiteral("Constant Volume System"));
    QCOMPARE(s.caption(Label::SystemCompareLabel2), QStringLiteral("Constant Volume System"));
    QVERIFY(!s.caption(Label::PAYBACKLABEL).isEmpty());
    QVERIFY(s.visible(Panel::Step6Panel));
}

void TestWorkflowPages::theStepChangeFlagLastsUntilTheEnergyPages() {
    FanOnPage s(steppage::systemData);
    // The fixture's page changes leave the flag set.
    QVERIFY(s.window().flags().stepChange);
    s.workflow.selectPage(steppage::comparison);
    QVERIFY(s.window().flags().stepChange);
    // Reaching an energy page clears the flag, and going back to an earlier page sets it again.
    s.workflow.selectPage(steppage::energy);
    QVERIFY(!s.window().flags().stepChange);
    s.workflow.selectPage(steppage::customer);
    QVERIFY(s.window().flags().stepChange);
}

void TestWorkflowPages::theDutyScreenNeedsCompleteSystemData() {
    // A bare fan session is incomplete, so the duty screen refuses with IDS_20 and step 2 stays in
    // front.
    WorkflowSession s;
    s.startFan();
    s.workflow.DutyScreenClick();
    QCOMPARE(s.messages(), QStringList{"IDS_20"});
    QVERIFY(s.visible(Panel::Step2));
    QVERIFY(!s.visible(Panel::DutyCyclePanel));

    // A complete fan analysis made invalid with the same A120 and A123 pair gets IDS_02 instead,
    // and the duty panel stays closed.
    FanOnPage complete;
    complete.type(Field::A120, QStringLiteral("4"));
    complete.type(Field::A123, QStringLiteral("5"));
    complete.prompter.clear();
    complete.workflow.DutyScreenClick();
    QCOMPARE(complete.messages(), QStringList{"IDS_02"});
    QVERIFY(!complete.visible(Panel::DutyCyclePanel));
}

// The other default shares total 97, so 3 in A111 makes 100, 2 makes 99 and 4 makes 101.
void TestWorkflowPages::theDutyScreenReturnsOnlyWithATotalOf100_data() {
    QTest::addColumn<QString>("share90");
    QTest::addColumn<bool>("returns");
    QTest::newRow("total 100") << "3" << true;
    QTest::newRow("total 99") << "2" << false;
    QTest::newRow("total 101") << "4" << false;
}

void TestWorkflowPages::theDutyScreenReturnsOnlyWithATotalOf100() {
    QFETCH(QString, share90);
    QFETCH(bool, returns);
    FanOnPage s(steppage::systemData);
    s.workflow.DutyScreenClick();
    QVERIFY(s.visible(Panel::DutyCyclePanel));
    QVERIFY(!s.visible(Panel::Step2));
    // The duty screen opens with step 2's hours, days and weeks copied into its own fields.
    QCOMPARE(s.text(Field::A101A), QStringLiteral("24"));
    QCOMPARE(s.text(Field::A102A), QStringLiteral("7.0"));
    QCOMPARE(s.text(Field::A103A), QStringLiteral("52"));
    s.type(Field::A101A, QStringLiteral("12"));
    s.type(Field::A102A, QStringLiteral("5"));
    s.type(Field::A111, share90);
    // Escape is the way back to step 2 and is refused with IDS_14 unless the shares total 100.
    s.workflow.ESCCANCELClick();
    QCOMPARE(s.messages(), returns ? QStringList{} : QStringList{"IDS_14"});
    QCOMPARE(s.page(), steppage::systemData);
    QCOMPARE(s.visible(Panel::Step2), returns);
    QCOMPARE(s.visible(Panel::DutyCyclePanel), !returns);
    // A refused return copies nothing back, so A101 keeps 24. An accepted one copies 12 and shows
    // the days with one decimal.
    QCOMPARE(s.text(Field::A101), returns ? QStringLiteral("12") : QStringLiteral("24"));
    if (returns) {
        QCOMPARE(s.text(Field::A102), QStringLiteral("5.0"));
        // The hours per year match 12 × 5 × 52 = 3120 with the returned values.
        QCOMPARE(s.analysis.results().Duty.HoursPerYear, 3120);
    }
}

void TestWorkflowPages::leavingTheDutyScreenByAPageChangeChecksTheTotal_data() {
    QTest::addColumn<QString>("share90");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("refused");
    QTest::newRow("total 99 to comparison") << "2" << steppage::comparison << true;
    QTest::newRow("total 99 to energy") << "2" << steppage::energy << true;
    QTest::newRow("total 100 to comparison") << "3" << steppage::comparison << false;
    QTest::newRow("total 100 to energy") << "3" << steppage::energy << false;
}

void TestWorkflowPages::leavingTheDutyScreenByAPageChangeChecksTheTotal() {
    QFETCH(QString, share90);
    QFETCH(int, target);
    QFETCH(bool, refused);
    FanOnPage s(steppage::systemData);
    s.workflow.DutyScreenClick();
    // The weeks are changed on the duty screen before the page change.
    s.type(Field::A103A, QStringLiteral("26"));
    s.type(Field::A111, share90);
    // A page change out of the duty screen checks the same total as the escape button. It gives
    // IDS_14 and stays on step 2 when the total is 99.
    s.workflow.selectPage(target);
    QCOMPARE(s.messages(), refused ? QStringList{"IDS_14"} : QStringList{});
    QCOMPARE(s.page(), refused ? steppage::systemData : target);
    // The weeks typed on the duty screen reach step 2 either way.
    QCOMPARE(s.text(Field::A103), QStringLiteral("26"));
    // Only the energy pages bring back the system data panel.
    QCOMPARE(s.visible(Panel::DutyCyclePanel), refused || target < steppage::energy);
}

// Name and title share one line, joined by a comma when both are set. Phone, fax and e-mail get
// prefixes, and fields left empty produce no line.
void TestWorkflowPages::theReportDataAreRebuiltOnTheEnergyPages_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("all filled")
        << QStringList{"PREPFOR=Ann Smith", "Titlefor=Engineer",  "Companyfor=Acme",
                       "AddressFor=1 Road", "AddressFor2=Unit 2", "ZipFor=12345",
                       "CountryFor=Norway", "Telfor=555",         "Faxfor=556",
                       "EmailFor=a@b.c"}
        << QStringList{
               "Ann Smith, Engineer", "Acme",     "1 Road",       "Unit 2", "12345", "Norway",
               "Phone: 555",          "Fax: 556", "E-Mail: a@b.c"};
    QTest::newRow("title only") << QStringList{"Titlefor=Engineer", "Faxfor=556"}
                                << QStringList{"Engineer", "Fax: 556"};
    QTest::newRow("name only") << QStringList{"PREPFOR=Ann Smith", "CountryFor=Norway"}
                               << QStringList{"Ann Smith", "Norway"};
    QTest::newRow("nothing") << QStringList{} << QStringList{};
}

void TestWorkflowPages::theReportDataAreRebuiltOnTheEnergyPages() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, lines);
    FanOnPage s(steppage::customer);
    // Each entry is written as name=value. The value is typed into the field looked up by the name
    // before the equals sign.
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(u'=');
        s.type(*fieldByName(parts[0]), parts[1]);
    }
    // This field's text becomes the fourth of the ten cost row names.
    s.type(Field::OTHER2_INI_D, QStringLiteral("Cabling"));
    s.workflow.selectPage(steppage::comparison);
    // The comparison page rebuilds neither list, so both are still empty here.
    QVERIFY(s.workflow.preparedForLines().isEmpty());
    QVERIFY(s.workflow.costRowNames().isEmpty());
    // The report page rebuilds both lists from the fields typed on the customer page.
    s.workflow.selectPage(steppage::report);
    QCOMPARE(s.workflow.preparedForLines(), lines);
    const QStringList names = s.workflow.costRowNames();
    QCOMPARE(names.size(), 10);
    QCOMPARE(names.at(3), QStringLiteral("Cabling"));
    // Only the typed cost row has a name. The other nine stay empty strings.
    QCOMPARE(names.count(QString()), 9);
}

// The graph page opened depends on the page the button is pressed from as well as on the button.
// From savings, both the power and annual energy buttons open the payback page.
void TestWorkflowPages::theGraphButtonsOpenTheirPage_data() {
    QTest::addColumn<GraphButton>("button");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("graphPage");
    QTest::newRow("power graphs") << GraphButton::PowerGraphs << steppage::energy
                                  << graphpage::power;
    QTest::newRow("graphs") << GraphButton::Graphs << steppage::report << graphpage::power;
    QTest::newRow("payback graph")
        << GraphButton::PaybackGraph << steppage::comparison << graphpage::power;
    QTest::newRow("annual energy")
        << GraphButton::AnnualEnergyGraphs << steppage::energy << graphpage::annualEnergy;
    QTest::newRow("annual energy from savings")
        << GraphButton::AnnualEnergyGraphs << steppage::savings << graphpage::payback;
    QTest::newRow("power from savings")
        << GraphButton::PowerGraphs << steppage::savings << graphpage::payback;
}

void TestWorkflowPages::theGraphButtonsOpenTheirPage() {
    QFETCH(GraphButton, button);
    QFETCH(int, from);
    QFETCH(int, graphPage);
    FanOnPage s(from);
    s.workflow.openGraphs(button);
    // Opening graphs swaps the calculation panel for the graph panel. Closing swaps them back and
    // returns to the step page it started from.
    QCOMPARE(s.workflow.screen(), Screen::GraphPages);
    QVERIFY(s.visible(Panel::GraphPanel));
    QVERIFY(!s.visible(Panel::CalcPanel));
    QCOMPARE(s.window().graphPage(), graphPage);
    s.workflow.closeGraphs();
    QCOMPARE(s.workflow.screen(), Screen::StepPages);
    QVERIFY(s.visible(Panel::CalcPanel));
    QVERIFY(!s.visible(Panel::GraphPanel));
    QCOMPARE(s.page(), from);
}

// Runs the test class under a QCoreApplication without a GUI. The moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestWorkflowPages)
#include "tst_workflowpages.moc"
