/*
 * Constructs the session's parts in member order, handing each part the others it works with. The
 * report gets its environment as callbacks into this session. reportWorkFolder is computed again
 * at each call.
 */
#include "gui/DesktopSession.h"

#include "charts/ChartPictures.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace wattmere {

QString reportWorkFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .filePath(QStringLiteral("report"));
}

DesktopSession::DesktopSession(Prompter& prompter_, SettingsStore store_)
    : prompter(prompter_), store(std::move(store_)), analysis(prompter),
      files(workflow, store, common), workflow(analysis, files, options, store),
      outputs(analysis.model(), analysis.results(), options, common, templates,
              ReportEnvironment{
                  [this] {
                      // writeChartPictures is set only in the constructor's body, after outputs
                      // exists, so a call made before then writes nothing.
                      if (!writeChartPictures)
                          return;
                      // The folder is made first so that the pictures have somewhere to go.
                      QDir().mkpath(reportWorkFolder());
                      writeChartPictures(reportWorkFolder());
                  },
                  [](int number) { return chartPicturePath(number, reportWorkFolder()); },
                  [this] { return files.currentFile(); },
                  [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); },
                  reportWorkFolder()}) {
    writeChartPictures = [this](const QString& folder) {
        ExportChartPictures(analysis.window(), analysis.model().numbers(), folder);
    };
}

void DesktopSession::loadOptions() {
    // Replaces the options as a whole, then applies their language to the common texts.
    options = wattmere::loadOptions(store);
    ApplyLanguageSetting(options, common);
}

} // namespace wattmere
