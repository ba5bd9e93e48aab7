/*
 * Builds the four panels of the system data step, the data form, the duty cycle, the advanced
 * curve editor and an enlarged chart, and stacks them in one grid cell of the page. Inputs, value
 * labels and chart places are created by object name, such as A101, and the captions object binds
 * every translated text, including accessible names built from captions. The buttons only pass
 * their work on, to the workflow, its advanced panel, the analysis binding or the main window for
 * printing and help. Only the enlarged chart is raised above the others here.
 */
#include "gui/pages/SystemDataPage.h"

#include "gui/DesktopSession.h"
#include "gui/FormGrid.h"
#include "gui/MainWindow.h"
#include "gui/pages/PageParts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wattmere {

namespace {

// The button carries no caption; it is told apart only by its object name.
QRadioButton* makeRadio(const char* name, QWidget* parent) {
    auto* radio = new QRadioButton(parent);
    radio->setObjectName(QString::fromLatin1(name));
    return radio;
}

} // namespace

SystemDataPage::SystemDataPage(MainWindow& window, QWidget* parent) : QWidget(parent) {
    // The page's panels share one place; the enlarged chart lies over the curve data it
    // enlarges, which stays open beneath it.
    auto* layout = new QGridLayout(this);
    // Zero margins let each panel fill the whole page.
    layout->setContentsMargins(0, 0, 0, 0);
    // All four panels share cell (0, 0), so the grid sizes the page to fit the largest of them.
    layout->addWidget(buildSystemData(window), 0, 0);
    layout->addWidget(buildDutyCycle(window), 0, 0);
    layout->addWidget(buildAdvanced(window), 0, 0);
    QWidget* enlarged = buildEnlargedChart(window);
    // A filled background keeps the panel beneath from showing through the enlarged chart.
    enlarged->setAutoFillBackground(true);
    layout->addWidget(enlarged, 0, 0);
    // Raising makes it the topmost of the stacked panels whatever order they were added in.
    enlarged->raise();
}

