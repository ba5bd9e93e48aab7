// The report's windows as a user meets them on a laptop: the preview finds a text on the pages
// and jumps to a page from its outline, the printer set-up tells why there is nothing to set up
// without a printer, the report step's outputs show their pictures, and the preview and the
// e-mail dialog fit the screen, answer Enter with their default button and claim every Alt
// letter once, in English and German.

#include "../support/SystemDataEntries.h"
#include "DialogFit.h"
#include "GuiSession.h"
#include "Mnemonics.h"
#include "gui/LanguageSwitch.h"
#include "gui/ReportCommands.h"
#include "gui/dialogs/ReportDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <functional>

// Registers `Language` as a metatype so it can serve as a QTest data column and be read back with
// `QFETCH`.
Q_DECLARE_METATYPE(wattmere::Language)

using namespace wattmere;
using namespace wattmere::testing;

namespace {

// Builds a text object with a fixed 120 by 8 box at (10, 10). Passing false for `visible` gives
// the hidden object that find must skip.
ReportObject text(const QString& name, const QString& caption, bool visible = true) {
    ReportObject object;
    object.name = name;
    object.text = caption;
    object.geometry = QRectF(10, 10, 120, 8);
    object.visible = visible;
    return object;
}

// Four pages of which three print: "Summary" (1), "Savings" (2) and "Payback" (3); the page
// that does not print and the hidden object draw nothing and are never found.
ReportTemplate threePageReport() {
    // Each page is given as name, a title string, whether it prints, and its objects. Spare's
    // false leaves it out, so printed numbering skips it and Payback becomes page 3 even though it
    // is the fourth entry.
    ReportTemplate report;
    report.pages = {
        {QStringLiteral("Summary"),
         QStringLiteral("Title"),
         true,
         {text(QStringLiteral("Heading"), QStringLiteral("Energy Analysis Report")),
          text(QStringLiteral("Footer"), QStringLiteral("Page [Page#] of [TotalPages#]"))}},
        {QStringLiteral("Spare"),
         QStringLiteral("Title"),
         false,
         {text(QStringLiteral("Note"), QStringLiteral("Unprinted remark"))}},
        {QStringLiteral("Savings"),
         QStringLiteral("Title"),
         true,
         {text(QStringLiteral("Yearly"), QStringLiteral("Yearly   savings 12,345")),
          text(QStringLiteral("Secret"), QStringLiteral("Hidden remark"), false)}},
        {QStringLiteral("Payback"),
         QStringLiteral("Title"),
         true,
         {text(QStringLiteral("Payback"), QStringLiteral("Simple payback 2.4 years")),
          text(QStringLiteral("Closing"), QStringLiteral("End of the energy analysis report"))}},
    };
    // Its footer's "[Page#]" and "[TotalPages#]" are what the "Page 1 of 3" search expects to see
    // filled in with printed page numbers.
    return report;
}

// Returns null when the window has no child of that type with that object name.
template <typename Widget> Widget* child(QWidget& window, const char* name) {
    return window.findChild<Widget*>(QString::fromLatin1(name));
}

// Does `act` in the next modal window that shows, giving it that window.
void inNextModal(const std::function<void(QWidget*)>& act) {
    // A zero-delay single shot runs once the event loop turns, which is inside the modal window's
    // own loop once it shows. If no modal window is up by then, `act` receives null.
    QTimer::singleShot(0, [act] { act(QApplication::activeModalWidget()); });
}

// A fan analysis ready for its report, with the desktop's report commands around it.
struct ReportSession : GuiSession {
    ReportSession() : GuiSession(false) {
        session.workflow.applyOptions();
        session.workflow.FanAnalysisClick();
        session.workflow.selectPage(steppage::systemData);
        typeFanSystemData(session.workflow);
        session.workflow.selectPage(steppage::savings);
        // Drops the messages raised while setting up, so a test sees only the messages its own
        // command caused.
        prompter.clear();
    }
};

// Gives the English and German rows used by both the preview and the e-mail dialog tests.
void addLanguages() {
    QTest::addColumn<Language>("language");
    QTest::newRow("English") << Language::English;
    QTest::newRow("German") << Language::German;
}

} // namespace

class TestReportDialogs : public QObject {
    Q_OBJECT
private slots:
    void findShowsThePageOfTheNextMatch_data();
    void findShowsThePageOfTheNextMatch();
    void outlineJumpsToAPageAndFollowsThePageShown();
    void previewFitsAndClaimsEachAltLetterOnce_data();
    void previewFitsAndClaimsEachAltLetterOnce();
    void emailDialogFitsAndClaimsEachAltLetterOnce_data();
    void emailDialogFitsAndClaimsEachAltLetterOnce();
    void enterInTheEmailDialogCreatesTheMail();
    void printerSetupWithoutAPrinterSaysWhy();
    void printerSetupShowsThePrinterDialog();
    void outputButtonsShowTheirPictures();
};

