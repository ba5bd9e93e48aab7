/*
 * Drives the report's outputs without any window of its own. It asks the user through a Prompter
 * and reaches the surrounding program through the ReportEnvironment callbacks. commonPreparation
 * rewrites the charts and loads the template for the language. prepare binds that template to the
 * analysis, and every output draws from the template that prepare returns. The export path
 * prepares, asks about the file, then writes the PDF. The mail path exports a fixed attachment and
 * hands it to a MailClient whose callback may arrive later.
 */
#include "report/ReportOutputs.h"

#include "app/AnalysisModel.h"
#include "app/CalculationState.h"
#include "app/Prompter.h"
#include "files/AnalysisFileNames.h"
#include "report/EnergyReportBinding.h"
#include "report/ReportRenderer.h"
#include "report/ReportTemplateStore.h"
#include "settings/Options.h"
#include "settings/StringTable.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace wattmere {

namespace {

constexpr const char* defaultProjectFile = "OrvekProject.KVX";

// Builds a message whose id is the string key itself and whose text is that key's entry in the
// common table.
PromptMessage commonMessage(const StringTable& common, PromptKind kind, const char* key,
                            PromptButtons buttons = PromptButtons::Ok) {
    const QString id = QString::fromLatin1(key);
    return {kind, id, common.lookUpText(id), buttons};
}

} // namespace

ReportOutputs::ReportOutputs(const AnalysisModel& model, const CalculationState& results,
                             const Options& options, const StringTable& common,
                             ReportTemplateStore& templates, ReportEnvironment environment)
    : m_model(model), m_results(results), m_options(options), m_common(common),
      m_templates(templates), m_environment(std::move(environment)) {}

void ReportOutputs::commonPreparation() {
    // Charts are rewritten only when there is an application and the callback is set; the template
    // is loaded in every case.
    if (m_model.application() != Application::None && m_environment.writeChartPictures)
        m_environment.writeChartPictures();
    m_templates.LoadReportTemplate(m_options.language);
}

ReportTemplate ReportOutputs::prepare() const {
    EnergyReportBinding binding(m_model, m_results, m_options, m_environment.chartPicture);
    // The namespace qualification is needed: unqualified, the name would find the member
    // prepareReport, which takes no arguments.
    return wattmere::prepareReport(m_templates.current(), binding);
}

ReportTemplate ReportOutputs::prepareReport() {
    commonPreparation();
    return prepare();
}

QLocale ReportOutputs::locale() const {
    // For example, with a German report and a system locale of German (Austria), the user's locale
    // is kept; a French system locale gives plain QLocale(German).
    const QLocale::Language wanted =
        m_options.language == Language::German ? QLocale::German : QLocale::English;
    const QLocale user = QLocale::system();
    return user.language() == wanted ? user : QLocale(wanted);
}

QString ReportOutputs::proposedExportName() const {
    // With no callback or an unsaved analysis, the default project name gives the stem.
    // completeBaseName drops only the last extension, so "Plant.v2.kvx" proposes "Plant.v2".
    const QString file = m_environment.currentFile ? m_environment.currentFile() : QString();
    return QFileInfo(file.isEmpty() ? QString::fromLatin1(defaultProjectFile) : file)
        .completeBaseName();
}

std::pair<QString, bool> ReportOutputs::exportPath(const QString& chosen) {
    const QFileInfo info(chosen);
    const QString suffix = info.suffix();
    // Only an exact "pdf" or "PDF" passes without a warning: "x.Pdf" and "x.txt" warn, and both
    // become "x.pdf", while "x" becomes "x.pdf" silently.
    const bool warn = !suffix.isEmpty() && suffix != u"pdf" && suffix != u"PDF";
    const QString stem = suffix.isEmpty() ? chosen : chosen.left(chosen.size() - suffix.size() - 1);
    return {stem + QStringLiteral(".pdf"), warn};
}

bool ReportOutputs::ExportButtonClick(Prompter& prompter) {
    commonPreparation();
    // The Documents folder is used only the first time; afterwards the dialog opens where the last
    // export went.
    if (m_exportFolder.isEmpty())
        m_exportFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString chosen =
        prompter.chooseFileToSave(m_common.lookUpText(QStringLiteral("IDS_130")),
                                  dialogFilter(m_common.lookUpText(QStringLiteral("IDS_129"))),
                                  QDir(m_exportFolder).filePath(proposedExportName()));
    if (chosen.isEmpty())
        return false;
    const auto [path, warn] = exportPath(chosen);
    // The warning only informs the user; its answer is ignored and the export goes on with the
    // ".pdf" name.
    if (warn)
        prompter.ask(commonMessage(m_common, PromptKind::Warning, "IDS_133"));
    if (QFileInfo::exists(path)) {
        const PromptMessage question{PromptKind::Warning, QStringLiteral("IDS_135"),
                                     QDir::toNativeSeparators(path) +
                                         m_common.lookUpText(QStringLiteral("IDS_135")) + u'\n' +
                                         m_common.lookUpText(QStringLiteral("IDS_136")),
                                     PromptButtons::YesNo};
        if (prompter.ask(question) != PromptAnswer::Yes)
            return false;
    }
    // The folder is remembered once the user has confirmed, so even a failed write reopens the
    // dialog there.
    m_exportFolder = QFileInfo(path).absolutePath();
    QString reason;
    // prepare, not prepareReport: the common preparation already ran at the top of this method.
    if (!exportReportPdf(prepare(), path, &reason, QDate::currentDate(), locale())) {
        PromptMessage error = commonMessage(m_common, PromptKind::Error, "IDS_137");
        // The system's reason, when there is one, follows the common failure text after a space.
        if (!reason.isEmpty())
            error.text += u' ' + reason;
        prompter.ask(error);
        return false;
    }
    if (m_environment.openDocument)
        m_environment.openDocument(path);
    return true;
}

MailDraft ReportOutputs::EmailButtonClick() {
    // The draft texts are read before the common preparation; they come from the analysis window
    // and the model.
    MailDraft draft{m_model.window().text(Field::EmailFor), m_model.text("IDS_88")};
    commonPreparation();
    return draft;
}

// This uses only prepare, so it depends on the common preparation that EmailButtonClick runs
// having happened first.
QString ReportOutputs::ExportReportForMail() {
    QDir folder(m_environment.workFolder);
    // mkpath creates the work folder and any missing parents; it fails only when the folder cannot
    // be made.
    if (!folder.mkpath(QStringLiteral(".")))
        return {};
    // The name is fixed, so each mail overwrites the previous attachment.
    const QString path = folder.filePath(QStringLiteral("Report.pdf"));
    return exportReportPdf(prepare(), path, nullptr, QDate::currentDate(), locale()) ? path
                                                                                     : QString();
}

void ReportOutputs::CreateMailClick(const MailRequest& typed, MailClient& client,
                                    Prompter& prompter,
                                    std::function<void(bool reachedMailProgram)> finished) {
    const QString attachment = ExportReportForMail();
    // A failed export tells finished false without showing a message.
    if (attachment.isEmpty()) {
        if (finished)
            finished(false);
        return;
    }
    MailRequest request = typed;
    request.attachmentPath = attachment;
    // The callback may run later from the event loop, so this object and the prompter must outlive
    // the send.
    client.send(request, [this, &prompter, finished](MailResult result) {
        if (const std::optional<MailMessage> message = messageAfterMail(result, m_common))
            prompter.ask({message->isError ? PromptKind::Error : PromptKind::Information,
                          message->id, message->text, PromptButtons::Ok});
        if (finished)
            finished(result.reachedMailProgram());
    });
}

} // namespace wattmere
