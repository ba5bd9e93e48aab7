// Random sessions worked twice, step by step: once through the real window (keys typed into the
// fields and Tab, text pasted, radio buttons and page tabs clicked, shortcuts and menu
// commands) and once through the headless workflow with the same steps. After every step the
// two analyses hold the same fields, labels, choices, panels, page, modified flag and messages,
// the window shows what its model holds, and the files both save are byte for byte the same.
//
// WATTMERE_DIFFERENTIAL_SESSIONS=<n> runs more sessions than the default.

#include "GuiSession.h"
#include "files/FilesSession.h"
#include "files/WindowLifecycle.h"
#include "params/KeyFilters.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <span>

using namespace wattmere;
using namespace wattmere::testing;

namespace {

// The headless twin of a window session: the same settings, the same first showing.
struct HeadlessSession {
    // Declaration order matters: the folder and prompter exist before the session, and `lifecycle`
    // is built last from the session's parts.
    QTemporaryDir folder;
    ScriptedPrompter prompter;
    DesktopSession session{prompter,
                           SettingsStore(folder.filePath(QStringLiteral("settings.ini")))};
    WindowLifecycle lifecycle{session.workflow, session.files, session.store, session.options};

    HeadlessSession() {
        // Prepared as a test session and then given the first showing, which puts the headless
        // side in step with a freshly shown window.
        prepareTestSession(session);
        lifecycle.FormShow({});
    }
    Workflow& workflow() { return session.workflow; }
    const WindowState& state() { return session.analysis.window(); }
};

// Every difference between the two analyses, by control name.
QStringList differences(const WindowState& shown, const WindowState& headless) {
    QStringList found;
    // Walks every value of each enum by casting the indexes 0 to count minus 1. A field differs if
    // its text, enabled state or colour differs, though the report line names only the two texts.
    for (int i = 0; i < countOf<Field>(); ++i) {
        const auto id = static_cast<Field>(i);
        const FieldState& a = shown.field(id);
        const FieldState& b = headless.field(id);
        if (a.text != b.text || a.enabled != b.enabled || a.colour != b.colour)
            found << nameOf(id) + QStringLiteral(": '") + a.text + QStringLiteral("' / '") +
                         b.text + u'\'';
    }
    for (int i = 0; i < countOf<Label>(); ++i) {
        const auto id = static_cast<Label>(i);
        // A label counts as differing by its caption or its visibility; choices differ by checked,
        // enabled or visible, and panels by visibility.
        if (shown.caption(id) != headless.caption(id) ||
            shown.label(id).visible != headless.label(id).visible)
            found << nameOf(id) + QStringLiteral(": '") + shown.caption(id) +
                         QStringLiteral("' / '") + headless.caption(id) + u'\'';
    }
    for (int i = 0; i < countOf<Choice>(); ++i) {
        const auto id = static_cast<Choice>(i);
        const ChoiceState& a = shown.choice(id);
        const ChoiceState& b = headless.choice(id);
        if (a.checked != b.checked || a.enabled != b.enabled || a.visible != b.visible)
            found << nameOf(id);
    }
    for (int i = 0; i < countOf<Panel>(); ++i) {
        const auto id = static_cast<Panel>(i);
        if (shown.isVisible(id) != headless.isVisible(id))
            found << nameOf(id);
    }
    if (shown.calcPage() != headless.calcPage())
        found << QStringLiteral("page %1 / %2").arg(shown.calcPage()).arg(headless.calcPage());
    if (shown.flags().modified != headless.flags().modified)
        found << QStringLiteral("modified");
    return found;
}

// Where the window shows something else than its own model holds.
QStringList viewDifferences(GuiSession& s) {
    QStringList found;
    ModelBinder& binder = s.window.binder();
    for (int i = 0; i < countOf<Field>(); ++i) {
        const auto id = static_cast<Field>(i);
        // Fields that have no edit in the binder are skipped. Otherwise the edit's text must equal
        // the text the window's own model holds.
        if (QLineEdit* edit = binder.field(id); edit && edit->text() != s.state().text(id))
            found << nameOf(id) + QStringLiteral(" shows '") + edit->text() + u'\'';
    }
    auto* pages = s.widget<QTabWidget>(QStringLiteral("CalcPanel"));
    // The tab on show must be the model's calculation page.
    if (pages->currentIndex() != s.state().calcPage())
        found << QStringLiteral("the tab of page %1").arg(pages->currentIndex());
    return found;
}

class RandomSession {
public:
    // Initialisers run in member order (`m_random`, `m_window`, `m_headless`, then the two file
    // names), so both folders exist when the paths are built. Each side saves under the same name
    // in its own folder.
    RandomSession(quint32 seed, const QString& fileName)
        : m_random(seed), m_windowFile(m_window.folder.filePath(fileName)),
          m_headlessFile(m_headless.folder.filePath(fileName)) {}

