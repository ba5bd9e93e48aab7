// wattmere-cli report: the energy analysis report of an analysis as a PDF, read back as text
// (the bound values and the charts' axis titles are text in it), in both languages, for one
// file or a folder of them, and the usage errors and refusals as calc has them.

#include "CliRun.h"
#include "support/PdfText.h"

#include <QTemporaryDir>
#include <QTest>

using namespace wattmere::testing;

// Each slot writes reports into a temporary folder and reads them back as text with pdfText, so
// that words and numbers can be matched.
class TestCliReport : public QObject {
    Q_OBJECT
private slots:
    void theReportHoldsTheAnalysisAsText();
    void germanReportAndChartChoice();
    void aFolderOfReports();
    void usageErrors_data();
    void usageErrors();
    void aRefusedAnalysisGivesNoReport();
};

void TestCliReport::theReportHoldsTheAnalysisAsText() {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("fan.pdf"));
    // The company argument holds a literal backslash followed by n; both of its parts must then
    // appear in the PDF.
    const CliRun run = runCli({"report", fanExample(), "--company", "Keller AG\\nZurich",
                               "--prepared-by", "Anna Keller", "-o", pdf});
    QCOMPARE(run.exitCode, 0);
    // On success, standard output holds only the path of the PDF, in native separators, and
    // standard error stays empty.
    QCOMPARE(run.text().trimmed(), QDir::toNativeSeparators(pdf));
    QVERIFY2(run.errors().isEmpty(), qPrintable(run.errors()));

    // The numbers are the window's, as calc gives them.
    const CliRun calc = runCli({"calc", fanExample()});
    const QJsonObject json = calc.json();
    const QString text = pdfText(pdf);
    QVERIFY(!text.isEmpty());
    // The expected labels come from a calc run on the same file, so the report is checked against
    // the model's own numbers rather than against fixed strings.
    const QString payback =
        json[QStringLiteral("labels")][QStringLiteral("PAYBACKLABEL")].toString();
    QVERIFY(!payback.isEmpty());
    for (const QString& expected :
         {payback, json[QStringLiteral("labels")][QStringLiteral("DRIVETOTALKWHR")].toString(),
          json[QStringLiteral("labels")][QStringLiteral("COMPARETOTALKWHR")].toString(),
          QStringLiteral("Plant 4 supply fan"), QStringLiteral("Keller AG"),
          QStringLiteral("Zurich"), QStringLiteral("Anna Keller"),
          QStringLiteral("Energy Analysis Report"), QStringLiteral("Fan Application"),
          // The charts' titles and axis titles are text in the PDF too.
          QStringLiteral("Power Required"), QStringLiteral("Flow (%)"), QStringLiteral("kWh")})
        QVERIFY2(text.contains(expected), qPrintable(expected));
    // The extracted text holds five form feeds, one for each of the five pages named.
    QCOMPARE(text.count(u'\f'), 5); // summary, three chart pages, costs
}

void TestCliReport::germanReportAndChartChoice() {
    QTemporaryDir folder;
    // An upper-case .PDF extension is accepted as a report name.
    const QString pdf = folder.filePath(QStringLiteral("pumpe.PDF"));
    // --charts 2,5 selects two charts, which share a single chart page, so the report has three
    // form feeds instead of five.
    const CliRun run = runCli({"report", pumpExample(), "--lang", "de", "--charts", "2,5",
                               "--no-customer-block", "-o", pdf});
    QCOMPARE(run.exitCode, 0);
    const QString text = pdfText(pdf);
    for (const char* expected : {"Wattmere Bericht", "Pumpenanwendung",
                                 "Einfache Amortisationszeit", "Diagramme", "Volumenstrom (%)"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    // --no-customer-block leaves out the customer lines, which the missing German label confirms.
    QVERIFY(!text.contains(QStringLiteral("Kunde:")));
    QCOMPARE(text.count(u'\f'), 3); // summary, one chart page with two charts, costs
}

void TestCliReport::aFolderOfReports() {
    QTemporaryDir folder;
    // With -d the program chooses each report's name inside the folder and prints each path on its
    // own line; --charts none leaves out the charts section.
    const CliRun run =
        runCli({"report", fanExample(), pumpExample(), "--charts", "none", "-d", folder.path()});
    QCOMPARE(run.exitCode, 0);
    const QStringList written = run.text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(written.size(), 2);
    for (const char* name : {"fan-supply.pdf", "pump-chilled-water.pdf"}) {
        const QString pdf = folder.filePath(QLatin1String(name));
        QVERIFY2(QFileInfo(pdf).isFile(), name);
        QVERIFY(!pdfText(pdf).contains(QStringLiteral("Charts")));
    }
}

void TestCliReport::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString fan = fanExample();
    // Each row must be rejected as a usage error with exit code 2 and the given message. The /tmp
    // paths are never written, because the arguments fail first.
    QTest::newRow("no output") << QStringList{"report", fan} << "either -o OUT.pdf or -d FOLDER";
    QTest::newRow("both outputs") << QStringList{"report", fan, "-o", "/tmp/x.pdf", "-d", "/tmp"}
                                  << "either -o OUT.pdf or -d FOLDER";
    QTest::newRow("not a pdf") << QStringList{"report", fan, "-o", "/tmp/x.txt"}
                               << "the name of a report ends in .pdf";
    QTest::newRow("two files to one pdf")
        << QStringList{"report", fan, fan, "-o", "/tmp/x.pdf"} << "use -d FOLDER for several";
    QTest::newRow("no folder") << QStringList{"report", fan, "-d", "/no/such/folder"}
                               << "there is no such folder";
    // Chart numbers must lie between 1 and 5, so 6 rejects the whole list.
    QTest::newRow("chart six") << QStringList{"report", fan, "--charts", "1,6", "-o", "/tmp/x.pdf"}
                               << "a list of the charts 1 to 5";
    QTest::newRow("missing logo") << QStringList{"report",       fan,  "--logo",
                                                 "/no/logo.png", "-o", "/tmp/x.pdf"}
                                  << "--logo /no/logo.png: there is no such file";
    // Report options given to calc are also a usage error, and the message names the option.
    QTest::newRow("report options on calc")
        << QStringList{"calc", fan, "--charts", "1"} << "--charts";
}

void TestCliReport::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors().contains(message), qPrintable(run.errors()));
    // A usage error prints nothing to standard output.
    QVERIFY(run.out.isEmpty());
}

void TestCliReport::aRefusedAnalysisGivesNoReport() {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("refused.pdf"));
    // A121=100 is refused as in the refusals test. report must then exit with 1, create no PDF and
    // say why.
    const CliRun run = runCli({"report", fanExample(), "--set", "A121=100", "-o", pdf});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(!QFileInfo::exists(pdf));
    QVERIFY2(run.errors().contains(QStringLiteral("no report, the analysis was refused")),
             qPrintable(run.errors()));
    QVERIFY(run.out.isEmpty());
}

// These tests use QTEST_MAIN, which creates a full application object, where the other test files
// use the GUI-less form.
QTEST_MAIN(TestCliReport)
#include "tst_clireport.moc"
