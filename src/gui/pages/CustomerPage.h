#pragma once
// Step 1, "Customer Information": the project name and whom the analysis is prepared for.

#include "gui/Captions.h"

#include <QWidget>

namespace wattmere {

class MainWindow;

class CustomerPage : public QWidget {
    Q_OBJECT
public:
    explicit CustomerPage(MainWindow& window, QWidget* parent = nullptr);
    Captions& captions() { return m_captions; }

private:
    Captions m_captions{staticMetaObject.className()};
};

} // namespace wattmere