    // Runs the steps; the first step that leaves the two apart fails the test with the
    // session's log.
    void run(int steps) {
        // `bounded(2)` yields 0 or 1, so half the sessions are fan analyses and half are pump
        // analyses.
        const bool fan = m_random.bounded(2) == 0;
        startAnalysis(fan);
        // Most sessions start from complete system data, so that they reach the results and
        // the files.
        if (m_random.bounded(5) != 0)
            typeSystemData(fan);
        // A failed `QVERIFY` returns only from `compare`, so the loop checks `currentTestFailed()`
        // to stop at the first failing step.
        for (int step = 0; step < steps && !QTest::currentTestFailed(); ++step) {
            // When the headless side is still in a field and its last message refused the text as
            // no number, the next step fixes that field instead of doing a random one.
            if (m_headless.workflow().fieldBeingTyped() && refusalPending())
                fixRefusedField();
            else
                randomStep();
            // A page shown or a dialog closed may have put the focus into a field.
            leaveFocusedField();
            // Compared after every step, so the log ends with the step that first set the two
            // apart.
            compare();
        }
    }

private:
    QString log() const { return m_log.join(u'\n'); }

    void compare() {
        const QStringList found = differences(m_window.state(), m_headless.state());
        // At most the first eight differences are reported, after the full log of steps.
        QVERIFY2(found.isEmpty(), qPrintable(log() + QStringLiteral("\ndiffer: ") +
                                             found.mid(0, 8).join(QStringLiteral("; "))));
        const QStringList view = viewDifferences(m_window);
        QVERIFY2(view.isEmpty(), qPrintable(log() + QStringLiteral("\nview: ") +
                                            view.mid(0, 8).join(QStringLiteral("; "))));
        QVERIFY2(m_window.prompter.messageIds() == m_headless.prompter.messageIds(),
                 qPrintable(log() + QStringLiteral("\nmessages: ") +
                            m_window.prompter.messageIds().join(u',') + QStringLiteral(" / ") +
                            m_headless.prompter.messageIds().join(u',')));
        // Both sides must build the same caption, and the window's title must then show its own
        // caption.
        QVERIFY2(m_window.session.workflow.windowCaption() == m_headless.workflow().windowCaption(),
                 qPrintable(log() + QStringLiteral("\ncaption: ") +
                            m_window.session.workflow.windowCaption() + QStringLiteral(" / ") +
                            m_headless.workflow().windowCaption()));
        QCOMPARE(m_window.window.windowTitle(), m_window.session.workflow.windowCaption());
        // Saved files are compared only once either side has written one.
        if (QFileInfo::exists(m_windowFile) || QFileInfo::exists(m_headlessFile))
            QVERIFY2(fileBytes(m_windowFile) == fileBytes(m_headlessFile),
                     qPrintable(log() + QStringLiteral("\nthe saved files differ")));
    }

    bool refusalPending() const {
        const QStringList ids = m_headless.prompter.messageIds();
        // Only the most recent message is checked, so an older refusal that was already answered
        // does not count.
        return !ids.isEmpty() && ids.last() == u"NotANumber";
    }

