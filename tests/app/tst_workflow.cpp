// Starting, replacing and closing an analysis: the start screen, the save question before a
// new analysis, the setup overview and the introduction screen with their stored options, the
// application selection, the window caption and the defaults a new analysis shows.

#include "WorkflowSession.h"
#include "settings/SettingsKeys.h"

#include <QSignalSpy>
#include <QTest>

using namespace wattmere;
using namespace wattmere::testing;

namespace {

namespace keys = settingskeys;

// A fan or pump analysis whose system data are complete and which the user has changed.
void makeCompleteAndModified(WorkflowSession& s) {
    // Complete system data need only filled fields; the design flow is typed as a user of
    // the flow-given selection would see it after completion.
    if (s.model().isPump()) {
        s.type(Field::A120, QStringLiteral("100"));
        s.type(Field::A121, QStringLiteral("20"));
        s.type(Field::A123, QStringLiteral("0"));
    }
    s.type(Field::A105, QStringLiteral("60"));
    s.type(Field::A125, QStringLiteral("60"));
    s.type(Field::A122, QStringLiteral("50"));
    if (s.text(Field::A175).isEmpty())
        s.window().setText(Field::A175, QStringLiteral("68,391.50"));
    s.window().setModified(true);
    // QVERIFY inside this helper only returns from the helper when it fails. The calling test
    // records the failure but goes on running its own checks.
    QVERIFY(s.analysis.SystemDataComplete());
}

} // namespace

// Each private slot is one test. A slot ending in _data supplies the rows that QTest feeds to the
// slot of the same name, which then runs once per row.
class TestWorkflow : public QObject {
    Q_OBJECT
private slots:
    void theStepOneProjectNameIsTheAnalysisProjectName();
    void theWindowStartsOnTheStartScreen();
    void aNewAnalysisShowsItsDefaults_data();
    void aNewAnalysisShowsItsDefaults();
    void theCaptionNamesTheApplicationAndProject_data();
    void theCaptionNamesTheApplicationAndProject();
    void aPumpAnalysisReplacesTheInletGuideVanes();
    void theComparisonCaptionsFollowTheLanguage();
    void theSaveQuestionNamesBothApplications_data();
    void theSaveQuestionNamesBothApplications();
    void theSaveQuestionsAnswers_data();
    void theSaveQuestionsAnswers();
    void theSaveQuestionComesForEveryChangedAnalysis_data();
    void theSaveQuestionComesForEveryChangedAnalysis();
    void theSetupOverviewDecidesWhetherTheAnalysisStarts_data();
    void theSetupOverviewDecidesWhetherTheAnalysisStarts();
    void theSetupOverviewShowsTheSettingsInForce();
    void cancellingTheOverviewLeavesTheStartScreenAsItWas();
    void theIntroductionScreenStoresItsTickBox_data();
    void theIntroductionScreenStoresItsTickBox();
    void newAnalysisChoosesTheApplicationOnTheStartScreen_data();
    void newAnalysisChoosesTheApplicationOnTheStartScreen();
    void newAnalysisClosesARunningAnalysis();
    void closingAsksToSaveAModifiedCompleteAnalysis_data();
    void closingAsksToSaveAModifiedCompleteAnalysis();
    void savingFromTheReportPageStoresTheFieldsFirst();
    void programSetupPutsTheSavedOptionsInForce();
    void programSetupLeavesTheUnitsOfAnOpenAnalysis();
    void typingIntoProjectTextsSetsTheModifiedFlag_data();
    void typingIntoProjectTextsSetsTheModifiedFlag();
};

// Typing the step-one project field must copy the text into the project bar field QNUM, put it
// into the caption and mark the analysis as modified.
void TestWorkflow::theStepOneProjectNameIsTheAnalysisProjectName() {
    WorkflowSession session;
    session.startFan();
    session.type(Field::QNUM1, QStringLiteral("Plant 9"));
    QCOMPARE(session.text(Field::QNUM), QStringLiteral("Plant 9"));
    QCOMPARE(session.workflow.windowCaption(),
             QStringLiteral("Orvek Wattmere Fan Application > Project: Plant 9"));
    QVERIFY(session.window().flags().modified);
}

// A fresh session has no application. It shows the start screen with the project bar visible, and
// its caption is only the bare title.
void TestWorkflow::theWindowStartsOnTheStartScreen() {
    WorkflowSession s;
    QCOMPARE(s.workflow.screen(), Screen::Start);
    QVERIFY(s.workflow.projectBarVisible());
    QCOMPARE(s.workflow.windowCaption(), QStringLiteral("Orvek Wattmere"));
    QVERIFY(!s.visible(Panel::CalcPanel));
    QVERIFY(!s.visible(Panel::GraphPanel));
    QCOMPARE(s.model().application(), Application::None);
}

