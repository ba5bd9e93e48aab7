// wattmere-cli as a batch user runs it: exit codes, JSON Lines and text output, edits applied
// in order, files written and read back, and questions answered safely or with --yes.

#include "CliRun.h"

#include <QTemporaryDir>
#include <QTest>

using namespace wattmere::testing;

namespace {

using Run = CliRun;

// Gives the path of a named data file from the test support, for inputs other than the two
// examples.
QString fixture(const char* name) {
    return dataFile(name);
}

} // namespace

// Each slot runs the command-line program on arguments a batch user would give, then checks its
// exit code, its standard error and the JSON or text it prints.
class TestCliRun : public QObject {
    Q_OBJECT
private slots:
    void exitCodes_data();
    void exitCodes();
    void newFanAnalysisAsJson();
    void editsRunTheirHandlersInOrder();
    void saveThenCalcGivesTheSameResults();
    void severalFilesGiveJsonLines();
    void textSummaryListsEverySystem();
    void questionsAreAnsweredSafelyUnlessYes();
};

void TestCliRun::exitCodes_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // a part of standard error
    // An empty message column means standard error must stay empty, as it must for help and
    // version.
    QTest::newRow("help") << QStringList{"--help"} << 0 << QString();
    QTest::newRow("version") << QStringList{"--version"} << 0 << QString();
    // Exit code 2 marks usage errors, such as an unknown application or no command at all; exit
    // code 1 marks a missing file or a refused analysis.
    QTest::newRow("wrong usage") << QStringList{"calc", "--new", "boiler"} << 2 << "boiler";
    QTest::newRow("missing file") << QStringList{"calc", "no-such-file.KVX"} << 1
                                  << "no-such-file.KVX: no such file";
    QTest::newRow("incomplete new analysis is refused")
        << QStringList{"calc", "--new", "pump"} << 1 << "Please fill out all fields in STEP 2";
    QTest::newRow("no arguments") << QStringList{} << 2 << "no command given";
}

void TestCliRun::exitCodes() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const Run run = runCli(arguments);
    QCOMPARE(run.exitCode, exitCode);
    if (message.isEmpty())
        QVERIFY(run.err.isEmpty());
    else
        QVERIFY2(run.errors().contains(message), run.err.constData());
}

void TestCliRun::newFanAnalysisAsJson() {
    // fanSystemData supplies the inputs a new fan needs, so the run completes and prints a single
    // line.
    const Run run = runCli(QStringList{"calc", "--new", "fan"} + fanSystemData);
    QCOMPARE(run.exitCode, 0);
    const QList<QJsonObject> lines = run.jsonLines();
    QCOMPARE(lines.size(), 1);
    const QJsonObject& json = lines.front();
    QCOMPARE(json["application"].toString(), QStringLiteral("FAN"));
    // Field values are display text with a thousands separator and two decimals, while design.flow
    // is the plain number 68391.5.
    QCOMPARE(json["fields"].toObject()["A175"].toString(), QStringLiteral("68,391.50"));
    QVERIFY(!json["fields"].toObject().contains("A124"));
    QCOMPARE(json["hours_per_year"].toInt(), 8760);
    QCOMPARE(json["design"].toObject()["flow"].toDouble(), 68391.5);
    QCOMPARE(json["design"].toObject()["efficiency"].toDouble(), 0.86);
    const QJsonArray coefficients = json["curve"].toObject()["coefficients"].toArray();
    // Index 3 of the curve coefficients must be 1.2, within 1e-12.
    QVERIFY(qAbs(coefficients[3].toDouble() - 1.2) < 1e-12);
    const QJsonObject systems = json["systems"].toObject();
    // The drive and all five comparison systems must each have 101 input_kw and limit points, 10
    // band_kwh entries and a positive annual energy.
    for (const char* name :
         {"drive", "constant_volume", "cycling", "two_speed", "damper", "inlet_guide_vanes"}) {
        const QJsonObject system = systems[QLatin1String(name)].toObject();
        QCOMPARE(system["input_kw"].toArray().size(), 101);
        QCOMPARE(system["limit"].toArray().size(), 101);
        QCOMPARE(system["band_kwh"].toArray().size(), 10);
        QVERIFY2(system["annual_kwh"].toDouble() > 0.0, name);
    }
    // With no click, a new fan compares against R5, and the SystemName label names that system.
    QCOMPARE(json["selected"].toString(), QStringLiteral("R5"));
    const QJsonObject costs = json["costs"].toObject();
    const double savings = costs["energy_cost_savings"].toDouble();
    // The energy cost savings are the selected system's annual cost minus the drive's annual cost.
    // Payback is 15000 divided by those savings, so savings of 3000 a year give 5 years.
    QVERIFY(qAbs(savings - (systems["inlet_guide_vanes"].toObject()["annual_cost"].toDouble() -
                            systems["drive"].toObject()["annual_cost"].toDouble())) < 1e-6);
    QVERIFY(qAbs(costs["payback_years"].toDouble() - 15000.0 / savings) < 1e-9);
    QCOMPARE(costs["payback_curve"].toArray().size(), 6);
    // The TOTHOURS label writes 8760 with a thousands separator and the unit.
    QCOMPARE(json["labels"].toObject()["TOTHOURS"].toString(), QStringLiteral("8,760 Hrs"));
    QCOMPARE(json["labels"].toObject()["SystemName"].toString(),
             QStringLiteral("Inlet Guide Vane System"));
    QCOMPARE(json["messages"].toArray().size(), 0);
    QCOMPARE(json["calc_error"].toBool(), false);
}

