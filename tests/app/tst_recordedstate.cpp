// Analyses worked step by step as a user would (new fan and pump analyses typed in, the
// example files opened, every comparison system clicked, curve data, the duty screen, the
// two-speed motor, failing calculations, another language), with the whole state after each
// step compared with a recording: every field, label, choice, panel, chart and series, every
// parameter slot, every typed result, the messages and what the step announced. The recording
// was taken from the program before its recalculation was made faster, so that a faster
// program is the same program.
//
// WATTMERE_RECORD_STATE=<folder> writes the recordings (and the full states, for comparing
// two builds with diff) into the folder instead of comparing.

#include "../files/FilesSession.h"
#include "StateRecord.h"

#include <QDir>
#include <QTest>

#include <functional>

using namespace wattmere;
using namespace wattmere::testing;

namespace {

// Recordings are read from the recorded-state folder under the test data, one digest file per
// scenario named after it. Example files are read from the examples folder two levels above the
// test data.
const QString recordings = QStringLiteral(WATTMERE_TEST_DATA "/recorded-state");
const QString examples = QStringLiteral(WATTMERE_TEST_DATA "/../../examples");

// Every action method below performs its action first and then calls step, so each recorded step
// belongs to exactly one action. digests keeps one hashed line per section for the stored
// comparison. full keeps every line, for diffing two builds. steps keeps the raw sections, so that
// two runs in the same process can be compared line by line.
struct Recorder {
    FilesSession& session;
    // The log is built from session.window(). Members initialise in declaration order, so session
    // must stay declared above log or the log would read an unbound reference.
    AnnouncementLog log{session.window()};
    QStringList digests;
    QStringList full;
    // Every section of every step, by step.
    std::vector<std::map<QString, QStringList>> steps;
    // This is the number of prompter messages already given to earlier steps. With 3 messages
    // before an action and 5 after it, mid(3) hands this step only the 2 new ones.
    qsizetype messagesSeen = 0;

    explicit Recorder(FilesSession& s) : session(s) { log.take(); }

    void step(const QString& name) {
        const QList<PromptMessage>& all = session.prompter.messages();
        // The two extra sections are added to the std::map that stateSections returns. The map
        // keeps its keys sorted, so sections come out in name order in both outputs whatever order
        // they were inserted in.
        std::map<QString, QStringList> sections = stateSections(session.analysis);
        sections[QStringLiteral("messages")] = messageLines(all.mid(messagesSeen));
        sections[QStringLiteral("announced")] = log.take();
        // This is updated only after the slice above, so the next step starts where this one
        // ended.
        messagesSeen = all.size();
        digests << QStringLiteral("step ") + name;
        full << QStringLiteral("step ") + name;
        for (const auto& [section, lines] : sections) {
            // There is one digest line per section, so a mismatch against the recording names the
            // section that differs. Full lines put the section in brackets and indent its lines
            // for diffing.
            digests << QStringLiteral("  ") + section + u' ' + digestOf(lines);
            full << QStringLiteral("  [") + section + u']';
            for (const QString& line : lines)
                full << QStringLiteral("    ") + line;
        }
        // The sections are moved in only after the loop has finished reading them.
        steps.push_back(std::move(sections));
    }

