/*
 * Turns mail outcomes into what the user is told and starts a mail through the desktop's mail
 * program. Each client's send reports one MailResult to its done callback. The xdg-email client
 * reports later from the event loop, after its child process ends or fails to start. The MAPI
 * client reports before send returns. messageAfterMail then decides from the code and the two
 * flags whether a message is due, and MailErrorText supplies the text for a code.
 */
#include "report/MailClient.h"

#include "settings/StringTable.h"

#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_WIN
#include <QDir>
#include <QLibrary>
#include <mapi.h>
#include <windows.h>
#endif

namespace wattmere {

QString MailErrorText(const StringTable& common, int code) {
    // A linear search over a small fixed table; a code with no entry, such as 7 or any negative
    // code, falls through to the general text below.
    static constexpr std::pair<int, const char*> keys[] = {
        {0, "IDS_0"},   {1, "IDS_23"},  {2, "IDS_24"},  {3, "IDS_25"},  {4, "IDS_26"},
        {5, "IDS_27"},  {6, "IDS_28"},  {8, "IDS_29"},  {9, "IDS_30"},  {10, "IDS_31"},
        {11, "IDS_32"}, {12, "IDS_33"}, {13, "IDS_34"}, {14, "IDS_35"}, {15, "IDS_36"},
        {16, "IDS_36"}, {17, "IDS_37"}, {18, "IDS_38"}, {19, "IDS_39"}, {20, "IDS_40"},
        {21, "IDS_41"}, {22, "IDS_42"}, {23, "IDS_43"}, {24, "IDS_44"}, {25, "IDS_45"},
        {26, "IDS_46"}};
    for (const auto& [known, key] : keys)
        if (known == code)
            return common.lookUpText(QString::fromLatin1(key));
    return common.lookUpText(QStringLiteral("IDS_47"));
}

std::optional<MailMessage> messageAfterMail(const MailResult& result, const StringTable& common) {
    // A missing mail program wins over the code, so code 1 from resultOfExit's case 3 gives the
    // "not available" message, not an abort.
    if (result.mailUnavailable)
        return MailMessage{QStringLiteral("IDS_51"), common.lookUpText(QStringLiteral("IDS_51")),
                           false};
    // Codes 0 to 3 made through MailResult::ofCode carry userInformed, so only codes outside that
    // range, or results built with it false (xdg-email's code 2), reach the error message below.
    if (result.code == 0 || result.userInformed)
        return std::nullopt;
    // The error text is the common prefix, the code's own text and a closing bracket; for code 17
    // that is the IDS_52 text, then the IDS_37 text, then "]".
    return MailMessage{QStringLiteral("IDS_52"),
                       common.lookUpText(QStringLiteral("IDS_52")) +
                           MailErrorText(common, result.code) + u']',
                       true};
}

XdgEmailClient::XdgEmailClient(QString program) : m_program(std::move(program)) {}

QStringList XdgEmailClient::arguments(const MailRequest& request) {
    // "--utf8" comes first so xdg-email reads the texts that follow as UTF-8; empty fields add no
    // option at all.
    QStringList arguments{QStringLiteral("--utf8")};
    if (!request.subject.isEmpty())
        arguments << QStringLiteral("--subject") << request.subject;
    if (!request.body.isEmpty())
        arguments << QStringLiteral("--body") << request.body;
    if (!request.attachmentPath.isEmpty())
        arguments << QStringLiteral("--attach") << request.attachmentPath;
    // The recipient is the only positional argument. For example " -x " trims to "-x" and is
    // dropped, so the mail program asks for an address instead.
    const QString recipient = request.recipient.trimmed();
    if (!recipient.isEmpty() && !recipient.startsWith(u'-'))
        arguments << recipient;
    return arguments;
}

MailResult XdgEmailClient::resultOfExit(int exitStatus) {
    switch (exitStatus) {
    case 0:
        return MailResult::ofCode(0);
    case 1: // a wrong argument
        return MailResult::ofCode(17);
    case 2: // a file named in the arguments does not exist
        return MailResult::ofCode(11);
    case 3: // no mail program to hand the mail to
        // Nothing can take the mail: code 1 with mailUnavailable, so the user gets the "not
        // available" message and reachedMailProgram is false.
        return {1, true, false};
    case 5: // no permission to read the attachment
        return MailResult::ofCode(12);
    default:
        // The mail program failed and said nothing to the user: tell them.
        return {2, false, false};
    }
}

void XdgEmailClient::send(const MailRequest& request, std::function<void(MailResult)> done) {
    // The process has no parent; the finish lambda deletes it with deleteLater once the outcome is
    // reported.
    auto* process = new QProcess;
    process->setProgram(m_program);
    process->setArguments(arguments(request));
    // The child gets the null device as input, so it never reads this program's standard input.
    process->setStandardInputFile(QProcess::nullDevice());
    // Exactly one outcome, whether the program ran to its end, crashed or never started.
    auto pending = std::make_shared<std::function<void(MailResult)>>(std::move(done));
    // Both signal handlers share this lambda. exchange empties the stored callback before it runs,
    // so a second signal, or one raised while the callback is running, finds it empty and returns.
    const auto finish = [process, pending](MailResult result) {
        if (!*pending)
            return;
        const auto report = std::exchange(*pending, nullptr);
        process->deleteLater();
        report(result);
    };
    // The process is the context object, so both connections are dropped when deleteLater removes
    // it.
    QObject::connect(process, &QProcess::finished, process,
                     [finish](int exitCode, QProcess::ExitStatus status) {
                         // A crash gives code 2 without userInformed, which produces the error
                         // message.
                         finish(status == QProcess::NormalExit ? resultOfExit(exitCode)
                                                               : MailResult{2, false, false});
                     });
    // Queued: QProcess collects the child that failed to start only after this signal's
    // handlers return, and the outcome may wait for the user behind a message box.
    QObject::connect(
        process, &QProcess::errorOccurred, process,
        [finish](QProcess::ProcessError error) {
            // Other errors, such as a crash, are left to the finished signal, which also fires for
            // them.
            if (error == QProcess::FailedToStart)
                finish({1, true, false});
        },
        Qt::QueuedConnection);
    process->start();
}

#ifdef Q_OS_WIN
void MapiMailClient::send(const MailRequest& request, std::function<void(MailResult)> done) {
    QLibrary library(QStringLiteral("MAPI32"));
    if (!library.load()) {
        // Without MAPI32 the result is code -1 with userInformed set, so messageAfterMail returns
        // nothing and reachedMailProgram is false.
        done({-1, false, true});
        return;
    }
    using SendMail = ULONG(FAR PASCAL*)(LHANDLE, ULONG_PTR, lpMapiMessage, FLAGS, ULONG);
    const auto sendMail = reinterpret_cast<SendMail>(library.resolve("MAPISendMail"));
    if (!sendMail) {
        done({1, true, false});
        return;
    }
    // The byte arrays hold the text that the MAPI structures point into; they stay alive until
    // sendMail has returned.
    QByteArray subject = request.subject.toLocal8Bit();
    QByteArray body = request.body.toLocal8Bit();
    QByteArray name = request.recipient.toLocal8Bit();
    QByteArray address = "SMTP:" + name;
    QByteArray path = QDir::toNativeSeparators(request.attachmentPath).toLocal8Bit();
    QByteArray fileName = QFileInfo(request.attachmentPath).fileName().toLocal8Bit();
    MapiRecipDesc recipient{};
    recipient.ulRecipClass = MAPI_TO;
    recipient.lpszName = name.data();
    recipient.lpszAddress = address.data();
    MapiFileDesc attachment{};
    // In Simple MAPI a position of -1 keeps the attachment out of the message text.
    attachment.nPosition = ULONG(-1);
    attachment.lpszPathName = path.data();
    attachment.lpszFileName = fileName.data();
    MapiMessage message{};
    message.lpszSubject = subject.data();
    message.lpszNoteText = body.data();
    // An empty recipient or attachment leaves that count at zero, so MAPI gets no empty address or
    // file.
    if (!request.recipient.isEmpty()) {
        message.nRecipCount = 1;
        message.lpRecips = &recipient;
    }
    if (!request.attachmentPath.isEmpty()) {
        message.nFileCount = 1;
        message.lpFiles = &attachment;
    }
    // MAPI_LOGON_UI and MAPI_DIALOG let MAPI log on interactively and show the mail program's
    // compose dialog. The call returns only when that dialog is done, so done is called before
    // send returns.
    const ULONG code = sendMail(0, 0, &message, MAPI_LOGON_UI | MAPI_DIALOG, 0);
    library.unload();
    done(MailResult::ofCode(static_cast<int>(code)));
}
#endif

// The platform picks the client at compile time; callers see only the MailClient interface.
std::unique_ptr<MailClient> desktopMailClient() {
#ifdef Q_OS_WIN
    return std::make_unique<MapiMailClient>();
#else
    return std::make_unique<XdgEmailClient>();
#endif
}

} // namespace wattmere
