#pragma once
// Steps 3 and 4, "Comparison and Costs": the conventional system the drive is compared with
// (and the two-speed motor's data), and the initial and annual costs of both systems.

#include "gui/Captions.h"

#include <QWidget>

namespace wattmere {

class MainWindow;

class ComparisonPage : public QWidget {
    Q_OBJECT
public:
    explicit ComparisonPage(MainWindow& window, QWidget* parent = nullptr);
    Captions& captions() { return m_captions; }

private:
    QWidget* buildComparison(MainWindow& window);
    QWidget* buildTwoSpeedMotor(MainWindow& window);
    QWidget* buildCosts(MainWindow& window);

    Captions m_captions{staticMetaObject.className()};
};

} // namespace wattmere
