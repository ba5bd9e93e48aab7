// The reader on a running analysis: Probe learns the units and leaves the analysis alone,
// Apply fills the live table and the window, parameter lines are checked against the table
// with the common table's messages, a question answered with Abort ends the read, and one open
// shows each message once although it reads the file several times.

#include "FileFixtures.h"
#include "files/AnalysisFileParser.h"

#include <QTest>

#include <cerrno>

using namespace wattmere;
using namespace wattmere::testing;

// Drives the analysis file reader through ModelSession objects, whose prompter records every
// message and answers from a queue that must be filled before the read that asks. Each test takes
// fixture bytes, often altered with setSectionValue or editLines. It reads them in Probe or Apply
// mode, either directly with a ReaderMessages bound to the same prompter or through session.open.
// It then checks the table slots, window state, units, reader getters and recorded messages.
// Snapshot captures the parts of the model that a probe or a refused read must leave alone, so one
// equality test covers them all. The metatype declaration lets a list of queued answers serve as a
// data column.
Q_DECLARE_METATYPE(QList<wattmere::PromptAnswer>)

namespace {

// Everything of the analysis that Probe must not change.
struct Snapshot {
    // Copies of the registry records; index 0 holds slot 1, because slots run from 1 up to
    // registry.count().
    QList<ParameterRecord> live;
    QList<ParameterRecord> shadow;
    QStringList texts;
    QList<bool> checked;

    // Copies every record and every window field and choice, so any write to them during a read
    // shows up as a difference. The loops cast each index from 0 to countOf minus one to the enum,
    // so they visit exactly those values.
    explicit Snapshot(const AnalysisModel& model) {
        const ParameterRegistry& registry = model.registry();
        for (int slot = 1; slot <= registry.count(); ++slot) {
            live.append(*registry.live(slot));
            shadow.append(*registry.shadow(slot));
        }
        for (int i = 0; i < countOf<Field>(); ++i)
            texts.append(model.window().text(static_cast<Field>(i)));
        for (int i = 0; i < countOf<Choice>(); ++i)
            checked.append(model.window().isChecked(static_cast<Choice>(i)));
    }
    // The defaulted comparison checks the four lists member by member, so two snapshots are equal
    // only if all records, texts and check states match.
    bool operator==(const Snapshot&) const = default;
};

// Exact text of two lines in the fan fixture, used as anchors for editLines and lineAfter.
// lineAfter matches them whole, spacing included, so they must stay as the file writes them.
const QByteArray fanLine1 = "P001=A1-01=16;                   Hours per day";
const QByteArray fanLine4 = "P004=A1-04=0.125;         ct     Electricity cost";

// The line counter of a line that follows the given line in the fan fixture.
int lineAfter(const QByteArray& bytes, const QByteArray& line) {
    // Splitting on '\n' leaves the '\r' of each CRLF line, so the anchor is matched with it. The
    // zero-based index plus one is the anchor's own line number, and one more gives the line after
    // it: an anchor at index 10 yields 12. An anchor that is not found gives -1, and so returns 1.
    return int(bytes.split('\n').indexOf(line + '\r')) + 2;
}

} // namespace

// QTest runs the private slots in declaration order. Each _data slot supplies the rows for the
// slot of the same name without the suffix.
class TestAnalysisFileReader : public QObject {
    Q_OBJECT
private slots:
    void probeLearnsTheUnitsAndLeavesTheAnalysisAlone();
    void probeOfAUserDefinedCurrencyTakesItsText();
    void aRefusedProbeChangesNothing_data();
    void aRefusedProbeChangesNothing();
    void applyFillsTheTableAndTheWindow();
    void comparisonSystem_data();
    void comparisonSystem();
    void outOfRangeValues_data();
    void outOfRangeValues();
    void lineMessages_data();
    void lineMessages();
    void abortEndsTheReadAndKeepsWhatWasApplied();
    void oneOpenShowsEachMessageOnce();
    void olderLayoutHoldsTheCostInHundredths();
    void aRefusedFileOfTheOlderLayoutIsStillApplied();
    void aSecondFileLeavesNoTextOfTheFirst();
    void selectionAndProjectNameStayWhenAFileHasNone();
    void horizontalIsSetWhileLoading();
    void readingFromAPath();
    void theApplyOfAProbedFileIsTheApplyOfAFreshRead_data();
    void theApplyOfAProbedFileIsTheApplyOfAFreshRead();
};

