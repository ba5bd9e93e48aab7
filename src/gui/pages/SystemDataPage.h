#pragma once
// Step 2, "System Data": running time, electricity, motor, drive and the design point with its
// charts; in the same place the duty-cycle screen, the advanced curve data and their enlarged
// chart, whichever the analysis shows.

#include "gui/Captions.h"

#include <QWidget>

namespace wattmere {

class MainWindow;

class SystemDataPage : public QWidget {
    Q_OBJECT
public:
    explicit SystemDataPage(MainWindow& window, QWidget* parent = nullptr);
    Captions& captions() { return m_captions; }

private:
    QWidget* buildSystemData(MainWindow& window);
    QWidget* buildDutyCycle(MainWindow& window);
    QWidget* buildAdvanced(MainWindow& window);
    QWidget* buildEnlargedChart(MainWindow& window);

    Captions m_captions{staticMetaObject.className()};
};

} // namespace wattmere
