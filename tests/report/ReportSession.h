#pragma once
// A headless analysis with its report outputs: the file session of the tests, the report
// templates of the source tree, and chart pictures drawn by the test itself (numbered boxes
// with their number as text), so that the binding is seen apart from the charts.

#include "../files/FilesSession.h"
#include "report/ReportOutputs.h"
#include "report/ReportPreparation.h"
#include "report/ReportTemplateStore.h"

#include <QPainter>
#include <QPicture>

namespace wattmere::testing {

// A picture file holding the text "Chart n" in a box.
inline bool writeTestPicture(const QString& path, int number) {
    QPicture picture;
    QPainter painter(&picture);
    painter.drawRect(0, 0, 400, 240);
    painter.drawText(QRect(0, 0, 400, 240), Qt::AlignCenter,
                     QStringLiteral("Chart %1").arg(number));
    painter.end();
    return picture.save(path);
}

struct ReportSession : FilesSession {
    ReportTemplateStore templates{{QStringLiteral(WATTMERE_REPORT_RESOURCES)}};
    int pictureWrites = 0;
    QStringList openedDocuments;
    ReportOutputs outputs{model(), analysis.results(), options, common, templates, environment()};

    explicit ReportSession(const UnitSettings& units = {}) : FilesSession(units) {
        for (Choice chart : {Choice::G1, Choice::G2, Choice::G3, Choice::G4, Choice::G5})
            window().setChecked(chart, true);
    }

    ReportEnvironment environment() {
        ReportEnvironment environment;
        environment.writeChartPictures = [this] {
            ++pictureWrites;
            for (int n = 1; n <= 5; ++n)
                writeTestPicture(picturePath(n), n);
        };
        environment.chartPicture = [this](int n) { return picturePath(n); };
        environment.currentFile = [this] { return files.currentFile(); };
        environment.openDocument = [this](const QString& path) { openedDocuments << path; };
        environment.workFolder = path(QStringLiteral("work"));
        return environment;
    }

    QString picturePath(int n) const { return path(QStringLiteral("chart%1.pic").arg(n)); }

    // A fan analysis on its savings page, so that every result label is filled.
    void fanOnSavingsPage() {
        startFan();
        workflow.selectPage(steppage::savings);
    }

    ReportTemplate report() { return outputs.prepareReport(); }
};

// The object of that name on any page; fails the test when there is none.
inline const ReportObject& objectNamed(const ReportTemplate& report, const QString& name) {
    for (const ReportPage& page : report.pages)
        if (const ReportObject* object = page.find(name))
            return *object;
    qFatal("no report object %s", qPrintable(name));
    static const ReportObject none;
    return none;
}

inline QString textOf(const ReportTemplate& report, const char* name) {
    return objectNamed(report, QString::fromLatin1(name)).text;
}

inline bool shown(const ReportTemplate& report, const char* name) {
    return objectNamed(report, QString::fromLatin1(name)).visible;
}

inline QStringList printedPageNames(const ReportTemplate& report) {
    QStringList names;
    for (const ReportPage* page : printedPages(report))
        names << page->name;
    return names;
}

} // namespace wattmere::testing
