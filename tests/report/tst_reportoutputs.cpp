// The report's outputs without their windows: the PDF export with its name rules and
// questions, the PDF itself read back as text, and the e-mail through a mail client (a fake
// one, and a fake xdg-email on the PATH that records what it was given).

#include "ReportSession.h"
#include "report/ReportRenderer.h"
#include "support/PdfText.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#endif

using namespace wattmere;
using namespace wattmere::testing;

// Both types become usable as QTest data columns in mailResults_data and
// replacingAnExportAsks_data.
Q_DECLARE_METATYPE(wattmere::MailResult)
Q_DECLARE_METATYPE(wattmere::PromptAnswer)

namespace {

// Answers every mail with a fixed result and keeps what it was asked to send.
struct FakeMailClient : MailClient {
    // Every send answers with this one result.
    MailResult result;
    QList<MailRequest> sent;
    // send records the request and calls done before it returns. So in mailResults, finished is
    // already set when CreateMailClick returns, and no waiting is needed.
    void send(const MailRequest& request, std::function<void(MailResult)> done) override {
        sent << request;
        done(result);
    }
};

// A stand-in for xdg-email: writes its arguments, one per line, beside itself and exits with
// the given status.
QString writeFakeXdgEmail(const QString& folder, int exitStatus) {
    // The script is named xdg-email and sits in the given folder.
    const QString script = QDir(folder).filePath(QStringLiteral("xdg-email"));
    // Each argument is printed with printf '%s\n', so arguments starting with "-" or holding "%"
    // come out literally. All lines go to the "arguments" file in the same folder, and the script
    // exits with exitStatus.
    const QByteArray text = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                            QDir(folder).filePath(QStringLiteral("arguments")).toUtf8() +
                            "\"\nexit " + QByteArray::number(exitStatus) + "\n";
    QFile file(script);
    // An open or short-write failure yields an empty path, which xdgEmailGetsInertArguments checks
    // for.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    file.close();
    // The owner-execute bit lets the client start the script directly by its path.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return script;
}

// Whether a child of this process ends within the time and is left uncollected (a zombie).
bool aChildIsLeftUncollected(std::chrono::milliseconds within) {
#ifdef Q_OS_UNIX
    // WEXITED picks up only children that have ended. WNOHANG returns at once instead of blocking.
    // WNOWAIT leaves the child waitable, so this check does not itself collect the zombie it is
    // looking for.
    int options = WEXITED | WNOHANG | WNOWAIT;
#ifdef __WALL
    // QProcess starts its children so that their end sends no SIGCHLD: only __WALL sees them.
    options |= __WALL;
#endif
    // The loop polls every 10 ms until the deadline, about 30 tries for 300 ms, and returns true
    // at the first ended child found.
    QDeadlineTimer deadline(within);
    do {
        siginfo_t info{};
        // With WNOHANG, waitid gives 0 with si_pid 0 when children exist but none has ended, which
        // is why info starts zeroed. It gives -1 when there are no children. Both count as none
        // uncollected on this try.
        if (::waitid(P_ALL, 0, &info, options) == 0 && info.si_pid != 0)
            return true;
        QThread::msleep(10);
    } while (!deadline.hasExpired());
#else
    // On systems without waitid, the check always answers false.
    Q_UNUSED(within);
#endif
    return false;
}

} // namespace

class TestReportOutputs : public QObject {
    Q_OBJECT
private slots:
    // Test mode keeps QStandardPaths away from the user's real folders for every test below.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void exportNames_data();
    void exportNames();
    void replacingAnExportAsks_data();
    void replacingAnExportAsks();
    void theProposedExportName();
    void aFailedExportSaysSo();
    void theExportedReportReadsAsText();
    void theMailDraft();
    void mailResults_data();
    void mailResults();
    void xdgEmailGetsInertArguments_data();
    void xdgEmailGetsInertArguments();
    void withoutAMailProgram();
};

