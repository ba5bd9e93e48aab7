#include "gui/DesktopSession.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace wattmere {

QString reportWorkFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .filePath(QStringLiteral("report"));
}

namespace {

QString chartPicturePath(int number) {
    return QDir(reportWorkFolder())
        .filePath(QStringLiteral("%1.pic").arg(number, 3, 10, QLatin1Char('0')));
}

} // namespace

DesktopSession::DesktopSession(Prompter& prompter_, SettingsStore store_)
    : prompter(prompter_), store(std::move(store_)), analysis(prompter),
      files(workflow, store, common), workflow(analysis, files, options, store),
      outputs(analysis.model(), analysis.results(), options, common, templates,
              ReportEnvironment{
                  [this] {
                      if (!writeChartPictures)
                          return;
                      QDir().mkpath(reportWorkFolder());
                      writeChartPictures(reportWorkFolder());
                  },
                  chartPicturePath, [this] { return files.currentFile(); },
                  [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); },
                  reportWorkFolder()}) {}

void DesktopSession::loadOptions() {
    options = wattmere::loadOptions(store);
    ApplyLanguageSetting(options, common);
}

} // namespace wattmere
