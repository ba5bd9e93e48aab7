// The help topics of the window reach their pages, in the language or in English.

#include "gui/HelpPages.h"

#include <QTemporaryDir>
#include <QTest>

using namespace wattmere;

class TestHelpPages : public QObject {
    Q_OBJECT
private slots:
    void topicsReachTheirPages_data();
    void topicsReachTheirPages();
    void noHelpFolderGivesNoPage();
};

void TestHelpPages::topicsReachTheirPages_data() {
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("page");
    QTest::newRow("contents") << "HLP_CONTENTS"
                              << "en/index.html";
    QTest::newRow("step 1") << "STEP_1"
                            << "en/step1.html";
    QTest::newRow("step 7 as the report page names it") << "Step_7"
                                                        << "en/step7.html";
    QTest::newRow("setup") << "SETUP"
                           << "en/setup.html";
    QTest::newRow("unknown topic") << "NO_SUCH_TOPIC"
                                   << "en/index.html";
}

void TestHelpPages::topicsReachTheirPages() {
    QFETCH(QString, topic);
    QFETCH(QString, page);
    const QString folder = QStringLiteral(WATTMERE_HELP_PAGES);
    for (Language language : {Language::English, Language::German}) {
        const QUrl url = helpPage(topic, language, {QStringLiteral("/no/such/folder"), folder});
        QVERIFY(url.isLocalFile());
        QVERIFY2(url.toLocalFile().endsWith(page), qPrintable(url.toLocalFile()));
        QVERIFY(QFileInfo(url.toLocalFile()).isFile());
    }
}

void TestHelpPages::noHelpFolderGivesNoPage() {
    QTemporaryDir empty;
    QVERIFY(helpPage(QStringLiteral("STEP_2"), Language::English, {empty.path()}).isEmpty());
}

QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
