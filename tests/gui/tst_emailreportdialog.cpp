// The report's e-mail dialog driven as a user drives it: the typed mail goes to the mail
// program, and stays in the dialog, to be sent again or copied, when no mail program takes it.

#include "../support/SystemDataEntries.h"
#include "GuiSession.h"
#include "gui/ReportCommands.h"
#include "report/MailClient.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

using namespace wattmere;
using namespace wattmere::testing;

Q_DECLARE_METATYPE(wattmere::MailResult)

namespace {

// Answers every mail with a fixed result, at once or when the test says, and keeps what it was
// asked to send.
struct FakeMailClient : MailClient {
    MailResult result;
    bool answerLater = false;
    std::function<void(MailResult)> pending;
    QList<MailRequest> sent;
    void send(const MailRequest& request, std::function<void(MailResult)> done) override {
        sent << request;
        if (answerLater)
            pending = std::move(done);
        else
            done(result);
    }
};

// The dialog as the user left it after "Create e-mail".
struct AfterCreate {
    bool found = false;
    bool open = false;
    QString recipient;
    QString subject;
    QString message;
    QString status;
    bool createEnabled = false;
};

const QString typedRecipient = QStringLiteral("ann@acme.example");
const QString typedSubject = QStringLiteral("Savings at Plant 4");
const QString typedMessage = QStringLiteral("Dear Ann,\nthe report is attached.");

// A fan analysis on its savings page, with a mail client the test controls.
struct MailSession : GuiSession {
    FakeMailClient* client = nullptr;

    MailSession() {
        session.workflow.applyOptions();
        session.workflow.FanAnalysisClick();
        session.workflow.selectPage(steppage::systemData);
        typeFanSystemData(session.workflow);
        session.workflow.selectPage(steppage::savings);
        auto fake = std::make_unique<FakeMailClient>();
        client = fake.get();
        window.reportCommands().setMailClient(std::move(fake));
        prompter.clear();
    }

    // Opens the e-mail dialog, types the mail, presses "Create e-mail" and reads the dialog;
    // then "&Go Back" when it is still open.
    AfterCreate email() {
        AfterCreate seen;
        QTimer::singleShot(0, [&seen] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || dialog->objectName() != QStringLiteral("TEMAILREPORT"))
                return;
            auto* recipient = dialog->findChild<QLineEdit*>(QStringLiteral("Addr"));
            auto* subject = dialog->findChild<QLineEdit*>(QStringLiteral("SUBJECT"));
            auto* message = dialog->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
            auto* create = dialog->findChild<QPushButton*>(QStringLiteral("CreateMail"));
            auto* back = dialog->findChild<QPushButton*>(QStringLiteral("GoBackButton"));
            auto* status = dialog->findChild<QLabel*>(QStringLiteral("MAILSTAT"));
            if (!recipient || !subject || !message || !create || !back || !status)
                return;
            seen.found = true;
            recipient->setText(typedRecipient);
            subject->setText(typedSubject);
            message->setPlainText(typedMessage);
            QTest::mouseClick(create, Qt::LeftButton);
            seen.open = dialog->isVisible();
            seen.recipient = recipient->text();
            seen.subject = subject->text();
            seen.message = message->toPlainText();
            seen.status = status->text();
            seen.createEnabled = create->isEnabled();
            if (dialog->isVisible())
                QTest::mouseClick(back, Qt::LeftButton);
        });
        window.reportCommands().email();
        return seen;
    }
};

} // namespace

class TestEmailReportDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void theTypedMailStaysUnlessTheMailProgramTookIt_data();
    void theTypedMailStaysUnlessTheMailProgramTookIt();
    void anAnswerAfterTheDialogClosed();
};

void TestEmailReportDialog::theTypedMailStaysUnlessTheMailProgramTookIt_data() {
    QTest::addColumn<MailResult>("result");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("sent") << MailResult::ofCode(0) << true << QStringList{};
    QTest::newRow("dropped in the mail program") << MailResult::ofCode(1) << true << QStringList{};
    QTest::newRow("no mail program")
        << MailResult{1, true, false} << false << QStringList{"IDS_51"};
    QTest::newRow("the mail program failed silently")
        << MailResult{2, false, false} << false << QStringList{"IDS_52"};
    QTest::newRow("logon failure") << MailResult::ofCode(3) << false << QStringList{};
    QTest::newRow("bad recipient") << MailResult::ofCode(16) << false << QStringList{"IDS_52"};
    QTest::newRow("no mail library") << MailResult{-1, false, true} << false << QStringList{};
}

void TestEmailReportDialog::theTypedMailStaysUnlessTheMailProgramTookIt() {
    QFETCH(MailResult, result);
    QFETCH(bool, closes);
    QFETCH(QStringList, messages);
    MailSession s;
    s.client->result = result;

    const AfterCreate seen = s.email();
    QVERIFY(seen.found);
    QCOMPARE(s.client->sent.size(), 1);
    QCOMPARE(s.client->sent.front().recipient, typedRecipient);
    QCOMPARE(s.client->sent.front().subject, typedSubject);
    QCOMPARE(s.client->sent.front().body, typedMessage);
    QCOMPARE(s.prompter.messageIds(), messages);
    QCOMPARE(seen.open, !closes);
    QCOMPARE(seen.status, QStringLiteral("..."));
    if (!closes) {
        QCOMPARE(seen.recipient, typedRecipient);
        QCOMPARE(seen.subject, typedSubject);
        QCOMPARE(seen.message, typedMessage);
        QVERIFY(seen.createEnabled); // to try again
    }
}

// The mail program keeps the mail while the user goes back; its answer comes afterwards.
void TestEmailReportDialog::anAnswerAfterTheDialogClosed() {
    MailSession s;
    s.client->answerLater = true;
    const AfterCreate seen = s.email();
    QVERIFY(seen.found);
    QVERIFY(seen.open);
    QCOMPARE(seen.status, QStringLiteral(".."));
    QVERIFY(!seen.createEnabled);
    QVERIFY(s.client->pending);

    s.client->pending(MailResult{1, true, false});
    QCOMPARE(s.prompter.messageIds(), QStringList{"IDS_51"});
}

QTEST_MAIN(TestEmailReportDialog)
#include "tst_emailreportdialog.moc"