// The session is first moved away from its defaults (slot 1 set to 9, a text, R2 checked), so a
// probe that wrote to the table or window would break the snapshot comparison.
void TestAnalysisFileReader::probeLearnsTheUnitsAndLeavesTheAnalysisAlone() {
    ModelSession session(Application::Fan, makeUnits(0, 0, 3, 1, 0, 0, QStringLiteral("ab")));
    session.slot(1).currentValue = 9.0f;
    session.model.window().setText(Field::PREPFOR, QStringLiteral("kept"));
    session.model.window().setChecked(Choice::R2, true);
    const Snapshot before(session.model);

    ReaderMessages messages(session.prompter);
    // Probe reads the whole file but is expected to change only the units and the reader's own
    // getters.
    QVERIFY(session.reader.read(fixture("fan_pa_m3h_euro.KVX"), ReadMode::Probe, messages));
    QVERIFY(Snapshot(session.model) == before);
    QCOMPARE(session.model.application(), Application::Fan);
    // The file's fan units, power and currency; the pump units and the user's own currency
    // text stay.
    QCOMPARE(session.model.units(), makeUnits(2, 2, 3, 1, 1, 2, QStringLiteral("ab")));
    // The reader keeps what it read for the later open to use: the application code, the system
    // data selection and whether one was present, and the project name.
    QCOMPARE(session.reader.applicationCode(), 1);
    QCOMPARE(session.reader.systemDataSelection(), 2);
    QVERIFY(session.reader.systemDataSelectionRead());
    QCOMPARE(session.reader.projectName(), QStringLiteral("Hall B – supply fan 7"));
    QVERIFY(!session.reader.aborted());
    QVERIFY(session.prompter.messages().isEmpty());
}

// Unlike the fan file, this pump file names its own currency text, so the user's "ab" is expected
// to be replaced by it.
void TestAnalysisFileReader::probeOfAUserDefinedCurrencyTakesItsText() {
    ModelSession session(Application::Fan, makeUnits(1, 1, 0, 0, 0, 0, QStringLiteral("ab")));
    ReaderMessages messages(session.prompter);
    QVERIFY(session.reader.read(fixture("pump_bar_ls_system5.KVX"), ReadMode::Probe, messages));
    QCOMPARE(session.model.units(), makeUnits(1, 1, 5, 3, 0, 3, QStringLiteral("CHF")));
    QCOMPARE(currencySymbol(session.model.units()), QStringLiteral("CHF"));
}

// Each row spoils one section of the fan file and gives the message id and text expected for it.
// The pressure row writes a value where the others empty the section.
void TestAnalysisFileReader::aRefusedProbeChangesNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    const QByteArray fan = fixture("fan_pa_m3h_euro.KVX");
    QTest::newRow("application") << setSectionValue(fan, "[APPLICATION]", {}) << "IDS_9"
                                 << "Application Information is Missing or Incorrect! Unable to "
                                    "load this file.";
    QTest::newRow("curve") << setSectionValue(fan, "[CURVE]", {}) << "IDS_10"
                           << "Curve Information is Missing or Incorrect! Unable to load this "
                              "file.";
    QTest::newRow("pressure") << setSectionValue(fan, "[PRESSURE]", "7") << "IDS_11"
                              << "Pressure Unit Information is Missing or Incorrect! Unable to "
                                 "load this file.";
    QTest::newRow("flow") << setSectionValue(fan, "[FLOW]", {}) << "IDS_12"
                          << "Flow Unit Information is Missing or Incorrect! Unable to load this "
                             "file.";
    QTest::newRow("power") << setSectionValue(fan, "[POWER]", {}) << "IDS_13"
                           << "Power Unit Information is Missing or Incorrect! Unable to load "
                              "this file.";
    QTest::newRow("currency") << setSectionValue(fan, "[CURRENCY]", {}) << "IDS_14"
                              << "Currency Information is Missing or Incorrect! Unable to load "
                                 "this file.";
}

// The session starts as a pump with different units, so a refused probe that copied any unit from
// the fan file would show. Exactly one Error with only an Ok button is expected, and the read
// returns false.
void TestAnalysisFileReader::aRefusedProbeChangesNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, id);
    QFETCH(QString, text);
    ModelSession session(Application::Pump, makeUnits(1, 1, 1, 1, 0, 0));
    const Snapshot before(session.model);
    ReaderMessages messages(session.prompter);
    QVERIFY(!session.reader.read(bytes, ReadMode::Probe, messages));
    QCOMPARE(session.prompter.messages().size(), 1);
    const PromptMessage& message = session.prompter.messages().first();
    QCOMPARE(message.kind, PromptKind::Error);
    QCOMPARE(message.buttons, PromptButtons::Ok);
    QCOMPARE(message.id, id);
    QCOMPARE(message.text, text);
    QCOMPARE(session.model.units(), makeUnits(1, 1, 1, 1, 0, 0));
    QVERIFY(Snapshot(session.model) == before);
}

