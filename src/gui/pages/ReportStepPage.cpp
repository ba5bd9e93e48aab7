/*
 * Builds the report step page: a section of GO! buttons for the report outputs beside a section of
 * five chart checkboxes, with the foot button row below. Output clicks go to the window's
 * ReportCommands; foot buttons go to the workflow and the help. The outputs come from a table
 * built in one loop, and their buttons are then found again by object name to be connected.
 */
#include "gui/pages/ReportStepPage.h"

#include "gui/DesktopSession.h"
#include "gui/FormGrid.h"
#include "gui/MainWindow.h"
#include "gui/ReportCommands.h"
#include "gui/pages/PageParts.h"

#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace wattmere {

ReportStepPage::ReportStepPage(MainWindow& window, QWidget* parent) : QWidget(parent) {
    Workflow& workflow = window.session().workflow;
    ReportCommands& report = window.reportCommands();
    // Made without a parent; the page's vertical layout takes it over when it is added there.
    auto* layout = new QHBoxLayout;

    QGroupBox* charts = makeSection(m_captions, QT_TR_NOOP("Charts in the Report"), this);
    auto* chartsLayout = new QVBoxLayout(charts);
    // Each checkbox gets only an object name, G1 to G5, and no text.
    for (const char* name : {"G1", "G2", "G3", "G4", "G5"}) {
        auto* box = new QCheckBox(charts);
        box->setObjectName(QString::fromLatin1(name));
        chartsLayout->addWidget(box);
    }
    chartsLayout->addStretch(1);

    // Each output: its description and its "GO!" button.
    QGroupBox* outputs = makeSection(m_captions, QT_TR_NOOP("Energy Analysis Report"), this);
    auto* grid = new QGridLayout(outputs);
    // Print, export and e-mail show their picture on the button: the desktop's icon where its
    // theme has one, the program's own otherwise.
    struct Output {
        const char* caption;
        const char* name;
        const char* themeIcon;
        const char* ownIcon;
    };
    const Output commands[] = {
        {QT_TR_NOOP("View Energy Analysis Report"), "ReportButton", nullptr, nullptr},
        {QT_TR_NOOP("Print Energy Analysis Report"), "PrintButton", "document-print",
         ":/icons/print.svg"},
        {QT_TR_NOOP("Export Energy Analysis Report"), "ExportButton", "application-pdf",
         ":/icons/export-pdf.svg"},
        {QT_TR_NOOP("E-mail Energy Analysis Report"), "EmailButton", "mail-send",
         ":/icons/email.svg"},
    };
    int row = 0;
    std::vector<QPushButton*> goButtons;
    // For each output, the label is the GO! button's buddy, so its mnemonic focuses the button.
    // Every button reads GO!, so its accessible name is set to the output's caption instead.
    for (const auto& [caption, name, themeIcon, ownIcon] : commands) {
        auto* label = new QLabel(outputs);
        m_captions.label(label, caption);
        QPushButton* go = makeButton(m_captions, QT_TR_NOOP("GO!"), outputs, name);
        // Only outputs with a theme name get an icon; QIcon::fromTheme returns the resource icon
        // when the theme lacks that name.
        if (themeIcon) {
            go->setIcon(QIcon::fromTheme(QString::fromLatin1(themeIcon),
                                         QIcon(QString::fromLatin1(ownIcon))));
            go->setIconSize(QSize(24, 24));
        }
        m_captions.custom(go, caption, [go](const QString& text) { go->setAccessibleName(text); });
        label->setBuddy(go);
        grid->addWidget(label, row, 0);
        grid->addWidget(go, row, 1);
        goButtons.push_back(go);
        ++row;
    }
    // The button without a picture stands as high as those with one.
    int goHeight = 0;
    // The tallest size hint among the four becomes every button's minimum height, so an icon's
    // height also sets the plain View button's height.
    for (const QPushButton* go : goButtons)
        goHeight = std::max(goHeight, go->sizeHint().height());
    for (QPushButton* go : goButtons)
        go->setMinimumHeight(goHeight);
    grid->setColumnStretch(2, 1);
    // findChild looks up outputs' descendants by object name. A name missing from the table above
    // yields null, and connect then fails.
    const auto button = [outputs](const char* name) {
        return outputs->findChild<QPushButton*>(QString::fromLatin1(name));
    };
    connect(button("ReportButton"), &QPushButton::clicked, &report, &ReportCommands::preview);
    connect(button("PrintButton"), &QPushButton::clicked, &report, &ReportCommands::print);
    connect(button("ExportButton"), &QPushButton::clicked, &report, &ReportCommands::exportPdf);
    connect(button("EmailButton"), &QPushButton::clicked, &report, &ReportCommands::email);
    // Printer Setup and Edit Report stand in one row under the outputs, spanning all three
    // columns. The row below it takes the stretch.
    auto* extras = new QHBoxLayout;
    QPushButton* setup = makeButton(m_captions, QT_TR_NOOP("Printer Setup"), outputs);
    connect(setup, &QPushButton::clicked, &report, &ReportCommands::printerSetup);
    extras->addWidget(setup);
    QPushButton* edit =
        makeButton(m_captions, QT_TR_NOOP("&Edit Report"), outputs, "EditReportButton");
    connect(edit, &QPushButton::clicked, &report, &ReportCommands::editReport);
    extras->addWidget(edit);
    extras->addStretch(1);
    grid->addLayout(extras, row, 0, 1, 3);
    grid->setRowStretch(row + 1, 1);

    // The outputs section gets two parts of the width for each one of the charts section.
    layout->addWidget(outputs, 2);
    layout->addWidget(charts, 1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(layout);
    page->addStretch(1);
    auto* buttons = new ButtonRow(m_captions, this);
    // As the last step, the page has Save, New Analysis and Close on the left and no Continue
    // button.
    connect(buttons->left(QT_TR_NOOP("&Save Analysis")), &QPushButton::clicked, &workflow,
            &Workflow::SaveAllClick);
    connect(buttons->left(QT_TR_NOOP("New Analysis")), &QPushButton::clicked, &workflow,
            &Workflow::NewApp);
    connect(buttons->left(QT_TR_NOOP("&Close")), &QPushButton::clicked, &workflow,
            &Workflow::CloseStep1Click);
    connect(buttons->right(QT_TR_NOOP("&Go Back"), "GoBackButton"), &QPushButton::clicked,
            &workflow, &Workflow::GoBackButtonClick);
    connect(buttons->right(QT_TR_NOOP("&Help"), "HelpButton"), &QPushButton::clicked, &window,
            [&window] { window.openHelp(QStringLiteral("Step_7")); });
    page->addLayout(buttons);
}

} // namespace wattmere