void TestWorkflow::aNewAnalysisShowsItsDefaults_data() {
    QTest::addColumn<bool>("pump");
    QTest::newRow("fan") << false;
    QTest::newRow("pump") << true;
}

// Runs once per row: the fan row and the pump row each check the defaults their own application
// shows.
void TestWorkflow::aNewAnalysisShowsItsDefaults() {
    QFETCH(bool, pump);
    WorkflowSession s;
    // Text left in these two fields before the analysis starts has to be cleared by starting it.
    // The empty comparisons further down check this.
    s.window().setText(Field::PREPFOR, QStringLiteral("left over"));
    s.window().setText(Field::OTHER2_ANU_D, QStringLiteral("left over"));
    pump ? s.startPump() : s.startFan();

    QCOMPARE(s.model().application(), pump ? Application::Pump : Application::Fan);
    QCOMPARE(s.workflow.screen(), Screen::StepPages);
    QVERIFY(!s.workflow.projectBarVisible());
    QCOMPARE(s.page(), steppage::customer);
    QVERIFY(s.visible(Panel::Step2));
    QVERIFY(!s.visible(Panel::DutyCyclePanel));
    QVERIFY(!s.visible(Panel::FanAdvanced));
    QVERIFY(!s.window().flags().modified);
    QVERIFY(s.window().flags().defaultsPending);
    // The files double counts its forget calls. Starting an analysis must raise that count at
    // least once.
    QVERIFY(s.files.forgets >= 1);
    // No prompt may appear, because no earlier analysis was open to be saved.
    QVERIFY(s.prompter.messages().isEmpty());

    QCOMPARE(s.text(Field::A101), QStringLiteral("24"));
    QCOMPARE(s.text(Field::A102), QStringLiteral("7.0"));
    QCOMPARE(s.text(Field::A103), QStringLiteral("52"));
    // The ten duty-cycle bands start at A110. Their shares add up to 0+3+9+21+23+23+16+5+0+0 =
    // 100, which is the DutyTotal and the "100 %" label checked below.
    const QStringList shares{"0", "3", "9", "21", "23", "23", "16", "5", "0", "0"};
    for (int band = 0; band < 10; ++band)
        QCOMPARE(s.text(static_cast<Field>(indexOf(Field::A110) + band)), shares[band]);
    QCOMPARE(s.analysis.results().Duty.DutyTotal, 100);
    QCOMPARE(s.caption(Label::DUTYTOTAL), QStringLiteral("100 %"));
    QCOMPARE(s.text(Field::PREPFOR), QString());
    QCOMPARE(s.text(Field::OTHER2_ANU_D), QString());
    // A120 starts empty in a pump analysis and filled in a fan analysis.
    QCOMPARE(s.text(Field::A120).isEmpty(), pump);
    QVERIFY(s.window().isChecked(Choice::HORIZ));
    // The default comparison choice depends on the application: R4 for a pump, R5 for a fan.
    QVERIFY(s.window().isChecked(pump ? Choice::R4 : Choice::R5));
}

// The caption joins the application name and the project. With an empty project only the bare
// title remains, even after a fan analysis has started.
void TestWorkflow::theCaptionNamesTheApplicationAndProject_data() {
    QTest::addColumn<bool>("pump");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("caption");
    QTest::newRow("fan") << false << "Plant 4"
                         << "Orvek Wattmere Fan Application > Project: Plant 4";
    QTest::newRow("pump") << true << "Plant 4"
                          << "Orvek Wattmere Pump Application > Project: Plant 4";
    QTest::newRow("no project") << false << ""
                                << "Orvek Wattmere";
}

void TestWorkflow::theCaptionNamesTheApplicationAndProject() {
    QFETCH(bool, pump);
    QFETCH(QString, project);
    QFETCH(QString, caption);
    WorkflowSession s;
    // The spy is created before anything is typed, so it records every captionChanged signal,
    // including the one from starting the analysis.
    QSignalSpy captions(&s.workflow, &Workflow::captionChanged);
    // Typed on the start screen's project bar: no analysis is changed by it.
    s.type(Field::QNUM, project);
    QVERIFY(!s.window().flags().modified);
    pump ? s.startPump() : s.startFan();
    QCOMPARE(s.workflow.windowCaption(), caption);
    QCOMPARE(s.text(Field::QNUM1), project);
    QCOMPARE(s.workflow.projectName(), project);
    // With an empty project the caption may never change from the start-screen title, so the spy's
    // last argument is checked only when there is a project.
    if (!project.isEmpty())
        QCOMPARE(captions.last().at(0).toString(), caption);
}

