// The desktop program's report draws the analysis' charts: every report run writes the chart
// pictures into the report's work folder, and the report's PDF holds their texts.

#include "../support/SystemDataEntries.h"
#include "app/ChartPictureFiles.h"
#include "app/ScriptedPrompter.h"
#include "gui/DesktopSession.h"
#include "support/PdfText.h"

#include <QDir>
#include <QFileInfo>
#include <QPicture>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace wattmere;
using namespace wattmere::testing;

namespace {

// A fan analysis on its savings page with every chart chosen for the report.
struct ReportedFan {
    // Declared before `session` because members are built in declaration order and the session's
    // settings file path is taken from this folder.
    QTemporaryDir folder;
    ScriptedPrompter prompter;
    DesktopSession session{prompter,
                           SettingsStore(folder.filePath(QStringLiteral("settings.ini")))};

    ReportedFan() {
        // These four settings are written before `loadOptions()` reads the store, so the options
        // it loads already hold them.
        session.store.WriteInteger(QStringLiteral("PRG"), QStringLiteral("MC"), 0);
        session.store.WriteInteger(QStringLiteral("PROGRAM"), QStringLiteral("L8"), 0);
        session.store.WriteInteger(QStringLiteral("PROGRAM"), QStringLiteral("L9"), 0);
        session.store.WriteInteger(QStringLiteral("PROGRAM"), QStringLiteral("NTU"), 1);
        session.loadOptions();
        // The order matters: a fan analysis is chosen, its system data is typed on the system data
        // page, and only then is the savings page shown.
        session.analysis.create();
        session.workflow.applyOptions();
        session.workflow.FanAnalysisClick();
        session.workflow.selectPage(steppage::systemData);
        testing::typeFanSystemData(session.workflow);
        session.workflow.selectPage(steppage::savings);
        // All five charts G1 to G5 are checked, which is why the first test counts exactly five
        // visible chart objects.
        for (Choice chart : {Choice::G1, Choice::G2, Choice::G3, Choice::G4, Choice::G5})
            session.analysis.window().setChecked(chart, true);
        // Removes any pictures left by an earlier run, so the pictures the test loads can only
        // have been written by this run.
        QDir(reportWorkFolder()).removeRecursively();
    }

    // True only when both the application is a fan and the savings page is the one on show.
    bool onSavingsPage() {
        return session.analysis.model().application() == Application::Fan &&
               session.analysis.window().calcPage() == steppage::savings;
    }
};

} // namespace

class TestReportCharts : public QObject {
    Q_OBJECT
private slots:
    // Test mode points the standard writable locations at test folders, so report runs do not
    // write into the user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void aReportRunWritesTheChartPictures();
    void theReportsPdfHoldsTheChartsTexts();
};

void TestReportCharts::aReportRunWritesTheChartPictures() {
    ReportedFan fan;
    QVERIFY(fan.onSavingsPage());
    const ReportTemplate report = fan.session.outputs.prepareReport();
    // Numbers run from 1 through `chartPictureCount`, and `QPicture::load` fails on a missing or
    // unreadable file.
    for (int number = 1; number <= chartPictureCount; ++number) {
        QPicture picture;
        QVERIFY(picture.load(chartPicturePath(number, reportWorkFolder())));
    }
    // The report's picture objects hold the charts' pictures.
    int charts = 0;
    for (const ReportPage& page : report.pages) {
        for (const ReportObject& object : page.objects) {
            // Only visible objects whose name starts with ENERGY_PICTURE are counted.
            if (!object.name.startsWith(QStringLiteral("ENERGY_PICTURE")) || !object.visible)
                continue;
            // `get_if` yields null when the object's picture holds some other alternative, so a
            // chart object without a `QPicture` fails here.
            const auto* picture = std::get_if<QPicture>(&object.picture);
            QVERIFY(picture != nullptr);
            // The width may differ from `chartPictureSize` by at most one unit either way.
            QVERIFY(std::abs(picture->boundingRect().width() - chartPictureSize.width()) <= 1);
            ++charts;
        }
    }
    // One object for each of the five charts checked in `ReportedFan`.
    QCOMPARE(charts, 5);
}

void TestReportCharts::theReportsPdfHoldsTheChartsTexts() {
    // Text extraction needs the external pdftotext tool, so the test is skipped rather than failed
    // when it is absent.
    if (!hasPdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    ReportedFan fan;
    QVERIFY(fan.onSavingsPage());
    fan.session.outputs.commonPreparation();
    const QString pdf = fan.session.outputs.ExportReportForMail();
    QVERIFY(QFileInfo::exists(pdf));
    // Each expected text is checked on its own, and `QVERIFY2` names the one that is missing.
    const QString text = pdfText(pdf, PdfTextOrder::Reading);
    QVERIFY(!text.isEmpty());
    for (const char* expected : {"Duty Cycle", "Fan and Control Curve Data", "Power Required",
                                 "Annual Energy Required", "kWh", "Savings ($)", "Flow (%)"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
}

QTEST_MAIN(TestReportCharts)
#include "tst_reportcharts.moc"
