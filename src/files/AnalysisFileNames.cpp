/*
 * Builds the file names and dialog filters the file commands use. It forces the analysis extension
 * onto a path and resolves the file given on the command line to an absolute path. It also
 * rewrites the string tables' "description|pattern" filters into the ";;"-separated form of the Qt
 * file dialogs, adding upper- and lower-case pattern variants outside Windows.
 */
#include "files/AnalysisFileNames.h"

#include "files/AnalysisFileLayout.h"

#include <QDir>
#include <QFileInfo>

namespace wattmere {

QString withAnalysisExtension(const QString& path) {
    const QString clean = QDir::fromNativeSeparators(path);
    // With no separator, lastIndexOf gives -1, so the name starts at 0. A dot before the name
    // belongs to a folder, so "a.b/c" keeps its whole stem and becomes "a.b/c.KVX"; the result
    // always uses '/' separators.
    const qsizetype nameStart = clean.lastIndexOf(u'/') + 1;
    const qsizetype dot = clean.lastIndexOf(u'.');
    const QString stem = dot >= nameStart ? clean.left(dot) : clean;
    return stem + u'.' + QLatin1String(analysisFileExtension);
}

QString commandLineFile(const QStringList& arguments) {
    const QString path = arguments.join(u' ');
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    return QFileInfo(path).absoluteFilePath();
}

QString patternsInEveryCase(const QString& patterns) {
    QStringList result;
    for (const QString& pattern :
         QString(patterns).replace(u';', u' ').split(u' ', Qt::SkipEmptyParts)) {
        // For example, "*.Kvx" yields "*.Kvx *.KVX *.kvx", while "*.KVX" yields only "*.KVX *.kvx"
        // because duplicates are skipped.
        for (const QString& variant : {pattern, pattern.toUpper(), pattern.toLower()}) {
            if (!result.contains(variant))
                result << variant;
        }
    }
    return result.join(u' ');
}

namespace {

QString dialogPatterns(const QString& tablePattern) {
#ifdef Q_OS_WIN
    return tablePattern;
#else
    return patternsInEveryCase(tablePattern);
#endif
}

} // namespace

QString dialogFilter(const QString& tableFilter) {
    const QStringList parts = tableFilter.split(u'|');
    QStringList filters;
    // Parts are taken in description-pattern pairs; an odd last part is ignored.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
        const QString& pattern = parts.at(i + 1);
        // A blank description drops its pair, and an empty pattern keeps the description alone.
        if (description.trimmed().isEmpty())
            continue;
        if (pattern.isEmpty()) {
            filters << description;
            continue;
        }
        // The description of the tables names its pattern already: "(*.KVX)".
        const QString named = u'(' + pattern + u')';
        // A description already naming its pattern gets the expanded patterns in its place. One
        // with some other parenthesis is kept as written. Otherwise the patterns are appended in
        // parentheses.
        if (description.contains(named))
            filters << description.replace(named, u'(' + dialogPatterns(pattern) + u')');
        else if (description.contains(u'('))
            filters << description;
        else
            filters << description + QStringLiteral(" (") + dialogPatterns(pattern) + u')';
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace wattmere
