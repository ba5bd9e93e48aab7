/*
 * Lists the comparison buttons an application offers and maps each button R1 to R5 to its record
 * in the energy results and to the name shown for it.
 */
#include "app/ComparisonSystems.h"

namespace wattmere {

// A fan analysis gets R5 after the four common buttons; a pump analysis, or one with no
// application, gets only R1 to R4.
std::vector<Choice> comparisonButtons(Application application) {
    std::vector<Choice> buttons{Choice::R1, Choice::R2, Choice::R3, Choice::R4};
    if (application == Application::Fan)
        buttons.push_back(Choice::R5);
    return buttons;
}

const SystemResult* comparisonResult(const EnergyResults& energy, Choice button) {
    switch (button) {
    case Choice::R1:
        return &energy.ConstantVolume;
    case Choice::R2:
        return &energy.Cycling;
    case Choice::R3:
        return &energy.TwoSpeedMotor;
    case Choice::R4:
        return &energy.Damper;
    case Choice::R5:
        return &energy.InletGuideVane;
    default:
        return nullptr;
    }
}

// R3's name is whatever its caption shows at the time of the call. R4's word depends on whether
// the analysis is a fan.
QString comparisonSystemName(const AnalysisModel& model, Choice button) {
    switch (button) {
    case Choice::R1:
        return model.word("Constant_Volume_System");
    case Choice::R2:
        return model.word("Cycling_System");
    case Choice::R3:
        return model.window().choice(Choice::R3).caption;
    case Choice::R4:
        return model.word(model.isFan() ? "Outlet_Damper_System" : "Throtteling_Valve_System");
    case Choice::R5:
        return model.word("Inlet_Guide_Vane_System");
    default:
        return {};
    }
}

} // namespace wattmere
