/*
 * Each setter translates its text at once and records the owner, the source pointer and the
 * setter, so that retranslate can replay every entry in the language now installed. Source texts
 * are kept only as pointers and must outlive the Captions.
 */
#include "gui/Captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace wattmere {

void Captions::custom(QObject* owner, const char* source,
                      std::function<void(const QString&)> apply) {
    apply(text(source));
    // The owner is held through a QPointer, so retranslate skips an entry whose object has been
    // destroyed instead of calling its setter.
    m_entries.push_back({owner, source, std::move(apply)});
}

QLabel* Captions::label(QLabel* label, const char* source) {
    custom(label, source, [label](const QString& text) { label->setText(text); });
    return label;
}

QAbstractButton* Captions::button(QAbstractButton* button, const char* source) {
    custom(button, source, [button](const QString& text) { button->setText(text); });
    return button;
}

QAction* Captions::action(QAction* action, const char* source) {
    custom(action, source, [action](const QString& text) { action->setText(text); });
    return action;
}

QGroupBox* Captions::group(QGroupBox* group, const char* source) {
    custom(group, source, [group](const QString& text) { group->setTitle(text); });
    return group;
}

void Captions::tab(QTabWidget* tabs, int index, const char* source) {
    // The index is fixed here. A tab moved later still gets this caption at its old index.
    custom(tabs, source, [tabs, index](const QString& text) { tabs->setTabText(index, text); });
}

void Captions::title(QWidget* window, const char* source) {
    custom(window, source, [window](const QString& text) { window->setWindowTitle(text); });
}

void Captions::hint(QWidget* widget, const char* source) {
    custom(widget, source, [widget](const QString& text) { widget->setToolTip(text); });
}

void Captions::retranslate() {
    for (const Entry& entry : m_entries)
        if (entry.owner)
            entry.apply(text(entry.source));
}

} // namespace wattmere
