// save writes exactly the file named by -o when its name ends in .KVX, refuses any other name
// or a folder before any work, and tells what it answered when the file exists already.

#include "CliRun.h"

#include <QTemporaryDir>
#include <QTest>

using namespace wattmere::testing;

namespace {

// Lists every name in the temporary folder, files and folders alike, without . and .., sorted by
// name, so two listings are equal only when the folder holds exactly the same names.
QStringList entriesOf(const QTemporaryDir& folder) {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// Returns the whole content of the file, or an empty array when it cannot be opened, so a missing
// file compares as empty instead of failing here.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCliSave : public QObject {
    Q_OBJECT
private slots:
    void writesExactlyTheNameGiven_data();
    void writesExactlyTheNameGiven();
    void refusesWhatIsNoAnalysisFileName_data();
    void refusesWhatIsNoAnalysisFileName();
    void replaceQuestionSaysWhatItAnswered_data();
    void replaceQuestionSaysWhatItAnswered();
};

void TestCliSave::writesExactlyTheNameGiven_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("upper case") << "out.KVX";
    QTest::newRow("lower case") << "out.kvx";
    QTest::newRow("mixed case") << "Plant 4.Kvx";
}

// The temporary folder is passed as the second argument so the relative name given to -o is looked
// up and written inside it, where the listing below can see it.
void TestCliSave::writesExactlyTheNameGiven() {
    QFETCH(QString, name);
    QTemporaryDir folder;
    const CliRun run =
        runCli({"save", fanExample(), "--set", "A104=0.15", "-o", name}, folder.path());
    QCOMPARE(run.exitCode, 0);
    // A listing of exactly one name proves that the spelling of the name was kept as given and
    // that no other file is left beside it.
    QCOMPARE(entriesOf(folder), QStringList{name});
    const QByteArray bytes = bytesOf(folder.filePath(name));
    // The written file must start with its header line ending in CR LF, and the value set with
    // --set A104=0.15 must appear with three decimals, as 0.150.
    QVERIFY(bytes.startsWith("[FILE INFO]\r\n"));
    QVERIFY(bytes.contains("P004=A1-04=0.150;"));
}

void TestCliSave::refusesWhatIsNoAnalysisFileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("another extension") << "out.txt"
                                       << "-o out.txt: the name of an analysis file ends in .KVX";
    QTest::newRow("an extension after it")
        << "out.KVX.bak"
        << "-o out.KVX.bak: the name of an analysis file ends in .KVX";
    QTest::newRow("a folder") << "somedir"
                              << "-o somedir: the name of an analysis file ends in .KVX";
    // This row and "a folder" together show the order of the checks: somedir is refused for its
    // name first, while dir.KVX passes the name check and is then refused as a folder.
    QTest::newRow("a folder named like a file") << "dir.KVX"
                                                << "-o dir.KVX: is a folder";
    QTest::newRow("a folder that is not there") << "missing/out.KVX"
                                                << "-o missing/out.KVX: the folder ";
}

void TestCliSave::refusesWhatIsNoAnalysisFileName() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    QTemporaryDir folder;
    // Both folders are made before the listing is taken, so the comparison after the run covers
    // them too.
    QVERIFY(QDir(folder.path()).mkdir("somedir"));
    QVERIFY(QDir(folder.path()).mkdir("dir.KVX"));
    const QStringList before = entriesOf(folder);
    const CliRun run = runCli({"save", fanExample(), "-o", name}, folder.path());
    QCOMPARE(run.exitCode, 2);
    // value(0) gives an empty string when there is no error line, so a missing message fails the
    // check instead of reading past the list; standard error is printed when it fails.
    QVERIFY2(run.errorLines().value(0).startsWith(QStringLiteral("wattmere-cli: ") + message),
             run.err.constData());
    QCOMPARE(entriesOf(folder), before);
    // Refusing the folder must also leave it empty; no file may be written inside it.
    QVERIFY(QDir(folder.filePath("dir.KVX")).isEmpty());
}

void TestCliSave::replaceQuestionSaysWhatItAnswered_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("the default answer keeps the file") << false;
    QTest::newRow("--yes replaces it") << true;
}

void TestCliSave::replaceQuestionSaysWhatItAnswered() {
    QFETCH(bool, yes);
    QTemporaryDir folder;
    const QString path = folder.filePath("plant.KVX");
    // Known earlier content, so the end of the test can tell whether the file was replaced.
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier\r\n");
    earlier.close();

    QStringList arguments{"save", fanExample(), "-o", path};
    if (yes)
        arguments << "--yes";
    // No folder argument is needed here because path is already the full path inside the temporary
    // folder.
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, yes ? 0 : 1);
    // Every answer line starts with the program name and then the input file.
    const QString prefix = QStringLiteral("wattmere-cli: ") + fanExample() + QStringLiteral(": ");
    const QStringList lines = run.errorLines();
    QVERIFY2(lines.value(0) ==
                 prefix + path +
                     QStringLiteral(": File already exists! Do you want to replace it?"),
             run.err.constData());
    QCOMPARE(lines.value(1), prefix + (yes ? QStringLiteral("answered Yes (--yes)")
                                           : QStringLiteral("answered No (the default; --yes "
                                                            "answers Yes)")));
    // The file keeps its earlier bytes exactly when --yes was not given.
    QCOMPARE(bytesOf(path) == "earlier\r\n", !yes);
    if (!yes)
        QCOMPARE(lines.value(2), prefix + path + QStringLiteral(": not written"));
}

QTEST_GUILESS_MAIN(TestCliSave)
#include "tst_clisave.moc"