void TestWorkflow::aPumpAnalysisReplacesTheInletGuideVanes() {
    WorkflowSession s;
    s.startFan();
    // In a fan analysis R5 can be checked, and R4 carries the "Outlet Dampers" caption.
    s.workflow.clickChoice(Choice::R5);
    QVERIFY(s.window().isChecked(Choice::R5));
    QCOMPARE(s.window().choice(Choice::R4).caption, QStringLiteral("Outlet Dampers"));
    // The queued No is the answer if the save question appears. It lets the pump analysis replace
    // the fan one without a save.
    s.prompter.queueAnswer(PromptAnswer::No); // the fan analysis is not saved
    s.startPump();
    QVERIFY(s.window().isChecked(Choice::R4));
    QVERIFY(!s.window().isChecked(Choice::R5));
    // A pump analysis hides R5 and unchecks it. R4 becomes the checked choice and takes the
    // throttling valve caption.
    QVERIFY(!s.window().choice(Choice::R5).visible);
    QCOMPARE(s.window().choice(Choice::R4).caption, QStringLiteral("Throttling Valve"));
    // Going back to a fan analysis shows R5 again and makes it the checked choice, as in the
    // defaults of a new fan analysis.
    s.startFan();
    QVERIFY(s.window().choice(Choice::R5).visible);
    QVERIFY(s.window().isChecked(Choice::R5));
}

void TestWorkflow::theComparisonCaptionsFollowTheLanguage() {
    WorkflowSession s;
    s.startPump();
    QCOMPARE(s.window().choice(Choice::R3).caption, QStringLiteral("2 Speed Motor"));
    s.analysis.switchLanguage(Language::German);
    QCOMPARE(s.window().choice(Choice::R3).caption, QStringLiteral("2-Stufen-Motor"));
    // The German R4 caption is compared with the model's word entry instead of a literal. It is
    // also checked to differ from the English text, so the switch is proven without fixing the
    // translation in the test.
    QCOMPARE(s.window().choice(Choice::R4).caption, s.model().word("Throtteling_Valve_Word"));
    QVERIFY(s.window().choice(Choice::R4).caption != QStringLiteral("Throttling Valve"));
    // The two-speed motor's system name is its button's caption.
    s.workflow.clickChoice(Choice::R3);
    QCOMPARE(s.window().caption(Label::SystemName), QStringLiteral("2-Stufen-Motor"));
    // Switching back to English restores the English captions.
    s.analysis.switchLanguage(Language::English);
    QCOMPARE(s.window().choice(Choice::R3).caption, QStringLiteral("2 Speed Motor"));
}

void TestWorkflow::theSaveQuestionNamesBothApplications_data() {
    QTest::addColumn<bool>("runningPump");
    QTest::addColumn<bool>("newPump");
    QTest::addColumn<QString>("question");
    // Each pair of running and new application has its own message id.
    QTest::newRow("pump, then fan") << true << false << "IDS_48";
    QTest::newRow("fan, then fan") << false << false << "IDS_49";
    QTest::newRow("pump, then pump") << true << true << "IDS_50";
    QTest::newRow("fan, then pump") << false << true << "IDS_51";
}

void TestWorkflow::theSaveQuestionNamesBothApplications() {
    QFETCH(bool, runningPump);
    QFETCH(bool, newPump);
    QFETCH(QString, question);
    WorkflowSession s;
    runningPump ? s.startPump() : s.startFan();
    // The running analysis is made complete and modified so that the save question is sure to
    // come.
    makeCompleteAndModified(s);
    // Clearing the prompter leaves only the question asked by the second start in its message
    // list.
    s.prompter.clear();
    s.prompter.queueAnswer(PromptAnswer::No);
    newPump ? s.startPump() : s.startFan();
    QCOMPARE(s.messages(), QStringList{question});
    const PromptMessage& asked = s.prompter.messages().first();
    QCOMPARE(asked.buttons, PromptButtons::YesNoCancel);
    // The shown text must be the model's text for that id. toLatin1 turns the id into the C string
    // that model().text takes.
    QCOMPARE(asked.text, s.model().text(question.toLatin1().constData()));
    QCOMPARE(s.model().application(), newPump ? Application::Pump : Application::Fan);
}