// Each row gives the typed name, the written name and whether IDS_133 was shown. Only the last
// suffix counts. A missing suffix gets ".pdf". "pdf" and "PDF" are accepted quietly and written as
// ".pdf". Any other suffix, "Pdf" included, warns and is replaced, so "summary.pdf.bak" becomes
// "summary.pdf.pdf".
void TestReportOutputs::exportNames_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("warned");
    QTest::newRow("no extension") << "summary"
                                  << "summary.pdf" << false;
    QTest::newRow("text extension") << "summary.txt"
                                    << "summary.pdf" << true;
    QTest::newRow("upper case PDF") << "summary.PDF"
                                    << "summary.pdf" << false;
    QTest::newRow("lower case pdf") << "summary.pdf"
                                    << "summary.pdf" << false;
    QTest::newRow("mixed case Pdf") << "summary.Pdf"
                                    << "summary.pdf" << true;
    QTest::newRow("two extensions") << "summary.pdf.bak"
                                    << "summary.pdf.pdf" << true;
}

void TestReportOutputs::exportNames() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, warned);
    ReportSession s;
    s.fanOnSavingsPage();
    // Clearing the prompter drops what the setup recorded, so only the export's own dialogs and
    // messages are compared.
    s.prompter.clear();
    s.prompter.queueFile(s.path(typed));
    QVERIFY(s.outputs.ExportButtonClick(s.prompter));
    QCOMPARE(s.messages(), warned ? QStringList{"IDS_133"} : QStringList{});
    const QString path = s.path(written);
    QVERIFY(QFileInfo(path).isFile());
    QVERIFY(fileBytes(path).startsWith("%PDF"));
    // After a successful export, the written file is opened exactly once.
    QCOMPARE(s.openedDocuments, QStringList{path});
    QCOMPARE(s.prompter.fileRequests().size(), std::size_t(1));
    QCOMPARE(s.prompter.fileRequests().front().title,
             QStringLiteral("Export Report to a PDF File"));
#ifdef Q_OS_WIN
    QCOMPARE(s.prompter.fileRequests().front().filter, QStringLiteral("PDF Files (*.PDF)"));
#else
    QCOMPARE(s.prompter.fileRequests().front().filter, QStringLiteral("PDF Files (*.PDF *.pdf)"));
#endif
}

void TestReportOutputs::replacingAnExportAsks_data() {
    QTest::addColumn<PromptAnswer>("answer");
    QTest::newRow("No keeps the file") << PromptAnswer::No;
    QTest::newRow("Yes replaces it") << PromptAnswer::Yes;
}

void TestReportOutputs::replacingAnExportAsks() {
    QFETCH(PromptAnswer, answer);
    ReportSession s;
    s.fanOnSavingsPage();
    const QString path = s.path(QStringLiteral("summary.pdf"));
    QVERIFY(writeBytes(path, "earlier report"));
    s.prompter.clear();
    s.prompter.queueFile(path);
    s.prompter.queueAnswer(answer);
    // The export reports success only when the user agrees to replace. Either answer comes from
    // one Warning question with Yes and No buttons.
    QCOMPARE(s.outputs.ExportButtonClick(s.prompter), answer == PromptAnswer::Yes);
    QCOMPARE(s.prompter.messages().size(), 1);
    const PromptMessage& question = s.prompter.messages().front();
    QCOMPARE(question.buttons, PromptButtons::YesNo);
    QCOMPARE(question.kind, PromptKind::Warning);
    // The question shows the path with the platform's native separators.
    QCOMPARE(question.text, QDir::toNativeSeparators(path) +
                                QStringLiteral(" already exists!\nDo you want to replace it?"));
    // Answering No leaves the old bytes in place and opens nothing. Answering Yes overwrites the
    // file and opens it.
    QCOMPARE(fileBytes(path) == "earlier report", answer == PromptAnswer::No);
    QCOMPARE(s.openedDocuments.isEmpty(), answer == PromptAnswer::No);
}

