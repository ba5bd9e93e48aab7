#pragma once
// The outputs of the energy analysis report, without their windows: the common preparation
// (chart pictures, template of the language), the prepared report that preview and print show,
// the export to a PDF file with its questions, and the e-mail with the report attached.

#include "report/MailClient.h"
#include "report/ReportTemplate.h"

#include <QLocale>
#include <QString>

#include <functional>

namespace wattmere {

class AnalysisModel;
class Prompter;
class ReportTemplateStore;
class StringTable;
struct CalculationState;
struct Options;

// What the outputs need of the program around them.
struct ReportEnvironment {
    std::function<void()> writeChartPictures;         // rewrites the chart pictures
    std::function<QString(int)> chartPicture;         // the file of chart picture 1..5
    std::function<QString()> currentFile;             // the analysis file, empty when unsaved
    std::function<void(const QString&)> openDocument; // shows an exported PDF to the user
    QString workFolder;                               // where the mail attachment is written
};

// The e-mail dialog's starting texts.
struct MailDraft {
    QString recipient;
    QString subject;
};

class ReportOutputs {
public:
    ReportOutputs(const AnalysisModel& model, const CalculationState& results,
                  const Options& options, const StringTable& common, ReportTemplateStore& templates,
                  ReportEnvironment environment);

    // Chart pictures of a running analysis, then the template of the options' language.
    void commonPreparation();
    // The report bound to the analysis as it stands (preview and print draw this).
    ReportTemplate prepare() const;
    // commonPreparation, then prepare.
    ReportTemplate prepareReport();
    // The locale of the report's date: the user's own when it speaks the report's language,
    // else that language's usual one.
    QLocale locale() const;

    // Export to a PDF file, asking through the prompter. True when a file was written.
    bool ExportButtonClick(Prompter& prompter);
    // The name the export dialog proposes: the analysis file's name without its extension.
    QString proposedExportName() const;
    // The chosen name with ".pdf" in place of any extension, and whether the extension asked
    // for a warning (one other than ".pdf" or ".PDF").
    static std::pair<QString, bool> exportPath(const QString& chosen);

    // The e-mail dialog's starting texts (the customer's address, the subject), after the
    // common preparation.
    MailDraft EmailButtonClick();
    // The report exported to the attachment file "Report.pdf" of the work folder; empty when
    // that failed.
    QString ExportReportForMail();
    // "Create e-mail": exports the attachment and hands the mail to the client; finished is
    // called when all is done (after the messages, if any), with whether the mail program took
    // the mail (MailResult::reachedMailProgram); when it did not, the typed mail stays with the
    // user.
    void CreateMailClick(const MailRequest& typed, MailClient& client, Prompter& prompter,
                         std::function<void(bool reachedMailProgram)> finished = {});

private:
    const AnalysisModel& m_model;
    const CalculationState& m_results;
    const Options& m_options;
    const StringTable& m_common;
    ReportTemplateStore& m_templates;
    ReportEnvironment m_environment;
    QString m_exportFolder; // the folder of the last export
};

} // namespace wattmere