void TestWorkflow::theSaveQuestionsAnswers_data() {
    QTest::addColumn<PromptAnswer>("answer");
    QTest::addColumn<bool>("saveSucceeds");
    QTest::addColumn<int>("saves");
    QTest::addColumn<bool>("replaced");
    // Columns: the answer, whether the files double reports a successful save, the expected save
    // count, and whether the pump analysis replaces the fan one.
    QTest::newRow("yes") << PromptAnswer::Yes << true << 1 << true;
    QTest::newRow("no") << PromptAnswer::No << true << 0 << true;
    QTest::newRow("cancel") << PromptAnswer::Cancel << true << 0 << false;
    // An analysis that could not be written is not thrown away.
    QTest::newRow("yes, save fails") << PromptAnswer::Yes << false << 1 << false;
}

void TestWorkflow::theSaveQuestionsAnswers() {
    QFETCH(PromptAnswer, answer);
    QFETCH(bool, saveSucceeds);
    QFETCH(int, saves);
    QFETCH(bool, replaced);
    WorkflowSession s;
    s.type(Field::QNUM, QStringLiteral("Plant 4"));
    s.startFan();
    makeCompleteAndModified(s);
    s.type(Field::PREPFOR, QStringLiteral("A. Buyer"));
    // The page is moved off the customer page so the test can see whether replacing the analysis
    // resets it.
    s.workflow.selectPage(steppage::comparison);
    const int forgetsBefore = s.files.forgets;
    s.prompter.clear();
    s.prompter.queueAnswer(answer);
    // The files double is told whether its single save in this test succeeds.
    s.files.saveResults = {saveSucceeds};
    s.startPump();

    // IDS_51 is the same id the both-applications test expects when a pump analysis follows a fan
    // analysis.
    QCOMPARE(s.messages(), QStringList{"IDS_51"});
    QCOMPARE(s.files.saves, saves);
    if (saves > 0)
        QCOMPARE(s.files.savedApplications.first(), Application::Fan);
    QCOMPARE(s.model().application(), replaced ? Application::Pump : Application::Fan);
    // The forget counter rises only when the analysis is replaced.
    QCOMPARE(s.files.forgets > forgetsBefore, replaced);
    if (replaced) {
        QCOMPARE(s.text(Field::A105), QString());
        QCOMPARE(s.text(Field::PREPFOR), QString());
        QCOMPARE(s.page(), steppage::customer);
        QVERIFY(!s.window().flags().modified);
    } else {
        // The "60" typed by the helper reads back as "60.0", so the field reformats its input.
        // Finding that text still there proves the fan analysis was kept.
        QCOMPARE(s.text(Field::A105), QStringLiteral("60.0"));
        QCOMPARE(s.text(Field::PREPFOR), QStringLiteral("A. Buyer"));
        QCOMPARE(s.page(), steppage::comparison);
        QVERIFY(s.window().flags().modified);
        // A kept analysis also keeps the fan caption with its project.
        QCOMPARE(s.workflow.windowCaption(),
                 QStringLiteral("Orvek Wattmere Fan Application > Project: Plant 4"));
    }
}

void TestWorkflow::theSaveQuestionComesForEveryChangedAnalysis_data() {
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("asked");
    // An incomplete analysis is the user's work too.
    QTest::newRow("modified, incomplete") << false << true << true;
    // A complete analysis that is not modified gets no question.
    QTest::newRow("complete, unchanged") << true << false << false;
}

void TestWorkflow::theSaveQuestionComesForEveryChangedAnalysis() {
    QFETCH(bool, complete);
    QFETCH(bool, modified);
    QFETCH(bool, asked);
    WorkflowSession s;
    s.startFan();
    if (complete)
        makeCompleteAndModified(s);
    else
        s.type(Field::A105, QStringLiteral("60"));
    // The flag is set after the fields, so the row decides whether the analysis counts as changed,
    // not the typing above.
    s.window().setModified(modified);
    s.prompter.clear();
    s.prompter.queueAnswer(PromptAnswer::No);
    s.startPump();
    QCOMPARE(s.messages(), asked ? QStringList{"IDS_51"} : QStringList{});
    // There is never a save: either No is answered or no question is asked.
    QCOMPARE(s.files.saves, 0);
    QCOMPARE(s.model().application(), Application::Pump);
}

void TestWorkflow::theSetupOverviewDecidesWhetherTheAnalysisStarts_data() {
    QTest::addColumn<SetupOverviewResult>("result");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<int>("programSetups");
    // Only ChangeSetup opens the program setup dialog, once, and it still starts the analysis.
    QTest::newRow("continue") << SetupOverviewResult::Continue << true << true << 0;
    QTest::newRow("change setup") << SetupOverviewResult::ChangeSetup << true << true << 1;
    QTest::newRow("cancel") << SetupOverviewResult::Cancel << true << false << 0;
    QTest::newRow("continue, untick") << SetupOverviewResult::Continue << false << true << 0;
    QTest::newRow("cancel, untick") << SetupOverviewResult::Cancel << false << false << 0;
}

