// wattmere-cli: the headless front end for batch work. Every analysis is worked by the same
// model and workflow as the desktop program, through scripted answers to its dialogs.

#include "cli/CliCommands.h"
#include "cli/CliOptions.h"
#include "cli/CliTexts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <memory>

using namespace wattmere;

namespace {

QtMessageHandler defaultMessageHandler = nullptr;

// Drawing offscreen makes Qt look for a runtime folder that a batch run neither has nor needs;
// its note about that is no message of this program.
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    defaultMessageHandler(type, context, message);
}

// The commands that draw (charts, reports) need the GUI application; without a display it
// draws offscreen. The others run without one.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CliOptions options = parseCliArguments(arguments).options;
    const CliCommandInfo* command = cliCommandOf(options.command);
    if (!command || !command->draws)
        return std::make_unique<QCoreApplication>(argc, argv);
#ifdef Q_OS_UNIX
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    defaultMessageHandler = qInstallMessageHandler(messageHandler);
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("wattmere-cli"));
    // Results go out as bytes: the JSON is UTF-8 already.
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly)) {
        std::fputs("wattmere-cli: cannot write to standard output\n", stderr);
        return ExitRefused;
    }
    QTextStream err(stderr);

    const CliParseResult parsed = parseCliArguments(QCoreApplication::arguments().mid(1));
    const CliOptions& options = parsed.options;
    const CliTexts texts(options.language);
    CliIo io{out, err, texts};
    if (!parsed.error.isEmpty()) {
        printCliLine(io, parsed.error);
        printCliLine(io, texts("CLI_TryHelp"));
        return ExitUsage;
    }
    switch (options.command) {
    case CliCommand::Help:
        out.write((texts("CLI_Help") + u'\n' + texts("CLI_HelpReport")).toUtf8());
        return ExitDone;
    case CliCommand::Version:
        out.write("wattmere-cli " WATTMERE_VERSION "\n");
        return ExitDone;
    default:
        break;
    }
    return cliCommandOf(options.command)->run(options, io);
}
