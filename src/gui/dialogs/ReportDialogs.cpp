/*
 * Builds the report's preview window and its e-mail dialog. The preview drives a print preview
 * widget, which redraws the prepared report each time it asks for paint. Around it sit toolbar
 * actions for printing, zoom, page moves and closing, a find box over page texts gathered once at
 * construction, and an outline of small page pictures. showPage and followPageShown keep the
 * outline in step with the page on show. The e-mail dialog emits createMail with what the user
 * typed, then waits for mailFinished to enable its button again and close when the mail program
 * took the mail.
 */
#include "gui/dialogs/ReportDialogs.h"

#include "gui/FormGrid.h"
#include "report/ReportPreparation.h"
#include "report/ReportRenderer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace wattmere {

namespace {

// The width of a page's picture in the outline, in pixels.
constexpr int outlinePageWidth = 120;

// A small picture of a page as it prints, on white paper.
QImage pagePicture(const ReportTemplate& report, const ReportPage& page, const ReportStamp& stamp,
                   int width) {
    // Paper sizes are in millimetres. For example, a 120 pixel picture of 210 by 297 mm paper
    // gives about 0.571 pixels per mm, so 170 pixels high.
    const double pixelsPerMm = width / report.paper.width();
    QImage picture(QSize(width, qRound(report.paper.height() * pixelsPerMm)),
                   QImage::Format_ARGB32_Premultiplied);
    // Texts keep their sizes in points: the picture's resolution is the one drawn at.
    picture.setDotsPerMeterX(qRound(pixelsPerMm * 1000));
    picture.setDotsPerMeterY(qRound(pixelsPerMm * 1000));
    // A QImage's pixels start undefined, so the sheet is painted white before anything is drawn on
    // it.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // The origin moves to the margin, so drawReportPage draws inside the printable area, scaled
    // the same way as the picture.
    painter.translate(report.margin * pixelsPerMm, report.margin * pixelsPerMm);
    drawReportPage(painter, page, pixelsPerMm, stamp);
    // The transform is reset so the grey frame is drawn in the picture's own pixels around the
    // whole sheet, not around the printable area.
    painter.resetTransform();
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // Shrinking by one pixel keeps the right and bottom edges of the frame inside the image.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}

} // namespace

// m_prepared and the printer are held by reference, so both must outlive the dialog. The page
// texts for the find box are computed once, with today's date, as printing them would draw them.
ReportPreviewDialog::ReportPreviewDialog(const ReportTemplate& prepared, const QLocale& locale,
                                         QPrinter& printer, QWidget* parent)
    : QDialog(parent), m_prepared(prepared), m_locale(locale),
      m_pageTexts(printedPageTexts(prepared, QDate::currentDate(), locale)) {
    setObjectName(QStringLiteral("ReportPreview"));
    m_captions.title(this, QT_TR_NOOP("Energy Analysis Report"));
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QToolBar(this);
    // The page buttons show their pictures (their names as tips), the others their names: the
    // whole bar fits a small screen in either language.
    m_preview = new QPrintPreviewWidget(&printer, this);
    m_preview->setObjectName(QStringLiteral("PreviewPages"));
    // The preview asks for paint whenever it must redraw its pages, and the date is taken again
    // each time.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* device) {
        printReport(m_prepared, *device, QDate::currentDate(), m_locale);
    });
    // SP_CustomBase marks an action with no icon. Only the four page buttons pass a real standard
    // icon.
    const auto action = [&](const char* caption, const QKeySequence& keys,
                            QStyle::StandardPixmap icon, auto&& slot) {
        QAction* act = tools->addAction(QString());
        m_captions.action(act, caption);
        act->setShortcut(keys);
        if (icon != QStyle::SP_CustomBase)
            act->setIcon(style()->standardIcon(icon));
        connect(act, &QAction::triggered, this, slot);
    };
    // The print dialog edits the same printer the preview draws on, so the chosen settings also
    // apply to later previews.
    action(QT_TR_NOOP("&Print..."), QKeySequence::Print, QStyle::SP_CustomBase, [this, &printer] {
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted)
            printReport(m_prepared, printer, QDate::currentDate(), m_locale);
    });
    tools->addSeparator();
    action(QT_TR_NOOP("Zoom &In"), QKeySequence::ZoomIn, QStyle::SP_CustomBase,
           [this] { m_preview->zoomIn(); });
    action(QT_TR_NOOP("Zoom &Out"), QKeySequence::ZoomOut, QStyle::SP_CustomBase,
           [this] { m_preview->zoomOut(); });
    // This fixes the zoom at full size and leaves any fit mode set earlier.
    action(QT_TR_NOOP("&100 %"), QKeySequence(Qt::CTRL | Qt::Key_0), QStyle::SP_CustomBase, [this] {
        m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
        m_preview->setZoomFactor(1.0);
    });
    action(QT_TR_NOOP("Fit &Width"), QKeySequence(Qt::CTRL | Qt::Key_W), QStyle::SP_CustomBase,
           [this] { m_preview->fitToWidth(); });
    tools->addSeparator();
    action(QT_TR_NOOP("&First Page"), QKeySequence(Qt::Key_Home), QStyle::SP_MediaSkipBackward,
           [this] { showPage(1); });
    // On page 1 this asks for page 0, which showPage clamps back to 1. Next Page on the last page
    // is clamped the same way.
    action(QT_TR_NOOP("P&revious Page"), QKeySequence(Qt::Key_PageUp), QStyle::SP_MediaSeekBackward,
           [this] { showPage(m_preview->currentPage() - 1); });
    action(QT_TR_NOOP("&Next Page"), QKeySequence(Qt::Key_PageDown), QStyle::SP_MediaSeekForward,
           [this] { showPage(m_preview->currentPage() + 1); });
    action(QT_TR_NOOP("&Last Page"), QKeySequence(Qt::Key_End), QStyle::SP_MediaSkipForward,
           [this] { showPage(m_preview->pageCount()); });
    tools->addSeparator();
    // Escape closes the preview through accept, the same as the Close button.
    action(QT_TR_NOOP("&Close"), QKeySequence(Qt::Key_Escape), QStyle::SP_CustomBase,
           [this] { accept(); });
    layout->addWidget(tools);

    // Find: the text typed, Enter or "Find Next" shows the next page that draws it.
    auto* findRow = new QHBoxLayout;
    auto* findLabel = new QLabel(this);
    m_captions.label(findLabel, QT_TR_NOOP("&Find:"));
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("FindText"));
    m_find->setClearButtonEnabled(true);
    m_find->setMinimumWidth(220);
    findLabel->setBuddy(m_find);
    QPushButton* findNextButton =
        makeButton(m_captions, QT_TR_NOOP("Find &Next"), this, "FindNextButton");
    // As the default button, Find Next is pressed by Enter in the find box.
    findNextButton->setDefault(true);
    m_findStatus = new QLabel(this);
    m_findStatus->setObjectName(QStringLiteral("FindStatus"));
    findRow->addWidget(findLabel);
    findRow->addWidget(m_find);
    findRow->addWidget(findNextButton);
    findRow->addWidget(m_findStatus, 1);
    layout->addLayout(findRow);
    connect(findNextButton, &QPushButton::clicked, this, &ReportPreviewDialog::findNext);
    // Ctrl+F moves focus to the find box and selects its text, so typing replaces the last search.
    auto* focusFind = new QShortcut(QKeySequence::Find, this);
    connect(focusFind, &QShortcut::activated, this, [this] {
        m_find->setFocus(Qt::ShortcutFocusReason);
        m_find->selectAll();
    });

    // The outline beside the pages: a click shows that page, and it follows the page on show.
    auto* pages = new QHBoxLayout;
    m_outline = new QListWidget(this);
    m_outline->setObjectName(QStringLiteral("PageOutline"));
    m_outline->setViewMode(QListView::IconMode);
    m_outline->setFlow(QListView::TopToBottom);
    m_outline->setWrapping(false);
    m_outline->setMovement(QListView::Static);
    m_outline->setResizeMode(QListView::Adjust);
    m_outline->setSpacing(6);
    // The icon height keeps the paper's proportion, the same as pagePicture. With 210 by 297 mm
    // paper, 120 pixels wide gives 170 high.
    m_outline->setIconSize(
        QSize(outlinePageWidth,
              qRound(outlinePageWidth * prepared.paper.height() / prepared.paper.width())));
    // The outline is wide enough for a picture, 24 pixels of spacing and frame, and a vertical
    // scroll bar.
    m_outline->setFixedWidth(outlinePageWidth + 24 +
                             style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    m_captions.custom(m_outline, QT_TR_NOOP("Pages"),
                      [this](const QString& text) { m_outline->setAccessibleName(text); });
    // The outline is filled only after the icon size is set, so its entries are laid out at the
    // pictures' size.
    buildOutline();
    // Outline rows count from 0 and preview pages from 1. Row -1, meaning no current row, is
    // ignored, as is a row whose page is already on show.
    connect(m_outline, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row + 1 != m_preview->currentPage())
            m_preview->setCurrentPage(row + 1);
    });
    // Scrolling the pages tells; a page set by a command does not, which showPage makes up for.
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this,
            &ReportPreviewDialog::followPageShown);
    pages->addWidget(m_outline);
    pages->addWidget(m_preview, 1);
    layout->addLayout(pages, 1);
    // The preview opens at full size.
    m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    m_preview->setZoomFactor(1.0);

    // As large as a page at full size wants, within the screen.
    QSize wanted(1000, 1000);
    // The window wants 1000 by 1000 pixels but is held to nine tenths of the available area of the
    // parent's screen, or of its own screen when it has no parent.
    if (const QScreen* screen = parent ? parent->screen() : this->screen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(wanted);
}

