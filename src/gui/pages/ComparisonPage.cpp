/*
 * Builds the comparison-and-costs step page: three sections in a grid above a foot row of buttons.
 * Only the buttons get connections here, to the session's workflow and the window's help; radios,
 * fields and value labels are only created and given object names. The cost table is described by
 * small row records, and two local lambdas turn them into widgets, sharing the section's grid and
 * one running row counter.
 */
#include "gui/pages/ComparisonPage.h"

#include "gui/DesktopSession.h"
#include "gui/FormGrid.h"
#include "gui/MainWindow.h"
#include "gui/pages/PageParts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wattmere {

namespace {

// The names of the user-named cost rows hold at most 25 characters.
constexpr int costRowNameLength = 25;

// The radio gets an object name and no text. Radios with the same parent box are exclusive in Qt,
// so each section's radios form one group.
QRadioButton* makeRadio(const char* name, QWidget* parent) {
    auto* radio = new QRadioButton(parent);
    radio->setObjectName(QString::fromLatin1(name));
    return radio;
}

// The label's own font is copied and only made bold, so its family and size stay the widget's
// default.
QLabel* boldLabel(Captions& captions, const char* caption, QWidget* parent) {
    auto* label = new QLabel(parent);
    captions.label(label, caption);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

ComparisonPage::ComparisonPage(MainWindow& window, QWidget* parent) : QWidget(parent) {
    Workflow& workflow = window.session().workflow;
    // Comparison sits at row 0 and two-speed motor at row 1 in column 0, and costs span rows 0 to
    // 2 in column 1. Empty row 2 takes the stretch so the left sections stay at the top, and
    // column 1 takes the spare width. The buttons go in row 3 across both columns.
    auto* layout = new QGridLayout(this);
    layout->addWidget(buildComparison(window), 0, 0);
    layout->addWidget(buildTwoSpeedMotor(window), 1, 0);
    layout->addWidget(buildCosts(window), 0, 1, 3, 1);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(1, 1);

    // ButtonRow adds its stretch on the first right() call, so the left button must be added
    // first. The right calls give the on-screen order: Go Back, Help, Help on Costs, Continue.
    auto* buttons = new ButtonRow(m_captions, this);
    connect(buttons->left(QT_TR_NOOP("Restore Default Values"), "BitBtn5"), &QPushButton::clicked,
            &workflow, [&workflow] { workflow.analysis().binding().restoreCostDefaults(); });
    connect(buttons->right(QT_TR_NOOP("&Go Back"), "GoBackButton"), &QPushButton::clicked,
            &workflow, &Workflow::GoBackButtonClick);
    // The page holds two steps, each with its help: the comparison system and the costs.
    connect(buttons->right(QT_TR_NOOP("He&lp"), "HelpButton"), &QPushButton::clicked, &window,
            [&window] { window.openHelp(QStringLiteral("STEP_3")); });
    connect(buttons->right(QT_TR_NOOP("Help on Costs"), "CostsHelpButton"), &QPushButton::clicked,
            &window, [&window] { window.openHelp(QStringLiteral("STEP_4")); });
    connect(buttons->right(QT_TR_NOOP("&Continue"), "ContinueButton"), &QPushButton::clicked,
            &workflow, &Workflow::GoForwardButtonClick);
    layout->addLayout(buttons, 3, 0, 1, 2);
}

// The radios take one column. The four from the list fill rows 0 to 3 in the order R1, R2, R5, R4.
QWidget* ComparisonPage::buildComparison(MainWindow& window) {
    Workflow& workflow = window.session().workflow;
    QGroupBox* box = makeSection(m_captions, QT_TR_NOOP("Select Comparison System"), this);
    auto* layout = new QGridLayout(box);
    int row = 0;
    // A fan's inlet guide vanes stand above the outlet dampers; a pump has none, and its
    // throttling valve takes their place.
    for (const char* name : {"R1", "R2", "R5", "R4"})
        layout->addWidget(makeRadio(name, box), row++, 0);
    // Here row is 4, left after the loop, so R3 and the Data button share row 4. Column 2's
    // stretch keeps both pushed to the left.
    layout->addWidget(makeRadio("R3", box), row, 0);
    QPushButton* data = makeButton(m_captions, QT_TR_NOOP("&Data"), box, "Motor_2_Speed_Data");
    connect(data, &QPushButton::clicked, &workflow, &Workflow::Motor_2_Speed_DataClick);
    layout->addWidget(data, row, 1);
    layout->setColumnStretch(2, 1);
    return box;
}

// The three motor choices sit in a box of their own, so they are exclusive among themselves and
// apart from the comparison radios.
QWidget* ComparisonPage::buildTwoSpeedMotor(MainWindow& window) {
    Workflow& workflow = window.session().workflow;
    QGroupBox* box = makeSection(m_captions, QT_TR_NOOP("2 Speed Motor"), this);
    box->setObjectName(QStringLiteral("TwoSpeedMotorPanel"));
    auto* layout = new QVBoxLayout(box);
    for (const char* name : {"SELECTION_MTR_01", "SELECTION_MTR_02", "SELECTION_MTR_03"})
        layout->addWidget(makeRadio(name, box));
    auto* rows = new QWidget(box);
    FormGrid grid(rows, m_captions);
    // With zero margins, the inner grid's fields line up with the radios above them.
    grid.layout()->setContentsMargins(0, 0, 0, 0);
    grid.field(QT_TR_NOOP("Motor efficiency at high speed:"), "A170", nullptr, "%");
    grid.field(QT_TR_NOOP("Motor efficiency at low speed:"), "A171", nullptr, "%");
    grid.field(QT_TR_NOOP("Time at full speed:"), "A172", nullptr, "%");
    grid.field(QT_TR_NOOP("Time at reduced speed:"), "A173", nullptr, "%");
    grid.field(QT_TR_NOOP("Time stopped:"), "A176", nullptr, "%");
    // The total is a read-only value label, not a field.
    grid.value(QT_TR_NOOP("Total:"), "Duty_Cycle_2Speed_Motor_Label");
    layout->addWidget(rows);
    // This button has no object name, unlike the foot row's Go Back, but it calls the same
    // workflow slot.
    auto* close = makeButton(m_captions, QT_TR_NOOP("&Go Back"), box);
    connect(close, &QPushButton::clicked, &workflow, &Workflow::GoBackButtonClick);
    layout->addWidget(close, 0, Qt::AlignRight);
    return box;
}

QWidget* ComparisonPage::buildCosts(MainWindow&) {
    QGroupBox* box = makeSection(m_captions, QT_TR_NOOP("Initial and Annual Costs"), this);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(6);
    // Columns: row caption | comparison: name, amount, currency | drive: name, amount, currency.
    grid->addWidget(boldLabel(m_captions, QT_TR_NOOP("Comparison System"), box), 0, 1, 1, 3);
    grid->addWidget(boldLabel(m_captions, QT_TR_NOOP("Drive System"), box), 0, 4, 1, 3);

    // One line of the cost table. A null name means that system has no user-named description
    // field in the row; only the Other rows have one.
    struct CostRow {
        const char* caption;
        const char* compareName;
        const char* compareAmount;
        const char* driveName;
        const char* driveAmount;
    };
    // Each cost row advances the caller's counter by one, so the same counter runs on through the
    // totals and the annual section.
    const auto addRows = [&](int& row, std::initializer_list<CostRow> rows) {
        for (const CostRow& cost : rows) {
            auto* caption = new QLabel(box);
            m_captions.label(caption, cost.caption);
            grid->addWidget(caption, row, 0);
            const auto column = [&](int first, const char* name, const char* amount) {
                // The description's placeholder and accessible name are set inside the Captions
                // callback, so they follow the caption text Captions supplies. The accessible name
                // is the row caption followed by that text.
                if (name) {
                    QLineEdit* description = makeField(name, box, false);
                    description->setMaxLength(costRowNameLength);
                    m_captions.custom(
                        description, QT_TR_NOOP("Description"),
                        [this, description, caption = cost.caption](const QString& text) {
                            description->setPlaceholderText(text);
                            description->setAccessibleName(m_captions.text(caption) + u' ' + text);
                        });
                    grid->addWidget(description, row, first);
                }
                QLineEdit* field = makeField(amount, box);
                // The amount fields of both systems in a row get the same accessible name, the row
                // caption.
                field->setAccessibleName(m_captions.text(cost.caption));
                grid->addWidget(field, row, first + 1);
                // The unit label is named after the amount plus "Ext", e.g. A131 gives A131Ext.
                // The QByteArray keeps the joined name alive for constData during the makeValue
                // call.
                const QByteArray unit = QByteArray(amount) + "Ext";
                grid->addWidget(makeValue(unit.constData(), box, Qt::AlignLeft), row, first + 2);
            };
            // Comparison columns start at 1 and drive columns at 4, matching the headings' spans
            // 1–3 and 4–6.
            column(1, cost.compareName, cost.compareAmount);
            column(4, cost.driveName, cost.driveAmount);
            ++row;
        }
    };
    const auto addTotal = [&](int& row, const char* compare, const char* drive) {
        auto* caption = boldLabel(m_captions, QT_TR_NOOP("Total:"), box);
        grid->addWidget(caption, row, 0);
        // Totals stand under their column's amounts.
        for (const auto& [name, column] : {std::pair{compare, 2}, std::pair{drive, 5}}) {
            // Each total is bold and spans two columns from its amount column (2 or 5), covering
            // the amount and unit cells.
            QLabel* total = makeValue(name, box);
            QFont font = total->font();
            font.setBold(true);
            total->setFont(font);
            grid->addWidget(total, row, column, 1, 2);
        }
        ++row;
    };

    // Row 0 holds the headings. After it: Initial Costs heading at 1, five rows 2–6, total 7, a
    // 10-pixel spacer at 8, Annual Costs heading 9, four rows 10–13, total 14. The stretch goes to
    // row 15.
    int row = 1;
    grid->addWidget(boldLabel(m_captions, QT_TR_NOOP("Initial Costs"), box), row++, 0, 1, 7);
    addRows(row, {{QT_TR_NOOP("Installation:"), nullptr, "A131", nullptr, "A126"},
                  {QT_TR_NOOP("Startup:"), nullptr, "A132", nullptr, "A127"},
                  {QT_TR_NOOP("Equipment:"), nullptr, "A133", nullptr, "A128"},
                  {QT_TR_NOOP("Other 1:"), "OTHER1_INI_C", "A134", "OTHER1_INI_D", "A129"},
                  {QT_TR_NOOP("Other 2:"), "OTHER2_INI_C", "A135", "OTHER2_INI_D", "A130"}});
    addTotal(row, "TOTAL_INI_COST_COMPARE", "TOTAL_INI_COST_DRIVE");
    grid->setRowMinimumHeight(row++, 10);
    grid->addWidget(boldLabel(m_captions, QT_TR_NOOP("Annual Costs"), box), row++, 0, 1, 7);
    addRows(row, {{QT_TR_NOOP("Maintenance:"), nullptr, "A140", nullptr, "A136"},
                  {QT_TR_NOOP("Other 1:"), "OTHER1_ANU_C", "A141", "OTHER1_ANU_D", "A137"},
                  {QT_TR_NOOP("Other 2:"), "OTHER2_ANU_C", "A142", "OTHER2_ANU_D", "A138"},
                  {QT_TR_NOOP("Other 3:"), "OTHER3_ANU_C", "A143", "OTHER3_ANU_D", "A139"}});
    addTotal(row, "TOTAL_ANU_COST_COMPARE", "TOTAL_ANU_COST_DRIVE");
    grid->setRowStretch(row, 1);
    return box;
}

} // namespace wattmere
