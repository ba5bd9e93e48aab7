#pragma once
// Pieces the pages of the analysis window share: a titled section box, the row of buttons at
// the foot of a step page, and the place of a chart.

#include <QGroupBox>
#include <QHBoxLayout>

class QPushButton;

namespace wattmere {

class Captions;

// A titled section of a page.
QGroupBox* makeSection(Captions& captions, const char* title, QWidget* parent);

// The place of a chart on a page, named after the chart; the chart view fills it.
QWidget* makeChartPlace(const char* chartName, QWidget* parent, int minimumHeight = 200);

// The foot of a step page: buttons on the left (commands of the page), then the navigation
// on the right.
class ButtonRow : public QHBoxLayout {
public:
    explicit ButtonRow(Captions& captions, QWidget* parent)
        : m_captions(captions), m_parent(parent) {}
    QPushButton* left(const char* caption, const char* name = nullptr);
    QPushButton* right(const char* caption, const char* name = nullptr);

private:
    Captions& m_captions;
    QWidget* m_parent;
    bool m_stretched = false;
};

} // namespace wattmere
