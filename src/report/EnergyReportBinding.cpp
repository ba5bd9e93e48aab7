/*
 * Fills the named objects of the energy report template just before each one prints, and decides
 * which pages print. The constructor builds m_rules, a hash from object name to a small function.
 * Each function reads the analysis window, the report options or the calculation results when it
 * runs, not when it is registered. For each object, EnergyReportBeforePrint first settles page
 * printing. Objects named ENERGY_PICTURE<n> get the n-th checked chart picture; every other object
 * runs its rule, if it has one. Last, the savings objects are hidden when the drive cost rounds to
 * zero.
 */
#include "report/EnergyReportBinding.h"

#include "app/AnalysisModel.h"
#include "app/CalculationState.h"
#include "settings/Options.h"

#include <QFileInfo>

#include <cmath>

namespace wattmere {

namespace {

// The ten rows of the duty and energy table, 100 % band first, with the three-digit band of
// the object names and the window's labels of the row.
struct TableRow {
    // Three-digit band used to build object names, e.g. "090" gives "FLOW_090_FIELD" and
    // "SYSTEM_KW090_FIELD".
    const char* band;
    // Labels of the analysis window whose captions are copied into the row; each energy value is
    // paired with its mark label, and the two are joined.
    Label flow, timeShare, timeHours, compareEnergy, compareMark, driveEnergy, driveMark;
};

// The rows run from the 100 % band down to the 10 % band. Each one yields five rules in
// addTableRules, 50 in all.
constexpr TableRow tableRows[] = {
    {"100", Label::FL100P, Label::OT100P, Label::OT100H, Label::ENC100, Label::SURGE100,
     Label::END100, Label::SD100},
    {"090", Label::FL90P, Label::OT90P, Label::OT90H, Label::ENC90, Label::SURGE090, Label::END90,
     Label::SD090},
    {"080", Label::FL80P, Label::OT80P, Label::OT80H, Label::ENC80, Label::SURGE080, Label::END80,
     Label::SD080},
    {"070", Label::FL70P, Label::OT70P, Label::OT70H, Label::ENC70, Label::SURGE070, Label::END70,
     Label::SD070},
    {"060", Label::FL60P, Label::OT60P, Label::OT60H, Label::ENC60, Label::SURGE060, Label::END60,
     Label::SD060},
    {"050", Label::FL50P, Label::OT50P, Label::OT50H, Label::ENC50, Label::SURGE050, Label::END50,
     Label::SD050},
    {"040", Label::FL40P, Label::OT40P, Label::OT40H, Label::ENC40, Label::SURGE040, Label::END40,
     Label::SD040},
    {"030", Label::FL30P, Label::OT30P, Label::OT30H, Label::ENC30, Label::SURGE030, Label::END30,
     Label::SD030},
    {"020", Label::FL20P, Label::OT20P, Label::OT20H, Label::ENC20, Label::SURGE020, Label::END20,
     Label::SD020},
    {"010", Label::FL10P, Label::OT10P, Label::OT10H, Label::ENC10, Label::SURGE010, Label::END10,
     Label::SD010},
};

// The objects of the savings section, hidden when the drive costs nothing.
const QStringList& savingsSection() {
    // Built once, on the first call, as a function-local static, so each later lookup reuses the
    // same list.
    static const QStringList names = [] {
        QStringList list{QStringLiteral("MAIN_TITLE_ENERGY_SAVINGS"),
                         QStringLiteral("INIDIVIDUAL_SYSTEM_COST_TITLE"),
                         QStringLiteral("ENERGY_SAVINGS_INITIAL_COST_FIELD"),
                         QStringLiteral("SYSTEM_ENERGY_SAVINGS_ANNUAL_COST_FIELD"),
                         QStringLiteral("SYSTEM_ENERGY_SAVINGS_OTHER_COST_FIELD"),
                         QStringLiteral("DRIVE_ENERGY_SAVINGS_COST_FIELD"),
                         QStringLiteral("DRIVE_ENERGY_SAVINGS_INITIAL_COST_FIELD"),
                         QStringLiteral("DRIVE_ENERGY_SAVINGS_ANNUAL_COST_FIELD"),
                         QStringLiteral("DRIVE_ENERGY_SAVINGS_OTHER_COST_FIELD"),
                         QStringLiteral("COMPARE_SYSTEM_01S"),
                         QStringLiteral("DRIVE_SYSTEM_COST_COMPARISON_TITLE"),
                         QStringLiteral("NET_COST_SAVINGS_TITLE"),
                         QStringLiteral("COST_SAVINGS_LABEL"),
                         QStringLiteral("INCENTIVE_REMARK_LABEL"),
                         QStringLiteral("SAVINGS_SYSTEM_FIELD"),
                         QStringLiteral("SAVINGS_UTILITY_INCENTIVE_FIELD"),
                         QStringLiteral("SAVINGS_ANNUAL_FIELD"),
                         QStringLiteral("SAVINGS_OTHER_FIELD"),
                         QStringLiteral("PAYBACK_FIELD"),
                         QStringLiteral("ENERGY_SAVINGS_RECTANGLE"),
                         QStringLiteral("DRIVE_SYSTEM_01S")};
        // Adds F001 through F007; arg with width 3 and fill '0' pads the number, so 7 becomes
        // "F007".
        for (int i = 1; i <= 7; ++i)
            list << QStringLiteral("F%1").arg(i, 3, 10, QLatin1Char('0'));
        // Adds S001 through S005 in the same padded form.
        for (int i = 1; i <= 5; ++i)
            list << QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'));
        return list;
    }();
    return names;
}

// Index 0..4 stands for chart number 1..5; bindChartPicture and decidePages both walk this order.
constexpr Choice chartChoices[] = {Choice::G1, Choice::G2, Choice::G3, Choice::G4, Choice::G5};
// Must equal the length of chartChoices, since bindChartPicture indexes chartChoices[chart - 1] up
// to this count.
constexpr int chartPictureCount = 5;

// The pages of chart pictures, two pictures each, and the first picture count that prints each.
constexpr std::pair<const char*, int> graphPages[] = {
    {"GRAPH_PAGE1", 1}, {"GRAPH_PAGE2", 3}, {"GRAPH_PAGE3", 5}};

} // namespace

// Each line goes through the line helper, which drops empty text, so missing items leave no blank
// lines.
QString customerBlock(const AnalysisModel& model) {
    const WindowState& window = model.window();
    QString block;
    const auto line = [&block](const QString& text) {
        if (!text.isEmpty())
            block += text + u'\n';
    };
    line(window.text(Field::Companyfor));
    const QString& title = window.text(Field::Titlefor);
    const QString& name = window.text(Field::PREPFOR);
    // With no name the whole line is left out, even when a title is set. With no title only the
    // name appears. Otherwise the title, a space and the name are joined.
    line(name.isEmpty() ? QString() : title.isEmpty() ? name : title + u' ' + name);
    line(window.text(Field::AddressFor));
    line(window.text(Field::ZipFor));
    line(window.text(Field::CountryFor));
    const QString& telephone = window.text(Field::Telfor);
    const QString& fax = window.text(Field::Faxfor);
    const QString tel = QStringLiteral("Tel: ") + telephone;
    const QString faxLine = QStringLiteral("Fax: ") + fax;
    // Both numbers give one line, "Tel: <tel> / Fax: <fax>". Only one number gives that line
    // alone. Neither gives no line at all.
    if (!telephone.isEmpty() && !fax.isEmpty())
        line(tel + QStringLiteral(" / ") + faxLine);
    else if (!telephone.isEmpty())
        line(tel);
    else if (!fax.isEmpty())
        line(faxLine);
    return block;
}

// Registers every rule once. QHash::insert replaces an existing entry, so if two add methods used
// the same name, the later one would win.
EnergyReportBinding::EnergyReportBinding(const AnalysisModel& model,
                                         const CalculationState& results, const Options& options,
                                         std::function<QString(int)> chartPicture)
    : m_model(model), m_results(results), m_options(options),
      m_chartPicture(std::move(chartPicture)) {
    addTextRules();
    addSystemDataRules();
    addTableRules();
    addSavingsRules();
    addCostPageRules();
}

void EnergyReportBinding::addTextRules() {
    const WindowState& window = m_model.window();
    // The word lookup key switches between the pump and fan application names, following the
    // model's isPump at print time.
    m_rules.insert(QStringLiteral("APPLICATION_TYPE"), [this](ReportObject& object) {
        object.text =
            m_model.word(m_model.isPump() ? "Pump_Application_Name" : "Fan_Application_Name");
    });
    m_rules.insert(QStringLiteral("MAIN_LOGO"),
                   [this](ReportObject& object) { object.visible = m_options.L2; });
    m_rules.insert(QStringLiteral("COMPANY_LOGO_FIELD"), [this](ReportObject& object) {
        const QString& file = m_options.logoFile;
        // Short-circuit order: an empty path or a path that is not a regular file never reaches
        // loadPicture. The logo shows only when the load also succeeds.
        object.visible = !file.isEmpty() && QFileInfo(file).isFile() && object.loadPicture(file);
    });
    m_rules.insert(QStringLiteral("COMPANY_INFO_FIELD"), [this](ReportObject& object) {
        object.text = m_options.companyInfo.join(u'\n');
    });
    m_rules.insert(QStringLiteral("PREPBY_INFO_FIELD"), [this](ReportObject& object) {
        object.text = m_options.preparedBy.join(u'\n');
    });
    // Captures the window by reference, so the project number is read when the object prints.
    m_rules.insert(QStringLiteral("PROJECT_NO_FIELD"),
                   [&window](ReportObject& object) { object.text = window.text(Field::QNUM1); });
    // Both objects show or hide together on the L1 option, the same flag that decides whether
    // CUSTOMER_INFO_FIELD gets text.
    for (const char* name : {"TO_Field", "SHAPE2"})
        m_rules.insert(QString::fromLatin1(name),
                       [this](ReportObject& object) { object.visible = m_options.L1; });
    m_rules.insert(QStringLiteral("CUSTOMER_INFO_FIELD"), [this](ReportObject& object) {
        // With L1 off the text is cleared rather than left as the template's own text.
        object.text = m_options.L1 ? customerBlock(m_model) : QString();
    });
}

void EnergyReportBinding::addSystemDataRules() {
    const WindowState& window = m_model.window();
    // withUnit gives "value unit"; currencyFirst, below, gives "unit value" for amounts whose
    // label is a currency.
    const auto withUnit = [&window](Field field, Label unit) {
        return window.text(field) + u' ' + window.caption(unit);
    };
    const auto currencyFirst = [&window](Label unit, Field field) {
        return window.caption(unit) + u' ' + window.text(field);
    };

    // The three values the user entered for the design point; the derived one is left out.
    const auto head = [this, withUnit] {
        // Each helper returns a (caption, value) pair, so one row function serves both the title
        // object and the value object.
        return std::pair{m_model.word("A120Label"), withUnit(Field::A120, Label::A120Ext)};
    };
    const auto shaft = [this, withUnit] {
        return std::pair{m_model.word("A122Label"), withUnit(Field::A122, Label::A122Ext)};
    };
    const auto efficiency = [this, &window] {
        return std::pair{m_model.word("Eff_Label_Step1"),
                         window.text(Field::A174) + QStringLiteral(" %")};
    };
    // The design flow as a whole number with thousands separators.
    const auto flow = [this, &window] {
        const NumberText& numbers = m_model.numbers();
        // Parses the typed flow and formats it again, so the report shows the model's grouped form
        // whatever the user typed.
        const QString value = numbers.FormatGrouped(numbers.parseDouble(window.text(Field::A175)));
        return std::pair{m_model.word("Flow_Label_Step1"),
                         value + u' ' + window.caption(Label::A175Ext)};
    };
    using Row = std::function<std::pair<QString, QString>()>;
    // Maps the known-value choice to the three rows shown. Each case shows three of the four
    // values head, flow, shaft and efficiency. Any choice other than S2, S3 or S4 falls to head,
    // shaft, efficiency.
    const auto rows = [=](Choice selection) -> std::array<Row, 3> {
        switch (selection) {
        case Choice::S2:
            return {head, flow, shaft};
        case Choice::S3:
            return {head, flow, efficiency};
        case Choice::S4:
            return {flow, shaft, efficiency};
        default:
            return {head, shaft, efficiency};
        }
    };
    // Creates VAR_TITLE01..03 and VAR01..03; slot i of the chosen row set feeds both the title and
    // the value object.
    for (int i = 0; i < 3; ++i) {
        // The choice is read on every print, so a change of selection after construction is still
        // reflected.
        const auto bind = [this, rows, i](ReportObject& object, bool title) {
            const std::optional<Choice> selection =
                m_model.window().checkedIn(ChoiceGroup::KnownValue);
            if (!selection)
                return; // the template's text stays
            // rows returns three functions; the i-th is picked and called to get its pair, e.g. S4
            // with i = 1 gives the shaft caption and value.
            const auto [caption, value] = rows(*selection)[static_cast<std::size_t>(i)]();
            object.text = title ? caption : value;
        };
        // arg with width 2 and fill '0' turns i + 1 = 1 into "VAR_TITLE01".
        m_rules.insert(QStringLiteral("VAR_TITLE%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                       [bind](ReportObject& object) { bind(object, true); });
        m_rules.insert(QStringLiteral("VAR%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                       [bind](ReportObject& object) { bind(object, false); });
    }

    // Turns any text-producing function into a Rule that sets the object's text when it prints.
    const auto valueRule = [](auto text) { return [text](ReportObject& o) { o.text = text(); }; };
    const std::pair<const char*, std::pair<Field, Label>> fixedRows[] = {
        {"REMOVED_PRESSURE_DROP_FIELD", {Field::A123, Label::A123Ext}},
        {"SETPOINT_STATIC_HEAD_FIELD", {Field::A121, Label::A121Ext}},
        {"MOTOR_POWER_FIELD", {Field::A105, Label::A105Ext}},
        {"DRIVE_POWER_FIELD", {Field::A125, Label::A125Ext}},
        {"UTILITY_INCENTIVE_FIELD", {Field::A108, Label::A108Ext}},
    };
    // Each fixed row prints as "value unit" through withUnit.
    for (const auto& [name, row] : fixedRows) {
        // Named copies: clang 14 cannot capture structured bindings in a lambda.
        const Field field = row.first;
        const Label unit = row.second;
        m_rules.insert(QString::fromLatin1(name), valueRule([=] { return withUnit(field, unit); }));
    }
    // Efficiencies are in percent.
    for (const auto& [name, field] :
         {std::pair{"MOTOR_EFF_FIELD", Field::A106}, std::pair{"DRIVE_EFF_FIELD", Field::A107}})
        m_rules.insert(QString::fromLatin1(name), valueRule([&window, field = field] {
                           // The field is copied into the lambda by value, and the percent sign is
                           // appended after a space.
                           return window.text(field) + QStringLiteral(" %");
                       }));
    // Amounts show the currency label first, e.g. "<currency> 1500".
    m_rules.insert(QStringLiteral("DRIVE_COST_FIELD"),
                   valueRule([=] { return currencyFirst(Label::A109Ext, Field::A109); }));
    m_rules.insert(QStringLiteral("COST_PER_KWHR_FIELD"),
                   valueRule([=] { return currencyFirst(Label::A104Ext, Field::A104); }));
}

void EnergyReportBinding::addTableRules() {
    const WindowState& window = m_model.window();
    const auto copy = [this](const QString& name, Label label) {
        // Captures the window directly from the model and the label by value, so no local of this
        // method is needed after it returns.
        m_rules.insert(name, [&window = m_model.window(), label](ReportObject& object) {
            object.text = window.caption(label);
        });
    };
    const auto marked = [this](const QString& name, Label value, Label mark) {
        m_rules.insert(name, [&window = m_model.window(), value, mark](ReportObject& object) {
            // The value and its mark are joined with no separator.
            object.text = window.caption(value) + window.caption(mark);
        });
    };
    // For each band, three plain copies and two value-with-mark copies are registered.
    for (const TableRow& row : tableRows) {
        const QString band = QString::fromLatin1(row.band);
        copy(QStringLiteral("FLOW_%1_FIELD").arg(band), row.flow);
        copy(QStringLiteral("TIMEP_%1_FIELD").arg(band), row.timeShare);
        copy(QStringLiteral("TIMEH_%1_FIELD").arg(band), row.timeHours);
        marked(QStringLiteral("SYSTEM_KW%1_FIELD").arg(band), row.compareEnergy, row.compareMark);
        marked(QStringLiteral("DRIVE_KW%1_FIELD").arg(band), row.driveEnergy, row.driveMark);
    }
    copy(QStringLiteral("HOURS_OF_OPERATION"), Label::SYSTEMFLOWTOTAL);
    copy(QStringLiteral("TOTAL_SYSTEM_POWER_FIELD"), Label::COMPARETOTALKWHR);
    copy(QStringLiteral("TOTAL_DRIVE_POWER_FIELD"), Label::DRIVETOTALKWHR);
    copy(QStringLiteral("ANNUAL_POWER_SAVINGS_FIELD"), Label::ENERGYCOSTSAVINGS);
    copy(QStringLiteral("COMPARE_SYSTEM_TITLE"), Label::SystemCompareLabel2);
    // The one value the report computes: the energy the drive saves, negative when it uses
    // more than the system it replaces. Rounded first, so a saving of -0.4 kWh reads 0.
    m_rules.insert(QStringLiteral("TOTAL_POWER_SAVINGS_FIELD"), [this](ReportObject& object) {
        // Worked example: compare 12000.6 and drive 9000.2 give 3000.4, which prints as 3000.
        // nearbyint in the default rounding mode sends ties to even, so 2.5 becomes 2.
        const double saved = m_results.SelectedCompareEnergy - m_results.energy().Drive.AnnualEnergy;
        object.text = m_model.numbers().FormatGrouped(std::nearbyint(saved));
    });
    m_rules.insert(QStringLiteral("SYSTEM_LIMIT_LABEL"), [&window](ReportObject& object) {
        // The label shows only when the surge caption has text; its own text is left as the
        // template has it.
        object.visible = !window.caption(Label::SurgeLabel).isEmpty();
    });
    m_rules.insert(QStringLiteral("LOW_SPEED_LABEL"), [&window](ReportObject& object) {
        // Copies both the text and the visibility of the window's error label, so the report
        // matches what the window shows.
        object.text = window.caption(Label::ERROR_LABEL);
        object.visible = window.label(Label::ERROR_LABEL).visible;
    });
}

void EnergyReportBinding::addSavingsRules() {
    // Plain caption copies; all but COMPARE_SYSTEM_01S's caption source are also in
    // savingsSection, so savingsHidden can still hide them after this rule runs.
    const std::pair<const char*, Label> copies[] = {
        {"COMPARE_SYSTEM_01S", Label::SystemCompareLabel2},
        {"ENERGY_SAVINGS_INITIAL_COST_FIELD", Label::INITCOSTCOMPARE},
        {"SYSTEM_ENERGY_SAVINGS_ANNUAL_COST_FIELD", Label::ENERGYCOSTCOMPARE},
        {"SYSTEM_ENERGY_SAVINGS_OTHER_COST_FIELD", Label::OTHERCOSTCOMPARE},
        {"DRIVE_ENERGY_SAVINGS_COST_FIELD", Label::DRIVEPR},
        {"DRIVE_ENERGY_SAVINGS_INITIAL_COST_FIELD", Label::INITCOSTDRIVE},
        {"DRIVE_ENERGY_SAVINGS_ANNUAL_COST_FIELD", Label::ENERGYCOSTDRIVE},
        {"DRIVE_ENERGY_SAVINGS_OTHER_COST_FIELD", Label::OTHERCOSTDRIVE},
        {"SAVINGS_SYSTEM_FIELD", Label::INITIALCOSTSAVINGS},
        {"SAVINGS_UTILITY_INCENTIVE_FIELD", Label::UTILITYINCENTIVE},
        {"SAVINGS_ANNUAL_FIELD", Label::ENERGYCOSTSAVINGS},
        {"SAVINGS_OTHER_FIELD", Label::ANNUALCOSTSAVINGS},
        {"PAYBACK_FIELD", Label::PAYBACKLABEL},
    };
    // The label is init-captured by value, since the structured binding itself is not captured.
    for (const auto& [name, label] : copies)
        m_rules.insert(QString::fromLatin1(name),
                       [&window = m_model.window(), label = label](ReportObject& object) {
                           object.text = window.caption(label);
                       });
}

void EnergyReportBinding::addCostPageRules() {
    const WindowState& window = m_model.window();
    const auto copy = [this](const QString& name, auto text) {
        m_rules.insert(name, [text](ReportObject& object) { object.text = text(); });
    };
    copy(QStringLiteral("CD_DRIVE_COST_FIELD"),
         [&window] { return window.caption(Label::DRIVEPR); });
    copy(QStringLiteral("CD_UTILITY_INCENTIVE_FIELD"),
         [&window] { return window.text(Field::A108) + u' ' + window.caption(Label::A108Ext); });
    copy(QStringLiteral("CD_MOTOR_POWER_FIELD"), [&window] {
        // The motor power is prefixed with a literal 'X' before the value and its unit.
        return u'X' + window.text(Field::A105) + u' ' + window.caption(Label::A105Ext);
    });
    copy(QStringLiteral("CD_INCENTIVE_TOTAL"),
         [&window] { return window.caption(Label::UTILITYINCENTIVE); });

    // One cost table: amounts with their currency label, the user's names of the "Other" rows,
    // and the total.
    struct CostTable {
        // Text of the object-name prefix, e.g. "INITC" gives "INITC_F001".
        const char* prefix;
        // The first amount field; the table's rows use the fields that follow it in enum order.
        Field firstAmount;
        // Number of amount rows in the table.
        int rows;
        // One-based row from which each row also has a user-given name field.
        int firstNamedRow;
        // Names for rows firstNamedRow..rows in order. The initial-cost tables use only the first
        // two entries.
        std::array<Field, 3> names;
        Label total;
    };
    // INITC and INITD have five rows, with rows 4 and 5 named. ANUC and ANUD have four rows, with
    // rows 2, 3 and 4 named.
    const CostTable tables[] = {
        {"INITC",
         Field::A131,
         5,
         4,
         {Field::OTHER1_INI_C, Field::OTHER2_INI_C},
         Label::TOTAL_INI_COST_COMPARE},
        {"INITD",
         Field::A126,
         5,
         4,
         {Field::OTHER1_INI_D, Field::OTHER2_INI_D},
         Label::TOTAL_INI_COST_DRIVE},
        {"ANUC",
         Field::A140,
         4,
         2,
         {Field::OTHER1_ANU_C, Field::OTHER2_ANU_C, Field::OTHER3_ANU_C},
         Label::TOTAL_ANU_COST_COMPARE},
        {"ANUD",
         Field::A136,
         4,
         2,
         {Field::OTHER1_ANU_D, Field::OTHER2_ANU_D, Field::OTHER3_ANU_D},
         Label::TOTAL_ANU_COST_DRIVE},
    };
    for (const CostTable& table : tables) {
        const QString prefix = QString::fromLatin1(table.prefix);
        for (int row = 0; row < table.rows; ++row) {
            // Relies on the amount fields being consecutive in the enum, e.g. A131 with row 2
            // gives the field at index A131 + 2.
            const auto amount = static_cast<Field>(indexOf(table.firstAmount) + row);
            // Each cost field's own label carries the currency.
            const auto currency = *labelByName(nameOf(amount) + QStringLiteral("Ext"));
            // The row is one-based and zero-padded, e.g. row 0 of INITC becomes "INITC_F001".
            copy(QStringLiteral("%1_F%2").arg(prefix).arg(row + 1, 3, 10, QLatin1Char('0')),
                 [&window, amount, currency] {
                     return window.caption(currency) + u' ' + window.text(amount);
                 });
            // row + 1 is the one-based row. For INITC, row index 3 is row 4 and takes names[0] as
            // "INITC_TF004".
            if (row + 1 >= table.firstNamedRow) {
                const Field name =
                    table.names[static_cast<std::size_t>(row + 1 - table.firstNamedRow)];
                copy(QStringLiteral("%1_TF%2").arg(prefix).arg(row + 1, 3, 10, QLatin1Char('0')),
                     [&window, name] { return window.text(name); });
            }
        }
        // The total is a window caption, e.g. "INITC_TOTAL".
        copy(prefix + QStringLiteral("_TOTAL"),
             [&window, total = table.total] { return window.caption(total); });
    }
}

// The drive cost is rounded before the test, so 0.4 hides the savings section and 0.6 shows it.
bool EnergyReportBinding::savingsHidden() const {
    return std::nearbyint(m_model.number(Field::A109)) == 0.0;
}

// Counts the checked charts; each graph page prints only when the count reaches its threshold.
// E.g. three checked charts print pages 1 and 2 but not page 3. Pages absent from the template are
// skipped.
void EnergyReportBinding::decidePages(ReportTemplate& report) const {
    int checked = 0;
    for (Choice choice : chartChoices)
        checked += m_model.window().isChecked(choice) ? 1 : 0;
    for (const auto& [name, from] : graphPages)
        if (ReportPage* page = report.page(QString::fromLatin1(name)))
            page->printed = checked >= from;
    if (ReportPage* costs = report.page(QStringLiteral("COST_DETAIL_PAGE"))) {
        bool anyCost = false;
        // Walks every field from A126 to A143 by enum index; any text other than exactly "0"
        // counts as a cost, so "0.00" still prints the page.
        for (int i = indexOf(Field::A126); i <= indexOf(Field::A143); ++i)
            anyCost = anyCost || m_model.window().text(static_cast<Field>(i)) != u"0";
        costs->printed = anyCost;
    }
}

// index counts only checked charts; with G1 and G3 checked, index 2 binds chart 3. If fewer charts
// are checked than index, the object is hidden.
void EnergyReportBinding::bindChartPicture(ReportObject& object, int index) const {
    // The index-th checked chart, in the order G1 .. G5.
    int seen = 0;
    for (int chart = 1; chart <= chartPictureCount; ++chart) {
        // Short-circuit means seen grows only for checked charts.
        if (!m_model.window().isChecked(chartChoices[chart - 1]) || ++seen != index)
            continue;
        // Without a callback the path is empty and the picture is hidden.
        const QString path = m_chartPicture ? m_chartPicture(chart) : QString();
        // Same guard as the company logo: a non-empty path, an existing file and a successful
        // load.
        object.visible = !path.isEmpty() && QFileInfo(path).isFile() && object.loadPicture(path);
        return;
    }
    object.visible = false;
}

// Runs for every object, so decidePages repeats each time; it sets the same flags from the same
// state, giving the same result.
void EnergyReportBinding::EnergyReportBeforePrint(ReportObject& object, ReportTemplate& report) {
    decidePages(report);
    if (object.name.startsWith(QStringLiteral("ENERGY_PICTURE"))) {
        bool ok = false;
        // 14 is the length of "ENERGY_PICTURE", so "ENERGY_PICTURE3" gives 3. Non-numeric or
        // out-of-range suffixes leave the object untouched and skip rule lookup.
        const int index = object.name.mid(14).toInt(&ok);
        if (ok && index >= 1 && index <= chartPictureCount)
            bindChartPicture(object, index);
        return;
    }
    // A missing or empty rule leaves the template's own content in place.
    if (const auto rule = m_rules.constFind(object.name); rule != m_rules.cend() && *rule)
        (*rule)(object);
    // Applied after the rule, so hiding overrides any visibility the rule set.
    if (savingsHidden() && savingsSection().contains(object.name))
        object.visible = false;
}

} // namespace wattmere
