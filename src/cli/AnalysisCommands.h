#pragma once
// The calc and save commands: each analysis (every file given, or the new one) opened, edited
// and brought to the "Energy Savings" page, then printed (calc) or written (save).

#include "cli/CliCommands.h"

namespace wattmere {

QString checkCalcCommand(const CliOptions& options, const CliTexts& texts);
QString checkSaveCommand(const CliOptions& options, const CliTexts& texts);
int runCalcCommand(const CliOptions& options, CliIo& io);
int runSaveCommand(const CliOptions& options, CliIo& io);

} // namespace wattmere
