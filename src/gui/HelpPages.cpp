/*
 * Turns a help topic into a page file name and looks for that file under the given folders. The
 * topic's page is tried before the contents page, each folder in the given order, and within a
 * folder the language's subfolder before the English one; the first file that exists wins.
 */
#include "gui/HelpPages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace wattmere {

namespace {

// The topic is upper-cased first, so any spelling works: "Step_7" gives "STEP_7" and then
// "step7.html". Any other topic, such as "HLP_CONTENTS", falls to "index.html".
QString pageOf(const QString& topic) {
    const QString key = topic.toUpper();
    if (key.startsWith(QStringLiteral("STEP_")))
        return QStringLiteral("step%1.html").arg(key.mid(5));
    if (key == u"SETUP")
        return QStringLiteral("setup.html");
    return QStringLiteral("index.html");
}

} // namespace

QStringList defaultHelpFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    return {QDir(program).filePath(QStringLiteral("help")),
            QDir(program).filePath(QStringLiteral("../share/wattmere/help"))};
}

QUrl helpPage(const QString& topic, Language language, const QStringList& folders) {
    const QString languageFolder =
        language == Language::German ? QStringLiteral("de") : QStringLiteral("en");
    // The topic's own page, else the contents; each in the language, else in English.
    for (const QString& page : {pageOf(topic), QStringLiteral("index.html")}) {
        for (const QString& base : folders) {
            for (const QString& folder : {languageFolder, QStringLiteral("en")}) {
                const QString path = QDir(base).filePath(folder + u'/' + page);
                if (QFileInfo(path).isFile())
                    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
            }
        }
    }
    // An empty URL means no candidate file exists, and callers test for that.
    return {};
}

} // namespace wattmere
