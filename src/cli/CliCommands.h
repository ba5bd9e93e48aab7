#pragma once
// The subcommands of wattmere-cli in one table: the name typed, the options each takes, its
// own usage rules and the function that runs it. A new subcommand is one more row.

#include "cli/CliOptions.h"
#include "cli/CliTexts.h"

#include <QFile>
#include <QStringView>
#include <QTextStream>

#include <span>

namespace wattmere {

// The exit codes, in the order of their weight: a run reports the heaviest of its analyses.
enum CliExit { ExitDone = 0, ExitRefused = 1, ExitUsage = 2 };

// Where a command writes: results as bytes to standard output, messages to standard error.
struct CliIo {
    QFile& out;
    QTextStream& err;
    const CliTexts& texts;
};

// The options beside the command that a command line may give, as flags.
enum CliOptionFlag : unsigned {
    OptionFiles = 1u << 0,
    OptionNew = 1u << 1,
    OptionUnits = 1u << 2, // --units and --currency
    OptionEdits = 1u << 3, // --set and --click
    OptionFormat = 1u << 4,
    OptionAnswers = 1u << 5, // --yes and --strict
    OptionOutput = 1u << 6,
    OptionReport = 1u << 7, // the report's contents, -d
};

struct CliCommandInfo {
    const char* name;
    CliCommand command;
    unsigned options;        // the CliOptionFlag values the command takes
    CliFormat defaultFormat; // without --format
    // The command's own usage rules beyond the options it takes: the error text, or empty.
    QString (*check)(const CliOptions& options, const CliTexts& texts);
    // Runs the command; returns its CliExit.
    int (*run)(const CliOptions& options, CliIo& io);
    // The command draws (charts, a report): it needs the GUI application, offscreen when
    // there is no display.
    bool draws = false;
};

// One line of the command line's own to standard error: "wattmere-cli: <text>".
void printCliLine(CliIo& io, const QString& text);

std::span<const CliCommandInfo> cliCommands();
const CliCommandInfo* cliCommandNamed(QStringView name);
const CliCommandInfo* cliCommandOf(CliCommand command);
// "calc, save, fields": the names, for messages.
QString cliCommandNames();

} // namespace wattmere