QWidget* SystemDataPage::buildSystemData(MainWindow& window) {
    Workflow& workflow = window.session().workflow;
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Step2"));
    auto* layout = new QGridLayout(panel);

    QGroupBox* running = makeSection(m_captions, QT_TR_NOOP("Running Time"), panel);
    // FormGrid adds one row per call, a caption with either an input field or a read-only value,
    // each found by the given object name.
    FormGrid runningRows(running, m_captions);
    runningRows.field(QT_TR_NOOP("Hours per Day:"), "A101");
    runningRows.field(QT_TR_NOOP("Days per Week:"), "A102");
    runningRows.field(QT_TR_NOOP("Weeks per Year:"), "A103");
    runningRows.value(QT_TR_NOOP("Operating time:"), "TOTHOURS2");

    QGroupBox* electricity = makeSection(m_captions, QT_TR_NOOP("Electricity"), panel);
    FormGrid electricityRows(electricity, m_captions);
    // Rows here name a second widget with the Ext suffix, while the efficiency rows pass null and
    // a literal % instead.
    electricityRows.field(QT_TR_NOOP("Cost per kWh:"), "A104", "A104Ext");
    electricityRows.field(QT_TR_NOOP("Utility Incentive:"), "A108", "A108Ext");

    QGroupBox* motor = makeSection(m_captions, QT_TR_NOOP("AC Motor"), panel);
    FormGrid motorRows(motor, m_captions);
    motorRows.field(QT_TR_NOOP("Motor Power:"), "A105", "A105Ext");
    motorRows.field(QT_TR_NOOP("Motor Efficiency:"), "A106", nullptr, "%");

    QGroupBox* drive = makeSection(m_captions, QT_TR_NOOP("Drive"), panel);
    FormGrid driveRows(drive, m_captions);
    driveRows.field(QT_TR_NOOP("Drive Power:"), "A125", "A125Ext");
    driveRows.field(QT_TR_NOOP("Drive Efficiency:"), "A107", nullptr, "%");
    driveRows.field(QT_TR_NOOP("Drive Cost:"), "A109", "A109Ext");

    // The design point: the button beside a value marks it as the one derived from the others.
    QGroupBox* design = makeSection(m_captions, QT_TR_NOOP("Design Point"), panel);
    // The group gets its own grid so the Derived column can be placed at column 3 beside
    // FormGrid's rows; column 4 takes the spare width.
    auto* designGrid = new QGridLayout(design);
    FormGrid designRows(design, m_captions, designGrid);
    designGrid->setColumnStretch(3, 0);
    designGrid->setColumnStretch(4, 1);
    auto* derived = new QLabel(design);
    m_captions.label(derived, QT_TR_NOOP("Derived"));
    // The heading takes the grid's current row and skip moves past it, so the first design field
    // starts one row lower.
    designGrid->addWidget(derived, designRows.row(), 3);
    designRows.skip();
    // Each entry pairs a radio's object name with a caption, a field name and a companion name; a
    // null companion makes a percent row.
    const std::pair<const char*, std::array<const char*, 3>> designPoint[] = {
        {"S4", {QT_TR_NOOP("Design Head:"), "A120", "A120Ext"}},
        {"S3", {QT_TR_NOOP("Shaft Power:"), "A122", "A122Ext"}},
        {"S2", {QT_TR_NOOP("Design Efficiency:"), "A174", nullptr}},
        {"S1", {QT_TR_NOOP("Design Flow:"), "A175", "A175Ext"}},
    };
    for (const auto& [radio, row] : designPoint) {
        // The row is read before field() advances it, so each radio lands beside its own field: S4
        // sits next to A120, on the row after the heading.
        const int at = designRows.row();
        // Design Efficiency, the only entry without a companion, gets the % text instead.
        if (row[2])
            designRows.field(row[0], row[1], row[2]);
        else
            designRows.field(row[0], row[1], nullptr, "%");
        designGrid->addWidget(makeRadio(radio, design), at, 3, Qt::AlignCenter);
    }
    // These two rows get no radio, so neither can be marked as the derived value.
    designRows.field(QT_TR_NOOP("Set Point Static Head:"), "A121", "A121Ext");
    designRows.field(QT_TR_NOOP("Removed Pressure Drop:"), "A123", "A123Ext");

    auto* left = new QVBoxLayout;
    left->addWidget(running);
    left->addWidget(electricity);
    left->addWidget(motor);
    left->addWidget(drive);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(design);
    auto* charts = new QHBoxLayout;
    charts->addWidget(makeChartPlace("CurveChart", panel));
    charts->addWidget(makeChartPlace("DutyChart", panel));
    right->addLayout(charts, 1);
    layout->addLayout(left, 0, 0);
    layout->addLayout(right, 0, 1);
    // Column 1 takes the spare width, so the left column keeps its natural size and the charts
    // grow.
    layout->setColumnStretch(1, 1);

    auto* buttons = new ButtonRow(m_captions, panel);
    // These buttons only call into the workflow, the binding or the window; no panel here switches
    // itself.
    connect(buttons->left(QT_TR_NOOP("Duty Cycle"), "Duty_Cycle_Button"), &QPushButton::clicked,
            &workflow, &Workflow::DutyScreenClick);
    connect(buttons->left(QT_TR_NOOP("Advanced")), &QPushButton::clicked, &workflow,
            [&workflow] { workflow.advancedPanel().enterAdvancedMode(); });
    connect(buttons->left(QT_TR_NOOP("Restore Default Values")), &QPushButton::clicked, &workflow,
            [&workflow] { workflow.analysis().binding().restoreStep2Defaults(); });
    QPushButton* print = buttons->left(QT_TR_NOOP("Print Graph"), "Print_Button");
    connect(print, &QPushButton::clicked, &window,
            [&window] { window.printChart(Chart::CurveChart, "IDS_31"); });
    connect(buttons->right(QT_TR_NOOP("&Go Back"), "GoBackButton"), &QPushButton::clicked,
            &workflow, &Workflow::GoBackButtonClick);
    connect(buttons->right(QT_TR_NOOP("He&lp"), "HelpButton"), &QPushButton::clicked, &window,
            [&window] { window.openHelp(QStringLiteral("STEP_2")); });
    connect(buttons->right(QT_TR_NOOP("&Continue"), "ContinueButton"), &QPushButton::clicked,
            &workflow, &Workflow::GoForwardButtonClick);
    // The button row spans both columns below the form.
    layout->addLayout(buttons, 1, 0, 1, 2);
    return panel;
}

