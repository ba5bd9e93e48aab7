/*
 * Builds the two result pages. EnergyPage holds a table of ten flow bands, with each system's
 * power and yearly energy, beside a power chart. SavingsPage shows both systems' costs and the
 * savings beside a payback chart. Both only create and name value labels and layouts; no values
 * are set here. Each ends with a ButtonRow: graph buttons open the workflow's graphs, and the
 * navigation buttons go to the workflow and the window's help.
 */
#include "gui/pages/ResultPages.h"

#include "gui/DesktopSession.h"
#include "gui/FormGrid.h"
#include "gui/MainWindow.h"
#include "gui/pages/PageParts.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wattmere {

namespace {

// Heads are bold, word-wrapped and aligned to the bottom, so heads of different heights all meet
// the rule below them.
QLabel* headLabel(Captions& captions, const char* caption, QWidget* parent,
                  Qt::Alignment alignment = Qt::AlignRight) {
    auto* label = new QLabel(parent);
    captions.label(label, caption);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignBottom);
    label->setWordWrap(true);
    return label;
}

// A red value label named from a zero-padded band, e.g. SD090. Its minimum width of 10 keeps the
// column from collapsing while the label is empty.
QLabel* markLabel(const QString& name, QWidget* parent) {
    QLabel* mark = makeValue(name.toLatin1().constData(), parent, Qt::AlignLeft);
    QPalette palette = mark->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    mark->setPalette(palette);
    mark->setMinimumWidth(10);
    return mark;
}