void TestReportOutputs::theProposedExportName() {
    ReportSession s;
    s.fanOnSavingsPage();
    // Before the project is saved, the proposed name is "OrvekProject".
    QCOMPARE(s.outputs.proposedExportName(), QStringLiteral("OrvekProject"));
    QVERIFY(s.saveAs(QStringLiteral("Plant A.KVX")));
    // After the project is saved, the proposed name is its file name without the extension, and
    // the space is kept.
    QCOMPARE(s.outputs.proposedExportName(), QStringLiteral("Plant A"));

    // The dialog opens in the folder of the last export.
    s.prompter.clear();
    QDir().mkpath(s.path(QStringLiteral("exports")));
    // The typed name has no suffix, so the file is written as first.pdf inside "exports".
    s.prompter.queueFile(s.path(QStringLiteral("exports/first")));
    QVERIFY(s.outputs.ExportButtonClick(s.prompter));
    // An empty answer counts as cancelled and the export returns false, but the file request is
    // still recorded. So back() is the second dialog.
    s.prompter.queueFile(QString()); // cancelled
    QVERIFY(!s.outputs.ExportButtonClick(s.prompter));
    // The suggestion joins the last export's folder with the project's name.
    QCOMPARE(s.prompter.fileRequests().back().suggestedName,
             QDir(s.path(QStringLiteral("exports"))).filePath(QStringLiteral("Plant A")));
}

void TestReportOutputs::aFailedExportSaysSo() {
    ReportSession s;
    s.fanOnSavingsPage();
    s.prompter.clear();
    s.prompter.queueFile(s.path(QStringLiteral("no such folder/summary")));
    // A path inside a missing folder makes the export fail and return false.
    QVERIFY(!s.outputs.ExportButtonClick(s.prompter));
    QCOMPARE(s.messages(), QStringList{"IDS_137"});
    QVERIFY(s.lastMessage().startsWith(
        QStringLiteral("An error occurred exporting the active report!")));
    // The fixed text is followed by the system's reason, which pushes the message past 50
    // characters.
    QVERIFY(s.lastMessage().size() > 50); // and the system's reason
    QVERIFY(s.openedDocuments.isEmpty());
}

void TestReportOutputs::theExportedReportReadsAsText() {
    ReportSession s;
    // The example file is opened from the project's examples folder, and the savings page is
    // selected before the report is built.
    QVERIFY(s.files.openFile(QStringLiteral(WATTMERE_EXAMPLES "/fan-supply.KVX")));
    s.workflow.selectPage(steppage::savings);
    s.window().setChecked(Choice::G1, false);
    const QString path = s.path(QStringLiteral("fan.pdf"));
    QVERIFY(exportReportPdf(s.report(), path));
    // pdftotext turns the PDF into text and ends each page with a form feed, so the count below is
    // the number of pages.
    const QString text = pdfText(path);
    QVERIFY2(!text.isEmpty(), "pdftotext gave nothing");
    for (const QString& expected :
         {s.text(Field::QNUM1), s.caption(Label::PAYBACKLABEL), s.caption(Label::DRIVETOTALKWHR),
          s.caption(Label::COMPARETOTALKWHR), s.caption(Label::ENERGYCOSTSAVINGS),
          s.caption(Label::SystemCompareLabel2), QStringLiteral("Design Head:"),
          QStringLiteral("Energy Analysis Report"), QStringLiteral("Fan Application"),
          s.text(Field::Companyfor), QStringLiteral("Chart 2"), QStringLiteral("Chart 5")})
        QVERIFY2(text.contains(expected), qPrintable(expected));
    // The first chosen chart is the curve chart: the duty cycle picture is not in the report.
    QVERIFY(!text.contains(QStringLiteral("Chart 1")));
    QCOMPARE(text.count(u'\f'), 4); // the summary, two chart pages and the cost page
}

