/*
 * Builds the customer step page: a Project section with one name field, a Prepared-for section of
 * ten text fields, a stretch, then the foot row of buttons. Fields are made by object name and
 * laid out by FormGrid. The length constants cap what can be typed into them.
 */
#include "gui/pages/CustomerPage.h"

#include "files/AnalysisFileLayout.h"
#include "gui/DesktopSession.h"
#include "gui/FormGrid.h"
#include "gui/MainWindow.h"
#include "gui/pages/PageParts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wattmere {

CustomerPage::CustomerPage(MainWindow& window, QWidget* parent) : QWidget(parent) {
    Workflow& workflow = window.session().workflow;
    auto* layout = new QVBoxLayout(this);

    QGroupBox* project = makeSection(m_captions, QT_TR_NOOP("Project"), this);
    FormGrid projectRows(project, m_captions);
    QLineEdit* name = makeField("QNUM1", project, false);
    // The project name and every customer field get the same minimum width of 360, so both
    // sections' edit columns start equally wide.
    name->setMinimumWidth(360);
    name->setMaxLength(maxProjectNameLength);
    projectRows.widget(QT_TR_NOOP("Project name:"), name);
    layout->addWidget(project);

    QGroupBox* customer = makeSection(m_captions, QT_TR_NOOP("Prepared for"), this);
    FormGrid rows(customer, m_captions);
    // Each pair is a caption and the field's object name. Array order is row order.
    const std::pair<const char*, const char*> fields[] = {
        {QT_TR_NOOP("Name :"), "PREPFOR"},         {QT_TR_NOOP("Title :"), "Titlefor"},
        {QT_TR_NOOP("Company :"), "Companyfor"},   {QT_TR_NOOP("Address 1:"), "AddressFor"},
        {QT_TR_NOOP("Address 2:"), "AddressFor2"}, {QT_TR_NOOP("City / State / Zip :"), "ZipFor"},
        {QT_TR_NOOP("Country:"), "CountryFor"},    {QT_TR_NOOP("Telephone number :"), "Telfor"},
        {QT_TR_NOOP("Fax number :"), "Faxfor"},    {QT_TR_NOOP("E-Mail Address:"), "EmailFor"},
    };
    for (const auto& [caption, field] : fields) {
        QLineEdit* edit = makeField(field, customer, false);
        edit->setMinimumWidth(360);
        edit->setMaxLength(maxCustomerFieldLength);
        rows.widget(caption, edit);
    }
    layout->addWidget(customer);
    layout->addStretch(1);

    // This step has no Go Back button. Its Close calls CloseStep1Click, the same slot the report
    // step's Close uses.
    auto* buttons = new ButtonRow(m_captions, this);
    connect(buttons->left(QT_TR_NOOP("New Analysis")), &QPushButton::clicked, &workflow,
            &Workflow::NewApp);
    connect(buttons->left(QT_TR_NOOP("Cl&ose")), &QPushButton::clicked, &workflow,
            &Workflow::CloseStep1Click);
    connect(buttons->right(QT_TR_NOOP("He&lp"), "HelpButton"), &QPushButton::clicked, this,
            [&window] { window.openHelp(QStringLiteral("STEP_1")); });
    connect(buttons->right(QT_TR_NOOP("&Continue"), "ContinueButton"), &QPushButton::clicked,
            &workflow, &Workflow::GoForwardButtonClick);
    layout->addLayout(buttons);
}

} // namespace wattmere