// A sunken horizontal line; the table places it across all 13 columns.
QFrame* rule(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

EnergyPage::EnergyPage(MainWindow& window, QWidget* parent) : QWidget(parent) {
    Workflow& workflow = window.session().workflow;
    auto* layout = new QVBoxLayout(this);
    auto* table = new QWidget(this);
    table->setObjectName(QStringLiteral("Step5"));
    // Columns: 0–2 band data, 3 spacer, 4–7 drive (kW, mark, kWh/Year), 8 spacer, 9–12 comparison
    // system, 13 stretch. Rows: 0 system heads, 1 column heads, 2 rule, 3–12 bands, 13 rule, 14
    // totals, 15 limit messages, 16 ERROR_LABEL.
    auto* grid = new QGridLayout(table);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(3);

    // Column heads: the band, then the drive (Panel23) and the comparison system (Panel12).
    grid->addWidget(headLabel(m_captions, QT_TR_NOOP("Flow (%)"), table), 1, 0);
    grid->addWidget(headLabel(m_captions, QT_TR_NOOP("Time (%)"), table), 1, 1);
    grid->addWidget(headLabel(m_captions, QT_TR_NOOP("Time (Hrs)"), table), 1, 2);
    grid->addWidget(headLabel(m_captions, QT_TR_NOOP("Drive"), table, Qt::AlignHCenter), 0, 4, 1,
                    4);
    grid->addWidget(headLabel(m_captions, QT_TR_NOOP("kW"), table), 1, 4);
    grid->addWidget(headLabel(m_captions, QT_TR_NOOP("kWh/Year"), table), 1, 6);
    // The comparison system's head is a value label named SystemName, not a fixed caption. Its
    // bold font is reused for the totals.
    QLabel* system = makeValue("SystemName", table, Qt::AlignHCenter);
    QFont bold = system->font();
    bold.setBold(true);
    system->setFont(bold);
    grid->addWidget(system, 0, 9, 1, 4);
    grid->addWidget(headLabel(m_captions, QT_TR_NOOP("kW"), table), 1, 9);
    grid->addWidget(headLabel(m_captions, QT_TR_NOOP("kWh/Year"), table), 1, 11);
    grid->addWidget(rule(table), 2, 0, 1, 13);

    // Most names use the plain percents; the mark labels use the zero-padded forms. Band 1, for
    // example, gives row 4 with FL90P, POWERD90, SD090 and SURGE090.
    const char* const percents[] = {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10"};
    const char* const marks[] = {"100", "090", "080", "070", "060",
                                 "050", "040", "030", "020", "010"};
    for (int band = 0; band < 10; ++band) {
        const int row = band + 3;
        const QString p = QString::fromLatin1(percents[band]);
        const QString m = QString::fromLatin1(marks[band]);
        // The temporary Latin-1 QByteArray lives to the end of the full expression, which covers
        // makeValue's use of the pointer.
        const auto value = [&](const QString& name) {
            return makeValue(name.toLatin1().constData(), table);
        };
        grid->addWidget(value(QStringLiteral("FL%1P").arg(p)), row, 0);
        grid->addWidget(value(QStringLiteral("OT%1P").arg(p)), row, 1);
        grid->addWidget(value(QStringLiteral("OT%1H").arg(p)), row, 2);
        grid->addWidget(value(QStringLiteral("POWERD%1").arg(p)), row, 4);
        grid->addWidget(markLabel(QStringLiteral("SD%1").arg(m), table), row, 5);
        grid->addWidget(value(QStringLiteral("END%1").arg(p)), row, 6);
        grid->addWidget(value(QStringLiteral("POWER%1").arg(p)), row, 9);
        grid->addWidget(markLabel(QStringLiteral("SURGE%1").arg(m), table), row, 10);
        grid->addWidget(value(QStringLiteral("ENC%1").arg(p)), row, 11);
    }
    grid->addWidget(rule(table), 13, 0, 1, 13);
    grid->addWidget(headLabel(m_captions, QT_TR_NOOP("Total:"), table, Qt::AlignLeft), 14, 0);
    // Totals in row 14: the band hours under Time (Hrs) in column 2, and each system's yearly
    // energy under its own kWh/Year column.
    for (const auto& [name, column] :
         {std::pair{"SYSTEMFLOWTOTAL", 2}, std::pair{"DRIVETOTALKWHR", 6},
          std::pair{"COMPARETOTALKWHR", 11}}) {
        QLabel* total = makeValue(name, table);
        total->setFont(bold);
        grid->addWidget(total, 14, column);
    }
    // Both limit messages are red like the marks. SurgeLabel2 spans the drive columns and
    // SurgeLabel the comparison columns.
    QLabel* driveLimits = makeValue("SurgeLabel2", table, Qt::AlignLeft);
    QLabel* compareLimits = makeValue("SurgeLabel", table, Qt::AlignLeft);
    for (QLabel* limits : {driveLimits, compareLimits}) {
        QPalette palette = limits->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        limits->setPalette(palette);
    }
    grid->addWidget(driveLimits, 15, 4, 1, 4);
    grid->addWidget(compareLimits, 15, 9, 1, 4);
    // ERROR_LABEL stands only under the comparison columns, one row below the limits.
    QLabel* lowSpeed = makeValue("ERROR_LABEL", table, Qt::AlignLeft);
    grid->addWidget(lowSpeed, 16, 9, 1, 4);
    grid->setColumnMinimumWidth(3, 20);
    grid->setColumnMinimumWidth(8, 20);
    grid->setColumnStretch(13, 1);

    QGroupBox* results = makeSection(m_captions, QT_TR_NOOP("Yearly Energy"), this);
    auto* resultsLayout = new QVBoxLayout(results);
    resultsLayout->addWidget(table);
    resultsLayout->addStretch(1);
    // The power each system needs beside the table of its energy.
    auto* figures = new QHBoxLayout;
    figures->addWidget(results);
    // The chart place takes all extra width, with a minimum height of 260 instead of the default
    // 200.
    figures->addWidget(makeChartPlace("PowerChart1", this, 260), 1);
    layout->addLayout(figures, 1);

    auto* buttons = new ButtonRow(m_captions, this);
    // Each graph button passes its own GraphButton value to the one workflow call.
    connect(buttons->left(QT_TR_NOOP("Power Graphs"), "BitBtn29"), &QPushButton::clicked, &workflow,
            [&workflow] { workflow.openGraphs(GraphButton::PowerGraphs); });
    connect(buttons->left(QT_TR_NOOP("Annual Energy Graphs"), "GraphStep5"), &QPushButton::clicked,
            &workflow, [&workflow] { workflow.openGraphs(GraphButton::AnnualEnergyGraphs); });
    connect(buttons->right(QT_TR_NOOP("&Go Back"), "GoBackButton"), &QPushButton::clicked,
            &workflow, &Workflow::GoBackButtonClick);
    connect(buttons->right(QT_TR_NOOP("He&lp"), "HelpButton"), &QPushButton::clicked, &window,
            [&window] { window.openHelp(QStringLiteral("STEP_5")); });
    connect(buttons->right(QT_TR_NOOP("&Continue"), "ContinueButton"), &QPushButton::clicked,
            &workflow, &Workflow::GoForwardButtonClick);
    layout->addLayout(buttons);
}

SavingsPage::SavingsPage(MainWindow& window, QWidget* parent) : QWidget(parent) {
    Workflow& workflow = window.session().workflow;
    auto* layout = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Step6Panel"));
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    // Each system's costs side by side.
    QGroupBox* costs = makeSection(m_captions, QT_TR_NOOP("Individual System Costs"), panel);
    // Cost grid: row 0 holds the comparison name (value label, column 1) and the Drive System head
    // (column 2); rows 1–3 the three costs; row 4 Drive Cost, with a value only in the drive
    // column. Row 5 takes the stretch.
    auto* grid = new QGridLayout(costs);
    QLabel* compare = makeValue("SystemCompareLabel2", costs);
    QFont bold = compare->font();
    bold.setBold(true);
    compare->setFont(bold);
    compare->setWordWrap(true);
    grid->addWidget(compare, 0, 1);
    grid->addWidget(headLabel(m_captions, QT_TR_NOOP("Drive System"), costs), 0, 2);
    // Each entry holds a caption, the comparison value's name and the drive value's name, in that
    // order.
    const std::array<const char*, 3> rows[] = {
        {QT_TR_NOOP("Initial Costs:"), "INITCOSTCOMPARE", "INITCOSTDRIVE"},
        {QT_TR_NOOP("Yearly Energy Costs:"), "ENERGYCOSTCOMPARE", "ENERGYCOSTDRIVE"},
        {QT_TR_NOOP("Other Yearly Costs:"), "OTHERCOSTCOMPARE", "OTHERCOSTDRIVE"},
    };
    int row = 1;
    for (const auto& [caption, compareName, driveName] : rows) {
        auto* label = new QLabel(costs);
        m_captions.label(label, caption);
        grid->addWidget(label, row, 0);
        grid->addWidget(makeValue(compareName, costs), row, 1);
        grid->addWidget(makeValue(driveName, costs), row, 2);
        ++row;
    }
    auto* driveCost = new QLabel(costs);
    m_captions.label(driveCost, QT_TR_NOOP("Drive Cost:"));
    grid->addWidget(driveCost, row, 0);
    grid->addWidget(makeValue("DRIVEPR", costs), row++, 2);
    grid->setRowStretch(row, 1);
    grid->setColumnMinimumWidth(1, 130);
    grid->setColumnMinimumWidth(2, 130);

    QGroupBox* savings = makeSection(m_captions, QT_TR_NOOP("Drive System Cost Comparison"), panel);
    FormGrid savingsRows(savings, m_captions);
    savingsRows.value(QT_TR_NOOP("Drive System Inc. Initial Cost:"), "INITIALCOSTSAVINGS");
    savingsRows.value(QT_TR_NOOP("Utility Incentive:"), "UTILITYINCENTIVE");
    savingsRows.value(QT_TR_NOOP("Yearly Energy Cost Savings:"), "ENERGYCOSTSAVINGS");
    savingsRows.value(QT_TR_NOOP("Other Yearly Cost Savings:"), "ANNUALCOSTSAVINGS");
    // Payback is bold and 1.3 times its default size, e.g. 9 points becomes 11.7.
    QLabel* payback = savingsRows.value(QT_TR_NOOP("Simple Payback:"), "PAYBACKLABEL");
    QFont large = payback->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.3);
    payback->setFont(large);
    QLabel* lowSpeed = makeValue("ERROR_LABEL5", savings, Qt::AlignLeft);
    // The message is put straight into the FormGrid's layout at its current row, spanning columns
    // 0 to 2. skip() is then called on the FormGrid.
    savingsRows.layout()->addWidget(lowSpeed, savingsRows.row(), 0, 1, 3);
    savingsRows.skip();

    // The figures one above the other, the payback over the years beside them.
    auto* figures = new QVBoxLayout;
    figures->addWidget(costs);
    figures->addWidget(savings);
    figures->addStretch(1);
    panelLayout->addLayout(figures);
    panelLayout->addWidget(makeChartPlace("PayBackChart1", panel, 260), 1);
    layout->addWidget(panel, 1);

    auto* buttons = new ButtonRow(m_captions, this);
    // The only graph button here opens the payback graph.
    connect(buttons->left(QT_TR_NOOP("Payback Graph"), "GraphStep6"), &QPushButton::clicked,
            &workflow, [&workflow] { workflow.openGraphs(GraphButton::PaybackGraph); });
    connect(buttons->right(QT_TR_NOOP("&Go Back"), "GoBackButton"), &QPushButton::clicked,
            &workflow, &Workflow::GoBackButtonClick);
    connect(buttons->right(QT_TR_NOOP("He&lp"), "HelpButton"), &QPushButton::clicked, &window,
            [&window] { window.openHelp(QStringLiteral("STEP_6")); });
    connect(buttons->right(QT_TR_NOOP("&Continue"), "ContinueButton"), &QPushButton::clicked,
            &workflow, &Workflow::GoForwardButtonClick);
    layout->addLayout(buttons);
}

} // namespace wattmere
