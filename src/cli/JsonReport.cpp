/*
 * Serialises one command-line session to a single JSON object whose members always appear in the
 * same order: file, inputs, refusal and warnings, results, messages and calc_error. When there is
 * no analysis, or the analysis was refused, the same input or result keys are still written with
 * null values, so readers see a fixed shape. writeResults hands off to the design, curve, systems,
 * costs and labels writers. Each writer adds named members to the object that is already open, so
 * the order of calls fixes the order of keys.
 */
#include "cli/JsonReport.h"

#include "cli/JsonWriter.h"
#include "units/UnitConversion.h"

namespace wattmere {

namespace {

// Converts each element to double and multiplies it by scale; with the default scale of 1 the
// values are written unchanged.
template <typename Container>
void writeNumbers(JsonWriter& json, const Container& values, double scale = 1.0) {
    json.beginArray();
    for (const auto value : values)
        json.value(static_cast<double>(value) * scale);
    json.endArray();
}

// Bands 1..10 (band 1 = the 10 % band); element 0 of the band arrays is unused.
void writeBands(JsonWriter& json, const BandValues& values) {
    json.beginArray();
    for (int band = 1; band <= bandCount; ++band)
        json.value(values[static_cast<std::size_t>(band)]);
    json.endArray();
}

// The same {"id","text"} shape serves refusals, warnings and shown messages.
void writeNotice(JsonWriter& json, const CliNotice& notice) {
    json.beginObject();
    json.key("id").value(notice.id);
    json.key("text").value(notice.text);
    json.endObject();
}

// A system's record; the curve shown for the two-speed motor is its weighted input curve.
void writeEnergy(JsonWriter& json, const SystemResult& result, const FlowCurve& input) {
    json.key("input_kw");
    // Input power is converted to kilowatts by multiplying by kilowattsPerHorsepower; for example,
    // a value of 10 is written as 10 times that factor.
    writeNumbers(json, input, kilowattsPerHorsepower);
    json.key("limit").beginArray();
    for (const auto flag : result.LimitFlag)
        json.value(flag != 0);
    json.endArray();
    json.key("band_kwh");
    writeBands(json, result.BandEnergy);
    json.key("annual_kwh").value(result.AnnualEnergy);
    json.key("annual_cost").value(result.AnnualEnergyCost);
}

// The savings of the drive against one comparison system, as the savings page shows them with
// that system checked.
void writeSavings(JsonWriter& json, const ComparedSystem& system) {
    // payback_years comes from the savings record, while payback is the system's own separate
    // value.
    const Savings& savings = system.savings;
    json.key("savings").beginObject();
    json.key("energy_cost_savings").value(savings.EnergyCostSavings);
    json.key("other_cost_savings").value(savings.OtherCostSavings);
    json.key("incremental_cost").value(savings.DriveIncrementalCost);
    json.key("utility_incentive").value(savings.UtilityIncentive);
    json.key("payback_years").value(savings.PaybackYears);
    json.key("payback").value(system.payback);
    json.endObject();
}

// The key of a comparison system's record: the pump's R4 is its throttling valve.
const char* systemKey(Choice button, Application application) {
    // Only R4's key depends on the application; any button other than R1 to R4 is written as
    // "inlet_guide_vanes".
    switch (button) {
    case Choice::R1:
        return "constant_volume";
    case Choice::R2:
        return "cycling";
    case Choice::R3:
        return "two_speed";
    case Choice::R4:
        return application == Application::Pump ? "throttling_valve" : "damper";
    default:
        return "inlet_guide_vanes";
    }
}

void writeComparedSystem(JsonWriter& json, const ComparedSystem& system) {
    json.key("button").value(nameOf(system.button));
    json.key("name").value(system.name);
    // The boolean refused member is written alongside refusal, so readers can test it without
    // checking for null.
    json.key("refused").value(system.refusal.has_value());
    json.key("refusal");
    if (system.refusal) {
        writeNotice(json, *system.refusal);
        for (const char* result :
             {"input_kw", "limit", "band_kwh", "annual_kwh", "annual_cost", "savings"})
            json.key(result).null();
        return;
    }
    // Nulls the refusal member that was opened above before the results follow.
    json.null();
    writeEnergy(json, system.result, system.chartedInput);
    if (system.button == Choice::R3) {
        json.key("low_speed_flow").value(system.lowSpeedFlow);
        json.key("low_speed_no_flow").value(system.lowSpeedNoFlow);
    }
    writeSavings(json, system);
}

void writeSystems(JsonWriter& json, const CliSession& session) {
    const Application application = session.analysis().model().application();
    // The drive comes first and uses its own InputPower as its curve; the compared systems follow
    // in session order, each under its systemKey.
    const SystemResult& drive = session.analysis().results().Energy.Drive;
    json.key("systems").beginObject();
    json.key("drive").beginObject();
    writeEnergy(json, drive, drive.InputPower);
    json.endObject();
    for (const ComparedSystem& system : session.comparedSystems()) {
        json.key(systemKey(system.button, application)).beginObject();
        writeComparedSystem(json, system);
        json.endObject();
    }
    json.endObject();
}

// The design values are written twice: as stored, with the base unit texts, and converted by
// toDisplay, with the active unit texts.
void writeDesign(JsonWriter& json, const AnalysisModel& model, const CurveState& curve) {
    const Application application = model.application();
    json.key("design").beginObject();
    json.key("head").value(curve.DesignHead);
    json.key("flow").value(curve.DesignFlow);
    json.key("shaft_power_hp").value(curve.ShaftPower);
    json.key("efficiency").value(curve.DesignEfficiency);
    json.key("base_units").beginObject();
    json.key("pressure").value(baseUnitText(Quantity::Pressure, application));
    json.key("flow").value(baseUnitText(Quantity::Flow, application));
    json.key("power").value(baseUnitText(Quantity::Power, application));
    json.endObject();
    json.key("in_user_units").beginObject();
    json.key("head").value(model.toDisplay(Quantity::Pressure, curve.DesignHead));
    json.key("head_unit").value(activeUnitText(Quantity::Pressure, application, model.units()));
    json.key("flow").value(model.toDisplay(Quantity::Flow, curve.DesignFlow));
    json.key("flow_unit").value(activeUnitText(Quantity::Flow, application, model.units()));
    json.key("shaft_power").value(model.toDisplay(Quantity::Power, curve.ShaftPower));
    json.key("power_unit").value(powerUnitText(model.units()));
    json.endObject();
    json.endObject();
}

void writeCurve(JsonWriter& json, const CurveState& curve) {
    const CurveCoefficients& k = curve.Coefficients;
    const QuadraticCoefficients& q = curve.Quadratic;
    json.key("curve").beginObject();
    json.key("coefficients");
    // Four curve coefficients in the order a, b, c, d, then three quadratic coefficients in the
    // order qa, qb, qc.
    writeNumbers(json, std::array{k.a, k.b, k.c, k.d});
    json.key("quadratic");
    writeNumbers(json, std::array{q.qa, q.qb, q.qc});
    json.key("surge_start_pressure").value(curve.Surge.surgeStartPressure());
    json.endObject();
}

void writeCosts(JsonWriter& json, const CalculationState& results) {
    // The drive and compare initial and annual costs come from CostTotals; the incremental cost,
    // incentive, savings, payback and payback curve come from Savings.
    const CostTotals& costs = results.Costs;
    const Savings& savings = results.Savings;
    json.key("costs").beginObject();
    json.key("drive_initial").value(costs.DriveInitialCost);
    json.key("compare_initial").value(costs.CompareInitialCost);
    json.key("drive_annual").value(costs.DriveAnnualCost);
    json.key("compare_annual").value(costs.CompareAnnualCost);
    json.key("drive_incremental").value(savings.DriveIncrementalCost);
    json.key("utility_incentive").value(savings.UtilityIncentive);
    json.key("energy_cost_savings").value(savings.EnergyCostSavings);
    json.key("other_cost_savings").value(savings.OtherCostSavings);
    json.key("payback_years").value(savings.PaybackYears);
    json.key("payback_curve");
    writeNumbers(json, savings.PaybackCurve);
    json.endObject();
}

void writeLabels(JsonWriter& json, const WindowState& window) {
    json.key("labels").beginObject();
    // Each label is keyed by its name and holds its current caption in the window.
    for (Label id : {Label::PAYBACKLABEL, Label::TOTHOURS, Label::DUTYTOTAL, Label::DRIVETOTALKWHR,
                     Label::COMPARETOTALKWHR, Label::ENERGYCOSTSAVINGS, Label::SystemName})
        json.key(nameOf(id)).value(window.caption(id));
    json.endObject();
}

// What the analysis holds as the user gave it: application, units, project and fields.
void writeInputs(JsonWriter& json, const Analysis& analysis) {
    const AnalysisModel& model = analysis.model();
    const WindowState& window = analysis.window();
    // The project member is the window text of QNUM1.
    json.key("project").value(window.text(Field::QNUM1));
    writeApplicationAndUnits(json, model);
    json.key("fields").beginObject();
    // Every numeric field by order is written as the raw window text, without the entry filtering
    // the field listing applies.
    for (int order = 1; order <= 76; ++order) {
        if (const std::optional<Field> id = numericFieldOfOrder(order))
            json.key(nameOf(*id)).value(window.text(*id));
    }
    json.endObject();
    const std::optional<Choice> selected = window.checkedIn(ChoiceGroup::Comparison);
    // Written as an empty string, not null, when no comparison choice is checked.
    json.key("selected").value(selected ? nameOf(*selected) : QString());
}

void writeResults(JsonWriter& json, const CliSession& session) {
    const Analysis& analysis = session.analysis();
    const CalculationState& results = analysis.results();
    json.key("hours_per_year").value(results.Duty.HoursPerYear);
    json.key("duty_total").value(results.Duty.DutyTotal);
    writeDesign(json, analysis.model(), results.Curve);
    writeCurve(json, results.Curve);
    writeSystems(json, session);
    writeCosts(json, results);
    writeLabels(json, analysis.window());
}

} // namespace

void writeApplicationAndUnits(JsonWriter& json, const AnalysisModel& model) {
    const Application application = model.application();
    const UnitSettings& units = model.units();
    // applicationTypeText yields Latin-1 bytes, hence fromLatin1.
    json.key("application").value(QString::fromLatin1(applicationTypeText(application)));
    json.key("units").beginObject();
    json.key("pressure").value(activeUnitText(Quantity::Pressure, application, units));
    json.key("flow").value(activeUnitText(Quantity::Flow, application, units));
    json.key("power").value(powerUnitText(units));
    json.key("currency").value(currencySymbol(units));
    json.endObject();
}

QByteArray analysisToJson(const CliSession& session) {
    const AnalysisOutcome& outcome = session.outcome();
    JsonWriter json;
    json.beginObject();
    json.key("file");
    // An empty file name, as for a new analysis, becomes null.
    if (session.file().isEmpty())
        json.null();
    else
        json.value(session.file());

    if (session.hasAnalysis()) {
        writeInputs(json, session.analysis());
    } else {
        // With no analysis, all five input keys are null.
        for (const char* input : {"project", "application", "units", "fields", "selected"})
            json.key(input).null();
    }

    json.key("refused").value(outcome.refused());
    json.key("refusal");
    if (outcome.refusal)
        writeNotice(json, *outcome.refusal);
    else
        json.null();
    json.key("warnings").beginArray();
    for (const CliNotice& warning : outcome.warnings)
        writeNotice(json, warning);
    json.endArray();

    // Nothing computed from data the program refused is passed on as a result.
    if (session.hasAnalysis() && !outcome.refused()) {
        // Results are written only for an analysis that was not refused; otherwise the seven
        // result keys are null.
        writeResults(json, session);
    } else {
        for (const char* result :
             {"hours_per_year", "duty_total", "design", "curve", "systems", "costs", "labels"})
            json.key(result).null();
    }

    json.key("messages").beginArray();
    for (const PromptMessage& message : session.messages())
        writeNotice(json, {message.id, shownText(message)});
    json.endArray();
    json.key("calc_error")
        .value(session.hasAnalysis() && session.analysis().window().flags().calcError);
    json.endObject();
    // The object is returned without a trailing newline.
    return json.text();
}

} // namespace wattmere
