/*
 * Lists the English captions of the WordLabels translation context, each paired with the name of
 * the hidden label it belongs to, and hands them out as one TextSet. QT_TRANSLATE_NOOP3 only marks
 * each text for Qt Linguist and yields the pair {text, key}, so the array is fixed at compile
 * time. A StringTable over this set finds an entry by its key, and the shared TextCatalogue turns
 * it into English or German. One text may stand under two keys, as "Duty Cycle" does under
 * Chart_Selection_DutyCycle and DutyCycle_Title; each key is its own entry with its own
 * translation.
 */
#include "settings/SourceText.h"

#include <QtGlobal>

namespace wattmere {

namespace {

// Captions that code puts into controls and that change with the application or the
// comparison system; keyed by the name of the hidden label that carries them.
// clang-format off
constexpr SourceText texts[] = {
    QT_TRANSLATE_NOOP3("WordLabels", "Fan and Control Curve Data", "ChartMainTitle_Fan"),
    QT_TRANSLATE_NOOP3("WordLabels", "Pump and Control Curve Data", "ChartMainTitle_Pump"),
    QT_TRANSLATE_NOOP3("WordLabels", "Fan", "Fan_Word"),
    QT_TRANSLATE_NOOP3("WordLabels", "Pump", "Pump_Word"),
    QT_TRANSLATE_NOOP3("WordLabels", "Fan Curve", "FanCurve_Word"),
    QT_TRANSLATE_NOOP3("WordLabels", "Pump Curve", "PumpCurve_Word"),
    QT_TRANSLATE_NOOP3("WordLabels", "Fan Curve Data", "FanCurveData_Word"),
    QT_TRANSLATE_NOOP3("WordLabels", "Pump Curve Data", "PumpCurveData_Word"),
    QT_TRANSLATE_NOOP3("WordLabels", "Flow (%)", "Flow_Word"),
    QT_TRANSLATE_NOOP3("WordLabels", "Time (%)", "Time_Word"),
    QT_TRANSLATE_NOOP3("WordLabels", "Savings", "Savings_Word"),
    QT_TRANSLATE_NOOP3("WordLabels", "Outlet Dampers", "Outlet_Damper_Word"),
    QT_TRANSLATE_NOOP3("WordLabels", "Throttling Valve", "Throtteling_Valve_Word"),
    QT_TRANSLATE_NOOP3("WordLabels", "Inlet Guide Vanes", "Inlet_Guide_Vane_Word"),
    QT_TRANSLATE_NOOP3("WordLabels", "Fan/Control Curve", "Chart_Selection_FanCurve"),
    QT_TRANSLATE_NOOP3("WordLabels", "Pump/Control Curve", "Chart_Selection_PumpCurve"),
    QT_TRANSLATE_NOOP3("WordLabels", "The fan curve at point 1 is horizontal", "FAN_CURVE_HORIZ"),
    QT_TRANSLATE_NOOP3("WordLabels", "The pump curve at point 1 is horizontal", "PUMP_CURVE_HORIZ"),
    QT_TRANSLATE_NOOP3("WordLabels", "Fan curve point 1:", "FAN_POINT1"),
    QT_TRANSLATE_NOOP3("WordLabels", "Fan curve point 2:", "FAN_POINT2"),
    QT_TRANSLATE_NOOP3("WordLabels", "Pump curve point 1:", "PUMP_POINT1"),
    QT_TRANSLATE_NOOP3("WordLabels", "Pump curve point 2:", "PUMP_POINT2"),
    QT_TRANSLATE_NOOP3("WordLabels", "2 Speed Motor", "Motor_2_Speed_Word"),
    QT_TRANSLATE_NOOP3("WordLabels", "Constant Volume System", "Constant_Volume_System"),
    QT_TRANSLATE_NOOP3("WordLabels", "Cycling System", "Cycling_System"),
    QT_TRANSLATE_NOOP3("WordLabels", "Outlet Damper System", "Outlet_Damper_System"),
    QT_TRANSLATE_NOOP3("WordLabels", "Throttling Valve System", "Throtteling_Valve_System"),
    QT_TRANSLATE_NOOP3("WordLabels", "Inlet Guide Vane System", "Inlet_Guide_Vane_System"),
    QT_TRANSLATE_NOOP3("WordLabels", " * = System Design Limits", "System_Design_Limits"),
    QT_TRANSLATE_NOOP3("WordLabels", "H", "High_Speed"),
    QT_TRANSLATE_NOOP3("WordLabels", "L", "Low_Speed"),
    QT_TRANSLATE_NOOP3("WordLabels", "Fan Application", "Fan_Application_Name"),
    QT_TRANSLATE_NOOP3("WordLabels", "Pump Application", "Pump_Application_Name"),
    // The captions of the design point on the system data step, which the report repeats.
    QT_TRANSLATE_NOOP3("WordLabels", "Design Head:", "A120Label"),
    QT_TRANSLATE_NOOP3("WordLabels", "Shaft Power:", "A122Label"),
    QT_TRANSLATE_NOOP3("WordLabels", "Design Efficiency:", "Eff_Label_Step1"),
    QT_TRANSLATE_NOOP3("WordLabels", "Design Flow:", "Flow_Label_Step1"),
    // Captions of the window's design that follow the language.
    QT_TRANSLATE_NOOP3("WordLabels", "Constant Volume", "Constant_Volume_Word"),
    QT_TRANSLATE_NOOP3("WordLabels", "Cycling", "Cycling_Word"),
    QT_TRANSLATE_NOOP3("WordLabels", "2 pole/4 pole (100%/50% speed)", "Selection_Mtr_01"),
    QT_TRANSLATE_NOOP3("WordLabels", "4 pole/8 pole (100%/50% speed)", "Selection_Mtr_02"),
    QT_TRANSLATE_NOOP3("WordLabels", "4 pole/6 pole (100%/67% speed)", "Selection_Mtr_03"),
    QT_TRANSLATE_NOOP3("WordLabels", "Duty Cycle", "Chart_Selection_DutyCycle"),
    QT_TRANSLATE_NOOP3("WordLabels", "Power Required", "Chart_Selection_Power"),
    QT_TRANSLATE_NOOP3("WordLabels", "Energy Consumption", "Chart_Selection_Energy"),
    QT_TRANSLATE_NOOP3("WordLabels", "Simple Payback", "Chart_Selection_Payback"),
    QT_TRANSLATE_NOOP3("WordLabels", "Flow", "Flow_Caption"),
    QT_TRANSLATE_NOOP3("WordLabels", "Check:", "Check_Word"),
    QT_TRANSLATE_NOOP3("WordLabels", "Control", "Control_Word"),
    QT_TRANSLATE_NOOP3("WordLabels", "Surge", "Surge_Word"),
    QT_TRANSLATE_NOOP3("WordLabels", "Drive", "Drive_Word"),
    QT_TRANSLATE_NOOP3("WordLabels", "Power Required", "PowerRequired_Title"),
    QT_TRANSLATE_NOOP3("WordLabels", "Annual Energy Required", "AnnualEnergy_Title"),
    QT_TRANSLATE_NOOP3("WordLabels", "Payback", "Payback_Title"),
    QT_TRANSLATE_NOOP3("WordLabels", "Duty Cycle", "DutyCycle_Title"),
    // What follows the operating hours in the total-hours labels.
    QT_TRANSLATE_NOOP3("WordLabels", " Hrs", "Hours_Suffix"),
    QT_TRANSLATE_NOOP3("WordLabels", " Hrs/Year", "HoursPerYear_Suffix"),
    // What stands before the contact lines of the customer the analysis is prepared for.
    QT_TRANSLATE_NOOP3("WordLabels", "Phone: ", "Phone_Prefix"),
    QT_TRANSLATE_NOOP3("WordLabels", "Fax: ", "Fax_Prefix"),
    QT_TRANSLATE_NOOP3("WordLabels", "E-Mail: ", "EMail_Prefix"),
    // The titles of the file dialogs that open and save an analysis.
    QT_TRANSLATE_NOOP3("WordLabels", "Open Analysis", "OpenDialog_Title"),
    QT_TRANSLATE_NOOP3("WordLabels", "Save Analysis as...", "SaveDialog_Title"),
};
// clang-format on

} // namespace

// Every call returns the same object. The catalogue caches texts by the address of each
// SourceText, and the string tables share a key index per context, so both depend on the array and
// this set keeping fixed addresses for the whole run, which static storage gives.
const TextSet& wordLabelTexts() {
    // The context named here must be the one each entry was marked with: the catalogue passes it,
    // with the entry's text and key, to the German translator, and a different name would make
    // every German lookup miss and show the English text. The span takes its length from the
    // array, so adding an entry needs no count changed elsewhere.
    static constexpr TextSet set{"WordLabels", texts};
    return set;
}

} // namespace wattmere