void ReportPreviewDialog::buildOutline() {
    const std::vector<const ReportPage*> printed = printedPages(m_prepared);
    // The stamp starts at page 1 with the total count, so each picture carries its own page number
    // out of the total.
    ReportStamp stamp{1, static_cast<int>(printed.size()), QDate::currentDate(), m_locale};
    for (const ReportPage* page : printed) {
        auto* item = new QListWidgetItem(
            QIcon(QPixmap::fromImage(pagePicture(m_prepared, *page, stamp, outlinePageWidth))),
            QString(), m_outline);
        const int number = stamp.pageNumber;
        // The number is captured by value, so each entry keeps its own number when the caption is
        // set again.
        m_captions.custom(m_outline, QT_TR_NOOP("Page %1"),
                          [item, number](const QString& text) { item->setText(text.arg(number)); });
        item->setTextAlignment(Qt::AlignHCenter);
        ++stamp.pageNumber;
    }
    // The first page is marked at the start. An empty report leaves the outline without a current
    // row.
    if (m_outline->count() > 0)
        m_outline->setCurrentRow(0);
}

int ReportPreviewDialog::currentPage() const {
    return m_preview->currentPage();
}

void ReportPreviewDialog::showPage(int page) {
    // The page is clamped to 1 through the page count, and with no pages to 1. setCurrentPage does
    // not report the change, so the outline is updated here.
    m_preview->setCurrentPage(std::clamp(page, 1, std::max(1, m_preview->pageCount())));
    followPageShown();
}

