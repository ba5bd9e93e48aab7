/*
 * Small builders shared by the step pages: a section box whose title goes through Captions, an
 * empty chart placeholder, and ButtonRow's two ways of adding a button to the foot row.
 */
#include "gui/pages/PageParts.h"

#include "gui/Captions.h"
#include "gui/FormGrid.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace wattmere {

QGroupBox* makeSection(Captions& captions, const char* title, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    captions.group(box, title);
    return box;
}

// The placeholder expands both ways and has a zero-margin vertical layout but no content, ready
// for whatever is later added into that layout.
QWidget* makeChartPlace(const char* chartName, QWidget* parent, int minimumHeight) {
    auto* place = new QWidget(parent);
    place->setObjectName(QString::fromLatin1(chartName));
    place->setMinimumHeight(minimumHeight);
    place->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(place);
    layout->setContentsMargins(0, 0, 0, 0);
    return place;
}

QPushButton* ButtonRow::left(const char* caption, const char* name) {
    QPushButton* button = makeButton(m_captions, caption, m_parent, name);
    addWidget(button);
    return button;
}

QPushButton* ButtonRow::right(const char* caption, const char* name) {
    // The first right() call inserts the row's only stretch. Buttons added earlier sit on the
    // left, later ones on the right, and a left() call made after a right() call also lands on the
    // right.
    if (!m_stretched) {
        addStretch(1);
        m_stretched = true;
    }
    QPushButton* button = makeButton(m_captions, caption, m_parent, name);
    addWidget(button);
    return button;
}

} // namespace wattmere
