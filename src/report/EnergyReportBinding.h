#pragma once
// The before-print binding of the energy analysis report: fills each named object of the
// template from what the analysis window shows, the report options and the chart pictures, and
// decides which pages print.

#include "report/ReportPreparation.h"

#include <QHash>
#include <QStringList>

#include <functional>

namespace wattmere {

class AnalysisModel;
struct CalculationState;
struct Options;

class EnergyReportBinding : public ReportBinder {
public:
    // chartPicture gives the file of chart picture 1..5 (duty cycle, curves, power, energy,
    // payback), read when a report is prepared.
    EnergyReportBinding(const AnalysisModel& model, const CalculationState& results,
                        const Options& options, std::function<QString(int)> chartPicture);

    void beforePrint(ReportObject& object, ReportTemplate& report) override {
        EnergyReportBeforePrint(object, report);
    }
    void EnergyReportBeforePrint(ReportObject& object, ReportTemplate& report);

private:
    using Rule = std::function<void(ReportObject&)>;

    void addTextRules();
    void addSystemDataRules();
    void addTableRules();
    void addSavingsRules();
    void addCostPageRules();
    void decidePages(ReportTemplate& report) const;
    void bindChartPicture(ReportObject& object, int index) const;
    bool savingsHidden() const;

    const AnalysisModel& m_model;
    const CalculationState& m_results;
    const Options& m_options;
    std::function<QString(int)> m_chartPicture;
    QHash<QString, Rule> m_rules;
};

// The customer block of the report: company, title and name, first address line, city, country,
// telephone and fax, each line ended by a line break, empty items left out.
QString customerBlock(const AnalysisModel& model);

} // namespace wattmere
