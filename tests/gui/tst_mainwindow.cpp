// The desktop window driven as a user drives it, by the widgets' control names: typing into
// fields and leaving them with the keyboard, clicking buttons, tabs and choices, the keyboard
// shortcuts, and the questions answered by a scripted prompter.

#include "GuiSession.h"
#include "files/FilesSession.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace wattmere;
using namespace wattmere::testing;

namespace {

// Types the text into the field as keys and leaves it with Tab.
void typeInto(GuiSession& s, const char* name, const QString& text) {
    // A failed check here returns only from this helper, not from the calling test, but the test
    // is still marked failed and the remaining steps go on against whatever the window then shows.
    QLineEdit* edit = s.widget<QLineEdit>(QString::fromLatin1(name));
    QVERIFY2(edit, name);
    QVERIFY2(edit->isVisible() && edit->isEnabled(), name);
    // Focus, select-all and Delete clear the old text first, so the typed keys replace it instead
    // of being appended to it.
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    // Tab moves focus away, so the field's leave handling (clamping, beeping) runs just as it does
    // for a user; leavingAFieldClampsWithABeep depends on this.
    QTest::keyClick(edit, Qt::Key_Tab);
}

// The visible button of that name (each step page has its own "Continue").
QAbstractButton* visibleButton(GuiSession& s, const char* name) {
    // findChildren also returns the same-named buttons on hidden step pages, so the first visible
    // one is the one a user could press; nullptr when none is visible.
    for (QAbstractButton* button :
         s.window.findChildren<QAbstractButton*>(QString::fromLatin1(name)))
        if (button->isVisible())
            return button;
    return nullptr;
}

void click(GuiSession& s, const char* name) {
    QAbstractButton* button = visibleButton(s, name);
    QVERIFY2(button, name);
    // Pressed through mouse events rather than click(), so the button reacts only as it would to a
    // real click.
    QTest::mouseClick(button, Qt::LeftButton);
}

QString labelText(GuiSession& s, const char* name) {
    QLabel* label = s.widget<QLabel>(QString::fromLatin1(name));
    // A missing label gives "<no label>" instead of a null dereference, so a comparison fails
    // showing that text.
    return label ? label->text() : QStringLiteral("<no label>");
}

int currentStep(GuiSession& s) {
    // The step number is the CalcPanel tab index: 0 is the first page and 1 the system data page
    // (Step2).
    return s.widget<QTabWidget>(QStringLiteral("CalcPanel"))->currentIndex();
}

// The fan of the headless sessions, typed key by key into the window.
void typeFan(GuiSession& s) {
    // Same entries as the headless fan analysis, so the results on the last step can be compared
    // with its captions.
    typeInto(s, "A104", QStringLiteral("0.10"));
    typeInto(s, "A105", QStringLiteral("60"));
    typeInto(s, "A109", QStringLiteral("15000"));
    typeInto(s, "A125", QStringLiteral("60"));
    typeInto(s, "A122", QStringLiteral("50"));
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // Test mode sends QStandardPaths lookups to test locations, keeping the user's own settings
    // and files out of the run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void everyControlHasExactlyOneWidget();
    void everyEntryFieldHasAName();
    void aFanAnalysisTypedInTheWindowShowsTheHeadlessPayback();
    void aPumpAnalysisComparesTheThrottlingValve();
    void leavingAFieldClampsWithABeep();
    void aRefusedPageChangeLandsOnSystemData();
    void theDutyCycleScreen();
    void theTwoSpeedMotorPanel();
    void saveAndOpenThroughTheDialogs();
    void closingAsksTheQuestions();
    void theFirstStartQuestionComesOnce();
};

void TestMainWindow::everyControlHasExactlyOneWidget() {
    GuiSession s;
    // The binder lists control names that have no widget and names that have more than one; both
    // lists must be empty.
    QCOMPARE(s.window.binder().missingControls(), QStringList{});
    QCOMPARE(s.window.binder().duplicateControls(), QStringList{});
}

void TestMainWindow::everyEntryFieldHasAName() {
    GuiSession s;
    click(s, "SideBarFan"); // the curve point captions follow the application
    QSet<QWidget*> labelled;
    // A line edit counts as named when a label with non-empty text has it as its buddy.
    for (QLabel* label : s.window.findChildren<QLabel*>())
        if (label->buddy() && !label->text().isEmpty())
            labelled.insert(label->buddy());
    for (QLineEdit* edit : s.window.findChildren<QLineEdit*>()) {
        if (edit->objectName().isEmpty())
            continue; // inner editors of other widgets
        // Each named field needs a captioned buddy label or an accessible name; the field's object
        // name is reported on failure.
        QVERIFY2(labelled.contains(edit) || !edit->accessibleName().isEmpty(),
                 qPrintable(edit->objectName()));
    }
}

void TestMainWindow::aFanAnalysisTypedInTheWindowShowsTheHeadlessPayback() {
    // The reference values come from a headless session with no window; the window must then show
    // the same captions.
    FilesSession headless;
    headless.startFan();
    headless.workflow.selectPage(steppage::savings);
    const QString payback = headless.caption(Label::PAYBACKLABEL);
    QVERIFY(payback.endsWith(QStringLiteral("Years")));

    GuiSession s;
    // Waits until the window is on screen so that focus and key events reach its widgets.
    QVERIFY(QTest::qWaitForWindowExposed(&s.window));
    // The project name typed on the start page carries over to QNUM1 and the window title once the
    // fan application is chosen.
    typeInto(s, "QNUM", QStringLiteral("Plant 4"));
    click(s, "SideBarFan");
    QCOMPARE(currentStep(s), 0);
    QCOMPARE(s.widget<QLineEdit>(QStringLiteral("QNUM1"))->text(), QStringLiteral("Plant 4"));
    QCOMPARE(s.window.windowTitle(),
             QStringLiteral("Orvek Wattmere Fan Application > Project: Plant 4"));
    click(s, "ContinueButton");
    QCOMPARE(currentStep(s), 1);
    typeFan(s);
    // A175 is computed from the typed fan entries and shown with a thousands separator and two
    // decimals.
    QCOMPARE(s.widget<QLineEdit>(QStringLiteral("A175"))->text(), QStringLiteral("68,391.50"));
    QVERIFY(!s.widget<QLineEdit>(QStringLiteral("A175"))->isEnabled()); // derived under S1
    // Each Continue moves exactly one step, from step 1 through step 4.
    for (int step = 2; step <= 4; ++step) {
        click(s, "ContinueButton");
        QCOMPARE(currentStep(s), step);
    }
    // No prompt was raised anywhere along the way, so none of the entries was refused.
    QCOMPARE(s.prompter.messageIds(), QStringList{});
    QCOMPARE(labelText(s, "PAYBACKLABEL"), payback);
    QCOMPARE(labelText(s, "ENERGYCOSTSAVINGS"), headless.caption(Label::ENERGYCOSTSAVINGS));
    QCOMPARE(labelText(s, "DRIVETOTALKWHR"), headless.caption(Label::DRIVETOTALKWHR));
}

void TestMainWindow::aPumpAnalysisComparesTheThrottlingValve() {
    GuiSession s;
    // The pressure unit is set in the options and applied before the pump is chosen, so the window
    // uses it from the start.
    s.session.options.units.pumpPressure = 1; // ft wg, as the headless pump
    s.session.workflow.applyOptions();
    click(s, "SideBarPump");
    click(s, "ContinueButton");
    // A new pump analysis starts with this field empty rather than with a default value.
    QVERIFY(s.widget<QLineEdit>(QStringLiteral("A120"))->text().isEmpty());
    typeInto(s, "A120", QStringLiteral("100"));
    typeInto(s, "A121", QStringLiteral("20"));
    typeInto(s, "A123", QStringLiteral("0"));
    typeInto(s, "A104", QStringLiteral("0.10"));
    typeInto(s, "A105", QStringLiteral("60"));
    typeInto(s, "A109", QStringLiteral("15000"));
    typeInto(s, "A125", QStringLiteral("60"));
    typeInto(s, "A174", QStringLiteral("80"));
    typeInto(s, "A122", QStringLiteral("50"));
    click(s, "ContinueButton");
    QCOMPARE(currentStep(s), 2);
    // On step 2 the throttling valve choice R4 is already checked and R5 is hidden.
    auto* valve = s.widget<QRadioButton>(QStringLiteral("R4"));
    QVERIFY(valve->isChecked());
    QCOMPARE(valve->text(), QStringLiteral("Throttling Valve"));
    QVERIFY(!s.widget<QRadioButton>(QStringLiteral("R5"))->isVisible());
    click(s, "ContinueButton");
    QCOMPARE(currentStep(s), 3);
    QCOMPARE(labelText(s, "SystemName"), QStringLiteral("Throttling Valve System"));
    QVERIFY(!labelText(s, "COMPARETOTALKWHR").isEmpty());
    QCOMPARE(s.prompter.messageIds(), QStringList{});
}

void TestMainWindow::leavingAFieldClampsWithABeep() {
    GuiSession s;
    click(s, "SideBarFan");
    click(s, "ContinueButton");
    // 30 is above the field's range: on leaving, it becomes 24 and a single beep is recorded.
    typeInto(s, "A101", QStringLiteral("30"));
    QCOMPARE(s.widget<QLineEdit>(QStringLiteral("A101"))->text(), QStringLiteral("24"));
    QCOMPARE(s.prompter.beeps(), 1);
    // A key the field does not take inserts nothing.
    QLineEdit* power = s.widget<QLineEdit>(QStringLiteral("A105"));
    power->setFocus();
    // The letter and the minus sign are rejected key by key, leaving only "5".
    QTest::keyClicks(power, QStringLiteral("a5-"));
    QCOMPARE(power->text(), QStringLiteral("5"));
    // What was typed is the field's text at once, before the field is left.
    QCOMPARE(s.state().text(Field::A105), QStringLiteral("5"));
}

void TestMainWindow::aRefusedPageChangeLandsOnSystemData() {
    GuiSession s;
    click(s, "SideBarFan");
    auto* tabs = s.widget<QTabWidget>(QStringLiteral("CalcPanel"));
    // Clicks the fifth tab (index 4) straight from the start page; the change is refused with
    // IDS_22 and the panel stays on step 1.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(4).center());
    QCOMPARE(s.prompter.messageIds(), QStringList{"IDS_22"});
    QCOMPARE(currentStep(s), 1);
    QVERIFY(s.widget<QWidget>(QStringLiteral("Step2"))->isVisible());
}

void TestMainWindow::theDutyCycleScreen() {
    GuiSession s;
    click(s, "SideBarFan");
    click(s, "ContinueButton");
    typeFan(s);
    click(s, "Duty_Cycle_Button");
    QVERIFY(s.widget<QWidget>(QStringLiteral("DutyCyclePanel"))->isVisible());
    QVERIFY(!s.widget<QWidget>(QStringLiteral("Step2"))->isVisible());
    // The typed share brings the total to 99 %, shown in red.
    typeInto(s, "A115", QStringLiteral("22")); // 99 % in all
    QLabel* total = s.widget<QLabel>(QStringLiteral("DUTYTOTAL"));
    QCOMPARE(total->text(), QStringLiteral("99 %"));
    QCOMPARE(total->palette().color(QPalette::WindowText), QColor(Qt::red));
    // BitBtn3 does not close the panel while the total is 99 %; it raises IDS_14 and the panel
    // stays open.
    click(s, "BitBtn3");
    QCOMPARE(s.prompter.messageIds(), QStringList{"IDS_14"});
    QVERIFY(s.widget<QWidget>(QStringLiteral("DutyCyclePanel"))->isVisible());
    // One more percent brings the total to 100 %, and BitBtn3 then closes the panel and returns to
    // Step2.
    typeInto(s, "A115", QStringLiteral("23"));
    click(s, "BitBtn3");
    QVERIFY(s.widget<QWidget>(QStringLiteral("Step2"))->isVisible());
    // Still one message: the second BitBtn3 press raised none.
    QCOMPARE(s.prompter.messageIds().size(), 1);
}

void TestMainWindow::theTwoSpeedMotorPanel() {
    GuiSession s;
    click(s, "SideBarFan");
    click(s, "ContinueButton");
    typeFan(s);
    click(s, "ContinueButton");
    // R3 is chosen on step 2 before the two-speed motor panel is opened.
    QTest::mouseClick(s.widget<QRadioButton>(QStringLiteral("R3")), Qt::LeftButton);
    click(s, "Motor_2_Speed_Data");
    QVERIFY(s.widget<QWidget>(QStringLiteral("TwoSpeedMotorPanel"))->isVisible());
    typeInto(s, "A172", QStringLiteral("50"));
    typeInto(s, "A173", QStringLiteral("40"));
    typeInto(s, "A176", QStringLiteral("0"));
    QCOMPARE(labelText(s, "Duty_Cycle_2Speed_Motor_Label"), QStringLiteral("90.0%"));
    click(s, "ContinueButton");
    // Continue with the panel open and its duty cycle at 90.0% is refused with IDS_102 and stays
    // on step 2.
    QCOMPARE(s.prompter.messageIds(), QStringList{"IDS_102"});
    QCOMPARE(currentStep(s), 2);
    QVERIFY(s.widget<QWidget>(QStringLiteral("TwoSpeedMotorPanel"))->isVisible());
    // "Go Back" with the panel open only closes it.
    click(s, "GoBackButton");
    QCOMPARE(currentStep(s), 2);
    QVERIFY(!s.widget<QWidget>(QStringLiteral("TwoSpeedMotorPanel"))->isVisible());
}

void TestMainWindow::saveAndOpenThroughTheDialogs() {
    // The temporary folder and the saved file are removed when the test ends.
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("plant.KVX"));
    QString payback;
    {
        GuiSession s;
        click(s, "SideBarFan");
        click(s, "ContinueButton");
        typeFan(s);
        click(s, "ContinueButton");
        click(s, "ContinueButton");
        click(s, "ContinueButton");
        payback = labelText(s, "PAYBACKLABEL");
        s.prompter.queueFile(path);
        // Ctrl+Alt+S asks for a file name, and the queued path is the answer.
        QTest::keyClick(&s.window, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(QFileInfo(path).isFile());
        QVERIFY(s.window.windowTitle().contains(QStringLiteral("Fan Application")));
    }
    GuiSession s;
    s.prompter.queueFile(path);
    // Ctrl+O asks exactly once for a file, answered by the queued path.
    QTest::keyClick(&s.window, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(s.prompter.fileRequests().size(), std::size_t(1));
    // The 60 typed before saving comes back as "60.0".
    QCOMPARE(s.widget<QLineEdit>(QStringLiteral("A105"))->text(), QStringLiteral("60.0"));
    QVERIFY(s.widget<QTabWidget>(QStringLiteral("CalcPanel"))->isVisible());
    // The savings page is selected through the workflow instead of Continue clicks; the payback
    // must match the one shown before saving.
    s.session.workflow.selectPage(steppage::savings);
    QCOMPARE(labelText(s, "PAYBACKLABEL"), payback);
}

void TestMainWindow::closingAsksTheQuestions() {
    GuiSession s;
    // Nothing to save: only "Exit Program?".
    s.prompter.queueAnswer(PromptAnswer::Cancel);
    QVERIFY(!s.window.close());
    QCOMPARE(s.prompter.messageIds(), QStringList{"IDS_55"});
    QVERIFY(s.window.isVisible());

    click(s, "SideBarFan");
    click(s, "ContinueButton");
    typeFan(s);
    // Clears the messages and answers recorded so far, so each case checks only its own questions.
    s.prompter.clear();
    s.prompter.queueAnswer(PromptAnswer::Cancel);
    QVERIFY(!s.window.close());
    QCOMPARE(s.prompter.messageIds(), QStringList{"IDS_21"});

    s.prompter.clear();
    // Answers are used in order: No to IDS_21, then Yes to IDS_55, which lets the close go
    // through.
    s.prompter.queueAnswer(PromptAnswer::No);
    s.prompter.queueAnswer(PromptAnswer::Yes);
    QVERIFY(s.window.close());
    QCOMPARE(s.prompter.messageIds(), (QStringList{"IDS_21", "IDS_55"}));
}

void TestMainWindow::theFirstStartQuestionComesOnce() {
    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("settings.ini"));
    // Both starts share one settings file, so the second start sees what the first one left there.
    for (int start = 0; start < 2; ++start) {
        ScriptedPrompter prompter;
        DesktopSession session(prompter, SettingsStore(settings));
        session.loadOptions();
        session.analysis.create();
        MainWindow window(session);
        window.show();
        window.showFirstTime({});
        // The wait gives questions raised after the window shows time to appear before they are
        // checked.
        QTest::qWait(1200);
        QCOMPARE(prompter.messageIds(),
                 start == 0 ? (QStringList{"IDS_58", "IDS_59"}) : QStringList{});
        // Yes answers the exit question, so close() actually ends this start's window.
        prompter.queueAnswer(PromptAnswer::Yes);
        window.close();
    }
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
