/*
 * Turns one CLI session into a plain-text summary: a title line, then either the refusal with its
 * reason or a heading block, the warnings and a systems table. heading and systemsTable read the
 * same analysis model, window fields and calculation results, and use the model's number formatter
 * for every figure. Only the refused branch checks hasAnalysis; the rest reads the analysis
 * without checking.
 */
#include "cli/TextReport.h"

#include "cli/TextTable.h"
#include "units/UnitConversion.h"

namespace wattmere {

namespace {

QString titleOf(const CliSession& session) {
    const CliTexts& t = session.texts();
    // A session with no file name is a new analysis; otherwise the title names the file.
    return session.file().isEmpty() ? t("CLI_NewAnalysis")
                                    : t("CLI_AnalysisOf").arg(session.file());
}

QString heading(const CliSession& session) {
    const CliTexts& t = session.texts();
    const Analysis& analysis = session.analysis();
    const AnalysisModel& model = analysis.model();
    const WindowState& window = analysis.window();
    const NumberText& numbers = model.numbers();
    const Application application = model.application();
    const UnitSettings& units = model.units();
    const QString currency = currencySymbol(units);
    // Converts a base-unit value to display units, formats it with the given decimals and appends
    // the active unit caption for the current application and unit settings.
    const auto display = [&](Quantity quantity, double base, int decimals) {
        return numbers.FormatDecimals(model.toDisplay(quantity, base), decimals) + u' ' +
               activeCaption(quantity, application, units);
    };

    QString text;
    // The project line appears only when the project field is filled.
    if (!window.isEmpty(Field::QNUM1))
        text += t("CLI_Project").arg(window.text(Field::QNUM1)) + u'\n';
    const QStringList& preparedFor = session.workflow().preparedForLines();
    // All prepared-for lines share one output line, joined by "; ".
    if (!preparedFor.isEmpty())
        text += t("CLI_PreparedFor").arg(preparedFor.join(QStringLiteral("; "))) + u'\n';
    text += t("CLI_Application")
                .arg(model.word(model.isFan() ? "Fan_Application_Name" : "Pump_Application_Name")) +
            u'\n';
    const CalculationState& results = analysis.results();
    const CurveState& curve = results.Curve;
    // Head and flow get 2 decimals and power 1; efficiency is stored as a fraction, so 0.725
    // prints as 72.5.
    text += t("CLI_DesignPoint")
                .arg(display(Quantity::Pressure, curve.DesignHead, 2),
                     display(Quantity::Flow, curve.DesignFlow, 2),
                     display(Quantity::Power, curve.ShaftPower, 1),
                     numbers.FormatDecimals(curve.DesignEfficiency * 100.0, 1)) +
            u'\n';
    text += t("CLI_OperatingHours")
                .arg(numbers.FormatGrouped(results.Duty.HoursPerYear),
                     window.caption(Label::DUTYTOTAL)) +
            u'\n';
    // These lines use the currency symbol untrimmed and followed by a blank, unlike the table
    // headers.
    text += t("CLI_ElectricityPrice").arg(currency + u' ' + window.text(Field::A104)) + u'\n';
    text += t("CLI_DriveCost")
                .arg(currency + u' ' + window.text(Field::A109),
                     window.text(Field::A108) + u' ' + currencyPerPowerText(units)) +
            u'\n';
    return text;
}

QString systemsTable(const CliSession& session) {
    const CliTexts& t = session.texts();
    const Analysis& analysis = session.analysis();
    const AnalysisModel& model = analysis.model();
    const WindowState& window = analysis.window();
    const NumberText& numbers = model.numbers();
    const SystemResult& drive = analysis.results().Energy.Drive;
    // Trimmed because the symbol is inserted into column headers.
    const QString currency = currencySymbol(model.units()).trimmed();
    const std::optional<Choice> selected = window.checkedIn(ChoiceGroup::Comparison);

    TextTable table;
    using Align = TextTable::Align;
    table.addColumn(t("CLI_ColSystem"), Align::Left);
    table.addColumn(t("CLI_ColEnergy"), Align::Right);
    table.addColumn(t("CLI_ColCost").arg(currency), Align::Right);
    table.addColumn(t("CLI_ColEnergySavings").arg(currency), Align::Right);
    table.addColumn(t("CLI_ColOtherSavings").arg(currency), Align::Right);
    table.addColumn(t("CLI_ColIncrementalCost").arg(currency), Align::Right);
    table.addColumn(t("CLI_ColPayback"), Align::Left);
    // The drive row fills only the first three cells; the table leaves the savings, cost and
    // payback cells empty.
    table.addRow({t("CLI_Drive"), numbers.FormatGrouped(drive.AnnualEnergy),
                  numbers.FormatGrouped(drive.AnnualEnergyCost)});
    QStringList refusals;
    for (const ComparedSystem& system : session.comparedSystems()) {
        QString name = nameOf(system.button) + u' ' + system.name;
        // The " *" is explained by the note printed under the table, which appears only when a
        // comparison choice is checked.
        if (selected == system.button)
            name += QStringLiteral(" *");
        // A refused system shows only its name and "**" in the payback column; its reason goes
        // below the table, so long reasons do not widen the columns.
        if (system.refusal) {
            table.addRow({name, {}, {}, {}, {}, {}, t("CLI_Refused").arg(QStringLiteral("**"))});
            refusals << QStringLiteral("** ") + name + QStringLiteral(": ") + system.refusal->text;
            continue;
        }
        const Savings& savings = system.savings;
        table.addRow({name, numbers.FormatGrouped(system.result.AnnualEnergy),
                      numbers.FormatGrouped(system.result.AnnualEnergyCost),
                      numbers.FormatGrouped(savings.EnergyCostSavings),
                      numbers.FormatGrouped(savings.OtherCostSavings),
                      numbers.FormatGrouped(savings.DriveIncrementalCost), system.payback});
    }

    QString text = table.text();
    if (selected)
        text += t("CLI_SelectedMark") + u'\n';
    for (const QString& refusal : refusals)
        text += refusal + u'\n';
    text += t("CLI_CostsNote") + u'\n';
    text += t("CLI_TwoSpeedNote")
                .arg(window.text(Field::A172), window.text(Field::A173), window.text(Field::A176)) +
            u'\n';
    return text;
}

} // namespace

QString analysisToText(const CliSession& session) {
    const CliTexts& t = session.texts();
    const AnalysisOutcome& outcome = session.outcome();
    QString text = titleOf(session) + u'\n';
    if (outcome.refused()) {
        if (session.hasAnalysis() && !session.analysis().window().isEmpty(Field::QNUM1))
            text += t("CLI_Project").arg(session.analysis().window().text(Field::QNUM1)) + u'\n';
        // With no refusal detail the reason is left empty.
        text += t("CLI_Refused").arg(outcome.refusal ? outcome.refusal->text : QString()) + u'\n';
        return text;
    }
    text += heading(session);
    for (const CliNotice& warning : outcome.warnings)
        text += t("CLI_Warning").arg(warning.text) + u'\n';
    text += u'\n' + systemsTable(session);
    return text;
}

} // namespace wattmere