void TestWorkflow::theSetupOverviewDecidesWhetherTheAnalysisStarts() {
    QFETCH(SetupOverviewResult, result);
    QFETCH(bool, tick);
    QFETCH(bool, starts);
    QFETCH(int, programSetups);
    // In these tests a session built with (false, true) shows the setup overview before a new
    // analysis. A session built with (true, false) shows the introduction screen.
    WorkflowSession s(false, true);
    // The queued overview result carries both the button that closes the overview and the state of
    // its tick box.
    s.prompter.queueSetupOverview({result, tick});
    s.startFan();
    QCOMPARE(s.prompter.setupOverviews().size(), 1);
    QCOMPARE(s.prompter.programSetups(), programSetups);
    QCOMPARE(s.model().application(), starts ? Application::Fan : Application::None);
    QCOMPARE(s.workflow.screen(), starts ? Screen::StepPages : Screen::Start);
    // Closing the overview stores its tick box, whatever button closed it.
    QCOMPARE(s.options.L9, tick);
    // The store is read with the opposite of the expected value as its default, so a missing key
    // fails instead of passing.
    QCOMPARE(s.store.ReadBool(keys::program, keys::setupOverview, !tick), tick);
    // Unticked, the next analysis starts without it.
    s.startPump();
    // A second overview appears only when the tick was kept.
    QCOMPARE(s.prompter.setupOverviews().size(), tick ? 2 : 1);
}

void TestWorkflow::theSetupOverviewShowsTheSettingsInForce() {
    WorkflowSession s(false, true);
    // These unit indices are compared below with the texts the overview shows for them.
    s.options.units.currency = 2;
    s.options.units.power = 1;
    s.options.units.fanPressure = 2;
    s.options.units.fanFlow = 5;
    s.options.units.pumpPressure = 1;
    s.options.units.pumpFlow = 3;
    // applyOptions puts the changed units in force before the overview is built from them.
    s.workflow.applyOptions();
    s.prompter.queueSetupOverview({SetupOverviewResult::Cancel, true});
    s.startFan();
    // The prompter records each overview it was asked to show. The first one is the overview shown
    // for this start.
    const SetupOverview shown = s.prompter.setupOverviews().first();
    QCOMPARE(shown.currency, QStringLiteral("€"));
    QCOMPARE(shown.power, QStringLiteral("kW"));
    QCOMPARE(shown.fanPressure, QStringLiteral("Pa"));
    QCOMPARE(shown.fanFlow, QStringLiteral("m3/s"));
    QCOMPARE(shown.pumpPressure, QStringLiteral("ft wg"));
    QCOMPARE(shown.pumpFlow, QStringLiteral("l/s"));
    QVERIFY(shown.showBeforeNewAnalysis);
    // setupOverviewOf can be called without a session. A power index with no unit text, here 7,
    // shows "-".
    UnitSettings odd;
    odd.power = 7;
    QCOMPARE(setupOverviewOf(odd, false).power, QStringLiteral("-"));
}

void TestWorkflow::cancellingTheOverviewLeavesTheStartScreenAsItWas() {
    WorkflowSession s(true, true);
    s.type(Field::QNUM, QStringLiteral("Plant 4"));
    s.window().setText(Field::PREPFOR, QStringLiteral("kept"));
    // Cancelling the overview must not emit a single screenChanged signal.
    QSignalSpy screens(&s.workflow, &Workflow::screenChanged);
    s.prompter.queueSetupOverview({SetupOverviewResult::Cancel, true});
    s.startPump();
    QCOMPARE(s.workflow.screen(), Screen::Start);
    QVERIFY(s.workflow.projectBarVisible());
    QCOMPARE(screens.count(), 0);
    QCOMPARE(s.model().application(), Application::None);
    QCOMPARE(s.text(Field::QNUM), QStringLiteral("Plant 4"));
    // QNUM1 stays empty because the project is copied into step one only when an analysis actually
    // starts.
    QCOMPARE(s.text(Field::QNUM1), QString());
    QCOMPARE(s.text(Field::PREPFOR), QStringLiteral("kept"));
    QCOMPARE(s.workflow.windowCaption(), QStringLiteral("Orvek Wattmere"));
    // A cancelled start never calls forget on the files double.
    QCOMPARE(s.files.forgets, 0);
}

