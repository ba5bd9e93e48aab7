// An analysis the program refuses is reported as refused: exit code 1, the program's reason,
// and no results, never the results the file had before the edit nor a table of zeros.

#include "CliRun.h"

#include <QTemporaryDir>
#include <QTest>

using namespace wattmere::testing;

// Each slot runs the command-line program on the shared examples with an edit that the program
// must refuse, then checks both the reason given and that no results appear.
class TestCliRefusals : public QObject {
    Q_OBJECT
private slots:
    void refusedAnalysisHasNoResults_data();
    void refusedAnalysisHasNoResults();
    // The text test reuses the same rows, so every refusal is checked in both the JSON and the
    // text output.
    void textSaysRefusedAndWhy_data() { refusedAnalysisHasNoResults_data(); }
    void textSaysRefusedAndWhy();
    void refusedAnalysisIsNotSaved();
    void aRefusalDoesNotHideTheOtherFiles();
};

void TestCliRefusals::refusedAnalysisHasNoResults_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("reason"); // the start of the program's message
    // Each row holds the arguments after "calc", the refusal id, and the text the refusal must
    // start with.
    QTest::newRow("set point above the design head")
        << QStringList{fanExample(), "--set", "A121=100"} << "IDS_03"
        << "The Static Head Set Point must be smaller or equal to Design Head!";
    QTest::newRow("shaft power above the motor power")
        << QStringList{fanExample(), "--set", "A122=70"} << "IDS_04"
        << "Motor Power must be greater or equal to the Shaft Power!";
    // The refusal comes only because R3 is clicked; the output test shows that the same edit
    // without the click exits with 0.
    QTest::newRow("two-speed shares that do not total 100")
        << QStringList{fanExample(), "--click", "R3", "--set", "A172=60"} << "IDS_102"
        << "Total 2 Speed Motor Duty Cycle Percentages entered do not equal 100%.";
    // A new analysis with no inputs and one with only some inputs both get IDS_22.
    QTest::newRow("new fan without its inputs")
        << QStringList{"--new", "fan"} << "IDS_22"
        << "Please fill out all fields in STEP 2 to continue to the next step.";
    QTest::newRow("new pump with some inputs")
        << QStringList{"--new", "pump", "--set", "A104=0.10", "--set", "A105=60"} << "IDS_22"
        << "Please fill out all fields in STEP 2 to continue to the next step.";
}

void TestCliRefusals::refusedAnalysisHasNoResults() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, id);
    QFETCH(QString, reason);
    const CliRun run = runCli(QStringList{"calc"} + arguments);
    QCOMPARE(run.exitCode, 1);
    const QJsonObject json = run.json();
    QCOMPARE(json["refused"].toBool(), true);
    const QJsonObject refusal = json["refusal"].toObject();
    QCOMPARE(refusal["id"].toString(), id);
    QVERIFY2(refusal["text"].toString().startsWith(reason), qPrintable(refusal["text"].toString()));
    // Every result key must be null, so a refused run shows neither leftover results nor a table
    // of zeros.
    for (const char* result :
         {"hours_per_year", "duty_total", "design", "curve", "systems", "costs", "labels"})
        QVERIFY2(json[QLatin1String(result)].isNull(), result);
    // What the user typed is still there to see.
    QVERIFY(json["fields"].isObject());
    // The reason must also reach standard error, not only the JSON.
    QVERIFY(run.errors().contains(reason));
}

void TestCliRefusals::textSaysRefusedAndWhy() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    const CliRun run = runCli(QStringList{"calc", "--format", "text"} + arguments);
    QCOMPARE(run.exitCode, 1);
    const QString text = run.text();
    QVERIFY2(text.contains(QStringLiteral("Refused: ") + reason), qPrintable(text));
    // None of these words may appear, so no results follow the refusal line.
    for (const char* result : {"Variable-speed drive", "Payback", "kWh", "Design point"})
        QVERIFY2(!text.contains(QLatin1String(result)), result);
}

void TestCliRefusals::refusedAnalysisIsNotSaved() {
    QTemporaryDir folder;
    const QString output = folder.filePath("refused.KVX");
    const CliRun run = runCli({"save", fanExample(), "--set", "A121=100", "-o", output});
    QCOMPARE(run.exitCode, 1);
    // The refused save must not create the file at all. The error names the path followed by "not
    // written".
    QVERIFY(!QFile::exists(output));
    QVERIFY(run.errors().contains(output + QStringLiteral(": not written")));
}

void TestCliRefusals::aRefusalDoesNotHideTheOtherFiles() {
    // A single --set applies to every file given. The same 50 refuses the fan and passes the pump,
    // because each file reads it in its own units.
    const CliRun run = runCli({"calc", fanExample(), pumpExample(), "--set", "A121=50"});
    QCOMPARE(run.exitCode, 1);
    const QList<QJsonObject> lines = run.jsonLines();
    // The refusal of the first file gives exit code 1, but both files still produce a line.
    QCOMPARE(lines.size(), 2);
    // 50 in.wg is above the fan's design head; 50 ft.wg is below the pump's.
    QCOMPARE(lines[0]["refused"].toBool(), true);
    QCOMPARE(lines[1]["refused"].toBool(), false);
    QVERIFY(lines[1]["systems"].isObject());
}

QTEST_GUILESS_MAIN(TestCliRefusals)
#include "tst_clirefusals.moc"
