// The window never changes or loses an analysis without the user's word: the program setup over
// an open analysis, an open that is cancelled, edits that must count, saves that fail, the field
// still being typed, empty fields, files cut short, numbers in the other notation and a file
// changed by another window. Driven as a user drives it: by the widgets' control names, keys as
// typed, shortcuts and menu commands, questions answered by a scripted prompter.

#include "GuiSession.h"
#include "files/FilesSession.h"
#include "settings/SettingsKeys.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

using namespace wattmere;
using namespace wattmere::testing;

namespace {

// The example is only read in this file: every test that saves works on a copy in a temporary
// folder, so a save never writes to the example itself.
const QString fanExample = QStringLiteral(WATTMERE_EXAMPLES "/fan-supply.KVX");
const QString pumpExample = QStringLiteral(WATTMERE_EXAMPLES "/pump-chilled-water.KVX");

// The result can be null when no line edit has this object name; typeWithoutLeaving checks for
// that before typing, while other callers use the pointer directly.
QLineEdit* field(GuiSession& s, const char* name) {
    return s.widget<QLineEdit>(QString::fromLatin1(name));
}

// Types the text key by key into the field without leaving it.
void typeWithoutLeaving(GuiSession& s, const char* name, const QString& text) {
    QLineEdit* edit = field(s, name);
    // The control's name is the failure message, so a failed run names the field that was missing,
    // hidden or disabled.
    QVERIFY2(edit && edit->isVisible() && edit->isEnabled(), name);
    // Focus comes first so the key clicks go through the field's own key handling, as a user's
    // typing would.
    edit->setFocus(Qt::OtherFocusReason);
    // Select all and Delete clear the old value, so the keys replace it rather than append to it;
    // with empty text the field is left empty, which is how the "drive cost emptied" row and the
    // empty-field test clear a field.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Types the text and leaves the field with Tab.
void typeInto(GuiSession& s, const char* name, const QString& text) {
    typeWithoutLeaving(s, name, text);
    // Tab takes the focus out of the field, so whatever the window does when a field is left
    // happens before the caller goes on.
    QTest::keyClick(field(s, name), Qt::Key_Tab);
}

QString labelText(GuiSession& s, const char* name) {
    QLabel* label = s.widget<QLabel>(QString::fromLatin1(name));
    // A missing label gives a placeholder instead of a null dereference, so a comparison fails and
    // shows that text.
    return label ? label->text() : QStringLiteral("<no label>");
}

void shortcut(GuiSession& s, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Keys go to the main window, so Ctrl+O, Ctrl+S, Ctrl+Alt+S and Ctrl+N reach its shortcuts as
    // they would from the keyboard.
    QTest::keyClick(&s.window, key, modifiers);
}

void openThroughDialog(GuiSession& s, const QString& path) {
    // The file is queued before Ctrl+O because the scripted prompter answers the open dialog from
    // its queue when the dialog is asked for.
    s.prompter.queueFile(path);
    shortcut(s, Qt::Key_O, Qt::ControlModifier);
}

// Runs the menu command with this caption.
void menuCommand(GuiSession& s, const QString& caption) {
    // All QAction descendants of the menu bar are searched, so commands inside submenus are found;
    // the caption must equal QAction::text exactly, and the first match is triggered.
    for (QAction* action : s.window.menuBar()->findChildren<QAction*>()) {
        if (action->text() == caption) {
            action->trigger();
            return;
        }
    }
    // Reached only when no action carries the caption, so a renamed command fails the test instead
    // of silently doing nothing.
    QFAIL(qPrintable(QStringLiteral("no menu command ") + caption));
}

void activate(GuiSession& s) {
    // With two windows open, the window being typed into must be the active one, or its shortcuts
    // would not fire; qWaitForWindowActive waits until the platform reports it active.
    QApplication::setActiveWindow(&s.window);
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
}

// A copy of an example in the folder, with a replacement in its text when given.
QString copyOf(const QTemporaryDir& folder, const QString& example, const QString& name,
               const QByteArray& from = {}, const QByteArray& to = {}) {
    // Every occurrence of from is replaced, for example "A1-01=24;" becomes "A1-01=30;" for the
    // out-of-range file; with from empty the copy is unchanged.
    QByteArray bytes = fileBytes(example);
    if (!from.isEmpty())
        bytes.replace(from, to);
    const QString path = folder.filePath(name);
    writeBytes(path, bytes);
    return path;
}

// A copy of the fan example opened through the window's dialog, on the page given; its path.
QString openFanCopy(GuiSession& s, const QTemporaryDir& folder, int page) {
    const QString path = copyOf(folder, fanExample, QStringLiteral("fan.KVX"));
    // The page is selected only after the open, since it is the opened analysis whose page is
    // shown.
    openThroughDialog(s, path);
    s.session.workflow.selectPage(page);
    return path;
}

// The fan analysis in SI units (Pa, m3/h, kW, EUR) that the command line's example makes,
// saved by the program.
QString siFanAnalysis(const QTemporaryDir& folder) {
    GuiSession maker(false);
    // Test programSetupKeepsTheUnitsOfAnOpenAnalysis later checks that fanPressure 2 and power 1
    // come back from the saved file and in the setup dialog.
    maker.session.options.units = UnitSettings{.fanPressure = 2,
                                               .fanFlow = 2,
                                               .pumpPressure = 3,
                                               .pumpFlow = 2,
                                               .power = 1,
                                               .currency = 2,
                                               .customCurrency = QStringLiteral("-")};
    Workflow& workflow = maker.session.workflow;
    // The options are applied before FanAnalysisClick creates the analysis, and entries are made
    // through the workflow rather than by key clicks.
    workflow.applyOptions();
    workflow.FanAnalysisClick();
    const std::pair<Field, const char*> entries[] = {
        {Field::A120, "750"}, {Field::A121, "150"}, {Field::A123, "100"},   {Field::A104, "0.25"},
        {Field::A105, "45"},  {Field::A125, "45"},  {Field::A109, "15000"}, {Field::A122, "37"}};
    for (const auto& [id, text] : entries)
        workflow.enterField(id, QString::fromLatin1(text));
    workflow.clickChoice(Choice::R4);
    workflow.selectPage(steppage::savings);
    const QString path = folder.filePath(QStringLiteral("si-fan.KVX"));
    // A failed save only warns; the path is returned all the same, so the caller's open of it is
    // what fails.
    if (!maker.session.files.saveTo(path))
        qWarning("the SI analysis was not saved");
    return path;
}

} // namespace

class TestWindowSafeguards : public QObject {
    Q_OBJECT
private slots:
    // Qt's test mode moves the standard locations to test folders, so the sessions' stored
    // settings stay apart from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void programSetupKeepsTheUnitsOfAnOpenAnalysis();
    void anAbortedOpenLeavesTheOpenAnalysis();
    void everyEditCountsAsAChange_data();
    void everyEditCountsAsAChange();
    void aFailedSaveKeepsTheAnalysisOpen_data();
    void aFailedSaveKeepsTheAnalysisOpen();
    void savingCompletesTheFieldBeingTyped();
    void pastedTextPassesTheKeyFilter();
    void anEmptyFieldIsNotSavedAsZero();
    void aFileCutShortNamesTheDefaults();
    void aNumberInTheOtherNotationIsRefused();
    void aFileChangedByAnotherWindowIsNotOverwrittenSilently();
    void cancellingSaveAsKeepsTheCaption();
};

void TestWindowSafeguards::programSetupKeepsTheUnitsOfAnOpenAnalysis() {
    QTemporaryDir folder;
    const QString path = siFanAnalysis(folder);
    GuiSession s; // the stored options: in.wg, cfm, HP, $
    openThroughDialog(s, path);
    s.session.workflow.selectPage(steppage::savings);
    // The field, its unit label and the savings are taken before Program Setup, so they can be
    // compared after it.
    const QString head = field(s, "A120")->text();
    const QString headUnit = labelText(s, "A120Ext");
    const QString savings = labelText(s, "ENERGYCOSTSAVINGS");
    // The 750 entered in siFanAnalysis is shown with two decimals.
    QCOMPARE(head, QStringLiteral("750.00"));

    // The answer is queued before the menu command, since the dialog is answered from the
    // prompter's queue as it opens.
    s.prompter.queueProgramSetupAsShown();
    menuCommand(s, QStringLiteral("Program Setup"));
    // The dialog shows the analysis' own units (locked).
    QVERIFY(s.prompter.programSetupShown());
    // Fan pressure 2 and power 1 are the units siFanAnalysis stored, not the session's own
    // options.
    QCOMPARE(s.prompter.programSetupShown()->units.fanPressure, 2);
    QCOMPARE(s.prompter.programSetupShown()->units.power, 1);

    QCOMPARE(field(s, "A120")->text(), head);
    QCOMPARE(labelText(s, "A120Ext"), headUnit);
    s.session.workflow.selectPage(steppage::savings);
    QCOMPARE(labelText(s, "ENERGYCOSTSAVINGS"), savings);
    // The defaults of new analyses are as stored.
    QCOMPARE(s.session.store.ReadInteger(QStringLiteral("PROGRAM"), QStringLiteral("FPU"), -1), 0);
    QCOMPARE(s.session.store.ReadInteger(QStringLiteral("PROGRAM"), QStringLiteral("PWU"), -1), 0);

    shortcut(s, Qt::Key_S, Qt::ControlModifier);
    const QByteArray saved = fileBytes(path);
    // The file's sections are separated by CRLF lines, with an empty line between the section name
    // and its value.
    QVERIFY(saved.contains("[PRESSURE]\r\n\r\n2\r\n"));
    QVERIFY(saved.contains("[POWER]\r\n\r\n1\r\n"));
    QVERIFY(saved.contains("A1-20=750.00;"));
}

void TestWindowSafeguards::anAbortedOpenLeavesTheOpenAnalysis() {
    QTemporaryDir folder;
    const QString pump = copyOf(folder, pumpExample, QStringLiteral("pump.KVX"));
    // Hours per day 24 becomes 30, which the open reports as out of range.
    const QString badFan =
        copyOf(folder, fanExample, QStringLiteral("fan-30-hours.KVX"), "A1-01=24;", "A1-01=30;");
    GuiSession s;
    openThroughDialog(s, pump);
    const QString title = s.window.windowTitle();
    const QString head = field(s, "A120")->text();
    const QString headUnit = labelText(s, "A120Ext");
    const QByteArray pumpBytes = fileBytes(pump);

    // Clearing the prompter makes the count below cover only the second open.
    s.prompter.clear();
    s.prompter.queueAnswer(PromptAnswer::Cancel); // "Abort" at the out-of-range question
    openThroughDialog(s, badFan);
    // Exactly one message: the out-of-range question, answered with Cancel.
    QCOMPARE(s.prompter.messages().size(), qsizetype(1));
    QVERIFY(s.prompter.messages().front().text.contains(QStringLiteral("out of range")));

    QCOMPARE(s.session.analysis.model().application(), Application::Pump);
    QCOMPARE(s.window.windowTitle(), title);
    QCOMPARE(field(s, "A120")->text(), head);
    QCOMPARE(labelText(s, "A120Ext"), headUnit);
    QCOMPARE(s.session.files.currentFile(), pump);
    // The pump analysis must still count as unchanged after the abandoned open.
    QVERIFY(!s.state().flags().modified);
    shortcut(s, Qt::Key_S, Qt::ControlModifier);
    const QByteArray saved = fileBytes(pump);
    QVERIFY(saved.contains("[APPLICATION]\r\n\r\nPUMP\r\n"));
    // Only the date line may differ.
    QCOMPARE(saved.size(), pumpBytes.size());
}

void TestWindowSafeguards::everyEditCountsAsAChange_data() {
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("leave");
    QTest::addColumn<QString>("asked");
    // Each row names the question the window asks on close; "IDS_21" is the one expected whenever
    // the edit counts as a change.
    const QString save = QStringLiteral("IDS_21");
    QTest::newRow("customer name, left") << "PREPFOR"
                                         << "Ann Smith" << true << save;
    QTest::newRow("customer name, still typed") << "PREPFOR"
                                                << "Ann Smith" << false << save;
    QTest::newRow("cost row name") << "OTHER1_INI_C"
                                   << "Crane" << true << save;
    QTest::newRow("electricity cost, still typed") << "A104"
                                                   << "0.2" << false << save;
    // 30 is the value the aborted-open test makes out of range; on a save it comes back as 24, the
    // value the file already holds, yet this row still expects the save question, unlike the row
    // that types 24 itself.
    QTest::newRow("hours per day clamped") << "A101"
                                           << "30" << true << save;
    QTest::newRow("drive cost emptied") << "A109"
                                        << "" << true << save;
    // Deleting a value and typing it again changes nothing: only "Exit Program?".
    QTest::newRow("hours per day typed again") << "A101"
                                               << "24" << true << "IDS_55";
}

// An edit of an opened analysis, through the window; closing asks whether to save it.
void TestWindowSafeguards::everyEditCountsAsAChange() {
    QFETCH(QString, fieldName);
    QFETCH(QString, text);
    QFETCH(bool, leave);
    QFETCH(QString, asked);
    QTemporaryDir folder;
    GuiSession s;
    openThroughDialog(s, copyOf(folder, fanExample, QStringLiteral("fan.KVX")));
    const QByteArray name = fieldName.toLatin1();
    // Fields named with A are on the system data page and those with O on the comparison page; the
    // customer name is typed on the page shown after the open.
    if (fieldName.startsWith(u'A'))
        s.session.workflow.selectPage(steppage::systemData);
    else if (fieldName.startsWith(u'O'))
        s.session.workflow.selectPage(steppage::comparison);
    // The rows that do not leave the field check that an edit still being typed counts as a change
    // too.
    if (leave)
        typeInto(s, name.constData(), text);
    else
        typeWithoutLeaving(s, name.constData(), text);
    s.prompter.clear();
    // Cancel refuses the close, so close() returns false and the session stays usable for the
    // comparison.
    s.prompter.queueAnswer(PromptAnswer::Cancel);
    QVERIFY(!s.window.close());
    // Exactly one question, the one the row names.
    QCOMPARE(s.prompter.messageIds(), QStringList{asked});
}

void TestWindowSafeguards::aFailedSaveKeepsTheAnalysisOpen_data() {
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QStringList>("asked");
    // Step 2 incomplete: the save is refused, but the question comes (it is the user's work).
    QTest::newRow("incomplete step 2") << false << QStringList{"IDS_21", "IDS_41"};
    // The save dialog cancelled.
    QTest::newRow("save dialog cancelled") << true << QStringList{"IDS_21"};
}

void TestWindowSafeguards::aFailedSaveKeepsTheAnalysisOpen() {
    QFETCH(bool, complete);
    QFETCH(QStringList, asked);
    // A new analysis has no file yet, so saving it goes through the save dialog, answered by the
    // empty path queued below.
    GuiSession s;
    s.session.workflow.FanAnalysisClick();
    typeInto(s, "PREPFOR", QStringLiteral("Ann Smith"));
    if (complete) {
        s.session.workflow.selectPage(steppage::systemData);
        // These five entries complete step 2 so that the save gets as far as the save dialog.
        for (const auto& [name, text] : {std::pair{"A104", "0.10"},
                                         {"A105", "60"},
                                         {"A109", "15000"},
                                         {"A125", "60"},
                                         {"A122", "50"}})
            typeInto(s, name, QString::fromLatin1(text));
    }
    // Closing the window: Yes, the save fails, the window stays without "Exit Program?".
    s.prompter.clear();
    // The answer is queued before the file because the save question comes before the save dialog.
    s.prompter.queueAnswer(PromptAnswer::Yes);
    s.prompter.queueFile(QString());
    QVERIFY(!s.window.close());
    QCOMPARE(s.prompter.messageIds(), asked);
    // The fan analysis is still open after the failed save.
    QCOMPARE(s.session.analysis.model().application(), Application::Fan);

    // A new analysis: the same.
    s.prompter.clear();
    s.prompter.queueAnswer(PromptAnswer::Yes);
    s.prompter.queueFile(QString());
    // Ctrl+N must stop the same way: the same questions, the step pages still shown, the customer
    // name kept and the analysis still marked as changed.
    shortcut(s, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(s.prompter.messageIds(), asked);
    QCOMPARE(s.session.workflow.screen(), Screen::StepPages);
    QCOMPARE(field(s, "PREPFOR")->text(), QStringLiteral("Ann Smith"));
    QVERIFY(s.state().flags().modified);
}

void TestWindowSafeguards::savingCompletesTheFieldBeingTyped() {
    QTemporaryDir folder;
    GuiSession s;
    const QString path = openFanCopy(s, folder, steppage::systemData);
    // 30 is left in the field still being typed when Ctrl+S is pressed.
    typeWithoutLeaving(s, "A101", QStringLiteral("30"));
    s.prompter.clear();
    shortcut(s, Qt::Key_S, Qt::ControlModifier);
    // The save completes the field first: one beep, the field back to 24, 24 written and the
    // analysis no longer marked as changed.
    QCOMPARE(s.prompter.beeps(), 1);
    QCOMPARE(field(s, "A101")->text(), QStringLiteral("24"));
    QVERIFY(fileBytes(path).contains("A1-01=24;"));
    QVERIFY(!s.state().flags().modified);

    // Save as, too.
    typeWithoutLeaving(s, "A104", QStringLiteral("0.2"));
    const QString other = folder.filePath(QStringLiteral("other.KVX"));
    s.prompter.queueFile(other);
    // Ctrl+Alt+S is save as; the target was queued before it, and the value still being typed is
    // written with three decimals.
    shortcut(s, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(fileBytes(other).contains("A1-04=0.200;"));
}

void TestWindowSafeguards::pastedTextPassesTheKeyFilter() {
    QTemporaryDir folder;
    GuiSession s;
    openFanCopy(s, folder, steppage::systemData);
    QLineEdit* cost = field(s, "A104");
    cost->setFocus(Qt::OtherFocusReason);
    cost->selectAll();
    // The minus sign and the letters are dropped, leaving "12" both in the field and in the state,
    // before the field is left.
    QGuiApplication::clipboard()->setText(QStringLiteral("-12abc"));
    QTest::keyClick(cost, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(cost->text(), QStringLiteral("12"));
    QCOMPARE(s.state().text(Field::A104), QStringLiteral("12"));
    QTest::keyClick(cost, Qt::Key_Tab);
    // Leaving with Tab formats the value to three decimals, and the paste counts as a change.
    QCOMPARE(cost->text(), QStringLiteral("12.000"));
    QVERIFY(s.state().flags().modified);
}

void TestWindowSafeguards::anEmptyFieldIsNotSavedAsZero() {
    QTemporaryDir folder;
    GuiSession s;
    const QString path = openFanCopy(s, folder, steppage::systemData);
    typeInto(s, "A109", QString());
    QVERIFY(field(s, "A109")->text().isEmpty());
    s.prompter.clear();
    shortcut(s, Qt::Key_S, Qt::ControlModifier);
    // The save is refused with a message naming Drive Cost, the file keeps the example's 18000 and
    // the analysis stays marked as changed.
    QCOMPARE(s.prompter.messageIds(), QStringList{"EmptyFieldsBeforeSave"});
    QVERIFY(s.prompter.messages().front().text.contains(QStringLiteral("Drive Cost")));
    QVERIFY(fileBytes(path).contains("A1-09=18000;"));
    QVERIFY(s.state().flags().modified);
}

void TestWindowSafeguards::aFileCutShortNamesTheDefaults() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cut.KVX"));
    // The first 2000 bytes of the example make a file that ends partway through.
    writeBytes(path, fileBytes(fanExample).left(2000));
    GuiSession s;
    openThroughDialog(s, path);
    QCOMPARE(s.prompter.messageIds(), QStringList{"FieldsTookDefaults"});
    const QString text = s.prompter.messages().front().text;
    // The design point efficiency and the two-speed motor's time stopped lie beyond the cut.
    QVERIFY(text.contains(QStringLiteral("Fan curve eff. @ design point")));
    QVERIFY(text.contains(QStringLiteral("Time stopped")));
    // Hours per day lies before the cut, so it is read from the file and not named.
    QVERIFY(!text.contains(QStringLiteral("Hours per day")));
    QCOMPARE(s.session.analysis.model().application(), Application::Fan);

    // A whole file names none.
    s.prompter.clear();
    openThroughDialog(s, copyOf(folder, fanExample, QStringLiteral("fan.KVX")));
    // The prompter was cleared before this open, so an empty list shows that a whole file raises
    // no message.
    QCOMPARE(s.prompter.messageIds(), QStringList{});
}

void TestWindowSafeguards::aNumberInTheOtherNotationIsRefused() {
    QTemporaryDir folder;
    GuiSession s;
    // The value is written to the store, loaded into the options and then applied, in that order,
    // before the file opens.
    s.session.store.WriteInteger(QStringLiteral("PROGRAM"), QStringLiteral("NTU"), 2);
    s.session.loadOptions();
    s.session.workflow.applyOptions();
    openThroughDialog(s, copyOf(folder, fanExample, QStringLiteral("fan.KVX")));
    s.session.workflow.selectPage(steppage::savings);
    const QString savings = labelText(s, "ENERGYCOSTSAVINGS");
    s.session.workflow.selectPage(steppage::systemData);
    // With this setting the field shows a decimal comma.
    QCOMPARE(field(s, "A104")->text(), QStringLiteral("0,120"));

    s.prompter.clear();
    typeInto(s, "A104", QStringLiteral("0.15"));
    // "0.15" is refused with a message whose example uses the comma notation; the typed text stays
    // and the focus returns to the field.
    QCOMPARE(s.prompter.messageIds(), QStringList{"NotANumber"});
    QVERIFY(s.prompter.messages().front().text.contains(QStringLiteral("1.234,56")));
    QCOMPARE(field(s, "A104")->text(), QStringLiteral("0.15"));
    QTRY_VERIFY(field(s, "A104")->hasFocus());
    // A page change stops at the refused field, without telling it twice.
    s.session.workflow.selectPage(steppage::savings);
    // The page change stops on the system data page, and the message list still holds only the
    // first refusal.
    QCOMPARE(s.session.workflow.analysis().window().calcPage(), steppage::systemData);
    QCOMPARE(s.prompter.messageIds(), QStringList{"NotANumber"});

    typeInto(s, "A104", QStringLiteral("0,15"));
    // "0,15" is accepted and formatted as "0,150"; the page change then goes through and the
    // savings differ, since the cost rose from 0,120.
    QCOMPARE(field(s, "A104")->text(), QStringLiteral("0,150"));
    s.session.workflow.selectPage(steppage::savings);
    QCOMPARE(s.session.workflow.analysis().window().calcPage(), steppage::savings);
    QVERIFY(labelText(s, "ENERGYCOSTSAVINGS") != savings);
}

void TestWindowSafeguards::aFileChangedByAnotherWindowIsNotOverwrittenSilently() {
    QTemporaryDir folder;
    const QString path = copyOf(folder, fanExample, QStringLiteral("fan.KVX"));
    GuiSession first;
    // Both windows open the same file before either saves.
    openThroughDialog(first, path);
    GuiSession second;
    openThroughDialog(second, path);

    // The first window is made active so its shortcuts receive the keys.
    activate(first);
    first.session.workflow.selectPage(steppage::systemData);
    typeInto(first, "A104", QStringLiteral("0.2"));
    shortcut(first, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(fileBytes(path).contains("A1-04=0.200;"));

    activate(second);
    second.session.workflow.selectPage(steppage::systemData);
    typeInto(second, "A104", QStringLiteral("0.3"));
    second.prompter.clear();
    // No keeps the file as the first window saved it, and the second analysis stays marked as
    // changed.
    second.prompter.queueAnswer(PromptAnswer::No);
    shortcut(second, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(second.prompter.messageIds(), QStringList{"FileChangedOnDisk"});
    QVERIFY(fileBytes(path).contains("A1-04=0.200;"));
    QVERIFY(second.state().flags().modified);

    // Yes replaces it; the next save asks nothing.
    second.prompter.clear();
    // Yes writes 0.300 over the first window's save.
    second.prompter.queueAnswer(PromptAnswer::Yes);
    shortcut(second, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(fileBytes(path).contains("A1-04=0.300;"));
    typeInto(second, "A104", QStringLiteral("0.4"));
    shortcut(second, Qt::Key_S, Qt::ControlModifier);
    // The list was cleared before the Yes save, so its one entry is that save's question: the save
    // of 0.4 asked nothing.
    QCOMPARE(second.prompter.messageIds(), QStringList{"FileChangedOnDisk"});
    QVERIFY(fileBytes(path).contains("A1-04=0.400;"));
}

void TestWindowSafeguards::cancellingSaveAsKeepsTheCaption() {
    QTemporaryDir folder;
    GuiSession s;
    openThroughDialog(s, copyOf(folder, fanExample, QStringLiteral("fan.KVX")));
    const QString title = s.window.windowTitle();
    QVERIFY(title.contains(QStringLiteral("Project")));
    // The empty path queued for the dialog means no file is chosen, and the caption with the
    // project name stays as it was.
    s.prompter.queueFile(QString());
    shortcut(s, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(s.window.windowTitle(), title);
}

QTEST_MAIN(TestWindowSafeguards)
#include "tst_windowsafeguards.moc"