void TestWorkflow::theIntroductionScreenStoresItsTickBox_data() {
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("continueToStep1");
    // Rows cover all four combinations of tick box state and closing button.
    QTest::newRow("continue, ticked") << true << true;
    QTest::newRow("continue, unticked") << false << true;
    QTest::newRow("cancel, unticked") << false << false;
    QTest::newRow("cancel, ticked") << true << false;
}

void TestWorkflow::theIntroductionScreenStoresItsTickBox() {
    QFETCH(bool, tick);
    QFETCH(bool, continueToStep1);
    WorkflowSession s(true, false);
    s.type(Field::QNUM, QStringLiteral("Plant 4"));
    s.startFan();
    QCOMPARE(s.workflow.screen(), Screen::Introduction);
    QVERIFY(!s.workflow.projectBarVisible());
    QVERIFY(!s.visible(Panel::CalcPanel));
    // The caption stays bare on the introduction screen even though a project was typed.
    QCOMPARE(s.workflow.windowCaption(), QStringLiteral("Orvek Wattmere"));
    // The tick box starts ticked because this session has the introduction screen switched on.
    QVERIFY(s.workflow.introductionTicked());

    s.workflow.setIntroductionTicked(tick);
    if (continueToStep1)
        s.workflow.continueToStep1();
    else
        s.workflow.cancelAnalysis();
    // Both the option and the stored value follow the tick box, whichever button closed the
    // screen.
    QCOMPARE(s.options.L8, tick);
    // The inverted default again makes a missing key fail the comparison.
    QCOMPARE(s.store.ReadBool(keys::program, keys::introductionScreen, !tick), tick);
    if (continueToStep1) {
        QCOMPARE(s.workflow.screen(), Screen::StepPages);
        QCOMPARE(s.page(), steppage::customer);
        QCOMPARE(s.model().application(), Application::Fan);
        QCOMPARE(s.workflow.windowCaption(),
                 QStringLiteral("Orvek Wattmere Fan Application > Project: Plant 4"));
    } else {
        QCOMPARE(s.workflow.screen(), Screen::Start);
        QCOMPARE(s.model().application(), Application::None);
        // Cancelling from the introduction screen also clears the project bar.
        QCOMPARE(s.text(Field::QNUM), QString());
        QCOMPARE(s.workflow.windowCaption(), QStringLiteral("Orvek Wattmere"));
    }
    // The next analysis follows the stored choice.
    s.startPump();
    QCOMPARE(s.workflow.screen(), tick ? Screen::Introduction : Screen::StepPages);
}

void TestWorkflow::newAnalysisChoosesTheApplicationOnTheStartScreen_data() {
    QTest::addColumn<ApplicationChoice>("choice");
    QTest::addColumn<Application>("application");
    QTest::newRow("fan") << ApplicationChoice::Fan << Application::Fan;
    QTest::newRow("pump") << ApplicationChoice::Pump << Application::Pump;
    // Choosing Close leaves no application and stays on the start screen.
    QTest::newRow("close") << ApplicationChoice::Close << Application::None;
}

void TestWorkflow::newAnalysisChoosesTheApplicationOnTheStartScreen() {
    QFETCH(ApplicationChoice, choice);
    QFETCH(Application, application);
    WorkflowSession s;
    // Advanced mode is switched on so the test can check that NewApp turns it off, whichever
    // choice is made.
    s.window().setAdvancedModeOn(true);
    s.prompter.queueApplicationChoice(choice);
    // On the start screen, NewApp asks for the application once and starts what was chosen.
    s.workflow.NewApp();
    QCOMPARE(s.prompter.applicationSelections(), 1);
    QCOMPARE(s.model().application(), application);
    QCOMPARE(s.workflow.screen(),
             application == Application::None ? Screen::Start : Screen::StepPages);
    QVERIFY(!s.window().flags().advancedModeOn);
}

void TestWorkflow::newAnalysisClosesARunningAnalysis() {
    WorkflowSession s;
    s.type(Field::QNUM, QStringLiteral("Plant 4"));
    s.startFan();
    s.workflow.selectPage(steppage::comparison);
    // With an analysis running, NewApp returns to the start screen and asks for no application. It
    // also clears both project fields and the caption.
    s.workflow.NewApp();
    // The user chooses the application again from the start screen.
    QCOMPARE(s.prompter.applicationSelections(), 0);
    QCOMPARE(s.workflow.screen(), Screen::Start);
    QVERIFY(s.workflow.projectBarVisible());
    QCOMPARE(s.model().application(), Application::None);
    QCOMPARE(s.text(Field::QNUM), QString());
    QCOMPARE(s.text(Field::QNUM1), QString());
    QCOMPARE(s.workflow.projectName(), QString());
    QCOMPARE(s.workflow.windowCaption(), QStringLiteral("Orvek Wattmere"));
    // A second NewApp, now made from the start screen, asks for the application and starts a pump
    // analysis.
    s.prompter.queueApplicationChoice(ApplicationChoice::Pump);
    s.workflow.NewApp();
    QCOMPARE(s.model().application(), Application::Pump);
}

