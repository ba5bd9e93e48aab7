#pragma once
// The comparison systems beside the drive: which buttons an application offers, the result
// record of each button and the name the window shows for it.

#include "app/AnalysisModel.h"
#include "calc/EnergyCalculation.h"

#include <vector>

namespace wattmere {

// R1 ... R4, and R5 (inlet guide vanes) in a fan analysis only, in button order.
std::vector<Choice> comparisonButtons(Application application);

// The record of a comparison button (R4 is the outlet dampers of a fan or the throttling
// valve of a pump); nullptr for any other choice.
const SystemResult* comparisonResult(const EnergyResults& energy, Choice button);

// The name SystemName shows for the system of a button: the caption of R3 for the two-speed
// motor, the word of the window's language for the others.
QString comparisonSystemName(const AnalysisModel& model, Choice button);

} // namespace wattmere
