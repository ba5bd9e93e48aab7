/*
 * Builds the screens that surround an analysis: a start screen whose side bar dispatches to the
 * session's workflow and file commands, an introduction that lists the steps, the tabbed step
 * pages and the tabbed result charts. Every visible text goes through the owning widget's Captions
 * object, which fills a caption now and again on retranslate, so most widgets are created with
 * empty text. The tab widgets never settle the page themselves. A tab change by the user is passed
 * to the model, and the model's pageChanged signal moves the tab. Signals are blocked during these
 * moves so the two directions never feed each other in a loop.
 */
#include "gui/pages/Screens.h"

#include "gui/DesktopSession.h"
#include "gui/FormGrid.h"
#include "gui/MainWindow.h"
#include "gui/pages/ComparisonPage.h"
#include "gui/pages/CustomerPage.h"
#include "gui/pages/PageParts.h"
#include "gui/pages/ReportStepPage.h"
#include "gui/pages/ResultPages.h"
#include "gui/pages/SystemDataPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace wattmere {

namespace {

QLabel* titleLabel(Captions& captions, const char* caption, QWidget* parent, double scale) {
    auto* label = new QLabel(parent);
    captions.label(label, caption);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    return label;
}

// A command of the start screen's side bar.
QToolButton* sideBarButton(Captions& captions, const char* caption, QWidget* parent) {
    // Text-only, auto-raised buttons look flat until hovered; expanding horizontally but fixed
    // vertically, each command spans the bar's full width with its text aligned left by the style
    // sheet.
    auto* button = new QToolButton(parent);
    captions.button(button, caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setAutoRaise(true);
    button->setStyleSheet(QStringLiteral("QToolButton { text-align: left; padding: 4px 10px; }"));
    return button;
}

} // namespace

StartScreen::StartScreen(MainWindow& window, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MAINMENU"));
    Workflow& workflow = window.session().workflow;
    AnalysisFiles& files = window.session().files;
    auto* layout = new QHBoxLayout(this);

    auto* sideBar = new QFrame(this);
    sideBar->setFrameShape(QFrame::StyledPanel);
    // The fixed width keeps the bar from growing with the window; the welcome column added later
    // takes all spare width through its stretch factor of 1.
    sideBar->setFixedWidth(230);
    auto* bar = new QVBoxLayout(sideBar);
    // Each group opens with 6 pixels of space and a heading at 1.05 times the default size.
    const auto group = [&](const char* title) {
        bar->addSpacing(6);
        bar->addWidget(titleLabel(m_captions, title, sideBar, 1.05));
    };
    // Each command gets its object name and runs action on click; this screen is the connection's
    // context, so the connections end with it, while the lambdas hold references to the session's
    // workflow, files or window.
    const auto command = [&](const char* caption, const char* name, auto&& action) {
        QToolButton* button = sideBarButton(m_captions, caption, sideBar);
        button->setObjectName(QString::fromLatin1(name));
        connect(button, &QToolButton::clicked, this, action);
        bar->addWidget(button);
    };
    // Commands appear in the bar in the order of these calls, each under the group heading added
    // before it.
    group(QT_TR_NOOP("New Analysis"));
    command(QT_TR_NOOP("Fan Application"), "SideBarFan",
            [&workflow] { workflow.FanAnalysisClick(); });
    command(QT_TR_NOOP("Pump Application"), "SideBarPump",
            [&workflow] { workflow.PumpAnalysisClick(); });
    command(QT_TR_NOOP("Exit Program"), "SideBarExit", [&window] { window.close(); });
    group(QT_TR_NOOP("Analysis Reports"));
    command(QT_TR_NOOP("Open Analysis"), "SideBarOpen", [&files] { files.OpenFileClick(); });
    command(QT_TR_NOOP("Save Analysis"), "SideBarSave", [&files] { files.SaveFileClick(); });
    command(QT_TR_NOOP("Save Analysis as..."), "SideBarSaveAs", [&files] { files.SaveAsClick(); });
    group(QT_TR_NOOP("Program"));
    command(QT_TR_NOOP("Program Setup"), "SideBarSetup",
            [&workflow] { workflow.ProgramSetupClick(); });
    command(QT_TR_NOOP("Calculator"), "SideBarCalculator", [&window] { window.startCalculator(); });
    // The final stretch pushes every group to the top of the bar.
    bar->addStretch(1);
    layout->addWidget(sideBar);

    auto* welcome = new QVBoxLayout;
    // One part of stretch above and two below the texts place the welcome block above the vertical
    // centre.
    welcome->addStretch(1);
    // The product name is set directly, not through the captions, so it reads the same in every
    // language.
    auto* name = new QLabel(QStringLiteral("Orvek Wattmere"), this);
    QFont nameFont = name->font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 2.4);
    name->setFont(nameFont);
    name->setStyleSheet(QStringLiteral("color: #1f3a5f;"));
    welcome->addWidget(name, 0, Qt::AlignHCenter);
    auto* purpose = new QLabel(this);
    m_captions.label(purpose, QT_TR_NOOP("Energy savings of variable-speed drives for HVAC fans "
                                         "and pumps"));
    purpose->setAlignment(Qt::AlignHCenter);
    purpose->setWordWrap(true);
    welcome->addWidget(purpose);
    welcome->addSpacing(24);
    auto* start = new QLabel(this);
    m_captions.label(start, QT_TR_NOOP("Start a fan or pump analysis, or open a saved one, from "
                                       "the commands on the left."));
    start->setWordWrap(true);
    start->setAlignment(Qt::AlignHCenter);
    welcome->addWidget(start);
    welcome->addStretch(2);
    auto* link = new QLabel(this);
    link->setObjectName(QStringLiteral("WebLink"));
    // With external links opened and text-browser interaction, a click or keyboard activation
    // opens the address through the desktop services instead of emitting linkActivated.
    link->setOpenExternalLinks(true);
    link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The custom caption rebuilds the whole anchor each time, putting the translated text inside a
    // link to MainWindow::webSite.
    m_captions.custom(link, QT_TR_NOOP("Orvek Website"), [link](const QString& text) {
        link->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(MainWindow::webSite, text));
    });
    welcome->addWidget(link, 0, Qt::AlignRight);
    layout->addLayout(welcome, 1);
}

