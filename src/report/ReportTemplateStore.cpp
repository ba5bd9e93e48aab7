/*
 * Holds the report template in use, starting from the built-in German template parsed from the Qt
 * resource. LoadReportTemplate looks through the folders in their given order for the language's
 * file and hands the first one found to loadFile. loadFile replaces the held template only when
 * the file opens and parses, so any failure leaves the previous template in force.
 */
#include "report/ReportTemplateStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace wattmere {

namespace {

// The built-in template, compiled into the program: the German one.
ReportTemplate builtInTemplate() {
    QFile file(QStringLiteral(":/report/ZEPLAG.FR3"));
    // An unreadable resource, or text that does not parse, gives an empty template with no pages.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseReportTemplate(file.readAll(), QStringLiteral(":/report"))
        .value_or(ReportTemplate{});
}

} // namespace

QString reportTemplateFileName(Language language) {
    return language == Language::German ? QStringLiteral("ZEPLAG.FR3")
                                        : QStringLiteral("ZEPLAE.FR3");
}

QStringList defaultReportTemplateFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    return {program, QDir(program).filePath(QStringLiteral("../share/wattmere"))};
}

ReportTemplateStore::ReportTemplateStore(QStringList folders)
    : m_folders(std::move(folders)), m_template(builtInTemplate()) {}

bool ReportTemplateStore::LoadReportTemplate(Language language) {
    const QString name = reportTemplateFileName(language);
    for (const QString& folder : m_folders) {
        const QString path = QDir(folder).filePath(name);
        // The search stops at the first existing file: if that file fails to parse, later folders
        // are not tried.
        if (QFileInfo(path).isFile())
            return loadFile(path);
    }
    return false;
}

bool ReportTemplateStore::loadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    std::optional<ReportTemplate> loaded =
        parseReportTemplate(file.readAll(), QFileInfo(path).absolutePath());
    if (!loaded)
        return false;
    m_template = std::move(*loaded);
    return true;
}

} // namespace wattmere