    void menuCommand(const QString& caption) {
        // Looks through every action under the menu bar for an exact caption and triggers the
        // first match.
        for (QAction* action : m_window.window.menuBar()->findChildren<QAction*>()) {
            if (action->text() == caption) {
                action->trigger();
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no menu command ") + caption));
    }

    void startAnalysis(bool fan) {
        m_log << (fan ? QStringLiteral("new fan") : QStringLiteral("new pump"));
        menuCommand(fan ? QStringLiteral("Fan Application Analysis")
                        : QStringLiteral("Pump Application Analysis"));
        if (fan)
            m_headless.workflow().FanAnalysisClick();
        else
            m_headless.workflow().PumpAnalysisClick();
    }

    // The fields a user can type into now: shown and enabled in the window.
    QList<Field> typeableFields() {
        QList<Field> fields;
        for (int i = 0; i < countOf<Field>(); ++i) {
            const auto id = static_cast<Field>(i);
            QLineEdit* edit = m_window.window.binder().field(id);
            // Only fields visible and enabled in the window are offered, and QNUM is never picked.
            if (edit && edit->isVisible() && edit->isEnabled() && id != Field::QNUM)
                fields << id;
        }
        return fields;
    }

    QString randomNumberText() {
        // Nine cases: cases 0 to 4 give an empty text, a too large number, zero, a malformed text
        // or a grouped number, and cases 5 to 8 fall to the default, so four in nine are plain
        // numbers.
        switch (m_random.bounded(9)) {
        case 0:
            return QString();
        case 1:
            return QStringLiteral("99999999"); // above every maximum
        case 2:
            return QStringLiteral("0");
        case 3: // not a number as typed: pasted, or in the other notation
            return QStringList{QStringLiteral("12abc"), QStringLiteral("1.2.3"),
                               QStringLiteral("1,23"), QStringLiteral("-5"), QStringLiteral("0,5")}
                .at(m_random.bounded(5));
        case 4: // grouped
            // For example, 12 and 7 give "12,007"; the second part is padded to three digits with
            // zeros.
            return QStringLiteral("%1,%2")
                .arg(m_random.bounded(1, 100))
                .arg(m_random.bounded(1000), 3, 10, QChar(u'0'));
        default: {
            // The value lies in [1, 200), with 0 to 3 decimals. For example, 37 + 0.4567 with 2
            // decimals gives "37.46".
            const int decimals = m_random.bounded(4);
            const double value = m_random.bounded(1, 200) + m_random.generateDouble();
            return QString::number(value, 'f', decimals);
        }
        }
    }

    QString randomText(Field id) {
        // Numeric fields get number texts, and any other field gets one of five words, one of them
        // empty.
        if (isNumericField(id))
            return randomNumberText();
        const QStringList words{QStringLiteral("Acme Foods"), QStringLiteral("Plant 4"), QString(),
                                QStringLiteral("Öl & Gas: a/b?"), QStringLiteral("x")};
        return words.at(m_random.bounded(words.size()));
    }

    // The text a field ends up with when this is typed or pasted: what its key filter takes.
    QString filtered(Field id, const QString& text) const {
        // The kept text is predicted from the field's key filter and the model's current
        // separators, one key at a time. For example, a filter that took only digits would turn
        // "12abc" into "12".
        const KeyFilter filter = keyFilterForField(nameOf(id));
        const SeparatorPair separators = m_headless.session.analysis.model().numbers().separators();
        QString kept;
        for (QChar key : text) {
            if (keyAccepted(filter, key, separators))
                kept += key;
        }
        return kept;
    }

    // Leaves whatever field the window's focus is in (typed into, reached with Tab or given the
    // focus when its page showed), as a user's next click elsewhere would, and lets the headless
    // twin leave it too.
    void leaveFocusedField() {
        // Pending events run first, so focus changes from earlier clicks and page changes have
        // settled.
        QApplication::processEvents();
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!edit)
            return;
        for (int i = 0; i < countOf<Field>(); ++i) {
            const auto id = static_cast<Field>(i);
            if (m_window.window.binder().field(id) != edit)
                continue;
            // Read before the focus is cleared; a disabled field is left by the window alone, with
            // no matching step on the headless side.
            const bool enabled = edit->isEnabled();
            edit->clearFocus();
            // The headless side leaves the field with the text it already holds, just as the
            // window keeps its text when it loses focus.
            if (enabled)
                m_headless.workflow().enterField(id, m_headless.state().text(id));
            QApplication::processEvents();
            return;
        }
    }

    void enter(Field id, const QString& text, bool paste) {
        m_log << QStringLiteral("%1 %2 '%3'").arg(paste ? u"paste" : u"type", nameOf(id), text);
        QLineEdit* edit = m_window.window.binder().field(id);
        edit->setFocus(Qt::OtherFocusReason);
        // With all text selected, a paste replaces it, and a typed Delete empties the field before
        // the keys are typed.
        edit->selectAll();
        if (paste) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, text);
        }
        // Tab leaves the field in the window; the headless side then gets the key press, the
        // filtered text and the leaving, in that order.
        QTest::keyClick(edit, Qt::Key_Tab);
        const QString kept = filtered(id, text);
        m_headless.workflow().keyPressedIn(id);
        m_headless.workflow().typeIntoField(id, kept);
        m_headless.workflow().enterField(id, kept);
        // Tab may have moved the focus into the next field, which is left here as well.
        leaveFocusedField();
    }

