/*
 * Holds the one table of subcommands and looks its rows up by typed name or by id; each lookup
 * scans the rows in order and returns null when none matches. cliCommandNames joins the names for
 * messages, and printCliLine writes the program's own lines to standard error.
 */
#include "cli/CliCommands.h"

#include "cli/AnalysisCommands.h"
#include "cli/FieldsCommand.h"
#include "cli/ReportCommand.h"

namespace wattmere {

namespace {

// These are the options shared by calc, save and report; fields takes only --new, --units and
// --format.
constexpr unsigned analysisOptions =
    OptionFiles | OptionNew | OptionUnits | OptionEdits | OptionAnswers;

// cliCommandNames lists the commands in this order. Only report sets draws, so only it needs the
// GUI application.
constexpr CliCommandInfo commands[] = {
    {"calc", CliCommand::Calc, analysisOptions | OptionFormat, CliFormat::Json, checkCalcCommand,
     runCalcCommand},
    {"save", CliCommand::Save, analysisOptions | OptionOutput, CliFormat::Json, checkSaveCommand,
     runSaveCommand},
    {"fields", CliCommand::Fields, OptionNew | OptionUnits | OptionFormat, CliFormat::Text,
     checkFieldsCommand, runFieldsCommand},
    {"report", CliCommand::Report, analysisOptions | OptionOutput | OptionReport, CliFormat::Text,
     checkReportCommand, runReportCommand, true},
};

} // namespace

void printCliLine(CliIo& io, const QString& text) {
    io.err << "wattmere-cli: " << text << '\n';
    // The flush puts each message out at once, before the command writes anything further.
    io.err.flush();
}

std::span<const CliCommandInfo> cliCommands() {
    return commands;
}

const CliCommandInfo* cliCommandNamed(QStringView name) {
    for (const CliCommandInfo& command : commands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

const CliCommandInfo* cliCommandOf(CliCommand id) {
    for (const CliCommandInfo& command : commands) {
        if (command.command == id)
            return &command;
    }
    return nullptr;
}

QString cliCommandNames() {
    QStringList names;
    for (const CliCommandInfo& command : commands)
        names << QLatin1String(command.name);
    return names.join(QStringLiteral(", "));
}

} // namespace wattmere
