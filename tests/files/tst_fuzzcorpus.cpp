// The fuzzers' corpus replayed in every build: each input kept in fuzz/corpus, and each test
// fixture, through the work of the whole-open fuzz target (the parser, then the Open command
// and a save that must read back). A crash or a sanitizer report fails the test like a fault.

#include "FuzzInputs.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace wattmere::testing;

namespace {

// The corpus is kept minimised: a corpus that grows past this was not.
constexpr qint64 maxCorpusBytes = 512 * 1024;

QStringList filesIn(const QString& folder) {
    QStringList paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

} // namespace

class TestFuzzCorpus : public QObject {
    Q_OBJECT
private slots:
    void corpusIsSmallAndThere();
    void replay_data();
    void replay();
};

void TestFuzzCorpus::corpusIsSmallAndThere() {
    const QStringList inputs = filesIn(QStringLiteral(WATTMERE_FUZZ_CORPUS));
    QVERIFY(inputs.size() >= 10);
    qint64 bytes = 0;
    for (const QString& input : inputs)
        bytes += QFileInfo(input).size();
    qInfo("%lld inputs, %lld bytes", qint64(inputs.size()), bytes);
    QVERIFY(bytes <= maxCorpusBytes);
}

void TestFuzzCorpus::replay_data() {
    QTest::addColumn<QString>("input");
    for (const QString& folder :
         {QStringLiteral(WATTMERE_FUZZ_CORPUS), QStringLiteral(WATTMERE_TEST_DATA)}) {
        for (const QString& path : filesIn(folder))
            QTest::newRow(qPrintable(QDir(folder).dirName() + u'/' + QFileInfo(path).fileName()))
                << path;
    }
}

void TestFuzzCorpus::replay() {
    QFETCH(QString, input);
    QFile file(input);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const FuzzFailure failure = parseAndOpenInput(bytes, folder.path());
    QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
}

QTEST_GUILESS_MAIN(TestFuzzCorpus)
#include "tst_fuzzcorpus.moc"
