#pragma once
// The readable summary of one analysis, to hand on: the file, project and customer, design
// point, hours, price and drive cost, then the drive and every comparison system side by side
// with its yearly energy and cost, savings, incremental cost and payback. A refused analysis
// says so and why, and shows no results.

#include "cli/CliSession.h"

#include <QString>

namespace wattmere {

QString analysisToText(const CliSession& session);

} // namespace wattmere