QWidget* SystemDataPage::buildDutyCycle(MainWindow& window) {
    Workflow& workflow = window.session().workflow;
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("DutyCyclePanel"));
    auto* layout = new QGridLayout(panel);

    QGroupBox* running = makeSection(m_captions, QT_TR_NOOP("Running Time"), panel);
    FormGrid runningRows(running, m_captions);
    // The A suffix gives the duty panel its own running-time fields, separate from A101 to A103 on
    // the data panel.
    runningRows.field(QT_TR_NOOP("Hours per Day:"), "A101A");
    runningRows.field(QT_TR_NOOP("Days per Week:"), "A102A");
    runningRows.field(QT_TR_NOOP("Weeks per Year:"), "A103A");
    runningRows.value(QT_TR_NOOP("Operating time:"), "TOTHOURS");

    // One row per band, 100 % flow first: its flow and its share of the running time.
    QGroupBox* bands = makeSection(m_captions, QT_TR_NOOP("Duty Cycle"), panel);
    auto* grid = new QGridLayout(bands);
    auto* flowHead = new QLabel(bands);
    m_captions.label(flowHead, QT_TR_NOOP("Flow (%)"));
    auto* timeHead = new QLabel(bands);
    m_captions.label(timeHead, QT_TR_NOOP("Time (%)"));
    grid->addWidget(flowHead, 0, 0, Qt::AlignRight);
    grid->addWidget(timeHead, 0, 1, Qt::AlignRight);
    // Ten bands fill rows 1 to 10 below the headings; band n gets flow field A1(60+n) and time
    // field A1(10+n), so band 0 is A160 and A110 and band 9 is A169 and A119.
    for (int band = 0; band < 10; ++band) {
        const QByteArray flow = "A1" + QByteArray::number(60 + band);
        const QByteArray time = "A1" + QByteArray::number(10 + band);
        QLineEdit* flowField = makeField(flow.constData(), bands);
        QLineEdit* timeField = makeField(time.constData(), bands);
        // Screen readers number the bands from 10 down, matching 100 % flow first: band 0 is "Flow
        // (%) 10", band 9 "Flow (%) 1"; the caption text is read once, while the page is built.
        flowField->setAccessibleName(m_captions.text(QT_TR_NOOP("Flow (%)")) + u' ' +
                                     QString::number(10 - band));
        timeField->setAccessibleName(m_captions.text(QT_TR_NOOP("Time (%)")) + u' ' +
                                     QString::number(10 - band));
        grid->addWidget(flowField, band + 1, 0);
        grid->addWidget(timeField, band + 1, 1);
    }
    auto* total = new QLabel(bands);
    m_captions.label(total, QT_TR_NOOP("Total:"));
    // The total sits on row 11, after the tenth band, and the stretch on row 12 keeps all rows
    // packed at the top.
    grid->addWidget(total, 11, 0, Qt::AlignRight);
    QLabel* dutyTotal = makeValue("DUTYTOTAL", bands);
    QFont bold = dutyTotal->font();
    bold.setBold(true);
    dutyTotal->setFont(bold);
    grid->addWidget(dutyTotal, 11, 1);
    grid->setRowStretch(12, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(running);
    // The duty-cycle group takes the column's spare height below the running time.
    left->addWidget(bands, 1);
    layout->addLayout(left, 0, 0);
    layout->addWidget(makeChartPlace("DutyCycleChart", panel, 320), 0, 1);
    layout->setColumnStretch(1, 1);

    auto* buttons = new ButtonRow(m_captions, panel);
    connect(buttons->left(QT_TR_NOOP("Restore default values")), &QPushButton::clicked, &workflow,
            [&workflow] { workflow.analysis().binding().restoreDutyCycleDefaults(); });
    connect(buttons->left(QT_TR_NOOP("Print Graph"), "BitBtn18"), &QPushButton::clicked, &window,
            [&window] { window.printChart(Chart::DutyCycleChart, "IDS_30"); });
    connect(buttons->right(QT_TR_NOOP("&Go Back to Step 2."), "BitBtn3"), &QPushButton::clicked,
            &workflow, &Workflow::ESCCANCELClick);
    layout->addLayout(buttons, 1, 0, 1, 2);
    return panel;
}