void TestCliRun::editsRunTheirHandlersInOrder() {
    // Hours per day above its limit are clamped (24) before the days change is applied, and
    // the comparison click takes the outlet dampers.
    const Run run = runCli(QStringList{"calc", "--new", "fan"} + fanSystemData +
                           QStringList{"--set", "A101=30", "--set", "A102=5", "--click", "R4"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = run.jsonLines().front();
    // The 30 hours per day are clamped to 24 before the days change is applied, so the year has 24
    // × 5 × 52 = 6240 hours.
    QCOMPARE(json["fields"].toObject()["A101"].toString(), QStringLiteral("24"));
    QCOMPARE(json["hours_per_year"].toInt(), 24 * 5 * 52);
    // The click after the edits moves the selection to R4, and the label follows it.
    QCOMPARE(json["selected"].toString(), QStringLiteral("R4"));
    QCOMPARE(json["labels"].toObject()["SystemName"].toString(),
             QStringLiteral("Outlet Damper System"));
}

void TestCliRun::saveThenCalcGivesTheSameResults() {
    QTemporaryDir folder;
    // runCli's second argument is the working folder, so the relative name pump.kvx is written
    // inside the temporary folder.
    const Run saved =
        runCli(QStringList{"save",      "--new",    "pump",    "--units", "0,0,1,0,0,0",
                           "--set",     "A120=100", "--set",   "A121=20", "--set",
                           "A123=5",    "--set",    "A174=80", "--set",   "A104=0.1",
                           "--set",     "A105=60",  "--set",   "A125=60", "--set",
                           "A109=9000", "--set",    "A122=50", "-o",      "pump.kvx"},
               folder.path());
    QCOMPARE(saved.exitCode, 0);
    // Written under the name given, extension case and all.
    QVERIFY(QFile::exists(folder.filePath("pump.kvx")));
    // The extension keeps its lower case, and no upper-case copy appears.
    QVERIFY(!QFile::exists(folder.filePath("pump.KVX")));
    // The same inputs are run directly without saving. The reopened file must then give the same
    // systems, costs and labels, so nothing the results depend on is lost in the file.
    const Run direct = runCli(QStringList{
        "calc",    "--new", "pump",    "--units", "0,0,1,0,0,0", "--set", "A120=100", "--set",
        "A121=20", "--set", "A123=5",  "--set",   "A174=80",     "--set", "A104=0.1", "--set",
        "A105=60", "--set", "A125=60", "--set",   "A109=9000",   "--set", "A122=50"});
    const Run reopened = runCli({"calc", folder.filePath("pump.kvx")});
    QCOMPARE(reopened.exitCode, 0);
    const QJsonObject a = direct.jsonLines().front();
    const QJsonObject b = reopened.jsonLines().front();
    // A175 reads back from the saved file as "1,584.00".
    QCOMPARE(b["fields"].toObject()["A175"].toString(), QStringLiteral("1,584.00"));
    QCOMPARE(b["systems"], a["systems"]);
    QCOMPARE(b["costs"], a["costs"]);
    QCOMPARE(b["labels"], a["labels"]);
}

void TestCliRun::severalFilesGiveJsonLines() {
    const Run run =
        runCli({"calc", fixture("fan_pa_m3h_euro.KVX"), fixture("pump_bar_ls_system5.KVX")});
    // The fan file holds no drive power: its default is below the shaft power, which the
    // program refuses as the window does.
    QCOMPARE(run.exitCode, 1);
    const QList<QJsonObject> lines = run.jsonLines();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0]["application"].toString(), QStringLiteral("FAN"));
    // The fan file keeps its own units, so its pressure unit reads Pa.
    QCOMPARE(lines[0]["units"].toObject()["pressure"].toString(), QStringLiteral("Pa"));
    QCOMPARE(lines[0]["refusal"].toObject()["id"].toString(), QStringLiteral("IDS_05"));
    QCOMPARE(lines[1]["application"].toString(), QStringLiteral("PUMP"));
    QCOMPARE(lines[1]["refused"].toBool(), false);
    // A pump file whose comparison system is 5 compares against the throttling valve.
    QCOMPARE(lines[1]["selected"].toString(), QStringLiteral("R4"));
    // The pump line has no inlet guide vane entry.
    QVERIFY(!lines[1]["systems"].toObject().contains("inlet_guide_vanes"));
}

