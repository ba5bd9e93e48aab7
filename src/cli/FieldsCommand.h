#pragma once
// The fields command: every entry field of a new fan or pump analysis with its name, unit,
// limits, default and decimals in the units given, as the parameter registry defines them, and
// every choice with its caption and meaning.

#include "cli/CliCommands.h"

namespace wattmere {

QString checkFieldsCommand(const CliOptions& options, const CliTexts& texts);
int runFieldsCommand(const CliOptions& options, CliIo& io);

} // namespace wattmere