IntroductionScreen::IntroductionScreen(MainWindow& window, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GUIDEPANEL"));
    Workflow& workflow = window.session().workflow;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel(m_captions, QT_TR_NOOP("Welcome"), this, 1.8));
    auto* lead = new QLabel(this);
    m_captions.label(lead, QT_TR_NOOP("An energy analysis is worked through in seven steps:"));
    layout->addWidget(lead);
    // The step captions are only marked for translation here; Captions looks them up, and the
    // buttons appear top to bottom in this order.
    const char* const steps[] = {
        QT_TR_NOOP("1. Customer Information"),
        QT_TR_NOOP("2. System Data"),
        QT_TR_NOOP("3. Select Comparison System"),
        QT_TR_NOOP("4. Initial and Annual Costs"),
        QT_TR_NOOP("5. Energy Calculations"),
        QT_TR_NOOP("6. Energy Savings"),
        QT_TR_NOOP("7. Save, Print, E-mail or Export Analysis Report"),
    };
    for (const char* step : steps) {
        auto* button = new QPushButton(this);
        m_captions.button(button, step);
        button->setFlat(true);
        button->setStyleSheet(
            QStringLiteral("QPushButton { text-align: left; padding: 3px 16px; }"));
        // Every step button opens the help topic STEP_1, whichever step it shows.
        connect(button, &QPushButton::clicked, &window,
                [&window] { window.openHelp(QStringLiteral("STEP_1")); });
        layout->addWidget(button);
    }
    layout->addStretch(1);
    m_show = new QCheckBox(this);
    m_captions.button(m_show, QT_TR_NOOP("Show introduction screen"));
    // The box starts from the model's value; afterwards the user's tick goes to the workflow and
    // the workflow's change is copied back.
    m_show->setChecked(workflow.introductionTicked());
    connect(m_show, &QCheckBox::toggled, &workflow, &Workflow::setIntroductionTicked);
    connect(&workflow, &Workflow::introductionTickedChanged, m_show, [this](bool ticked) {
        // Blocking keeps the copied value from emitting toggled, which would call
        // setIntroductionTicked again and bounce between the two connections.
        const QSignalBlocker blocker(m_show);
        m_show->setChecked(ticked);
    });
    layout->addWidget(m_show);
    // ButtonRow places buttons at its left or right end and binds their captions; each call
    // returns the new button so it can be connected.
    auto* buttons = new ButtonRow(m_captions, this);
    connect(buttons->left(QT_TR_NOOP("Ca&ncel Analysis")), &QPushButton::clicked, &workflow,
            &Workflow::cancelAnalysis);
    connect(buttons->right(QT_TR_NOOP("&Continue to Step 1.")), &QPushButton::clicked, &workflow,
            &Workflow::continueToStep1);
    layout->addLayout(buttons);
}