// A default session, opened through session.open, which probes and then applies the same bytes.
void TestAnalysisFileReader::applyFillsTheTableAndTheWindow() {
    ModelSession session;
    QVERIFY(session.open(fixture("fan_pa_m3h_euro.KVX")));
    QVERIFY(session.prompter.messages().isEmpty());
    // Pairs of slot number and the value the fixture's lines give it.
    const std::pair<int, float> values[] = {
        {1, 16.0f},    {2, 5.0f},    {3, 50.0f},     {4, 0.125f},  {5, 75.0f},
        {9, 22000.0f}, {10, 101.0f}, {20, 1250.0f},  {21, 250.0f}, {22, 60.0f},
        {26, 1500.0f}, {44, 78.5f},  {49, 85000.0f}, {74, 78.5f},  {75, 85000.0f}};
    for (const auto& [slot, value] : values)
        QCOMPARE(session.slot(slot).currentValue, value);
    // Slots the file does not name keep the defaults of the file's units.
    QCOMPARE(session.slot(6).currentValue, session.slot(6).defaultValue);
    // Slot 55's unit text follows the file's pressure unit even though its value stays at the
    // default.
    QCOMPARE(session.slot(55).unitText, QStringLiteral("Pa"));
    QCOMPARE(session.slot(55).currentValue, session.slot(55).defaultValue);

    const WindowState& window = session.model.window();
    QVERIFY(window.isChecked(Choice::LOCKA144));
    QVERIFY(!window.isChecked(Choice::LOCKA149));
    QVERIFY(window.isChecked(Choice::R3));
    QVERIFY(!window.isChecked(Choice::HORIZ));
    QVERIFY(!window.flags().loading);
    QCOMPARE(window.text(Field::PREPFOR), QStringLiteral("Jürgen Müller"));
    QCOMPARE(window.text(Field::AddressFor2), QString());
    QCOMPARE(window.text(Field::ZipFor), QStringLiteral("80331 München"));
    QCOMPARE(window.text(Field::EmailFor), QStringLiteral("j.mueller@example.de"));
    QCOMPARE(window.text(Field::OTHER1_INI_C), QStringLiteral("Removal of old dampers 25"));
    QCOMPARE(window.text(Field::OTHER2_INI_C), QStringLiteral("Crane €"));
    QCOMPARE(window.text(Field::OTHER2_INI_D), QStringLiteral("Cabling for 2 drives (£)"));
    QCOMPARE(window.text(Field::OTHER3_ANU_C), QStringLiteral("Löschung"));
    QCOMPARE(window.text(Field::OTHER1_ANU_D), QStringLiteral("Service contract"));
    // The two trailing blanks are expected to survive, so a read that trimmed the text would fail
    // here.
    QCOMPARE(window.text(Field::OTHER2_ANU_D), QStringLiteral("Filters  "));
    QCOMPARE(window.text(Field::OTHER3_ANU_D), QStringLiteral("Spare parts"));
    // The known-value selection and the project name are for the open to apply: the window
    // keeps its own (S1 by design).
    QCOMPARE(window.checkedIn(ChoiceGroup::KnownValue), std::optional<Choice>(Choice::S1));
    // QNUM is expected to stay empty after the open.
    QCOMPARE(window.text(Field::QNUM), QString());
}

// Each row gives a fixture, the text written into its [SYSTEM] section and the comparison choice
// expected. The choice is carried as an int column.
void TestAnalysisFileReader::comparisonSystem_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<int>("choice");
    QTest::newRow("fan 5: inlet guide vanes")
        << QByteArray("fan_pa_m3h_euro.KVX") << QByteArray("5") << int(Choice::R5);
    QTest::newRow("fan 1: constant volume")
        << QByteArray("fan_pa_m3h_euro.KVX") << QByteArray("1") << int(Choice::R1);
    // A pump has no inlet guide vanes: a file naming them selects the throttling valve, as a
    // new pump analysis does.
    QTest::newRow("pump 5: throttling valve")
        << QByteArray("pump_bar_ls_system5.KVX") << QByteArray("5") << int(Choice::R4);
    QTest::newRow("pump 4: throttling valve")
        << QByteArray("pump_bar_ls_system5.KVX") << QByteArray("4") << int(Choice::R4);
    QTest::newRow("pump 2: cycling")
        << QByteArray("pump_bar_ls_system5.KVX") << QByteArray("2") << int(Choice::R2);
}

