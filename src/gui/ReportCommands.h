#pragma once
// The report step's commands with their windows: the preview (print, zoom and pages, no export
// or save), printing with the print dialog, the printer set-up, the PDF export and the e-mail
// dialog.

#include "gui/Captions.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;

namespace wattmere {

class DesktopSession;
class MailClient;

class ReportCommands : public QObject {
    Q_OBJECT
public:
    ReportCommands(DesktopSession& session, QWidget& window);
    ~ReportCommands() override;

    void preview();
    void print();
    void printerSetup();
    void exportPdf();
    void email();
    void editReport();

    // The printer the report and the charts are printed on.
    QPrinter& printer();
    // The mail client (a test may put its own).
    void setMailClient(std::unique_ptr<MailClient> client);
    // Whether the system has a printer to set up (a test may answer for it).
    void setPrinterAvailable(std::function<bool()> available);

private:
    Captions m_captions{staticMetaObject.className()};
    DesktopSession& m_session;
    QWidget& m_window;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<MailClient> m_mail;
    std::function<bool()> m_printerAvailable;
    QString m_mailMessage; // the e-mail dialog keeps its message for the next mail of the run
};

} // namespace wattmere
