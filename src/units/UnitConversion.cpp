/*
 * Maps a quantity and application to one of the user's unit settings and applies that unit's
 * factors. Every conversion goes through activeUnit, which falls back to a pass-through unit when
 * no setting applies. Display values are multiplied by toBaseFactor and base values by factor,
 * both in long double, before rounding to double.
 */
#include "units/UnitConversion.h"

namespace wattmere {

namespace {

constexpr UnitDefinition noUnit{{}, {}, 1.0L, 1.0L};

} // namespace

std::optional<UnitQuantity> unitQuantity(Quantity quantity, Application application) {
    // Power follows one setting in every application, even None.
    if (quantity == Quantity::Power)
        return UnitQuantity::Power;
    switch (application) {
    case Application::Fan:
        // Anything not a pressure here is a flow, since power returned above.
        return quantity == Quantity::Pressure ? UnitQuantity::FanPressure : UnitQuantity::FanFlow;
    case Application::Pump:
        return quantity == Quantity::Pressure ? UnitQuantity::PumpPressure : UnitQuantity::PumpFlow;
    case Application::None:
        break;
    }
    return std::nullopt;
}

const UnitDefinition& activeUnit(Quantity quantity, Application application,
                                 const UnitSettings& units) {
    const std::optional<UnitQuantity> unitOf = unitQuantity(quantity, application);
    return unitOf ? chosenUnit(*unitOf, units) : noUnit;
}

double toBase(Quantity quantity, double displayValue, Application application,
              const UnitSettings& units) {
    const UnitDefinition& unit = activeUnit(quantity, application, units);
    return static_cast<double>(static_cast<long double>(displayValue) * unit.toBaseFactor);
}

double fromBase(Quantity quantity, double baseValue, Application application,
                const UnitSettings& units) {
    // Goes through DisplayScale, so a single value and a chart series converted with displayScale
    // agree to the bit.
    return displayScale(quantity, application, units)(baseValue);
}

DisplayScale displayScale(Quantity quantity, Application application, const UnitSettings& units) {
    return DisplayScale(activeUnit(quantity, application, units).factor);
}

QString activeCaption(Quantity quantity, Application application, const UnitSettings& units) {
    return activeUnit(quantity, application, units).caption;
}

QString activeUnitText(Quantity quantity, Application application, const UnitSettings& units) {
    return activeUnit(quantity, application, units).text;
}

QString baseUnitText(Quantity quantity, Application application) {
    const std::optional<UnitQuantity> unitOf = unitQuantity(quantity, application);
    if (!unitOf)
        return {};
    for (const UnitDefinition& unit : unitTable(*unitOf)) {
        // The base unit is the table entry whose factor is exactly 1; the first such entry wins.
        if (unit.factor == 1.0L)
            return unit.text;
    }
    return {};
}

} // namespace wattmere