void TestAnalysisFileReader::comparisonSystem() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, system);
    QFETCH(int, choice);
    ModelSession session;
    // R3 is checked beforehand, so a read that left the comparison group alone would fail every
    // row.
    session.model.window().setChecked(Choice::R3, true);
    QVERIFY(session.open(setSectionValue(fixture(file.constData()), "[SYSTEM]", system)));
    QCOMPARE(session.model.window().checkedIn(ChoiceGroup::Comparison),
             static_cast<Choice>(choice));
}

// Each row gives a line inserted after the fixture's slot 26 line, the session's notation, the
// slot to check, its expected value and the expected message, or an empty string for none. Slot
// 1's limits are 1 and 24: 25 is accepted, 25.5 is refused and the slot keeps the fixture's 16.
// Slot 10's limit is 100: 101 is accepted, while 101.5 leaves the 101 the fixture already gave it.
void TestAnalysisFileReader::outOfRangeValues_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("notation");
    QTest::addColumn<int>("slot");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("one unit above the maximum is taken")
        << QByteArray("P001=A1-01=25;") << 1 << 1 << 25.0f << QString();
    QTest::newRow("more than one unit above is refused")
        << QByteArray("P001=A1-01=25.5;") << 1 << 1 << 16.0f
        << "Hours per day out of range!\n\nMinimum: 1.00\nMaximum: 24.00\n\nContinue?";
    QTest::newRow("percentage 101 is taken")
        << QByteArray("P010=A1-10=101;") << 1 << 10 << 101.0f << QString();
    QTest::newRow("percentage 101.5 is refused")
        << QByteArray("P010=A1-10=101.5;") << 1 << 10 << 101.0f
        << "% Time @ 100% out of range!\n\nMinimum: 0.00\nMaximum: 100.00\n\nContinue?";
    QTest::newRow("below the minimum") << QByteArray("P001=A1-01=0.5;") << 1 << 1 << 16.0f
                                       << "Hours per day out of range!\n\nMinimum: 1.00\nMaximum: "
                                          "24.00\n\nContinue?";
    // Notation 2 is expected to print the limits with a comma decimal and dot grouping, unlike the
    // rows with notation 1.
    QTest::newRow("limits in the user's notation")
        << QByteArray("P009=A1-09=200000000;") << 2 << 9 << 22000.0f
        << "Drive Cost out of range!\n\nMinimum: 0,00\nMaximum: 100.000.000,00\n\nContinue?";
    QTest::newRow("negative value") << QByteArray("P026=A1-26=-1;") << 1 << 26 << 1500.0f
                                    << "Installation CI out of range!\n\nMinimum: 0.00\nMaximum: "
                                       "1,000,000.00\n\nContinue?";
}

void TestAnalysisFileReader::outOfRangeValues() {
    QFETCH(QByteArray, line);
    QFETCH(int, notation);
    QFETCH(int, slot);
    QFETCH(float, value);
    QFETCH(QString, message);
    // The session starts with no application and empty units and uses the row's notation, so the
    // open must set both from the file.
    ModelSession session(Application::None, {}, notation);
    // A single Yes answers the range question, if one is asked, and lets the read go on.
    session.prompter.queueAnswer(PromptAnswer::Yes);
    // The line follows the file's own line for the slot, so a refused value leaves that one.
    const QByteArray bytes =
        editLines(fixture("fan_pa_m3h_euro.KVX"),
                  "P026=A1-26=1500;          $      Installation CI", line, true);
    QVERIFY(session.open(bytes));
    QCOMPARE(session.slot(slot).currentValue, value);
    // Rows with no message expect the inserted value to be taken silently.
    if (message.isEmpty()) {
        QVERIFY(session.prompter.messages().isEmpty());
        return;
    }
    QCOMPARE(session.prompter.messages().size(), 1);
    const PromptMessage& shown = session.prompter.messages().first();
    QCOMPARE(shown.text, message);
    QCOMPARE(shown.kind, PromptKind::Error);
    QCOMPARE(shown.buttons, PromptButtons::YesAbort);
}