    void typeSystemData(bool fan) {
        // Clicks the system data tab itself, rather than setting the page, so the window goes
        // through a real tab change.
        QTest::mouseClick(m_window.widget<QTabWidget>(QStringLiteral("CalcPanel"))->tabBar(),
                          Qt::LeftButton, {},
                          m_window.widget<QTabWidget>(QStringLiteral("CalcPanel"))
                              ->tabBar()
                              ->tabRect(steppage::systemData)
                              .center());
        m_headless.workflow().selectPage(steppage::systemData);
        // A fan needs five fields and a pump nine, with A122 entered last in both.
        const std::pair<Field, const char*> fanData[] = {{Field::A104, "0.10"},
                                                         {Field::A105, "60"},
                                                         {Field::A109, "15000"},
                                                         {Field::A125, "60"},
                                                         {Field::A122, "50"}};
        const std::pair<Field, const char*> pumpData[] = {
            {Field::A104, "0.10"}, {Field::A105, "60"},  {Field::A109, "15000"},
            {Field::A125, "60"},   {Field::A120, "100"}, {Field::A121, "20"},
            {Field::A123, "0"},    {Field::A174, "80"},  {Field::A122, "50"}};
        const std::span<const std::pair<Field, const char*>> data =
            fan ? std::span<const std::pair<Field, const char*>>(fanData) : pumpData;
        for (const auto& [id, text] : data) {
            enter(id, QString::fromLatin1(text), false);
            // Compared after each field, so a mismatch is caught at the field that caused it.
            compare();
        }
    }

    // A user told that a text is no number types a good one into that field.
    void fixRefusedField() {
        // The optional is set here, because `run` calls this only when `fieldBeingTyped()` holds a
        // field. The number typed lies between 1 and 49.
        const Field id = *m_headless.workflow().fieldBeingTyped();
        enter(id, QString::number(m_random.bounded(1, 50)), false);
    }

    void clickChoice() {
        QList<Choice> choices;
        // Only R1 to R5 and S1 to S4 are candidates, and only those visible and enabled in the
        // window. With none, the step does nothing.
        for (Choice id : {Choice::R1, Choice::R2, Choice::R3, Choice::R4, Choice::R5, Choice::S1,
                          Choice::S2, Choice::S3, Choice::S4}) {
            QAbstractButton* button = m_window.window.binder().choice(id);
            if (button && button->isVisible() && button->isEnabled())
                choices << id;
        }
        if (choices.isEmpty())
            return;
        const Choice id = choices.at(m_random.bounded(choices.size()));
        m_log << QStringLiteral("click ") + nameOf(id);
        QTest::mouseClick(m_window.window.binder().choice(id), Qt::LeftButton);
        m_headless.workflow().clickChoice(id);
        leaveFocusedField();
    }

    void changePage() {
        auto* pages = m_window.widget<QTabWidget>(QStringLiteral("CalcPanel"));
        if (!pages->isVisible())
            return;
        // A random tab from 0 to count minus 1. The headless page changes only when the tab
        // differs, because clicking the tab already on show changes nothing in the window.
        const int page = m_random.bounded(pages->count());
        m_log << QStringLiteral("page %1").arg(page);
        QTabBar* tabs = pages->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        if (page != m_headless.state().calcPage())
            m_headless.workflow().selectPage(page);
        leaveFocusedField();
    }

