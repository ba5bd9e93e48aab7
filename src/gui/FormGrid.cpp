/*
 * Makes the named widgets the data pages bind to and places them on a grid row by row. Each call
 * fills columns 0 to 2 of the current row and then moves to the next row. Captions go through
 * Captions so that they follow the language; unit texts are fixed.
 */
#include "gui/FormGrid.h"

#include "gui/Captions.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wattmere {

namespace {

constexpr int fieldWidth = 96;

} // namespace

QLineEdit* makeField(const char* name, QWidget* parent, bool numeric) {
    auto* edit = new QLineEdit(parent);
    // The control name becomes the object name, which is the key the field is found by.
    edit->setObjectName(QString::fromLatin1(name));
    if (numeric) {
        edit->setAlignment(Qt::AlignRight);
        // Numeric fields share one width so that their columns line up.
        edit->setFixedWidth(fieldWidth);
    }
    return edit;
}

QLabel* makeValue(const char* name, QWidget* parent, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Vertical centring is always added to the alignment asked for, so the value sits level with
    // its caption.
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QPushButton* makeButton(Captions& captions, const char* caption, QWidget* parent,
                        const char* name) {
    auto* button = new QPushButton(parent);
    if (name)
        button->setObjectName(QString::fromLatin1(name));
    captions.button(button, caption);
    return button;
}

FormGrid::FormGrid(QWidget* parent, Captions& captions, QGridLayout* layout)
    : m_parent(parent), m_captions(captions), m_layout(layout ? layout : new QGridLayout(parent)) {
    m_layout->setHorizontalSpacing(8);
    m_layout->setVerticalSpacing(5);
    // Column 3 holds no widgets and takes all the spare width, so the rows keep their natural
    // width on the left.
    m_layout->setColumnStretch(3, 1);
}

QLabel* FormGrid::caption(const char* caption, QWidget* buddy) {
    auto* label = new QLabel(m_parent);
    // A null caption still yields an empty label, so the row keeps its caption cell and the buddy
    // link.
    if (caption)
        m_captions.label(label, caption);
    label->setBuddy(buddy);
    return label;
}

QLabel* FormGrid::heading(const char* text) {
    auto* label = new QLabel(m_parent);
    m_captions.label(label, text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    m_layout->addWidget(label, m_row++, 0, 1, 3);
    return label;
}

QLineEdit* FormGrid::field(const char* captionText, const char* fieldName, const char* unitName,
                           const char* unitText) {
    QLineEdit* edit = makeField(fieldName, m_parent);
    m_layout->addWidget(caption(captionText, edit), m_row, 0);
    m_layout->addWidget(edit, m_row, 1);
    // A named unit label, which the model writes into, wins over fixed unit text when both are
    // given.
    if (unitName) {
        m_layout->addWidget(makeValue(unitName, m_parent, Qt::AlignLeft), m_row, 2);
    } else if (unitText) {
        auto* unit = new QLabel(QString::fromUtf8(unitText), m_parent);
        m_layout->addWidget(unit, m_row, 2);
    }
    ++m_row;
    return edit;
}

QLabel* FormGrid::value(const char* captionText, const char* labelName, const char* unitText) {
    QLabel* value = makeValue(labelName, m_parent);
    m_layout->addWidget(caption(captionText, value), m_row, 0);
    m_layout->addWidget(value, m_row, 1);
    if (unitText)
        m_layout->addWidget(new QLabel(QString::fromUtf8(unitText), m_parent), m_row, 2);
    ++m_row;
    return value;
}

void FormGrid::widget(const char* captionText, QWidget* widget) {
    m_layout->addWidget(caption(captionText, widget), m_row, 0);
    // The widget spans the field and unit columns, 1 and 2.
    m_layout->addWidget(widget, m_row, 1, 1, 2);
    ++m_row;
}

} // namespace wattmere
