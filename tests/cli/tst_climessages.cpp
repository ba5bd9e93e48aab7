// The messages of wattmere-cli: a specific text for an input that is no analysis file, the
// program's messages without their internal keys (which stay in JSON), one line and a hint for
// wrong usage, and every text in the language asked for.

#include "CliRun.h"

#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace wattmere::testing;

class TestCliMessages : public QObject {
    Q_OBJECT
private slots:
    void inputThatIsNoAnalysisFile_data();
    void inputThatIsNoAnalysisFile();
    void textMessagesCarryNoKeys();
    void wrongUsageIsOneLineAndAHint_data();
    void wrongUsageIsOneLineAndAHint();
    void germanOnRequest();
};

// message is the text expected right after "wattmere-cli: <path>: ".
void TestCliMessages::inputThatIsNoAnalysisFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing"
                             << "no such file";
    QTest::newRow("folder") << "folder"
                            << "is a folder, not an analysis file";
    // Only the prefix up to the parenthesis is fixed; the reason inside comes from the system.
    QTest::newRow("no permission") << "no permission"
                                   << "cannot be read (";
    // Reading its own memory at address 0 fails even where permissions do not.
    QTest::newRow("read error") << "read error"
                                << "cannot be read (";
}

void TestCliMessages::inputThatIsNoAnalysisFile() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QString path = folder.filePath("plant.KVX");
    if (kind == "folder") {
        // A folder that carries an analysis file's name must be told apart from a file.
        QVERIFY(QDir(folder.path()).mkdir("plant.KVX"));
    } else if (kind == "no permission") {
        QVERIFY(QFile::copy(fanExample(), path));
        // Removing every permission should make the copy unreadable. The access() check below
        // skips the row for a user who can read it regardless.
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        if (::access(path.toLocal8Bit().constData(), R_OK) == 0)
            QSKIP("this user reads files without read permission");
    } else if (kind == "read error") {
        // /proc/self resolves in the process that opens it, so the CLI reads its own memory.
        path = QStringLiteral("/proc/self/mem");
        if (!QFileInfo(path).isFile())
            QSKIP("no /proc/self/mem here");
    }

    // Without --format the calc command writes JSON, so standard output is parsed below while
    // standard error holds the text.
    const CliRun run = runCli({"calc", path});
    QCOMPARE(run.exitCode, 1);
    // value(0) yields an empty string when standard error is empty, so a missing message fails the
    // check instead of crashing.
    QVERIFY2(run.errorLines().value(0).startsWith(QStringLiteral("wattmere-cli: ") + path +
                                                  QStringLiteral(": ") + message),
             run.err.constData());
    // These inputs get their own texts; the generic FILE ERROR text is kept for failed writes such
    // as the save in the footprint test.
    QVERIFY(!run.errors().contains("FILE ERROR"));
    const QJsonObject json = run.json();
    QCOMPARE(json["file"].toString(), path);
    // The JSON refusal carries the same text without the program and path prefix.
    QVERIFY(json["refusal"].toObject()["text"].toString().startsWith(message));
}

void TestCliMessages::textMessagesCarryNoKeys() {
    // Setting A121 to 100 on the fan example makes the program raise a message, and exit code 1
    // marks the refusal.
    const CliRun run = runCli({"calc", fanExample(), "--set", "A121=100"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.errorLines(),
             QStringList{QStringLiteral("wattmere-cli: ") + fanExample() +
                         QStringLiteral(": The Static Head Set Point must be smaller or equal to "
                                        "Design Head! Please re-enter Design Head and Static "
                                        "Head Set Point.")});
    // Plain text must not show the message key, while the JSON keeps it as "id".
    QVERIFY(!run.errors().contains("IDS_"));
    const QJsonArray messages = run.json()["messages"].toArray();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].toObject()["id"].toString(), QStringLiteral("IDS_03"));
}

void TestCliMessages::wrongUsageIsOneLineAndAHint_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("nothing") << QStringList{} << "no command given (calc, save, fields, report)";
    QTest::newRow("unknown command")
        << QStringList{"frobnicate"} << "unknown command \"frobnicate\" (calc, save, fields, report)";
    QTest::newRow("unknown option")
        << QStringList{"calc", "--new", "fan", "--fast"} << "unknown option \"--fast\"";
    QTest::newRow("new what") << QStringList{"calc", "--new", "boiler"}
                              << "--new needs fan or pump, not \"boiler\"";
    QTest::newRow("option of another command") << QStringList{"calc", "--new", "fan", "-o", "x.KVX"}
                                               << "-o does not belong to the calc command";
}

// Wrong usage ends with exit code 2, writes nothing to standard output, and writes exactly two
// lines to standard error: the error and the hint.
void TestCliMessages::wrongUsageIsOneLineAndAHint() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.errorLines(),
             (QStringList{
                 QStringLiteral("wattmere-cli: ") + error,
                 QStringLiteral("wattmere-cli: Try 'wattmere-cli --help' for more information.")}));
}

void TestCliMessages::germanOnRequest() {
    // The program's own message from its German table, the command line's texts from its own.
    const CliRun refused = runCli({"calc", "--new", "fan", "--format", "text", "--lang", "de"});
    QCOMPARE(refused.exitCode, 1);
    // A new fan with no data is refused; both the text output and the error line come out in
    // German.
    QVERIFY2(refused.text().startsWith("Neue Analyse\nAbgelehnt: Bitte"), refused.out.constData());
    QVERIFY2(refused.errors().startsWith("wattmere-cli: Bitte"), refused.err.constData());

    // fanSystemData supplies the system data a new fan needs. A101=30 is above the maximum, which
    // gives a warning but still a successful run.
    const CliRun done = runCli(QStringList{"calc", "--new", "fan", "--format", "text", "--lang",
                                           "de", "--set", "A101=30"} +
                               fanSystemData);
    QCOMPARE(done.exitCode, 0);
    // The warning names the field by its parameter name in parentheses, "Hours per day", even in
    // German.
    for (const char* german : {"Auslegungspunkt: ", "Frequenzumrichter", "Amortisation",
                               "Warnung: A101 (Hours per day): '30' liegt über dem Maximum 24"})
        QVERIFY2(done.text().contains(QString::fromUtf8(german)), german);

    // calc without input is wrong usage, and the second error line is the German hint.
    const CliRun usage = runCli({"calc", "--lang", "de"});
    QCOMPARE(usage.exitCode, 2);
    QCOMPARE(usage.errorLines().value(1),
             QStringLiteral("wattmere-cli: Mehr dazu mit 'wattmere-cli --help'."));

    const CliRun help = runCli({"--help", "--lang", "de"});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.text().startsWith("Aufruf:"));
}

QTEST_GUILESS_MAIN(TestCliMessages)
#include "tst_climessages.moc"