void TestWorkflow::closingAsksToSaveAModifiedCompleteAnalysis_data() {
    QTest::addColumn<PromptAnswer>("answer");
    QTest::addColumn<bool>("saveSucceeds");
    QTest::addColumn<int>("saves");
    QTest::addColumn<bool>("closed");
    QTest::newRow("yes") << PromptAnswer::Yes << true << 1 << true;
    QTest::newRow("no") << PromptAnswer::No << true << 0 << true;
    QTest::newRow("cancel") << PromptAnswer::Cancel << true << 0 << false;
    QTest::newRow("yes, save fails") << PromptAnswer::Yes << false << 1 << false;
}

void TestWorkflow::closingAsksToSaveAModifiedCompleteAnalysis() {
    QFETCH(PromptAnswer, answer);
    QFETCH(bool, saveSucceeds);
    QFETCH(int, saves);
    QFETCH(bool, closed);
    WorkflowSession s;
    s.type(Field::QNUM, QStringLiteral("Plant 4"));
    s.startFan();
    makeCompleteAndModified(s);
    s.prompter.clear();
    s.prompter.queueAnswer(answer);
    s.files.saveResults = {saveSucceeds};
    const int forgets = s.files.forgets;
    // Closing step one asks the IDS_21 question with Yes, No and Cancel buttons.
    s.workflow.CloseStep1Click();
    // value(0) turns an empty message list into a failed comparison instead of an assertion.
    QCOMPARE(s.messages().value(0), QStringLiteral("IDS_21"));
    QCOMPARE(s.prompter.messages().first().buttons, PromptButtons::YesNoCancel);
    QCOMPARE(s.files.saves, saves);
    QCOMPARE(s.workflow.screen(), closed ? Screen::Start : Screen::StepPages);
    QCOMPARE(s.model().application(), closed ? Application::None : Application::Fan);
    QCOMPARE(s.text(Field::QNUM), closed ? QString() : QStringLiteral("Plant 4"));
    // Only a real close calls forget on the files double.
    QCOMPARE(s.files.forgets > forgets, closed);
    // Nothing is left to save once the analysis is closed: no question on the next one.
    QCOMPARE(s.window().flags().modified, !closed);
    // After a close, the next start must ask nothing, because the modified flag was cleared.
    if (closed) {
        s.prompter.clear();
        s.startPump();
        QVERIFY(s.messages().isEmpty());
    }
}

void TestWorkflow::savingFromTheReportPageStoresTheFieldsFirst() {
    WorkflowSession s;
    s.startFan();
    makeCompleteAndModified(s);
    // A105 is changed after completion, and the save must see the new value. So SaveAllClick
    // stores the fields into the analysis before it writes.
    s.type(Field::A105, QStringLiteral("75"));
    QVERIFY(s.workflow.SaveAllClick());
    // The files double records the motor power from A105 that each save received, here 75.
    QCOMPARE(s.files.savedMotorPowers, QList<float>{75.0f});
    s.files.saveResults = {false};
    // When the save fails, SaveAllClick returns false.
    QVERIFY(!s.workflow.SaveAllClick());
}

