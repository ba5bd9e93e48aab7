#pragma once
// The command line of wattmere-cli: the command, the analyses to work on, the edits in order
// and the output choices, with every usage rule checked before any work starts.

#include "core/Application.h"
#include "core/Language.h"
#include "units/UnitSettings.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace wattmere {

// Help and Version are options of their own; the others are the subcommands of CliCommands.
enum class CliCommand { Help, Version, Calc, Save, Fields, Report };
enum class CliFormat { Json, Text };

// One user action applied to the analysis, in the order given.
struct SetField {
    QString field;
    QString text;
};
struct ClickChoice {
    QString control;
};
using CliEdit = std::variant<SetField, ClickChoice>;

// What the report of the report command holds, as the program's report options would say.
struct CliReportChoices {
    QList<int> charts{1, 2, 3, 4, 5}; // --charts: the chart pictures 1..5 in the report
    QString logoFile;                 // --logo: the company logo
    QStringList companyInfo;          // --company, lines split at "\n"
    QStringList preparedBy;           // --prepared-by, lines split at "\n"
    bool customerBlock = true;        // --no-customer-block turns it off
    bool mainLogo = true;             // --no-main-logo turns it off
    QString folder;                   // -d: one PDF per analysis in this folder
};

struct CliOptions {
    CliCommand command = CliCommand::Help;
    QStringList files;                              // analyses to open, as given, in order
    Application newApplication = Application::None; // --new fan|pump instead of files
    std::optional<UnitSettings> units;              // --units FPU,FFU,PPU,PFU,PWU,CRU
    std::vector<CliEdit> edits;                     // --set and --click, in order
    CliFormat format = CliFormat::Json;             // --format, or the command's default
    Language language = Language::English;          // --lang en|de
    bool answerYes = false;                         // --yes: questions get Yes
    bool strict = false;                            // --strict: warnings are errors
    QString output;                                 // save: -o OUT.KVX; report: -o OUT.pdf
    CliReportChoices report;                        // report: its contents and -d
};

struct CliParseResult {
    CliOptions options;
    QString error; // in the language of --lang; empty when the command line is usable
};

CliParseResult parseCliArguments(const QStringList& arguments);

// True when the name of the path is that of an analysis file: something, then ".KVX" in any
// case.
bool isAnalysisFileName(const QString& path);

} // namespace wattmere