    void type(Field id, const char* text, const char* name) {
        session.type(id, QString::fromLatin1(text));
        step(QString::fromLatin1(name));
    }
    void page(int page) {
        session.workflow.selectPage(page);
        step(QStringLiteral("page %1").arg(page));
    }
    void click(Choice id) {
        session.workflow.clickChoice(id);
        step(QStringLiteral("click ") + nameOf(id));
    }
    void recalculate() {
        session.analysis.RecalculateAll();
        step(QStringLiteral("recalculated"));
    }
    // What the command line does to report every system: each button clicked and the savings
    // page shown, then the user's own choice again.
    void compareEverySystem() {
        // The checked comparison choice is read before the loop, because each click below changes
        // it. If nothing was checked, the last system clicked stays chosen.
        const std::optional<Choice> chosen = session.window().checkedIn(ChoiceGroup::Comparison);
        // R5 is added only for fans, so pumps get four systems and fans get five.
        QList<Choice> buttons{Choice::R1, Choice::R2, Choice::R3, Choice::R4};
        if (session.model().isFan())
            buttons << Choice::R5;
        for (Choice button : buttons) {
            // The click itself is not recorded. The page call records one "page" step per system,
            // which holds the state the click left.
            session.workflow.clickChoice(button);
            page(steppage::savings);
        }
        if (chosen) {
            session.workflow.clickChoice(*chosen);
            page(steppage::savings);
        }
    }
    void open(const QString& path) {
        session.files.openFile(path);
        // The step is named after the file name alone, so recordings do not depend on where the
        // folder sits.
        step(QStringLiteral("opened ") + QFileInfo(path).fileName());
    }
};

// The new fan runs through every page from system data through report. It recalculates twice in a
// row, so repeating a recalculation is recorded too. It then types values and clicks choices, each
// followed by the energy or savings page. Two fields are set and then set back, so both directions
// of each change are recorded.
void newFanTyped(Recorder& r) {
    r.session.startFan();
    r.step(QStringLiteral("typed"));
    // The loop visits every integer from systemData to report inclusive.
    for (int page = steppage::systemData; page <= steppage::report; ++page)
        r.page(page);
    r.recalculate();
    r.recalculate();
    r.type(Field::A121, "1.5", "set point head");
    r.type(Field::A104, "0.2", "electricity cost");
    r.type(Field::A109, "25000", "drive cost");
    r.type(Field::A131, "1200", "comparison installation");
    r.type(Field::A136, "300", "drive maintenance");
    r.page(steppage::savings);
    r.compareEverySystem();
    r.type(Field::A114, "30", "duty share");
    r.page(steppage::energy);
    r.type(Field::A115, "0", "duty share back to 100");
    r.page(steppage::savings);
    r.click(Choice::R3);
    r.page(steppage::savings);
    r.type(Field::A121, "1", "two-speed motor without low-speed flow");
    r.page(steppage::energy);
    r.click(Choice::SELECTION_MTR_03);
    r.page(steppage::savings);
    r.type(Field::A123, "5", "removed pressure drop above the head");
    r.page(steppage::energy);
    r.type(Field::A123, "0", "removed pressure drop back");
    r.page(steppage::savings);
}

// The pump scenario walks the pages only up to savings before recalculating. It then compares
// every system, types the static head and two-speed shares, and switches to the S2 known-value
// choice before typing A175.
void newPumpTyped(Recorder& r) {
    r.session.startPump();
    r.step(QStringLiteral("typed"));
    for (int page = steppage::systemData; page <= steppage::savings; ++page)
        r.page(page);
    r.recalculate();
    r.compareEverySystem();
    r.type(Field::A121, "60", "static head");
    r.type(Field::A172, "70", "two-speed full speed share");
    r.type(Field::A173, "30", "two-speed reduced speed share");
    r.click(Choice::R3);
    r.page(steppage::savings);
    r.click(Choice::S2);
    r.type(Field::A175, "1500", "design flow with the efficiency derived");
    r.page(steppage::savings);
}

// The advanced panel's own calls go around the Recorder, so each is followed by an explicit step.
void curveWork(Recorder& r) {
    r.session.startFan();
    r.step(QStringLiteral("typed"));
    AdvancedPanel& panel = r.session.workflow.advancedPanel();
    panel.enterAdvancedMode();
    r.step(QStringLiteral("advanced mode"));
    r.type(Field::A145, "88", "peak efficiency");
    // Text with comma grouping is typed exactly as written, so how these fields read grouped
    // numbers becomes part of the recording.
    r.type(Field::A150, "60,000", "peak efficiency flow");
    r.type(Field::A158, "34,195.75", "curve start flow");
    r.type(Field::A155, "5.2", "point 1 head");
    panel.clickHorizontal(false);
    r.step(QStringLiteral("not horizontal"));
    r.type(Field::A157, "1.00", "point 2 head");
    panel.clickLockA144();
    r.step(QStringLiteral("efficiency given"));
    r.type(Field::A144, "80", "design efficiency");
    panel.goBackToStep2();
    r.step(QStringLiteral("back to step 2"));
    r.page(steppage::energy);
    r.click(Choice::R4);
    r.page(steppage::savings);
    r.click(Choice::R5);
    r.page(steppage::savings);
    r.type(Field::A146, "20.0", "additional efficiency without a logarithm");
    r.page(steppage::energy);
    r.type(Field::A146, "70.0", "additional efficiency back");
    r.page(steppage::energy);
}

// The duty screen is closed twice, once before and once after A111 and A160 are typed, so both
// outcomes of closing are recorded.
void dutyScreen(Recorder& r) {
    r.session.startFan();
    r.step(QStringLiteral("typed"));
    r.session.workflow.DutyScreenClick();
    r.step(QStringLiteral("duty screen"));
    r.type(Field::A101A, "12", "hours per day");
    r.type(Field::A102A, "5", "days per week");
    r.type(Field::A110, "40", "100 % band share");
    r.session.workflow.ESCCANCELClick();
    r.step(QStringLiteral("closed with shares over 100"));
    r.type(Field::A111, "0", "90 % band share");
    r.type(Field::A160, "95", "100 % band flow");
    r.session.workflow.ESCCANCELClick();
    r.step(QStringLiteral("closed"));
    r.page(steppage::energy);
    r.page(steppage::savings);
}

void otherLanguage(Recorder& r) {
    r.session.startFan();
    // The language is switched before the first step, so even the "German" step already holds the
    // switched state.
    r.session.analysis.switchLanguage(Language::German);
    r.step(QStringLiteral("German"));
    r.page(steppage::energy);
    r.compareEverySystem();
}

// Each example file is opened, shown on the savings page, recalculated and compared across every
// system. It is then given a new electricity cost.
void openExample(Recorder& r, const QString& path) {
    r.open(path);
    r.page(steppage::savings);
    r.recalculate();
    r.compareEverySystem();
    r.type(Field::A104, "0.15", "electricity cost");
    r.page(steppage::savings);
}

// name is used both as the test row name and as the stem of the recording files. units is handed
// to the FilesSession constructor. run drives the recorder.
struct Scenario {
    const char* name;
    UnitSettings units;
    std::function<void(Recorder&)> run;
};

// Only new-fan-si uses these settings. It runs the same function as new-fan, so the inputs of the
// two scenarios differ only in these unit choices.
UnitSettings siUnits() {
    UnitSettings units;
    units.fanPressure = 2;
    units.fanFlow = 2;
    units.pumpPressure = 3;
    units.pumpFlow = 2;
    units.power = 1;
    units.currency = 2;
    return units;
}

std::vector<Scenario> scenarios() {
    // The inner lambda captures path by value, so each stored std::function keeps its own path
    // after this call returns.
    const auto example = [](const QString& path) {
        return [path](Recorder& r) { openExample(r, path); };
    };
    return {
        {"new-fan", {}, newFanTyped},
        {"new-pump", {}, newPumpTyped},
        {"new-fan-si", siUnits(), newFanTyped},
        {"curve-work", {}, curveWork},
        {"duty-screen", {}, dutyScreen},
        {"german", {}, otherLanguage},
        {"fan-example", {}, example(examples + QStringLiteral("/fan-supply.KVX"))},
        {"pump-example", {}, example(examples + QStringLiteral("/pump-chilled-water.KVX"))},
        {"fan-pa-m3h-euro", {}, example(QStringLiteral(WATTMERE_TEST_DATA "/fan_pa_m3h_euro.KVX"))},
        {"pump-bar-ls", {}, example(QStringLiteral(WATTMERE_TEST_DATA "/pump_bar_ls_system5.KVX"))},
        {"older-units-fan", {}, example(QStringLiteral(WATTMERE_TEST_DATA "/older_units_fan.KVX"))},
    };
}

// This returns an empty list when the file cannot be opened, which the caller reports as having no
// recording. Skipping empty parts drops the trailing newline that writeLines adds, so it does not
// become an extra line.
QStringList fileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// The trailing newline means at least one byte is always written. A successful write therefore
// returns more than zero, and only a failed open or write gives false.
bool writeLines(const QString& path, const QStringList& lines) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Text) &&
           file.write((lines.join(u'\n') + u'\n').toUtf8()) > 0;
}

} // namespace

