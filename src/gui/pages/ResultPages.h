#pragma once
// Steps 5 and 6: the energy of the drive and of the comparison system at every flow band, and
// the savings with the simple payback.

#include "gui/Captions.h"

#include <QWidget>

namespace wattmere {

class MainWindow;

class EnergyPage : public QWidget {
    Q_OBJECT
public:
    explicit EnergyPage(MainWindow& window, QWidget* parent = nullptr);
    Captions& captions() { return m_captions; }

private:
    Captions m_captions{staticMetaObject.className()};
};

class SavingsPage : public QWidget {
    Q_OBJECT
public:
    explicit SavingsPage(MainWindow& window, QWidget* parent = nullptr);
    Captions& captions() { return m_captions; }

private:
    Captions m_captions{staticMetaObject.className()};
};

} // namespace wattmere
