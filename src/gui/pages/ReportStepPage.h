#pragma once
// Step 7, "Energy Analysis Report": the charts the report holds, and its outputs: preview,
// print, export to PDF and e-mail, with the printer set-up and the report's layout options.

#include "gui/Captions.h"

#include <QWidget>

namespace wattmere {

class MainWindow;

class ReportStepPage : public QWidget {
    Q_OBJECT
public:
    explicit ReportStepPage(MainWindow& window, QWidget* parent = nullptr);
    Captions& captions() { return m_captions; }

private:
    Captions m_captions{staticMetaObject.className()};
};

} // namespace wattmere