class TestRecordedState : public QObject {
    Q_OBJECT
private slots:
    // QStandardPaths test mode redirects the standard locations to test folders, so sessions do
    // not touch the user's own settings or files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void everyStepLeavesTheRecordedState_data();
    void everyStepLeavesTheRecordedState();
    // Both tests run on the same scenario rows.
    void hiddenChartsChangeNothingElse_data() { everyStepLeavesTheRecordedState_data(); }
    void hiddenChartsChangeNothingElse();
};

void TestRecordedState::everyStepLeavesTheRecordedState_data() {
    QTest::addColumn<int>("scenario");
    const std::vector<Scenario> all = scenarios();
    for (std::size_t i = 0; i < all.size(); ++i)
        QTest::newRow(all[i].name) << static_cast<int>(i);
}

// Each row builds a fresh session with the scenario's units, so no state carries over between
// rows.
void TestRecordedState::everyStepLeavesTheRecordedState() {
    QFETCH(int, scenario);
    const std::vector<Scenario> all = scenarios();
    const Scenario& chosen = all[static_cast<std::size_t>(scenario)];
    FilesSession session(chosen.units);
    Recorder recorder(session);
    chosen.run(recorder);

    const QString name = QString::fromLatin1(chosen.name);
    const QString recordInto = qEnvironmentVariable("WATTMERE_RECORD_STATE");
    // In recording mode both files are written and the row is skipped, so nothing is compared in
    // that run.
    if (!recordInto.isEmpty()) {
        const QDir folder(recordInto);
        QVERIFY(writeLines(folder.filePath(name + QStringLiteral(".txt")), recorder.digests));
        QVERIFY(writeLines(folder.filePath(name + QStringLiteral(".full.txt")), recorder.full));
        QSKIP("recorded, not compared");
    }

    const QStringList recorded = fileLines(recordings + u'/' + name + QStringLiteral(".txt"));
    QVERIFY2(!recorded.isEmpty(), "no recording of this scenario");
    QString step;
    for (qsizetype i = 0; i < std::max(recorded.size(), recorder.digests.size()); ++i) {
        const QString expected = recorded.value(i);
        const QString actual = recorder.digests.value(i);
        // The last step header seen in the recording is kept, so a failure names the step as well
        // as the line.
        if (expected.startsWith(QStringLiteral("step ")))
            step = expected;
        // Which section of which step differs, to look up in the full states.
        QVERIFY2(actual == expected, qPrintable(step + QStringLiteral(": expected '") + expected +
                                                QStringLiteral("', got '") + actual + u'\''));
    }
}