void TestReportOutputs::theMailDraft() {
    ReportSession s;
    s.fanOnSavingsPage();
    s.window().setText(Field::EmailFor, QStringLiteral("ann@acme.example"));
    // The recipient comes from the EmailFor field. The subject is kept exactly as built, including
    // its leading space.
    const MailDraft draft = s.outputs.EmailButtonClick();
    QCOMPARE(draft.recipient, QStringLiteral("ann@acme.example"));
    QCOMPARE(draft.subject, QStringLiteral(" Wattmere Analysis Report"));
    // The picture write count is still one after the draft is made.
    QCOMPARE(s.pictureWrites, 1);
}

// Codes 0 and 1 count as taken with no message. Code 3 is not taken and shows no message. Other
// codes show IDS_52 with a bracketed text, or UNKNOWN when a code has none. The last two rows
// build the result from its fields instead of a code: one shows IDS_51, the other fails silently.
void TestReportOutputs::mailResults_data() {
    QTest::addColumn<MailResult>("result");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reached"); // the mail program took the mail
    QTest::newRow("sent") << MailResult::ofCode(0) << QStringList{} << QString() << true;
    QTest::newRow("user abort") << MailResult::ofCode(1) << QStringList{} << QString() << true;
    QTest::newRow("logon failure") << MailResult::ofCode(3) << QStringList{} << QString() << false;
    QTest::newRow("code 16") << MailResult::ofCode(16) << QStringList{"IDS_52"}
                             << "Error detected while sending mail [NO MESSAGES / BAD RECIPIENT]"
                             << false;
    QTest::newRow("code 7 has no text") << MailResult::ofCode(7) << QStringList{"IDS_52"}
                                        << "Error detected while sending mail [UNKNOWN]" << false;
    QTest::newRow("no mail function") << MailResult{1, true, false} << QStringList{"IDS_51"}
                                      << "E-Mail function [MAPI] is not available." << false;
    QTest::newRow("no mail library")
        << MailResult{-1, false, true} << QStringList{} << QString() << false;
}

void TestReportOutputs::mailResults() {
    QFETCH(MailResult, result);
    QFETCH(QStringList, messages);
    QFETCH(QString, text);
    QFETCH(bool, reached);
    ReportSession s;
    s.fanOnSavingsPage();
    s.prompter.clear();
    FakeMailClient client;
    client.result = result;
    // The optional tells a callback that never ran apart from one that ran with false.
    std::optional<bool> finished;
    // The outputs write the report to their own Report.pdf and pass that path as the attachment.
    // The recipient from the request is what the client gets.
    s.outputs.CreateMailClick(
        {QStringLiteral("Subject"), QStringLiteral("Body"), {}, QStringLiteral("ann@acme.example")},
        client, s.prompter, [&finished](bool tookIt) { finished = tookIt; });
    QCOMPARE(finished, std::optional<bool>(reached));
    QCOMPARE(client.sent.size(), 1);
    const QString attachment = client.sent.front().attachmentPath;
    QCOMPARE(QFileInfo(attachment).fileName(), QStringLiteral("Report.pdf"));
    QVERIFY(fileBytes(attachment).startsWith("%PDF"));
    QCOMPARE(s.messages(), messages);
    if (!text.isEmpty())
        QCOMPARE(s.lastMessage(), text);
}

// A recipient is passed as the last argument only when it is not empty and does not start with
// "-". Otherwise the attachment path is last. Shell characters pass unchanged, since the script
// gets them as separate arguments with no shell in between.
void TestReportOutputs::xdgEmailGetsInertArguments_data() {
    QTest::addColumn<QString>("recipient");
    QTest::addColumn<bool>("passed");
    QTest::newRow("plain") << "ann@acme.example" << true;
    QTest::newRow("shell characters") << "a@b; rm -rf ~ `id` $(id)" << true;
    QTest::newRow("looks like an option") << "--help" << false;
    QTest::newRow("empty") << "" << false;
}