void TestReportDialogs::findShowsThePageOfTheNextMatch_data() {
    // The data carry several searches: typing the same text again means find next, and a different
    // text starts a new search.
    QTest::addColumn<QStringList>("searches"); // each typed and ended with Enter
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("found");
    QTest::newRow("a later page") << QStringList{"payback"} << 3 << true;
    // The object's text is "Yearly   savings 12,345" with three spaces, so this row needs matching
    // that ignores case and collapses runs of spaces.
    QTest::newRow("any case, any spacing") << QStringList{"YEARLY SAVINGS"} << 2 << true;
    QTest::newRow("the page on show first") << QStringList{"report"} << 1 << true;
    // "report" is on page 1 ("Energy Analysis Report") and page 3 ("End of the energy analysis
    // report") but not on page 2. The first Enter stays on page 1 and the second moves on to 3.
    QTest::newRow("again: the next page") << QStringList{"report", "report"} << 3 << true;
    // A third Enter finds nothing after page 3 and wraps around to page 1.
    QTest::newRow("again past the last page: the first")
        << QStringList{"report", "report", "report"} << 1 << true;
    QTest::newRow("a page number as printed") << QStringList{"Page 1 of 3"} << 1 << true;
    // After "payback" shows page 3, "energy" is searched from page 3 first, and page 3 contains
    // it.
    QTest::newRow("a new text starts on the page on show")
        << QStringList{"payback", "energy"} << 3 << true;
    // When nothing is found, the preview stays on page 1, which it showed at the start.
    QTest::newRow("a hidden object") << QStringList{"hidden remark"} << 1 << false;
    QTest::newRow("a page that does not print") << QStringList{"unprinted"} << 1 << false;
}

void TestReportDialogs::findShowsThePageOfTheNextMatch() {
    QFETCH(QStringList, searches);
    QFETCH(int, page);
    QFETCH(bool, found);
    const ReportTemplate report = threePageReport();
    QPrinter printer;
    ReportPreviewDialog preview(report, QLocale(QLocale::English), printer);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    auto* find = child<QLineEdit>(preview, "FindText");
    QVERIFY(find);
    for (const QString& search : searches) {
        find->setFocus();
        // Replacing the whole text and pressing Return is how each search is made; the field is
        // never cleared in between.
        find->setText(search);
        QTest::keyClick(find, Qt::Key_Return);
    }
    QCOMPARE(preview.currentPage(), page);
    const QString status = child<QLabel>(preview, "FindStatus")->text();
    // A text not found is named in quotes beside the find box.
    QCOMPARE(status.contains(u'"' + searches.constLast().simplified() + u'"'), !found);
}

void TestReportDialogs::outlineJumpsToAPageAndFollowsThePageShown() {
    const ReportTemplate report = threePageReport();
    QPrinter printer;
    ReportPreviewDialog preview(report, QLocale(QLocale::English), printer);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    auto* outline = child<QListWidget>(preview, "PageOutline");
    QVERIFY(outline);
    // Three entries, because the Spare page does not print; each entry is labelled by its printed
    // number and must carry a thumbnail icon.
    QCOMPARE(outline->count(), 3);
    for (int row = 0; row < outline->count(); ++row) {
        QCOMPARE(outline->item(row)->text(), QStringLiteral("Page %1").arg(row + 1));
        QVERIFY(!outline->item(row)->icon().isNull());
    }
    // Row 2 is the third printed page, so the click must show page 3.
    QTest::mouseClick(outline->viewport(), Qt::LeftButton, {},
                      outline->visualItemRect(outline->item(2)).center());
    QCOMPARE(preview.currentPage(), 3);
    QTest::keyClick(&preview, Qt::Key_Home);
    QCOMPARE(preview.currentPage(), 1);
    // `QTRY_COMPARE` polls until its timeout, so the outline may follow the page shown a little
    // later than the Home key.
    QTRY_COMPARE(outline->currentRow(), 0);
}

void TestReportDialogs::previewFitsAndClaimsEachAltLetterOnce_data() {
    addLanguages();
}