QWidget* SystemDataPage::buildAdvanced(MainWindow& window) {
    Workflow& workflow = window.session().workflow;
    AdvancedPanel& advanced = workflow.advancedPanel();
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("FanAdvanced"));
    auto* layout = new QGridLayout(panel);

    // The heading is a value label filled by its name, not a translated caption.
    QLabel* heading = makeValue("Advanced_Label", panel, Qt::AlignLeft);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.2);
    heading->setFont(headingFont);
    layout->addWidget(heading, 0, 0, 1, 2);

    // The curve: three points of flow and pressure.
    QGroupBox* curve = makeSection(m_captions, QT_TR_NOOP("Curve"), panel);
    auto* curveGrid = new QGridLayout(curve);
    // Adds a translated column heading in row 0 of the given grid.
    auto addHead = [this](QGridLayout* grid, int column, const char* caption, QWidget* parent) {
        auto* head = new QLabel(parent);
        m_captions.label(head, caption);
        grid->addWidget(head, 0, column, Qt::AlignRight);
    };
    // The flow heading is the model's: the curve charts' flow axes repeat it.
    curveGrid->addWidget(makeValue("Label11", curve), 0, 1);
    addHead(curveGrid, 3, QT_TR_NOOP("Pressure"), curve);
    // One row of the curve table: the caption label that becomes the flow field's buddy, and the
    // names of the flow and pressure fields and of their companion labels.
    struct PointRow {
        QLabel* caption;
        const char* flow;
        const char* flowUnit;
        const char* pressure;
        const char* pressureUnit;
    };
    auto* designPoint = new QLabel(curve);
    m_captions.label(designPoint, QT_TR_NOOP("Design point:"));
    // Only the design point's caption is translated; the first and last captions are value labels,
    // and the rows fill grid rows 1 to 3 in this order.
    const PointRow points[] = {
        {makeValue("CurvePoint1_Label", curve, Qt::AlignLeft), "A152", "A152Ext", "A155",
         "A155Ext"},
        {designPoint, "A153", "A153Ext", "A156", "A156Ext"},
        {makeValue("CurvePoint2_Label", curve, Qt::AlignLeft), "A154", "A154Ext", "A157",
         "A157Ext"},
    };
    int row = 1;
    for (const PointRow& point : points) {
        QLineEdit* flow = makeField(point.flow, curve);
        // As buddy, the flow field takes focus from the caption's mnemonic.
        point.caption->setBuddy(flow);
        curveGrid->addWidget(point.caption, row, 0);
        curveGrid->addWidget(flow, row, 1);
        curveGrid->addWidget(makeValue(point.flowUnit, curve, Qt::AlignLeft), row, 2);
        QLineEdit* pressure = makeField(point.pressure, curve);
        // A screen reader names the pressure by its point and column.
        m_captions.custom(pressure, QT_TR_NOOP("Pressure"), [pressure, point](const QString& text) {
            pressure->setAccessibleName(point.caption->text() + u' ' + text);
        });
        curveGrid->addWidget(pressure, row, 3);
        curveGrid->addWidget(makeValue(point.pressureUnit, curve, Qt::AlignLeft), row, 4);
        ++row;
    }
    auto* horizontal = new QCheckBox(curve);
    horizontal->setObjectName(QStringLiteral("HORIZ"));
    // The check box takes row 4 across all five columns; row is reset before the efficiency grid
    // reuses it.
    curveGrid->addWidget(horizontal, row++, 0, 1, 5);

    // The efficiency: design point, peak and an additional point, in flow and percent.
    QGroupBox* efficiency = makeSection(m_captions, QT_TR_NOOP("Efficiency"), panel);
    // Columns: 0 caption, 1 flow, 2 companion, 3 flow lock, 4 percent, 5 the % sign, 6 efficiency
    // lock.
    auto* effGrid = new QGridLayout(efficiency);
    addHead(effGrid, 1, QT_TR_NOOP("Flow"), efficiency);
    // The percent column's heading is a value label, not a translated caption.
    effGrid->addWidget(makeValue("Curve_Eff", efficiency, Qt::AlignRight), 0, 4);
    const std::array<const char*, 5> effRows[] = {
        {QT_TR_NOOP("Design point:"), "A149", "A149Ext", "A144", "LOCKA149"},
        {QT_TR_NOOP("At peak efficiency:"), "A150", "A150Ext", "A145", nullptr},
        {QT_TR_NOOP("Additional point:"), "A151", "A151Ext", "A146", nullptr},
    };
    row = 1;
    // Each std::array unpacks into its five names; lock is null on every row but the design point.
    for (const auto& [caption, flow, unit, percent, lock] : effRows) {
        QLineEdit* flowField = makeField(flow, efficiency);
        auto* captionLabel = new QLabel(efficiency);
        m_captions.label(captionLabel, caption);
        captionLabel->setBuddy(flowField);
        effGrid->addWidget(captionLabel, row, 0);
        effGrid->addWidget(flowField, row, 1);
        effGrid->addWidget(makeValue(unit, efficiency, Qt::AlignLeft), row, 2);
        QLineEdit* percentField = makeField(percent, efficiency);
        // The accessible name joins the row caption and the translated column name, read when the
        // caption is applied.
        m_captions.custom(percentField, QT_TR_NOOP("Efficiency (%)"),
                          [percentField, captionLabel](const QString& text) {
                              percentField->setAccessibleName(captionLabel->text() + u' ' + text);
                          });
        effGrid->addWidget(percentField, row, 4);
        // A literal % sign, set without the captions.
        effGrid->addWidget(new QLabel(QStringLiteral("%"), efficiency), row, 5);
        if (lock) {
            // The design-point lock: two buttons the program keeps hidden.
            auto* flowLock = new QRadioButton(efficiency);
            flowLock->setObjectName(QStringLiteral("LOCKA149"));
            auto* efficiencyLock = new QRadioButton(efficiency);
            efficiencyLock->setObjectName(QStringLiteral("LOCKA144"));
            effGrid->addWidget(flowLock, row, 3);
            effGrid->addWidget(efficiencyLock, row, 6);
        }
        ++row;
    }
    // Written by the program only: the control curve's efficiencies.
    for (const char* hidden : {"A147", "A148"}) {
        QLineEdit* field = makeField(hidden, efficiency);
        field->setVisible(false);
        // With no caption, each hidden field is named by its raw field name.
        field->setAccessibleName(QString::fromLatin1(hidden));
    }

    QGroupBox* range = makeSection(m_captions, QT_TR_NOOP("Control Curve"), panel);
    FormGrid rangeRows(range, m_captions);
    rangeRows.field(QT_TR_NOOP("Start point:"), "A158", "A158Ext");
    rangeRows.field(QT_TR_NOOP("End point:"), "A159", "A159Ext");

    // The note line of the curve checks.
    auto* note = new QFrame(panel);
    note->setObjectName(QStringLiteral("BEVELNOTE"));
    note->setFrameShape(QFrame::StyledPanel);
    auto* noteLayout = new QHBoxLayout(note);
    QLabel* check = makeValue("NOTE1", note, Qt::AlignLeft);
    QFont checkFont = check->font();
    checkFont.setBold(true);
    check->setFont(checkFont);
    // The message wraps and takes the line's spare width beside the bold check text.
    QLabel* message = makeValue("NOTE2", note, Qt::AlignLeft);
    message->setWordWrap(true);
    noteLayout->addWidget(check);
    noteLayout->addWidget(message, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(curve);
    left->addWidget(efficiency);
    left->addWidget(range);
    left->addWidget(note);
    left->addStretch(1);
    // Row 0 is the heading across both columns, row 1 holds the form beside Chart1, and row 2 the
    // buttons.
    layout->addLayout(left, 1, 0);
    layout->addWidget(makeChartPlace("Chart1", panel, 300), 1, 1);
    layout->setColumnStretch(1, 1);

    auto* buttons = new ButtonRow(m_captions, panel);
    // Each button here calls the advanced panel; the workflow or window only serves as the
    // connection's context.
    connect(buttons->left(QT_TR_NOOP("Restore Default Values"), "BitBtn13"), &QPushButton::clicked,
            &workflow, [&advanced] { advanced.restoreDefaults(); });
    connect(buttons->left(QT_TR_NOOP("Zoom Graph"), "BitBtn37"), &QPushButton::clicked, &workflow,
            [&advanced] { advanced.zoomGraph(); });
    connect(buttons->left(QT_TR_NOOP("Print Graph"), "BitBtn26"), &QPushButton::clicked, &window,
            [&window] { window.printChart(Chart::Chart1, "IDS_30"); });
    connect(buttons->right(QT_TR_NOOP("&Go Back to Step 2."), "BitBtn9"), &QPushButton::clicked,
            &workflow, [&advanced] { advanced.goBackToStep2(); });
    layout->addLayout(buttons, 2, 0, 1, 2);
    return panel;
}

QWidget* SystemDataPage::buildEnlargedChart(MainWindow& window) {
    Workflow& workflow = window.session().workflow;
    AdvancedPanel& advanced = workflow.advancedPanel();
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ADVANCEDGRAPH"));
    auto* layout = new QVBoxLayout(panel);
    // The chart takes all spare height above the button row.
    layout->addWidget(makeChartPlace("Chart2", panel, 400), 1);
    auto* buttons = new ButtonRow(m_captions, panel);
    connect(buttons->left(QT_TR_NOOP("Print Graph"), "BitBtn35"), &QPushButton::clicked, &window,
            [&window] { window.printChart(Chart::Chart2, "IDS_30"); });
    // Returning goes through the advanced panel, like every other button of the advanced editor.
    connect(buttons->right(QT_TR_NOOP("&Go Back to Advanced Mode"), "BitBtn36"),
            &QPushButton::clicked, &workflow, [&advanced] { advanced.backToAdvancedMode(); });
    layout->addLayout(buttons);
    return panel;
}

} // namespace wattmere