// Each row gives a line inserted after the fixture's slot 4 line, the expected message with %1 for
// its line counter, the kind, the beep count, and the slot and value to check afterwards. Slot 4
// already holds 0.125 from the fixture, so each rejected line leaves it there, while the P012 row
// shows that the A1-04 tag picks the slot and 0.25 is taken.
void TestAnalysisFileReader::lineMessages_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("message"); // "%1" stands for the line counter
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<int>("slot");
    QTest::addColumn<float>("value");
    QTest::newRow("line number beyond the table")
        << QByteArray("P077=A1-04=0.25;") << "Line/Parameter # out of range!\nContinue?"
        << int(PromptKind::Confirmation) << 0 << 4 << 0.125f;
    QTest::newRow("unknown tag") << QByteArray("P004=A1-99=0.25;")
                                 << "Parameter in file not found!\nContinue?"
                                 << int(PromptKind::Error) << 0 << 4 << 0.125f;
    QTest::newRow("line number 0") << QByteArray("P000=A1-04=0.25;") << "Error in line : %1 !"
                                   << int(PromptKind::Confirmation) << 1 << 4 << 0.125f;
    QTest::newRow("blank before the semicolon")
        << QByteArray("P004=A1-04=0.25 ;") << "Error in line : %1 !"
        << int(PromptKind::Confirmation) << 1 << 4 << 0.125f;
    QTest::newRow("the tag decides, not the line number")
        << QByteArray("P012=A1-04=0.25;") << QString() << 0 << 0 << 4 << 0.25f;
    QTest::newRow("not a parameter line")
        << QByteArray("P004=B1-04=0.25;") << QString() << 0 << 0 << 4 << 0.125f;
}

void TestAnalysisFileReader::lineMessages() {
    QFETCH(QByteArray, line);
    QFETCH(QString, message);
    QFETCH(int, kind);
    QFETCH(int, beeps);
    QFETCH(int, slot);
    QFETCH(float, value);
    // A default session; the single queued Yes answers the one question a row may raise.
    ModelSession session;
    session.prompter.queueAnswer(PromptAnswer::Yes);
    const QByteArray fan = fixture("fan_pa_m3h_euro.KVX");
    const QByteArray bytes = editLines(fan, fanLine4, line, true);
    QVERIFY(session.open(bytes));
    QCOMPARE(session.slot(slot).currentValue, value);
    // Only the "Error in line" rows expect a beep; the table and tag questions are silent.
    QCOMPARE(session.prompter.beeps(), beeps);
    if (message.isEmpty()) {
        QVERIFY(session.prompter.messages().isEmpty());
        return;
    }
    QCOMPARE(session.prompter.messages().size(), 1);
    const PromptMessage& shown = session.prompter.messages().first();
    // lineAfter returns the number of the inserted line, because the insertion directly follows
    // fanLine4.
    QCOMPARE(shown.text, message.arg(lineAfter(fan, fanLine4)));
    QCOMPARE(int(shown.kind), kind);
    // "Error in line" asks OK or Cancel; the other questions Yes or Abort.
    QCOMPARE(shown.buttons, shown.text.startsWith(QStringLiteral("Error in line"))
                                ? PromptButtons::OkCancel
                                : PromptButtons::YesAbort);
    // The lines after it were read.
    QCOMPARE(session.slot(75).currentValue, 85000.0f);
}

// A value of 9999 for slot 5 is inserted after the slot 4 line, and the range question it raises
// is answered with the queued Cancel. Slot 4 keeps the 0.125 read before it. Slot 5 and slot 20
// keep their defaults, because the read stops before their own lines.
void TestAnalysisFileReader::abortEndsTheReadAndKeepsWhatWasApplied() {
    ModelSession session(Application::Fan, makeUnits(2, 2, 0, 0, 1, 2));
    session.prompter.queueAnswer(PromptAnswer::Cancel);
    const QByteArray bytes =
        editLines(fixture("fan_pa_m3h_euro.KVX"), fanLine4, "P005=A1-05=9999;", true);
    ReaderMessages messages(session.prompter);
    // An aborted Apply returns false and sets aborted(), which the later steps rely on.
    QVERIFY(!session.reader.read(bytes, ReadMode::Apply, messages));
    QVERIFY(session.reader.aborted());
    QCOMPARE(session.slot(4).currentValue, 0.125f);
    QCOMPARE(session.slot(5).currentValue, session.slot(5).defaultValue);
    QCOMPARE(session.slot(20).currentValue, session.slot(20).defaultValue);
    // No end-of-file check and no completion: nothing else asked, the window untouched.
    QCOMPARE(session.prompter.messages().size(), 1);
    QVERIFY(!session.model.window().isChecked(Choice::LOCKA144));
    QCOMPARE(session.model.window().text(Field::PREPFOR), QString());

    // Cancel on a malformed line aborts a probe as well.
    session.prompter.queueAnswer(PromptAnswer::Cancel);
    const QByteArray malformed =
        editLines(fixture("fan_pa_m3h_euro.KVX"), fanLine4, "P004=A1-04=x;", true);
    ReaderMessages second(session.prompter);
    QVERIFY(!session.reader.read(malformed, ReadMode::Probe, second));
    QVERIFY(session.reader.aborted());
    // The units are expected to stay those set when the session was built, so the aborted probe
    // did not copy any from the file.
    QCOMPARE(session.model.units(), makeUnits(2, 2, 0, 0, 1, 2));
}