void TestReportDialogs::previewFitsAndClaimsEachAltLetterOnce() {
    QFETCH(Language, language);
    LanguageSwitch translation;
    // The language is applied before the session and dialog are built, and stays in force while
    // `translation` lives.
    translation.apply(language);
    ReportSession s;
    const ReportTemplate report = s.session.outputs.prepareReport();
    QPrinter printer;
    ReportPreviewDialog preview(report, s.session.outputs.locale(), printer);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    // The screenshot is named after the data row, for example "preview-German".
    keepScreenshot(preview, QStringLiteral("preview-%1").arg(QTest::currentDataTag()));
    // Each checker returns an empty string when all is well, or else a description that becomes
    // the failure message.
    const QString clashes = duplicateMnemonics(preview);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes));
    const QString outside = outsideScreen(preview);
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
    const QString unfit = unfitControls(preview);
    QVERIFY2(unfit.isEmpty(), qPrintable(unfit));
}

void TestReportDialogs::emailDialogFitsAndClaimsEachAltLetterOnce_data() {
    addLanguages();
}

void TestReportDialogs::emailDialogFitsAndClaimsEachAltLetterOnce() {
    QFETCH(Language, language);
    LanguageSwitch translation;
    translation.apply(language);
    // The subject starts with a space; the dialog gets a recipient, a subject and a two-line body.
    EmailReportDialog dialog(
        {QStringLiteral("ann@acme.example"), QStringLiteral(" Wattmere Analysis Report")},
        QStringLiteral("Dear Ann,\nthe report is attached."));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    keepScreenshot(dialog, QStringLiteral("email-%1").arg(QTest::currentDataTag()));
    const QString clashes = duplicateMnemonics(dialog);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes));
    const QString outside = outsideScreen(dialog);
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
    const QString unfit = unfitControls(dialog);
    QVERIFY2(unfit.isEmpty(), qPrintable(unfit));
}

void TestReportDialogs::enterInTheEmailDialogCreatesTheMail() {
    EmailReportDialog dialog({QStringLiteral("ann@acme.example"), QStringLiteral("Report")},
                             QString());
    // Counts `createMail` emissions, so exactly one means that one Return in the subject field
    // fired the default action once.
    int created = 0;
    connect(&dialog, &EmailReportDialog::createMail, this, [&created] { ++created; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* subject = child<QLineEdit>(dialog, "SUBJECT");
    subject->setFocus();
    QTest::keyClick(subject, Qt::Key_Return);
    QCOMPARE(created, 1);
}

void TestReportDialogs::printerSetupWithoutAPrinterSaysWhy() {
    ReportSession s;
    ReportCommands& commands = s.window.reportCommands();
    // Printer availability is given as a callable, so the test can report no printer without
    // touching the system's printers.
    commands.setPrinterAvailable([] { return false; });
    QString shown;
    // Records the class of any modal window that shows and closes it, so that an unexpected dialog
    // cannot block the test.
    inNextModal([&shown](QWidget* modal) {
        if (modal) {
            shown = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
    });
    commands.printerSetup();
    // Lets the queued single shot run. With no modal window up, it receives null and `shown` stays
    // empty.
    QCoreApplication::processEvents();
    QCOMPARE(shown, QString()); // no dialog of its own
    // Exactly one message, with id IDS_31, and no other.
    QCOMPARE(s.prompter.messageIds(), QStringList{QStringLiteral("IDS_31")});
    QCOMPARE(s.prompter.messages().constFirst().text,
             QStringLiteral("Your default printer is currently unavailable. Please install or "
                            "select another printer inside the Windows control panel."));
}

void TestReportDialogs::printerSetupShowsThePrinterDialog() {
    ReportSession s;
    ReportCommands& commands = s.window.reportCommands();
    commands.setPrinterAvailable([] { return true; });
    bool printDialog = false;
    inNextModal([&printDialog](QWidget* modal) {
        // Here the single shot runs inside the print dialog's event loop, and closing the dialog
        // lets `printerSetup` return.
        printDialog = qobject_cast<QPrintDialog*>(modal) != nullptr;
        if (modal)
            modal->close();
    });
    commands.printerSetup();
    QVERIFY(printDialog);
    QVERIFY(s.prompter.messages().isEmpty());
}

void TestReportDialogs::outputButtonsShowTheirPictures() {
    ReportSession s;
    s.session.workflow.selectPage(steppage::report);
    s.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.window));
    keepScreenshot(s.window, QStringLiteral("report-step"));
    // Each output button must read "GO!" and carry an icon.
    for (const char* name : {"PrintButton", "ExportButton", "EmailButton"}) {
        auto* button = s.widget<QPushButton>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        QCOMPARE(button->text(), QStringLiteral("GO!"));
        QVERIFY2(!button->icon().isNull(), name);
        // An icon that is set but renders nothing at the button's icon size would still fail here.
        QVERIFY2(!button->icon().pixmap(button->iconSize()).isNull(), name);
    }
}

WATTMERE_LAPTOP_SCREEN_TEST_MAIN(TestReportDialogs)
#include "tst_reportdialogs.moc"
