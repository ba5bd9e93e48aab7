#pragma once
// The results of one analysis as one line of compact JSON: the file as given and the project,
// whether it was refused and why, the warnings, the application and units, every entry field,
// the duty cycle, the design point (in base units and in the user's), the fitted curve, each
// system's powers, limits, energies and savings, the costs and payback, the main labels and
// the messages the program showed. A refused analysis has null results.

#include "cli/CliSession.h"

#include <QByteArray>

namespace wattmere {

class JsonWriter;

QByteArray analysisToJson(const CliSession& session);

// The members "application" ("FAN" or "PUMP") and "units" (the registry's unit texts and the
// currency symbol) of an analysis.
void writeApplicationAndUnits(JsonWriter& json, const AnalysisModel& model);

} // namespace wattmere