// Four faulty lines are inserted: 30 hours and an unknown tag after the slot 1 line, and an empty
// value and another unknown tag after the slot 4 line.
void TestAnalysisFileReader::oneOpenShowsEachMessageOnce() {
    QByteArray bytes = fixture("fan_pa_m3h_euro.KVX");
    bytes = editLines(bytes, fanLine1, "P001=A1-01=30;", true);
    bytes = editLines(bytes, fanLine4, "P004=A1-04=;", true);
    bytes = editLines(bytes, fanLine4, "P004=A1-98=1;", true);
    bytes = editLines(bytes, fanLine1, "P001=A1-97=1;", true);

    // The open reads the file once to probe and three times to apply.
    ModelSession session(Application::None);
    // Four answers, one for each distinct question, since the shared record is expected to stop
    // repeats.
    for (int i = 0; i < 4; ++i)
        session.prompter.queueAnswer(PromptAnswer::Yes);
    // The same ReaderMessages is passed to the probe and to all three Apply reads; that shared
    // record is what keeps each message to one showing.
    ReaderMessages messages(session.prompter);
    QVERIFY(session.reader.read(bytes, ReadMode::Probe, messages));
    // Imitates an open: set the application, then rebuild the parameter table before each Apply
    // read.
    session.model.setApplication(Application::Fan);
    for (int read = 0; read < 3; ++read) {
        session.model.defineParameterTable(true);
        QVERIFY(session.reader.read(bytes, ReadMode::Apply, messages));
    }
    // The malformed line (asked while probing already), the value out of range and the two
    // unknown tags on their own lines: four messages, each once.
    QCOMPARE(session.prompter.messages().size(), 4);
    // One beep, from the single "Error in line" question about the empty value.
    QCOMPARE(session.prompter.beeps(), 1);
    QCOMPARE(messages.shown().size(), 4);
    QList<int> lines;
    for (const ReaderMessages::Entry& entry : messages.shown()) {
        lines.append(entry.line);
        QCOMPARE(entry.answer, PromptAnswer::Yes);
    }
    // The four entries are expected on four distinct lines, none of them 0.
    QCOMPARE(QSet<int>(lines.begin(), lines.end()).size(), 4);
    QVERIFY(!lines.contains(0));
    // 30 is more than one unit above the maximum of 24, so it is refused and slot 1 keeps 16 from
    // the fixture's line.
    QCOMPARE(session.slot(1).currentValue, 16.0f);

    // Read without a shared record of the messages, each Apply read asks again.
    ModelSession plain(Application::Fan, makeUnits(2, 2, 0, 0, 1, 2));
    for (int i = 0; i < 12; ++i)
        plain.prompter.queueAnswer(PromptAnswer::Yes);
    for (int read = 0; read < 3; ++read) {
        ReaderMessages own(plain.prompter);
        QVERIFY(plain.reader.read(bytes, ReadMode::Apply, own));
    }
    QCOMPARE(plain.prompter.messages().size(), 12);
}

// The older layout is expected to switch a pump session to a fan with the file's units and to hold
// the cost in hundredths: 8.5 in the file becomes 0.085 in slot 4.
void TestAnalysisFileReader::olderLayoutHoldsTheCostInHundredths() {
    ModelSession session(Application::Pump, makeUnits(2, 3, 4, 2, 1, 2));
    QVERIFY(session.open(fixture("older_units_fan.KVX")));
    QCOMPARE(session.model.application(), Application::Fan);
    QCOMPARE(session.model.units(), makeUnits(0, 0, 4, 2, 0, 0));
    QCOMPARE(session.slot(4).currentValue, 8.5f / 100.0f);
    QCOMPARE(session.slot(1).currentValue, 20.0f);
    QCOMPARE(session.slot(20).currentValue, 3.5f);
    QCOMPARE(session.slot(20).unitText, QStringLiteral("in.wg"));
    QVERIFY(session.model.window().isChecked(Choice::R4));
    QVERIFY(session.model.window().isChecked(Choice::LOCKA149));
    // This layout has no system data selection, so the reader reports that none was read.
    QVERIFY(!session.reader.systemDataSelectionRead());
}