// The scenario runs twice, the second time with charts hidden before the recorder starts. Every
// section of every step must then match, except for the parts trimmed below.
void TestRecordedState::hiddenChartsChangeNothingElse() {
    QFETCH(int, scenario);
    const std::vector<Scenario> all = scenarios();
    const Scenario& chosen = all[static_cast<std::size_t>(scenario)];
    FilesSession shownSession(chosen.units);
    Recorder shown(shownSession);
    chosen.run(shown);
    FilesSession hiddenSession(chosen.units);
    hiddenSession.window().setChartsShown(false);
    Recorder hidden(hiddenSession);
    chosen.run(hidden);

    QCOMPARE(hidden.steps.size(), shown.steps.size());
    for (std::size_t step = 0; step < shown.steps.size(); ++step) {
        // The structured binding takes copies, so trimming here leaves shown.steps untouched.
        for (auto [section, lines] : shown.steps[step]) {
            // operator[] inserts an empty list when the hidden run lacks the section, so a missing
            // section compares as empty instead of crashing.
            QStringList hiddenLines = hidden.steps[step][section];
            if (section == u"series") {
                // Only the points are left out.
                for (QString& line : lines)
                    line = line.left(line.indexOf(u'['));
                for (QString& line : hiddenLines)
                    line = line.left(line.indexOf(u'['));
            } else if (section == u"announced") {
                // Announcements starting with "series" are dropped from both runs, because hidden
                // charts change which series announce.
                lines.removeIf([](const QString& line) { return line.startsWith(u"series"); });
                hiddenLines.removeIf(
                    [](const QString& line) { return line.startsWith(u"series"); });
            }
            QVERIFY2(
                hiddenLines == lines,
                qPrintable(hidden.digests.filter(QStringLiteral("step ")).value(qsizetype(step)) +
                           QStringLiteral(": ") + section));
        }
    }
}

QTEST_GUILESS_MAIN(TestRecordedState)
#include "tst_recordedstate.moc"
