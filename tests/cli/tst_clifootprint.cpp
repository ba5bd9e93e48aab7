// What wattmere-cli leaves on disk: nothing but the file it was asked to write. It needs no
// temporary folder, and a save that fails says why.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

// exitCode stays -1 when the program did not finish within the time limit or did not exit
// normally, so it never matches an expected code. err holds standard error for the failure
// message.
struct Run {
    int exitCode = -1;
    QByteArray err;
};

// TMPDIR is replaced for the child only, which decides where the program would place temporary
// files. The working folder receives relative output names such as "p.KVX". Standard output is not
// read.
Run runCli(const QStringList& arguments, const QString& temporaryFolder,
           const QString& workingFolder) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporaryFolder);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingFolder);
    process.start(QStringLiteral(WATTMERE_CLI), arguments);
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    // A crash is reported as -1 rather than whatever exit code Qt gives for it.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.err = process.readAllStandardError();
    return run;
}

QString example(const char* name) {
    return QStringLiteral(WATTMERE_EXAMPLES "/") + QLatin1String(name);
}

// Hidden and system entries are included, so lock or dot files left behind are counted; "." and
// ".." are excluded. The list comes back name-sorted, which the comparison with a sorted expected
// list relies on.
QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace

class TestCliFootprint : public QObject {
    Q_OBJECT
private slots:
    void nothingButTheOutput_data();
    void nothingButTheOutput();
    void runsWithoutATemporaryFolder_data();
    void runsWithoutATemporaryFolder();
    void aFailedSaveNamesTheReason();
};

void TestCliFootprint::nothingButTheOutput_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<int>("exitCode");
    // calc only reads, so it adds nothing to the working folder.
    QTest::newRow("calc") << QStringList{"calc", example("fan-supply.KVX")} << QStringList{} << 0;
    QTest::newRow("save") << QStringList{"save", example("pump-chilled-water.KVX"), "-o", "p.KVX"}
                          << QStringList{"p.KVX"} << 0;
    // old.KVX already exists in every row, so replacing it adds no new name; the duplicate is
    // removed when the expected list is built.
    QTest::newRow("save over an earlier file")
        << QStringList{"save", "--yes", example("fan-supply.KVX"), "-o", "old.KVX"}
        << QStringList{"old.KVX"} << 0;
    // Without --yes the question before replacing is answered No.
    QTest::newRow("save not allowed to replace")
        << QStringList{"save", example("fan-supply.KVX"), "-o", "old.KVX"} << QStringList{"old.KVX"}
        << 1;
}

void TestCliFootprint::nothingButTheOutput() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, written);
    QFETCH(int, exitCode);
    QTemporaryDir temporary;
    QTemporaryDir work;
    QVERIFY(temporary.isValid() && work.isValid());
    // Seeding old.KVX gives the replace rows a file to overwrite and checks that no backup or
    // second copy of it remains.
    QVERIFY(QFile::copy(example("pump-chilled-water.KVX"), work.filePath("old.KVX")));
    const QStringList before = entriesOf(work.path());

    const Run run = runCli(arguments, temporary.path(), work.path());
    QVERIFY2(run.exitCode == exitCode, run.err.constData());

    // This is checked after the program exits, so it finds only what remains there, not files
    // created and later removed.
    QCOMPARE(entriesOf(temporary.path()), QStringList());
    // Expected is the earlier contents plus the written names, de-duplicated and sorted. Before
    // {old.KVX} with written {p.KVX} gives {old.KVX, p.KVX}; with written {old.KVX} it stays
    // {old.KVX}.
    QStringList expected = before + written;
    expected.removeDuplicates();
    expected.sort();
    QCOMPARE(entriesOf(work.path()), expected);
}

// A temporary folder that is missing or cannot be written to matters to no command.
void TestCliFootprint::runsWithoutATemporaryFolder_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("calc") << QStringList{"calc", example("fan-supply.KVX")};
    QTest::newRow("save") << QStringList{"save", example("fan-supply.KVX"), "-o", "f.KVX"};
}

void TestCliFootprint::runsWithoutATemporaryFolder() {
#ifndef Q_OS_LINUX
    QSKIP("Needs a folder nobody may create anything in: /proc on Linux");
#else
    QFETCH(QStringList, arguments);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    // Nothing can be created in /proc, not even by root.
    const Run run = runCli(arguments, QStringLiteral("/proc"), work.path());
    QVERIFY2(run.exitCode == 0, run.err.constData());
#endif
}

// Writes beyond 1 KB fail (EFBIG) in the program started by the test: a failure the save
// meets whoever runs the test, root included.
void TestCliFootprint::aFailedSaveNamesTheReason() {
#ifndef Q_OS_UNIX
    QSKIP("Needs a file size limit (setrlimit)");
#else
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString earlier = work.filePath("plant.KVX");
    QVERIFY(QFile::copy(example("pump-chilled-water.KVX"), earlier));
    // The earlier file's bytes are kept so the test can show afterwards that the failed save left
    // them untouched.
    const QByteArray before = [&] {
        QFile file(earlier);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    std::signal(SIGXFSZ, SIG_IGN); // inherited: the write fails instead of ending the program
    rlimit saved{};
    // The current limit is saved so the test process can get it back right after starting the
    // child.
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limit = saved;
    // Only the soft limit is lowered; the hard limit stays, so the saved value can be set again.
    limit.rlim_cur = 1024;
    // The limit is set in the test process before start, so the child inherits it.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    QProcess process;
    process.setWorkingDirectory(work.path());
    process.start(QStringLiteral(WATTMERE_CLI),
                  {"save", "--yes", example("fan-supply.KVX"), "-o", "plant.KVX"});
    // Restoring immediately after start keeps the rest of the test, including the reads below,
    // free of the 1 KB limit.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
    QVERIFY(process.waitForFinished(60000));

    // A failed save ends with exit code 1, the same code a refused replacement gives.
    QCOMPARE(process.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    // The message must carry the system's own text for EFBIG in parentheses, followed by a
    // newline.
    QVERIFY2(errors.contains("FILE ERROR ! (" + qt_error_string(EFBIG) + ")\n"),
             qPrintable(errors));
    // The earlier file must be byte-for-byte what it was, so the failed save did not truncate or
    // partly overwrite it.
    QFile file(earlier);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // No partial or temporary file may be left beside the target.
    QCOMPARE(entriesOf(work.path()), QStringList{"plant.KVX"});
#endif
}

QTEST_GUILESS_MAIN(TestCliFootprint)
#include "tst_clifootprint.moc"