// Apply directly, with the [CURVE] section emptied. The read returns false and shows only IDS_10,
// yet the expected slot 4 value and R4 show that the parameter lines were still applied.
void TestAnalysisFileReader::aRefusedFileOfTheOlderLayoutIsStillApplied() {
    ModelSession session(Application::Fan);
    const QByteArray bytes = setSectionValue(fixture("older_units_fan.KVX"), "[CURVE]", {});
    ReaderMessages messages(session.prompter);
    QVERIFY(!session.reader.read(bytes, ReadMode::Apply, messages));
    QCOMPARE(session.prompter.messageIds(), QStringList{"IDS_10"});
    // 0.085 is the fixture's 8.5 hundredths, the same value the previous test checks.
    QCOMPARE(session.slot(4).currentValue, 0.085f);
    QVERIFY(session.model.window().isChecked(Choice::R4));
}

// Opens the fan file and then the pump file in one session. Every customer and cost description
// text other than PREPFOR is expected to be empty afterwards, so none of the fan file's texts may
// remain.
void TestAnalysisFileReader::aSecondFileLeavesNoTextOfTheFirst() {
    ModelSession session;
    QVERIFY(session.open(fixture("fan_pa_m3h_euro.KVX")));
    QVERIFY(session.open(fixture("pump_bar_ls_system5.KVX")));
    const WindowState& window = session.model.window();
    QCOMPARE(window.text(Field::PREPFOR), QStringLiteral("Anna Keller"));
    for (Field id : customerFields) {
        if (id != Field::PREPFOR)
            QCOMPARE(window.text(id), QString());
    }
    for (Field id : costDescriptionFields)
        QCOMPARE(window.text(id), QString());
    QVERIFY(window.isChecked(Choice::HORIZ));
    QVERIFY(window.isChecked(Choice::LOCKA149));
}

// After the fan open the selection is 2. A probe of a file that has no selection keeps 2 and
// reports it as not read, while the project name is taken from the file.
void TestAnalysisFileReader::selectionAndProjectNameStayWhenAFileHasNone() {
    ModelSession session;
    QVERIFY(session.open(fixture("fan_pa_m3h_euro.KVX")));
    QCOMPARE(session.reader.systemDataSelection(), 2);
    ReaderMessages messages(session.prompter);
    QVERIFY(session.reader.read(fixture("older_units_fan.KVX"), ReadMode::Probe, messages));
    QCOMPARE(session.reader.systemDataSelection(), 2);
    QVERIFY(!session.reader.systemDataSelectionRead());
    QCOMPARE(session.reader.projectName(), QStringLiteral("Old plant"));

    const QByteArray unnamed =
        setSectionValue(fixture("older_units_fan.KVX"), "[PROJECT NAME]", {});
    // Once cleared, an Apply of a file with an empty project name leaves the name empty. After a
    // file that names the project, the same empty section keeps that name rather than clearing it.
    session.reader.clearProjectName();
    QVERIFY(session.reader.read(unnamed, ReadMode::Apply, messages));
    QCOMPARE(session.reader.projectName(), QString());
    QVERIFY(session.reader.read(fixture("older_units_fan.KVX"), ReadMode::Apply, messages));
    QVERIFY(session.reader.read(unnamed, ReadMode::Apply, messages));
    QCOMPARE(session.reader.projectName(), QStringLiteral("Old plant"));
}

// Records the loading flag each time HORIZ changes. HORIZ starts checked and the fan file clears
// it, so exactly one change is expected, and it must happen while loading is set.
void TestAnalysisFileReader::horizontalIsSetWhileLoading() {
    ModelSession session;
    QList<bool> loadingWhenChanged;
    WindowState& window = session.model.window();
    connect(&window, &WindowState::choiceChanged, this, [&](Choice id) {
        if (id == Choice::HORIZ)
            loadingWhenChanged.append(window.flags().loading);
    });
    QVERIFY(window.isChecked(Choice::HORIZ));
    QVERIFY(session.open(fixture("fan_pa_m3h_euro.KVX")));
    QCOMPARE(loadingWhenChanged, QList<bool>{true});
    QVERIFY(!window.flags().loading);
}

