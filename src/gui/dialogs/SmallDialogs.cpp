/*
 * Four small dialogs: the choice between a fan and a pump analysis, the setup overview shown
 * before a new analysis, the about box, and a read-only view of the fitted curve data. The first
 * two store their result in a member that button handlers set before accept. choose and ask reset
 * that member first, so a window closed any other way reports Close or Cancel. The curve view
 * reads the calculation state's curve and formats numbers through the model's number formatting.
 */
#include "gui/dialogs/SmallDialogs.h"

#include "app/AnalysisModel.h"
#include "app/CalculationState.h"
#include "gui/FormGrid.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace wattmere {

ApplicationSelectionDialog::ApplicationSelectionDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TAPPSEL2"));
    m_captions.title(this, QT_TR_NOOP("New Analysis"));
    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(this);
    m_captions.label(question, QT_TR_NOOP("Select from the following options:"));
    layout->addWidget(question);
    // The helper returns the button so the caller can make the fan option the default.
    const auto option = [&](const char* caption, ApplicationChoice choice) {
        QPushButton* button = makeButton(m_captions, caption, this);
        button->setMinimumHeight(36);
        // The choice is captured by value, so each button reports its own choice.
        connect(button, &QPushButton::clicked, this, [this, choice] {
            m_choice = choice;
            accept();
        });
        layout->addWidget(button);
        return button;
    };
    option(QT_TR_NOOP("Fan Application Energy Analysis"), ApplicationChoice::Fan)->setDefault(true);
    option(QT_TR_NOOP("Pump Application Energy Analysis"), ApplicationChoice::Pump);
    option(QT_TR_NOOP("Close"), ApplicationChoice::Close);
}

ApplicationChoice ApplicationSelectionDialog::choose() {
    // Escape or the title bar's close button rejects without touching m_choice, so the answer is
    // Close, even when the dialog is shown again.
    m_choice = ApplicationChoice::Close;
    exec();
    return m_choice;
}

