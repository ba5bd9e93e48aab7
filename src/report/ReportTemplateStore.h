#pragma once
// The report template in use: the built-in one at first, then the template file of the
// language each time an output loads it. A template file that is missing or cannot be read
// leaves the template held.

#include "core/Language.h"
#include "report/ReportTemplate.h"

#include <QStringList>

namespace wattmere {

// "ZEPLAE.FR3" for English, "ZEPLAG.FR3" for German.
QString reportTemplateFileName(Language language);

// Where the template files are looked for, in order: beside the program (a build folder or an
// installation on Windows), then the installed data folder share/wattmere.
QStringList defaultReportTemplateFolders();

class ReportTemplateStore {
public:
    explicit ReportTemplateStore(QStringList folders = defaultReportTemplateFolders());

    // Loads the language's template file from the first folder that has it. False, with the
    // template held unchanged, when none has it or it is not a template.
    bool LoadReportTemplate(Language language);
    bool loadFile(const QString& path);

    const ReportTemplate& current() const { return m_template; }

private:
    QStringList m_folders;
    ReportTemplate m_template;
};

} // namespace wattmere
