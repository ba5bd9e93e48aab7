// wattmere-cli: the headless front end for batch work. Every analysis is worked by the same
// model and workflow as the desktop program, through scripted answers to its dialogs.

#include "cli/CliCommands.h"
#include "cli/CliOptions.h"
#include "cli/CliTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

using namespace wattmere;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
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
        out.write(texts("CLI_Help").toUtf8());
        return ExitDone;
    case CliCommand::Version:
        out.write("wattmere-cli " WATTMERE_VERSION "\n");
        return ExitDone;
    default:
        break;
    }
    return cliCommandOf(options.command)->run(options, io);
}