void ReportPreviewDialog::followPageShown() {
    // Blocking signals stops the row change from setting the preview's page again. Page 0 gives
    // row -1, which clears the mark.
    const QSignalBlocker quiet(m_outline);
    m_outline->setCurrentRow(m_preview->currentPage() - 1);
}

void ReportPreviewDialog::findNext() {
    // Both the text sought and the page texts are simplified, so runs of spaces and line breaks
    // match a single space.
    const QString wanted = m_find->text().simplified();
    if (wanted.isEmpty())
        return;
    const int count = static_cast<int>(m_pageTexts.size());
    const int shown = m_preview->currentPage() - 1;
    // Repeating the last search starts after the page on show, while a new text starts on it. For
    // example, with 5 pages and page 5 on show, a repeat starts at index 5, which wraps to page 1.
    const int first = wanted == m_lastFind ? shown + 1 : shown;
    // The text is remembered even when it is not found, so pressing again starts on the next page.
    m_lastFind = wanted;
    // Each page is checked at most once, in a cycle from the starting page. With no page texts the
    // loop does not run and the text counts as not found.
    for (int step = 0; step < count; ++step) {
        const int page = (first + step) % count;
        const QStringList& texts = m_pageTexts[static_cast<std::size_t>(page)];
        const bool drawn = std::any_of(texts.begin(), texts.end(), [&wanted](const QString& text) {
            return text.simplified().contains(wanted, Qt::CaseInsensitive);
        });
        if (drawn) {
            showPage(page + 1);
            m_findStatus->setText(
                m_captions.text(QT_TR_NOOP("Page %1 of %2")).arg(page + 1).arg(count));
            return;
        }
    }
    // When no page draws the text, the status line says so and the application beeps.
    m_findStatus->setText(m_captions.text(QT_TR_NOOP("\"%1\" was not found.")).arg(wanted));
    QApplication::beep();
}

// The fields start from the draft and the message given. The dialog keeps no link to the draft.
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
        // The button stays disabled while the mail is being created, so it cannot be sent twice.
        m_create->setEnabled(false);
        m_status->setText(QStringLiteral("."));
        // The third field of the request is left empty here.
        emit createMail({m_subject->text(), m_message->toPlainText(), {}, m_recipient->text()});
        // A receiver that finishes at once, through a direct connection that calls mailFinished,
        // has already enabled the button again and set the final status.
        if (m_create->isEnabled())
            return; // already finished
        m_status->setText(QStringLiteral(".."));
    });
}

QString EmailReportDialog::message() const {
    return m_message->toPlainText();
}

void EmailReportDialog::mailFinished(bool reachedMailProgram) {
    // Either way the button is enabled again. When the mail program did not take the mail, the
    // dialog stays open with the user's text.
    m_status->setText(QStringLiteral("..."));
    m_create->setEnabled(true);
    if (reachedMailProgram)
        accept();
}

} // namespace wattmere
