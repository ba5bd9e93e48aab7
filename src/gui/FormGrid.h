#pragma once
// The grid every data page lays out its rows in: a caption, an entry field or a value label
// bound by its control name, and a unit label; the widgets are made with their names here.

#include <QGridLayout>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace wattmere {

class Captions;

// An entry field named after its control; numbers stand right-aligned.
QLineEdit* makeField(const char* name, QWidget* parent, bool numeric = true);
// A label the model writes into, named after its control.
QLabel* makeValue(const char* name, QWidget* parent, Qt::Alignment alignment = Qt::AlignRight);
// A push button with its caption; the caption follows the language.
QPushButton* makeButton(Captions& captions, const char* caption, QWidget* parent,
                        const char* name = nullptr);

class FormGrid {
public:
    FormGrid(QWidget* parent, Captions& captions, QGridLayout* layout = nullptr);

    QGridLayout* layout() const { return m_layout; }
    QWidget* parent() const { return m_parent; }
    int row() const { return m_row; }
    void skip(int rows = 1) { m_row += rows; }

    // A bold heading across the row.
    QLabel* heading(const char* caption);
    // caption | field | unit label bound by name (unitName) or a fixed unit text.
    QLineEdit* field(const char* caption, const char* fieldName, const char* unitName = nullptr,
                     const char* unitText = nullptr);
    // caption | value label bound by name | unit text.
    QLabel* value(const char* caption, const char* labelName, const char* unitText = nullptr);
    // A widget across the row's field and unit columns, after a caption.
    void widget(const char* caption, QWidget* widget);

private:
    QLabel* caption(const char* caption, QWidget* buddy);

    QWidget* m_parent;
    Captions& m_captions;
    QGridLayout* m_layout;
    int m_row = 0;
};

} // namespace wattmere