void TestReportOutputs::xdgEmailGetsInertArguments() {
    QFETCH(QString, recipient);
    QFETCH(bool, passed);
    ReportSession s;
    s.fanOnSavingsPage();
    s.prompter.clear();
    const QString folder = s.path(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(folder));
    const QString script = writeFakeXdgEmail(folder, 0);
    QVERIFY(!script.isEmpty());
    XdgEmailClient client(script);
    std::optional<bool> finished;
    s.outputs.CreateMailClick(
        {QStringLiteral("Report"), QStringLiteral("Hello\nsee attached"), {}, recipient}, client,
        s.prompter, [&finished](bool tookIt) { finished = tookIt; });
    // The real client runs a process, so the callback arrives later. QTRY processes events for up
    // to 10 seconds while it waits.
    QTRY_VERIFY_WITH_TIMEOUT(finished.has_value(), 10000);
    QVERIFY(*finished);
    QVERIFY(s.messages().isEmpty());
    const QStringList arguments =
        QString::fromUtf8(fileBytes(QDir(folder).filePath(QStringLiteral("arguments"))))
            .split(u'\n', Qt::SkipEmptyParts);
    // Every call starts with the same three arguments, with the subject as the third.
    QCOMPARE(arguments.mid(0, 3), (QStringList{"--utf8", "--subject", "Report"}));
    QVERIFY(arguments.contains(QStringLiteral("--attach")));
    QCOMPARE(arguments.last() == recipient, passed);
    if (!passed)
        QVERIFY(arguments.last().endsWith(QStringLiteral("Report.pdf")));
}

// Three ways to fail: a script exiting with 3, an absolute path to no file, and a bare name that
// the PATH lookup does not find. Each must report not taken and show IDS_51.
void TestReportOutputs::withoutAMailProgram() {
    ReportSession s;
    s.fanOnSavingsPage();
    const QString folder = s.path(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(folder));
    // xdg-email found no mail program (status 3), or xdg-email itself is missing: by the time
    // the user hears of it, the program that ended is collected, not left as a zombie.
    for (const QString& program :
         {writeFakeXdgEmail(folder, 3), s.path(QStringLiteral("bin/no-such-program")),
          QStringLiteral("wattmere-no-such-mail-program")}) {
        s.prompter.clear();
        XdgEmailClient client(program);
        std::optional<bool> finished;
        // uncollected starts true, so if the callback never ran the final check still fails.
        bool uncollected = true;
        s.outputs.CreateMailClick({}, client, s.prompter, [&](bool tookIt) {
            finished = tookIt;
            // The zombie check runs inside the callback, so a child that ended must already be
            // collected when the user is told.
            uncollected = aChildIsLeftUncollected(std::chrono::milliseconds(300));
        });
        QTRY_VERIFY_WITH_TIMEOUT(finished.has_value(), 10000);
        QVERIFY2(!*finished, qPrintable(program));
        QCOMPARE(s.messages(), QStringList{"IDS_51"});
        QVERIFY2(!uncollected, qPrintable(program));
    }
    // A mail program that failed without a word: the user is told.
    s.prompter.clear();
    // Exit status 4 is not the "no mail program" status. It gives IDS_52 with EMAIL FAILURE
    // instead of IDS_51.
    XdgEmailClient failing(writeFakeXdgEmail(folder, 4));
    std::optional<bool> finished;
    s.outputs.CreateMailClick({}, failing, s.prompter,
                              [&finished](bool tookIt) { finished = tookIt; });
    QTRY_VERIFY_WITH_TIMEOUT(finished.has_value(), 10000);
    QVERIFY(!*finished);
    QCOMPARE(s.messages(), QStringList{"IDS_52"});
    QCOMPARE(s.lastMessage(), QStringLiteral("Error detected while sending mail [EMAIL FAILURE]"));
}

// QTEST_MAIN supplies main(). The moc include is needed for the Q_OBJECT class declared in this
// file.
QTEST_MAIN(TestReportOutputs)
#include "tst_reportoutputs.moc"