    // A command that may ask for a file: the answers are queued on both sides, and an answer
    // no dialog took is dropped on both.
    template <typename WindowCommand, typename HeadlessCommand>
    void withFileAnswers(WindowCommand&& windowCommand, HeadlessCommand&& headlessCommand) {
        // File requests are counted before the command. If a side's count has not grown, no dialog
        // took its queued answer, and `chooseFileToOpen` consumes it so that it cannot answer a
        // later command.
        const qsizetype windowAsked = m_window.prompter.fileRequests().size();
        const qsizetype headlessAsked = m_headless.prompter.fileRequests().size();
        m_window.prompter.queueFile(m_windowFile);
        m_headless.prompter.queueFile(m_headlessFile);
        windowCommand();
        headlessCommand();
        if (m_window.prompter.fileRequests().size() == windowAsked)
            m_window.prompter.chooseFileToOpen({}, {});
        if (m_headless.prompter.fileRequests().size() == headlessAsked)
            m_headless.prompter.chooseFileToOpen({}, {});
    }

    void save() {
        m_log << QStringLiteral("save");
        withFileAnswers(
            [this] { QTest::keyClick(&m_window.window, Qt::Key_S, Qt::ControlModifier); },
            [this] { m_headless.session.files.SaveFileClick(); });
    }

    void reopen() {
        // Reopening is tried only after the window has saved a file.
        if (!QFileInfo::exists(m_windowFile))
            return;
        m_log << QStringLiteral("reopen");
        withFileAnswers(
            [this] { QTest::keyClick(&m_window.window, Qt::Key_O, Qt::ControlModifier); },
            [this] { m_headless.session.files.OpenFileClick(); });
    }

    void programSetup() {
        m_log << QStringLiteral("program setup");
        // Both sides get the same queued set-up answer before the command runs.
        m_window.prompter.queueProgramSetupAsShown();
        m_headless.prompter.queueProgramSetupAsShown();
        menuCommand(QStringLiteral("Program Setup"));
        m_headless.workflow().ProgramSetupClick();
    }

    void randomStep() {
        // Of 20 outcomes, 0 to 9 enter a field (9 pastes instead of typing), 10 to 12 change the
        // page, 13 to 15 click a choice, 16 and 17 save, 18 reopens, and 19 runs program setup.
        const int kind = m_random.bounded(20);
        if (kind < 10) {
            const QList<Field> fields = typeableFields();
            // With no field to type into, the step changes the page instead.
            if (fields.isEmpty())
                return changePage();
            const Field id = fields.at(m_random.bounded(fields.size()));
            return enter(id, randomText(id), kind == 9);
        }
        if (kind < 13)
            return changePage();
        if (kind < 16)
            return clickChoice();
        if (kind < 18)
            return save();
        if (kind < 19)
            return reopen();
        return programSetup();
    }

    // Seeded from the test data, so a failing session can be replayed exactly from its seed.
    QRandomGenerator m_random;
    GuiSession m_window;
    HeadlessSession m_headless;
    QString m_windowFile;
    QString m_headlessFile;
    QStringList m_log;
};

} // namespace

class TestWindowDifferential : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void theWindowDoesWhatTheHeadlessWorkflowDoes_data();
    void theWindowDoesWhatTheHeadlessWorkflowDoes();
};

void TestWindowDifferential::theWindowDoesWhatTheHeadlessWorkflowDoes_data() {
    QTest::addColumn<quint32>("seed");
    // `qEnvironmentVariableIntValue` gives 0 when the variable is unset or not a number, so the
    // default of 200 sessions is used then.
    const int sessions = qEnvironmentVariableIntValue("WATTMERE_DIFFERENTIAL_SESSIONS");
    for (quint32 seed = 1; seed <= quint32(sessions > 0 ? sessions : 200); ++seed)
        QTest::addRow("session %u", seed) << seed;
}

void TestWindowDifferential::theWindowDoesWhatTheHeadlessWorkflowDoes() {
    QFETCH(quint32, seed);
    // Each session runs 16 random steps after its start, and saves to "session.KVX" in each side's
    // own folder.
    RandomSession session(seed, QStringLiteral("session.KVX"));
    session.run(16);
}

QTEST_MAIN(TestWindowDifferential)
#include "tst_windowdifferential.moc"