// The path overload reads the file from disk. A missing file is expected to give one Warning whose
// detail is the system text for ENOENT.
void TestAnalysisFileReader::readingFromAPath() {
    ModelSession session(Application::Fan);
    ReaderMessages messages(session.prompter);
    QVERIFY(session.reader.ReadAnalysisFile(fixturePath("pump_bar_ls_system5.KVX"), ReadMode::Probe,
                                            messages));
    QCOMPARE(session.reader.applicationCode(), 2);
    QVERIFY(!session.reader.ReadAnalysisFile(fixturePath("no such file.KVX"), ReadMode::Probe,
                                             messages));
    QCOMPARE(session.prompter.messages().size(), 1);
    QCOMPARE(session.prompter.messages().first().text, QStringLiteral("FILE ERROR !"));
    QCOMPARE(session.prompter.messages().first().detail, qt_error_string(ENOENT));
    QCOMPARE(session.prompter.messages().first().kind, PromptKind::Warning);
    // The failed read leaves the application code of the earlier successful read in place.
    QCOMPARE(session.reader.applicationCode(), 2);
}

// Each row gives file bytes and the answers to queue. The plain fixtures need none; the edited
// rows need one answer per question their reads raise.
void TestAnalysisFileReader::theApplyOfAProbedFileIsTheApplyOfAFreshRead_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<PromptAnswer>>("answers");
    const QByteArray fan = fixture("fan_pa_m3h_euro.KVX");
    for (const char* name : {"fan_pa_m3h_euro.KVX", "pump_bar_ls_system5.KVX",
                             "older_units_fan.KVX", "spaced_titles.KVX"})
        QTest::newRow(name) << fixture(name) << QList<PromptAnswer>{};
    QTest::newRow("malformed line, go on") << editLines(fan, fanLine4, "P004=A1-04=0.1x5;", false)
                                           << QList<PromptAnswer>{PromptAnswer::Yes};
    QTest::newRow("value out of range, abort while applying")
        << editLines(fan, fanLine4, "P005=A1-05=9999;", true)
        << QList<PromptAnswer>{PromptAnswer::Cancel};
    QTest::newRow("malformed line and a value out of range")
        << editLines(editLines(fan, fanLine1, "P001=A1-01=1 6;", false), fanLine4,
                     "P005=A1-05=9999;", true)
        << QList<PromptAnswer>{PromptAnswer::Yes, PromptAnswer::Yes};
}

// Two separate sessions start from the same state and receive the same answers; everything
// observable afterwards must match.
void TestAnalysisFileReader::theApplyOfAProbedFileIsTheApplyOfAFreshRead() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<PromptAnswer>, answers);
    // Both open the same text; the first applies the very bytes it probed, so that the apply
    // works from the probe's lines, the second a copy of them that it must read anew.
    const auto openWith = [&](ModelSession& session, bool sameBytes) {
        for (PromptAnswer answer : answers)
            session.prompter.queueAnswer(answer);
        ReaderMessages messages(session.prompter);
        // A failed probe ends the open without an Apply, as the refused-probe rows expect.
        const bool probed = session.reader.read(bytes, ReadMode::Probe, messages);
        if (!probed)
            return false;
        session.model.setApplication(session.reader.contents().application());
        session.model.defineParameterTable(true);
        // Constructing from constData and size builds a separate buffer, so the fresh session
        // cannot reuse anything tied to the probed array.
        const QByteArray applied = sameBytes ? bytes : QByteArray(bytes.constData(), bytes.size());
        return session.reader.read(applied, ReadMode::Apply, messages);
    };
    ModelSession kept(Application::Fan, makeUnits(2, 2, 0, 0, 1, 2));
    ModelSession fresh(Application::Fan, makeUnits(2, 2, 0, 0, 1, 2));
    // The two sessions share nothing, so the order in which the two calls run cannot change the
    // comparison.
    QCOMPARE(openWith(kept, true), openWith(fresh, false));
    QVERIFY(Snapshot(kept.model) == Snapshot(fresh.model));
    QVERIFY(kept.reader.contents() == fresh.reader.contents());
    QCOMPARE(kept.reader.aborted(), fresh.reader.aborted());
    QCOMPARE(kept.reader.applicationCode(), fresh.reader.applicationCode());
    QCOMPARE(kept.reader.projectName(), fresh.reader.projectName());
    QCOMPARE(kept.prompter.messageIds(), fresh.prompter.messageIds());
    QCOMPARE(kept.prompter.messages().size(), fresh.prompter.messages().size());
    for (qsizetype i = 0; i < kept.prompter.messages().size(); ++i)
        QCOMPARE(kept.prompter.messages()[i].text, fresh.prompter.messages()[i].text);
}

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestAnalysisFileReader)
#include "tst_analysisfilereader.moc"
