#pragma once
// The small modal dialogs of the analysis window: the application selection, the program setup
// overview, the about box and the matrix view of the fitted curve.

#include "app/Prompter.h"
#include "gui/Captions.h"

#include <QDialog>

class QCheckBox;

namespace wattmere {

struct CalculationState;
class AnalysisModel;

// "Select from the following options:": a fan or a pump analysis, or close.
class ApplicationSelectionDialog : public QDialog {
    Q_OBJECT
public:
    explicit ApplicationSelectionDialog(QWidget* parent = nullptr);
    ApplicationChoice choose();

private:
    Captions m_captions{staticMetaObject.className()};
    ApplicationChoice m_choice = ApplicationChoice::Close;
};

// "Program setup overview": the units in force before a new analysis starts.
class SetupOverviewDialog : public QDialog {
    Q_OBJECT
public:
    explicit SetupOverviewDialog(const SetupOverview& overview, QWidget* parent = nullptr);
    SetupOverviewAnswer ask();

private:
    Captions m_captions{staticMetaObject.className()};
    QCheckBox* m_show = nullptr;
    SetupOverviewResult m_result = SetupOverviewResult::Cancel;
};

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

private:
    Captions m_captions{staticMetaObject.className()};
};

// The fitted curve as numbers: coefficients, design point and the curve table.
class MatrixViewDialog : public QDialog {
    Q_OBJECT
public:
    MatrixViewDialog(const AnalysisModel& model, const CalculationState& results,
                     QWidget* parent = nullptr);

private:
    Captions m_captions{staticMetaObject.className()};
};

} // namespace wattmere
