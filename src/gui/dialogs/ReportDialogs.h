#pragma once
// The report's own windows: the preview of the prepared report and the e-mail dialog.

#include "gui/Captions.h"
#include "report/MailClient.h"
#include "report/ReportOutputs.h"
#include "report/ReportTemplate.h"

#include <QDialog>
#include <QLocale>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;

namespace wattmere {

// The prepared report on screen: print, zoom, page navigation, an outline of small pictures of
// the pages to jump to, and a find box that shows the next page drawing the text sought; no
// export and no save.
class ReportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    ReportPreviewDialog(const ReportTemplate& prepared, const QLocale& locale, QPrinter& printer,
                        QWidget* parent = nullptr);

    // The page on show, from 1.
    int currentPage() const;

private:
    // The outline's entries, one small picture for each printed page.
    void buildOutline();
    // "Find &Next": the next page, after the one on show, that draws the text in the find box;
    // a text not sought before is first sought on the page on show.
    void findNext();
    void showPage(int page);
    // The outline marks the page on show.
    void followPageShown();

    Captions m_captions{staticMetaObject.className()};
    const ReportTemplate& m_prepared;
    QLocale m_locale;
    QPrintPreviewWidget* m_preview = nullptr;
    QListWidget* m_outline = nullptr;
    QLineEdit* m_find = nullptr;
    QLabel* m_findStatus = nullptr;
    std::vector<QStringList> m_pageTexts; // what each printed page draws, for the find box
    QString m_lastFind;
};

// "E-mail Report": recipient, subject and message; "Create e-mail" hands the report to the
// mail program and shows its progress in the status line. When the mail program does not take
// the mail, the dialog stays open with what the user typed, to try again or copy it.
class EmailReportDialog : public QDialog {
    Q_OBJECT
public:
    EmailReportDialog(const MailDraft& draft, const QString& message, QWidget* parent = nullptr);
    QString message() const;
    // The mail is done with: the dialog closes when the mail program took the mail.
    void mailFinished(bool reachedMailProgram);

signals:
    void createMail(const MailRequest& request);

private:
    Captions m_captions{staticMetaObject.className()};
    QLineEdit* m_recipient = nullptr;
    QLineEdit* m_subject = nullptr;
    QPlainTextEdit* m_message = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_create = nullptr;
};

} // namespace wattmere
