#pragma once
// Sending the report by e-mail through the desktop's mail program: the result codes and texts
// of the simple mail interface, and the clients that start a mail (xdg-email on Linux and
// other Unix desktops, MAPI on Windows).

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace wattmere {

class StringTable;

struct MailRequest {
    QString subject;
    QString body;
    QString attachmentPath;
    QString recipient; // empty: the mail program asks for one
};

// The simple mail interface's result codes: 0 success, 1 user abort, 2 failure, 3 logon
// failure, 4 .. 26 the errors of MailErrorText.
struct MailResult {
    int code = 0;
    // No mail program (or no mail function in it) is there to take the mail.
    bool mailUnavailable = false;
    // The user has seen the outcome already: the mail program showed it, or it was an abort.
    bool userInformed = false;

    static MailResult ofCode(int code) { return {code, false, code >= 0 && code <= 3}; }
    // The mail program took the mail: it was sent, or the user dropped it there. Anything else
    // leaves the mail with the user.
    bool reachedMailProgram() const { return !mailUnavailable && (code == 0 || code == 1); }
};

// The text of a result code from the common string table ("NO MESSAGES / BAD RECIPIENT").
QString MailErrorText(const StringTable& common, int code);

// What the user is told after a mail: nothing on success or when already informed; the "not
// available" message, or "Error detected while sending mail [" + the code's text + "]".
struct MailMessage {
    QString id;
    QString text;
    bool isError = false;
};
std::optional<MailMessage> messageAfterMail(const MailResult& result, const StringTable& common);

class MailClient {
public:
    virtual ~MailClient() = default;
    // Hands the mail to the mail program, which shows it for the user to send. done is called
    // once, when the outcome is known (possibly later, from the event loop).
    virtual void send(const MailRequest& request, std::function<void(MailResult)> done) = 0;
};

// xdg-email, started with an argument list (never through a shell) and without waiting for it.
class XdgEmailClient : public MailClient {
public:
    // program: the command to start; "xdg-email" is found on the PATH.
    explicit XdgEmailClient(QString program = QStringLiteral("xdg-email"));
    void send(const MailRequest& request, std::function<void(MailResult)> done) override;

    // The arguments xdg-email gets. A recipient it would read as an option (a leading "-") is
    // left out, as is an empty one; any other text is one argument, whatever it holds.
    static QStringList arguments(const MailRequest& request);
    // xdg-email's exit status as a result code.
    static MailResult resultOfExit(int exitStatus);

private:
    QString m_program;
};

#ifdef Q_OS_WIN
// Simple MAPI's MAPISendMail from MAPI32.DLL, with the mail program's own compose dialog.
class MapiMailClient : public MailClient {
public:
    void send(const MailRequest& request, std::function<void(MailResult)> done) override;
};
#endif

// The desktop's mail client: MAPI on Windows, xdg-email elsewhere.
std::unique_ptr<MailClient> desktopMailClient();

} // namespace wattmere
