#pragma once
// The report command: each analysis (every file given, or the new one) opened, edited and
// brought to the "Energy Savings" page, then its energy analysis report written as a PDF with
// the chart pictures, in the language and with the contents asked for.

#include "cli/CliCommands.h"

namespace wattmere {

QString checkReportCommand(const CliOptions& options, const CliTexts& texts);
int runReportCommand(const CliOptions& options, CliIo& io);

// The PDF of an analysis file in the -d folder: its name with ".pdf" for its extension.
QString reportFileFor(const QString& analysisFile, const QString& folder);

} // namespace wattmere