StepPages::StepPages(MainWindow& window, QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("CalcPanel"));
    Workflow& workflow = window.session().workflow;
    WindowState& state = workflow.analysis().window();
    auto* customer = new CustomerPage(window, this);
    auto* systemData = new SystemDataPage(window, this);
    auto* comparison = new ComparisonPage(window, this);
    auto* energy = new EnergyPage(window, this);
    auto* savings = new SavingsPage(window, this);
    auto* report = new ReportStepPage(window, this);
    // This order fixes the tab indices 0 to 5 that the tab captions below and the model's calcPage
    // refer to; tabs are added with empty text, which the captions fill.
    const std::pair<QWidget*, const char*> pages[] = {
        {customer, "TabSheet1"}, {systemData, "TabSheet2"}, {comparison, "TabSheet5"},
        {energy, "TabSheet6"},   {savings, "TabSheet7"},    {report, "TabSheet8"},
    };
    for (const auto& [page, name] : pages) {
        page->setObjectName(QString::fromLatin1(name));
        addTab(page, QString());
    }
    m_captions.tab(this, 0, QT_TR_NOOP("Customer Information"));
    m_captions.tab(this, 1, QT_TR_NOOP("System Data"));
    m_captions.tab(this, 2, QT_TR_NOOP("Comparison and Costs"));
    m_captions.tab(this, 3, QT_TR_NOOP("Energy Calculations"));
    m_captions.tab(this, 4, QT_TR_NOOP("Energy Savings"));
    m_captions.tab(this, 5, QT_TR_NOOP("Energy Analysis Report"));
    // Kept so retranslate can refresh each page's own captions as well as the tab titles.
    m_pageCaptions = {&customer->captions(), &systemData->captions(), &comparison->captions(),
                      &energy->captions(),   &savings->captions(),    &report->captions()};

    // A tab chosen by the user is a page change; the model then says which page stands.
    connect(this, &QTabWidget::currentChanged, &workflow, [this, &workflow, &state](int index) {
        // A negative index, emitted when no tab is left, is ignored, and an index already equal to
        // the model's page needs no request.
        if (index >= 0 && index != state.calcPage())
            workflow.selectPage(index);
        // A page change the model refused (a field that refused its text) shows its page.
        if (currentIndex() != state.calcPage()) {
            // Blocked so the correction does not re-enter this handler; e.g. if the user picks tab
            // 3 while the model stays at 1, the tab quietly returns to 1.
            const QSignalBlocker blocker(this);
            setCurrentIndex(state.calcPage());
        }
    });
    connect(&state, &WindowState::pageChanged, this, [this, &state] {
        // Blocking keeps a tab move made by the model from reaching selectPage and asking for a
        // page the model already has.
        const QSignalBlocker blocker(this);
        setCurrentIndex(state.calcPage());
    });
    // Runs after the connections: if the model's page is 2, currentChanged reports 2, which equals
    // calcPage, so no page request is made and the tab simply matches the model.
    setCurrentIndex(state.calcPage());
}

void StepPages::retranslate() {
    // The tab titles are refreshed first, then each page's captions in tab order.
    m_captions.retranslate();
    for (Captions* captions : m_pageCaptions)
        captions->retranslate();
}

