// The help topics of the window reach their pages, in the language or in English.
// Every English page has its German page of the same name.

#include "gui/HelpPages.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace wattmere;

class TestHelpPages : public QObject {
    Q_OBJECT
private slots:
    void topicsReachTheirPages_data();
    void topicsReachTheirPages();
    void noHelpFolderGivesNoPage();
    void everyEnglishPageHasAGermanPage();
};

void TestHelpPages::topicsReachTheirPages_data() {
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("page");
    QTest::newRow("contents") << "HLP_CONTENTS"
                              << "index.html";
    QTest::newRow("step 1") << "STEP_1"
                            << "step1.html";
    QTest::newRow("step 7 as the report page names it") << "Step_7"
                                                        << "step7.html";
    QTest::newRow("setup") << "SETUP"
                           << "setup.html";
    // A topic with no page of its own is expected to land on the contents page, the same as
    // HLP_CONTENTS.
    QTest::newRow("unknown topic") << "NO_SUCH_TOPIC"
                                   << "index.html";
}

void TestHelpPages::topicsReachTheirPages() {
    QFETCH(QString, topic);
    QFETCH(QString, page);
    const QString pages = QStringLiteral(WATTMERE_HELP_PAGES);
    for (Language language : {Language::English, Language::German}) {
        // The first folder in the list does not exist, so each page has to be found in the second
        // one; English pages are expected under en/ and German pages under de/.
        const QUrl url = helpPage(topic, language, {QStringLiteral("/no/such/folder"), pages});
        QVERIFY(url.isLocalFile());
        const QString folder =
            language == Language::German ? QStringLiteral("de/") : QStringLiteral("en/");
        // On failure, the path that helpPage returned is printed.
        QVERIFY2(url.toLocalFile().endsWith(folder + page), qPrintable(url.toLocalFile()));
        // The URL's ending alone is not enough: the file must also exist on disk.
        QVERIFY(QFileInfo(url.toLocalFile()).isFile());
    }
}

void TestHelpPages::noHelpFolderGivesNoPage() {
    QTemporaryDir empty;
    // When the only folder given is empty, no page is found and the URL is empty.
    QVERIFY(helpPage(QStringLiteral("STEP_2"), Language::English, {empty.path()}).isEmpty());
}

void TestHelpPages::everyEnglishPageHasAGermanPage() {
    const QDir pages(QStringLiteral(WATTMERE_HELP_PAGES));
    const QStringList english = QDir(pages.filePath(QStringLiteral("en")))
                                    .entryList({QStringLiteral("*.html")}, QDir::Files);
    // Without this check, a missing or misnamed en folder would make the loop below pass with
    // nothing checked.
    QVERIFY(!english.isEmpty());
    for (const QString& page : english)
        QVERIFY2(QFileInfo(pages.filePath(QStringLiteral("de/") + page)).isFile(),
                 qPrintable(page));
}

QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