void TestCliRun::textSummaryListsEverySystem() {
    const Run run = runCli(
        QStringList{"calc", "--new", "fan", "--format", "text", "--click", "R2"} + fanSystemData);
    QCOMPARE(run.exitCode, 0);
    // Reads the raw standard output as UTF-8 rather than through text().
    const QString text = QString::fromUtf8(run.out);
    for (const char* row :
         {"Variable-speed drive", "R1 Constant Volume System", "R2 Cycling System",
          "R3 2 Speed Motor", "R4 Outlet Damper System", "R5 Inlet Guide Vane System"})
        QVERIFY2(text.contains(QLatin1String(row)), row);
    // The design flow appears with a thousands separator and its base unit.
    QVERIFY(text.contains(QStringLiteral("68,391.50 cfm")));
    // A trailing asterisk marks the row of the selected system, here R2 from the click.
    QVERIFY(text.contains(QStringLiteral("R2 Cycling System *")));
}

void TestCliRun::questionsAreAnsweredSafelyUnlessYes() {
    // A file with hours per day beyond their limit: the reader asks whether to continue.
    QTemporaryDir folder;
    // editedCopy writes a copy of the example in which the first text is replaced by the second;
    // an empty path means the copy was not made.
    const QString path = editedCopy(fanExample(), "P001=A1-01=24;", "P001=A1-01=99;",
                                    folder.filePath("out-of-range.KVX"));
    QVERIFY(!path.isEmpty());

    const Run safe = runCli({"calc", path});
    QCOMPARE(safe.exitCode, 1); // Abort ends the open
    // Without --yes, the question gets the answer that ends the open, and its text goes to
    // standard error.
    QVERIFY(safe.err.contains("Hours per day out of range!"));

    const Run yes = runCli({"calc", path, "--yes"});
    QCOMPARE(yes.exitCode, 0);
    const QJsonObject json = yes.jsonLines().front();
    // With --yes, the open goes on and the hours read back clamped to 24.
    QCOMPARE(json["fields"].toObject()["A101"].toString(), QStringLiteral("24"));
    const QJsonArray messages = json["messages"].toArray();
    // Counts the "out of range!" messages to show that the question is recorded in messages only
    // once.
    int outOfRange = 0;
    for (const QJsonValue& message : messages)
        outOfRange += message.toObject()["text"].toString().contains("out of range!") ? 1 : 0;
    QCOMPARE(outOfRange, 1); // shown once per open
}

QTEST_GUILESS_MAIN(TestCliRun)
#include "tst_clirun.moc"
