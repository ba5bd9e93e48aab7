#include "gui/dialogs/ReportDialogs.h"

#include "gui/FormGrid.h"
#include "report/ReportRenderer.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace wattmere {

ReportPreviewDialog::ReportPreviewDialog(const ReportTemplate& prepared, const QLocale& locale,
                                         QPrinter& printer, QWidget* parent)
    : QDialog(parent), m_prepared(prepared), m_locale(locale) {
    m_captions.title(this, QT_TR_NOOP("Energy Analysis Report"));
    resize(900, 1000);
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QToolBar(this);
    m_preview = new QPrintPreviewWidget(&printer, this);
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* device) {
        printReport(m_prepared, *device, QDate::currentDate(), m_locale);
    });
    const auto action = [&](const char* caption, const QKeySequence& keys, auto&& slot) {
        QAction* act = tools->addAction(QString());
        m_captions.action(act, caption);
        act->setShortcut(keys);
        connect(act, &QAction::triggered, this, slot);
    };
    action(QT_TR_NOOP("&Print..."), QKeySequence::Print, [this, &printer] {
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted)
            printReport(m_prepared, printer, QDate::currentDate(), m_locale);
    });
    tools->addSeparator();
    action(QT_TR_NOOP("Zoom &In"), QKeySequence::ZoomIn, [this] { m_preview->zoomIn(); });
    action(QT_TR_NOOP("Zoom &Out"), QKeySequence::ZoomOut, [this] { m_preview->zoomOut(); });
    action(QT_TR_NOOP("&100 %"), QKeySequence(Qt::CTRL | Qt::Key_0), [this] {
        m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
        m_preview->setZoomFactor(1.0);
    });
    action(QT_TR_NOOP("Fit &Width"), QKeySequence(Qt::CTRL | Qt::Key_W),
           [this] { m_preview->fitToWidth(); });
    tools->addSeparator();
    action(QT_TR_NOOP("&First Page"), QKeySequence(Qt::Key_Home),
           [this] { m_preview->setCurrentPage(1); });
    action(QT_TR_NOOP("P&revious Page"), QKeySequence(Qt::Key_PageUp),
           [this] { m_preview->setCurrentPage(m_preview->currentPage() - 1); });
    action(QT_TR_NOOP("&Next Page"), QKeySequence(Qt::Key_PageDown),
           [this] { m_preview->setCurrentPage(m_preview->currentPage() + 1); });
    action(QT_TR_NOOP("&Last Page"), QKeySequence(Qt::Key_End),
           [this] { m_preview->setCurrentPage(m_preview->pageCount()); });
    tools->addSeparator();
    action(QT_TR_NOOP("&Close"), QKeySequence(Qt::Key_Escape), [this] { accept(); });
    layout->addWidget(tools);
    layout->addWidget(m_preview, 1);
    m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    m_preview->setZoomFactor(1.0);
}

EmailReportDialog::EmailReportDialog(const MailDraft& draft, const QString& message,
                                     QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TEMAILREPORT"));
    m_captions.title(this, QT_TR_NOOP("E-mail Report"));
    resize(520, 380);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_recipient = new QLineEdit(draft.recipient, this);
    m_recipient->setObjectName(QStringLiteral("Addr"));
    m_subject = new QLineEdit(draft.subject, this);
    m_subject->setObjectName(QStringLiteral("SUBJECT"));
    m_message = new QPlainTextEdit(message, this);
    m_message->setObjectName(QStringLiteral("Memo1"));
    const auto row = [&](const char* caption, QWidget* field) {
        auto* label = new QLabel(this);
        m_captions.label(label, caption);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    row(QT_TR_NOOP("&To:"), m_recipient);
    row(QT_TR_NOOP("&Subject:"), m_subject);
    row(QT_TR_NOOP("&Message:"), m_message);
    layout->addLayout(form, 1);
    auto* buttons = new QHBoxLayout;
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("MAILSTAT"));
    m_create = makeButton(m_captions, QT_TR_NOOP("Create e-mail"), this, "CreateMail");
    m_create->setDefault(true);
    QPushButton* back = makeButton(m_captions, QT_TR_NOOP("&Go Back"), this, "GoBackButton");
    buttons->addWidget(m_status, 1);
    buttons->addWidget(m_create);
    buttons->addWidget(back);
    layout->addLayout(buttons);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_create, &QPushButton::clicked, this, [this] {
        m_create->setEnabled(false);
        m_status->setText(QStringLiteral("."));
        emit createMail({m_subject->text(), m_message->toPlainText(), {}, m_recipient->text()});
        if (m_create->isEnabled())
            return; // already finished
        m_status->setText(QStringLiteral(".."));
    });
}

QString EmailReportDialog::message() const {
    return m_message->toPlainText();
}

void EmailReportDialog::mailFinished(bool reachedMailProgram) {
    m_status->setText(QStringLiteral("..."));
    m_create->setEnabled(true);
    if (reachedMailProgram)
        accept();
}

} // namespace wattmere