GraphPages::GraphPages(MainWindow& window, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GraphPanel"));
    Workflow& workflow = window.session().workflow;
    WindowState& state = workflow.analysis().window();
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("GraphTabs"));

    // Each chart page is a column holding an optional red error label above a chart place; a null
    // errorLabel leaves the label out, and the layout is returned so the payback page can take one
    // more row.
    const auto page = [tabs](const char* chart, const char* errorLabel) {
        auto* page = new QWidget(tabs);
        auto* pageLayout = new QVBoxLayout(page);
        if (errorLabel) {
            QLabel* error = makeValue(errorLabel, page, Qt::AlignRight);
            QPalette palette = error->palette();
            palette.setColor(QPalette::WindowText, Qt::red);
            error->setPalette(palette);
            pageLayout->addWidget(error);
        }
        pageLayout->addWidget(makeChartPlace(chart, page, 360), 1);
        return std::pair{page, pageLayout};
    };
    auto [power, powerLayout] = page("PowerChart1", "ERROR_LABEL2");
    auto [energy, energyLayout] = page("PowerChart2", "ERROR_LABEL3");
    auto [payback, paybackLayout] = page("PayBackChart1", nullptr);
    auto [duty, dutyLayout] = page("DutyChart3", nullptr);
    auto [curves, curvesLayout] = page("ControlChart2", "ERROR_LABEL4");
    // Only the payback layout is used after its page is built.
    Q_UNUSED(powerLayout);
    Q_UNUSED(energyLayout);
    Q_UNUSED(dutyLayout);
    Q_UNUSED(curvesLayout);

    // The payback page: how many years the chart shows, and the chart no report uses.
    auto* years = new QComboBox(payback);
    years->setObjectName(QStringLiteral("YearsCombo"));
    // Five empty items get their texts from five custom captions, one per index, so retranslate
    // renames them without rebuilding the list.
    for (int i = 0; i < 5; ++i)
        years->addItem(QString());
    m_captions.custom(years, QT_TR_NOOP("1 Year"),
                      [years](const QString& text) { years->setItemText(0, text); });
    m_captions.custom(years, QT_TR_NOOP("2 Years"),
                      [years](const QString& text) { years->setItemText(1, text); });
    m_captions.custom(years, QT_TR_NOOP("3 Years"),
                      [years](const QString& text) { years->setItemText(2, text); });
    m_captions.custom(years, QT_TR_NOOP("4 Years"),
                      [years](const QString& text) { years->setItemText(3, text); });
    m_captions.custom(years, QT_TR_NOOP("5 Years"),
                      [years](const QString& text) { years->setItemText(4, text); });
    // Chosen before the connection below, so building the page does not touch the cost step; the
    // list opens on five years.
    years->setCurrentIndex(4);
    CostStep& costs = workflow.analysis().costs();
    // The index goes to the cost step unchanged: item 0, "1 Year", sends 0 and "5 Years" sends 4.
    connect(years, &QComboBox::currentIndexChanged, this,
            [&costs](int index) { costs.setPaybackYears(index); });
    auto* yearsRow = new QHBoxLayout;
    auto* yearsLabel = new QLabel(payback);
    m_captions.label(yearsLabel, QT_TR_NOOP("Years shown:"));
    // As buddy, the combo box takes focus from the label's mnemonic.
    yearsLabel->setBuddy(years);
    yearsRow->addStretch(1);
    yearsRow->addWidget(yearsLabel);
    yearsRow->addWidget(years);
    // Inserted at position 0, the row sits above the payback chart.
    paybackLayout->insertLayout(0, yearsRow);
    QWidget* dummy = makeChartPlace("DummyChart", payback, 0);
    // Hidden, it takes no space in the payback page's layout.
    dummy->setVisible(false);
    paybackLayout->addWidget(dummy);

    // This order must match the tab captions below and the chart list of the print command: 0
    // power, 1 energy, 2 payback, 3 duty cycle, 4 curves.
    tabs->addTab(power, QString());
    tabs->addTab(energy, QString());
    tabs->addTab(payback, QString());
    tabs->addTab(duty, QString());
    tabs->addTab(curves, QString());
    curves->setObjectName(QStringLiteral("TabSheet11"));
    m_captions.tab(tabs, 0, QT_TR_NOOP("Power Required"));
    m_captions.tab(tabs, 1, QT_TR_NOOP("Annual Energy Required"));
    m_captions.tab(tabs, 2, QT_TR_NOOP("Payback"));
    m_captions.tab(tabs, 3, QT_TR_NOOP("Duty Cycle"));
    // The curve page is named after the curve chart's title, which follows the application.
    const auto curveTitle = [tabs, &state] {
        // value(0) yields an empty string when the title has no lines, leaving the tab without
        // text.
        tabs->setTabText(4, state.chart(Chart::ControlChart2).titleLines.value(0));
    };
    curveTitle();
    // Only changes to the curve chart rename the tab; changes to other charts are ignored.
    connect(&state, &WindowState::chartChanged, tabs, [curveTitle](Chart id) {
        if (id == Chart::ControlChart2)
            curveTitle();
    });
    // The model just records the graph page; unlike the step pages, nothing here checks for a
    // refused change.
    connect(tabs, &QTabWidget::currentChanged, &state,
            [&state](int index) { state.setGraphPage(index); });
    connect(&state, &WindowState::pageChanged, tabs, [tabs, &state] {
        // Blocked so the model's page is not sent back through setGraphPage.
        const QSignalBlocker blocker(tabs);
        tabs->setCurrentIndex(state.graphPage());
    });
    layout->addWidget(tabs, 1);

    auto* buttons = new ButtonRow(m_captions, this);
    connect(buttons->left(QT_TR_NOOP("Print Graph"), "BitBtn15"), &QPushButton::clicked, &window,
            [&window, &state] {
                static constexpr Chart pages[] = {Chart::PowerChart1, Chart::PowerChart2,
                                                  Chart::PayBackChart1, Chart::DutyChart3,
                                                  Chart::ControlChart2};
                // graphPage is clamped to 0–4 before indexing, so an out-of-range value picks the
                // nearest chart: -1 prints the power chart and 7 the curve chart.
                window.printChart(pages[std::clamp(state.graphPage(), 0, 4)], "IDS_30");
            });
    connect(buttons->right(QT_TR_NOOP("&Go Back"), "BitBtn8"), &QPushButton::clicked, &workflow,
            &Workflow::closeGraphs);
    layout->addLayout(buttons);
}

} // namespace wattmere
