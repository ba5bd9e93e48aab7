#include "gui/ReportCommands.h"

#include "gui/DesktopSession.h"
#include "gui/GuiPrompter.h"
#include "gui/dialogs/PropertiesDialog.h"
#include "gui/dialogs/ReportDialogs.h"
#include "report/MailClient.h"
#include "report/ReportRenderer.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace wattmere {

ReportCommands::ReportCommands(DesktopSession& session, QWidget& window)
    : QObject(&window), m_session(session), m_window(window), m_mail(desktopMailClient()),
      m_printerAvailable([] { return !QPrinterInfo::availablePrinters().isEmpty(); }) {}

ReportCommands::~ReportCommands() = default;

QPrinter& ReportCommands::printer() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void ReportCommands::setMailClient(std::unique_ptr<MailClient> client) {
    m_mail = std::move(client);
}

void ReportCommands::setPrinterAvailable(std::function<bool()> available) {
    m_printerAvailable = std::move(available);
}

void ReportCommands::preview() {
    // The report shows the analysis as the user typed it, the field still being typed included.
    if (!m_session.workflow.completeTyping())
        return;
    const ReportTemplate prepared = m_session.outputs.prepareReport();
    ReportPreviewDialog dialog(prepared, m_session.outputs.locale(), printer(), &m_window);
    dialog.exec();
}

void ReportCommands::print() {
    if (!m_session.workflow.completeTyping())
        return;
    const ReportTemplate prepared = m_session.outputs.prepareReport();
    QPrintDialog dialog(&printer(), &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Failures while printing end the command without a message.
    printReport(prepared, printer(), QDate::currentDate(), m_session.outputs.locale());
}

void ReportCommands::printerSetup() {
    // The system's printer dialog chooses the printer and its settings for the report and the
    // charts; without a printer there is nothing to set up, and the user learns why.
    if (!m_printerAvailable() || !printer().isValid()) {
        m_session.prompter.ask({PromptKind::Information, QStringLiteral("IDS_31"),
                                m_session.analysis.model().text("IDS_31"), PromptButtons::Ok});
        return;
    }
    QPrintDialog dialog(&printer(), &m_window);
    // Set-up chooses where and how to print, not what: the report prints whole.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setWindowTitle(m_captions.text(QT_TR_NOOP("Printer Setup")));
    // Its own button would say "Print"; here it only keeps the choice.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) {
            const QDialogButtonBox standard(QDialogButtonBox::Ok);
            ok->setText(standard.button(QDialogButtonBox::Ok)->text());
        }
    dialog.exec();
}

void ReportCommands::exportPdf() {
    if (!m_session.workflow.completeTyping())
        return;
    m_session.outputs.ExportButtonClick(m_session.prompter);
}

void ReportCommands::email() {
    if (!m_session.workflow.completeTyping())
        return;
    const MailDraft draft = m_session.outputs.EmailButtonClick();
    EmailReportDialog dialog(draft, m_mailMessage, &m_window);
    connect(&dialog, &EmailReportDialog::createMail, this,
            [this, &dialog](const MailRequest& request) {
                // The mail program may answer after the user has closed the dialog.
                const QPointer<EmailReportDialog> shown(&dialog);
                m_session.outputs.CreateMailClick(request, *m_mail, m_session.prompter,
                                                  [shown](bool reachedMailProgram) {
                                                      if (shown)
                                                          shown->mailFinished(reachedMailProgram);
                                                  });
            });
    dialog.exec();
    m_mailMessage = dialog.message();
}

void ReportCommands::editReport() {
    // "&Edit Report" opens the report layout page of the program setup.
    if (auto* prompter = dynamic_cast<GuiPrompter*>(&m_session.prompter))
        prompter->setNextProgramSetupPage(PropertiesDialog::reportLayoutPage);
    m_session.workflow.ProgramSetupClick();
}

} // namespace wattmere