SetupOverviewDialog::SetupOverviewDialog(const SetupOverview& overview, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TEngForm"));
    m_captions.title(this, QT_TR_NOOP("Program setup overview"));
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox(this);
    m_captions.group(box, QT_TR_NOOP("Current Program Setup"));
    auto* grid = new QGridLayout(box);
    int row = 0;
    // Both helpers write to the grid through the shared row counter, captured by reference. A
    // heading spans both columns.
    const auto line = [&](const char* caption, const QString& value) {
        auto* label = new QLabel(box);
        m_captions.label(label, caption);
        auto* shown = new QLabel(value, box);
        QFont bold = shown->font();
        bold.setBold(true);
        shown->setFont(bold);
        grid->addWidget(label, row, 0);
        grid->addWidget(shown, row, 1);
        ++row;
    };
    const auto heading = [&](const char* caption) {
        auto* label = new QLabel(box);
        m_captions.label(label, caption);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        grid->addWidget(label, row++, 0, 1, 2);
    };
    line(QT_TR_NOOP("Currency:"), overview.currency);
    line(QT_TR_NOOP("Power:"), overview.power);
    heading(QT_TR_NOOP("Fan Application Analysis"));
    line(QT_TR_NOOP("Pressure:"), overview.fanPressure);
    line(QT_TR_NOOP("Flow:"), overview.fanFlow);
    heading(QT_TR_NOOP("Pump Application Analysis"));
    line(QT_TR_NOOP("Pressure:"), overview.pumpPressure);
    line(QT_TR_NOOP("Flow:"), overview.pumpFlow);
    layout->addWidget(box);
    m_show = new QCheckBox(this);
    m_captions.button(m_show, QT_TR_NOOP("Show this overview before start of a new analysis."));
    m_show->setChecked(overview.showBeforeNewAnalysis);
    layout->addWidget(m_show);
    auto* buttons = new QHBoxLayout;
    QPushButton* change = makeButton(m_captions, QT_TR_NOOP("Change setup"), this);
    QPushButton* cancel = makeButton(m_captions, QT_TR_NOOP("Ca&ncel"), this);
    QPushButton* next = makeButton(m_captions, QT_TR_NOOP("&Continue"), this);
    next->setDefault(true);
    connect(change, &QPushButton::clicked, this, [this] {
        m_result = SetupOverviewResult::ChangeSetup;
        accept();
    });
    connect(next, &QPushButton::clicked, this, [this] {
        m_result = SetupOverviewResult::Continue;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(change);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(next);
    layout->addLayout(buttons);
}

SetupOverviewAnswer SetupOverviewDialog::ask() {
    // Cancel and closing the window leave the result at Cancel.
    m_result = SetupOverviewResult::Cancel;
    exec();
    // The checkbox's state is returned whatever the answer, including Cancel.
    return {m_result, m_show->isChecked()};
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    m_captions.title(this, QT_TR_NOOP("About / Contact us"));
    auto* layout = new QVBoxLayout(this);
    auto* name = new QLabel(
        QStringLiteral("Orvek Wattmere %1").arg(QCoreApplication::applicationVersion()), this);
    QFont font = name->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.6);
    name->setFont(font);
    layout->addWidget(name);
    auto* text = new QLabel(this);
    m_captions.label(text, QT_TR_NOOP("Estimates the energy and the money an HVAC fan or pump "
                                      "saves when a variable-speed drive controls its flow."));
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* contact = new QLabel(this);
    // Links open in the system browser or mail program instead of being reported to the dialog.
    contact->setOpenExternalLinks(true);
    contact->setText(
        QStringLiteral("<a href=\"https://www.orvek.example\">www.orvek.example</a> · "
                       "<a href=\"mailto:support@orvek.example\">support@orvek.example</a>"));
    layout->addWidget(contact);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

MatrixViewDialog::MatrixViewDialog(const AnalysisModel& model, const CalculationState& results,
                                   QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TMView"));
    m_captions.title(this, QT_TR_NOOP("Curve Data"));
    resize(560, 620);
    const CurveState& curve = results.Curve;
    const NumberText& numbers = model.numbers();
    // Six decimals by default, and fewer where a value is shown rounded.
    const auto number = [&numbers](double value, int decimals = 6) {
        return numbers.FormatDecimals(value, decimals);
    };
    auto* layout = new QVBoxLayout(this);
    auto* summary = new QLabel(this);
    summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    summary->setText(
        QStringLiteral("h(q) = %1 q³ + %2 q² + %3 q + %4\n"
                       "Design head %5 · design flow %6 · efficiency %7 · shaft power %8 HP\n"
                       "Start flow %9 · end flow %10 (base units: in.wg / ft.wg, cfm / GPM)")
            .arg(number(curve.Coefficients.a), number(curve.Coefficients.b),
                 number(curve.Coefficients.c), number(curve.Coefficients.d),
                 number(curve.DesignHead, 3), number(curve.DesignFlow, 2),
                 number(curve.DesignEfficiency, 4), number(curve.ShaftPower, 2))
            .arg(number(curve.CurveStartFlow, 2), number(curve.CurveEndFlow, 2)));
    layout->addWidget(summary);
    // The model decides whether the pump table or the fan table is shown.
    const CurveTable& table = model.isPump() ? curve.PumpTable : curve.FanTable;
    // The table has one row for each curve table row and three columns. The first column shows the
    // row index under the "% of design flow" heading.
    auto* rows = new QTableWidget(CurveTable::rowCount, 3, this);
    rows->setHorizontalHeaderLabels({m_captions.text(QT_TR_NOOP("% of design flow")),
                                     m_captions.text(QT_TR_NOOP("Flow")),
                                     m_captions.text(QT_TR_NOOP("Head"))});
    rows->verticalHeader()->setVisible(false);
    // The values can be selected but not edited.
    rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < CurveTable::rowCount; ++i) {
        const CurvePoint& point = table.row(i);
        rows->setItem(i, 0, new QTableWidgetItem(QString::number(i)));
        rows->setItem(i, 1, new QTableWidgetItem(number(point.flow, 2)));
        rows->setItem(i, 2, new QTableWidgetItem(number(point.head, 4)));
    }
    rows->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(rows, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button's role makes the box emit rejected, which closes the dialog through reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace wattmere