void TestWorkflow::programSetupPutsTheSavedOptionsInForce() {
    WorkflowSession s(true, false);
    OptionsDialogState dialog;
    dialog.fanPressure = 1;
    dialog.fanFlow = 0;
    dialog.pumpPressure = 0;
    dialog.pumpFlow = 0;
    dialog.power = 1;
    dialog.currency = 0;
    // This notation index gives a comma as the decimal separator, as checked after the next start.
    dialog.notation = 2;
    dialog.L8 = false;
    dialog.L9 = false;
    // This language index gives the German texts checked below.
    dialog.language = 1;
    s.prompter.queueProgramSetup(dialog);
    // Program setup applies the dialog at once to the options, the introduction tick and the
    // model's units.
    s.workflow.ProgramSetupClick();
    QCOMPARE(s.options.units.power, 1);
    QVERIFY(!s.options.L8);
    QVERIFY(!s.workflow.introductionTicked());
    QCOMPARE(s.model().units().fanPressure, 1);
    // The next analysis is in the new units.
    s.startFan();
    // The notation, units and language are in force for the analysis started afterwards.
    QCOMPARE(s.model().numbers().separators().decimal, QChar(u','));
    QCOMPARE(s.caption(Label::A120Ext), QStringLiteral("cm wg"));
    QCOMPARE(s.caption(Label::A105Ext), QStringLiteral("kW"));
    QCOMPARE(s.model().text("IDS_21"), QStringLiteral("Projekt vor dem Schließen speichern?"));
    // The power unit is also written to the store.
    QCOMPARE(s.store.ReadInteger(keys::program, keys::powerUnit, 0), 1);

    // A cancelled dialog keeps the settings in force.
    s.model().setUnits(UnitSettings{});
    s.workflow.ProgramSetupClick();
    QCOMPARE(s.prompter.programSetups(), 2);
    // Power index 0 is shown as "HP" in the A105 unit label.
    QCOMPARE(s.model().units().power, 0);
    QCOMPARE(s.caption(Label::A105Ext), QStringLiteral("HP"));
}

// An open analysis keeps its units: the dialog shows them, and saving it changes neither the
// analysis nor the stored units of the next one; the settings it does not lock are saved.
void TestWorkflow::programSetupLeavesTheUnitsOfAnOpenAnalysis() {
    WorkflowSession s;
    s.startFan();
    // This copies the stored units. Only the open analysis's model gets pressure index 2 and power
    // index 1.
    UnitSettings pascalAndKilowatt = s.options.units;
    pascalAndKilowatt.fanPressure = 2;
    pascalAndKilowatt.power = 1;
    s.model().setUnits(pascalAndKilowatt);
    // The labels are refreshed so the A120 caption shows the model's pressure unit.
    s.model().refreshUnitLabels();
    s.type(Field::A120, QStringLiteral("750"));
    // dialogStateOf builds the dialog from the current options. The test then changes two units
    // and the introduction tick in it.
    OptionsDialogState dialog = dialogStateOf(s.options);
    dialog.fanPressure = 3;
    dialog.power = 1;
    dialog.L8 = !s.options.L8;
    s.prompter.queueProgramSetup(dialog);
    s.workflow.ProgramSetupClick();
    // The dialog is shown with the open analysis's units, not the stored ones.
    QCOMPARE(s.prompter.programSetupShown()->units.fanPressure, 2);
    QCOMPARE(s.model().units().fanPressure, 2);
    QCOMPARE(s.model().units().power, 1);
    QCOMPARE(s.caption(Label::A120Ext), QStringLiteral("Pa"));
    // "750" reads back as "750.00", unchanged in value, even though the dialog asked for pressure
    // index 3.
    QCOMPARE(s.text(Field::A120), QStringLiteral("750.00"));
    // The stored units stay at index 0 for both pressure and power, although the dialog asked for
    // other values while an analysis was open.
    QCOMPARE(s.options.units.fanPressure, 0);
    QCOMPARE(s.store.ReadInteger(keys::program, keys::fanPressureUnit, -1), 0);
    QCOMPARE(s.store.ReadInteger(keys::program, keys::powerUnit, -1), 0);
    // The introduction tick is not locked by an open analysis, so it is saved.
    QCOMPARE(s.options.L8, dialog.L8);
}

void TestWorkflow::typingIntoProjectTextsSetsTheModifiedFlag_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("modifies");
    QTest::newRow("project of step 1") << "QNUM1" << true;
    QTest::newRow("customer name") << "PREPFOR" << true;
    QTest::newRow("e-mail") << "EmailFor" << true;
    QTest::newRow("cost row name") << "OTHER3_ANU_C" << true;
    // QNUM is the project bar field, and typing into it does not set the modified flag.
    QTest::newRow("project bar") << "QNUM" << false;
}

void TestWorkflow::typingIntoProjectTextsSetsTheModifiedFlag() {
    QFETCH(QString, field);
    QFETCH(bool, modifies);
    WorkflowSession s;
    s.startFan();
    // The row's field name has to exist, because the result of fieldByName is dereferenced without
    // a check.
    const Field id = *fieldByName(field);
    // Retyping the current text must not set the modified flag; only a real change does.
    s.type(id, s.text(id));
    QVERIFY(!s.window().flags().modified);
    s.type(id, QStringLiteral("new text"));
    QCOMPARE(s.window().flags().modified, modifies);
    QCOMPARE(s.text(id), QStringLiteral("new text"));
}

// The tests run without a GUI application object.
QTEST_GUILESS_MAIN(TestWorkflow)
#include "tst_workflow.moc"
