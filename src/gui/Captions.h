#pragma once
// The window's own captions, kept with their English source texts so that a change of language
// shows them again in the new language. Call sites mark each text with QT_TR_NOOP inside the
// class whose name is the translation context.

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QAction;
class QGroupBox;
class QLabel;
class QTabWidget;

namespace wattmere {

class Captions {
public:
    explicit Captions(const char* context) : m_context(context) {}

    QString text(const char* source) const {
        return QCoreApplication::translate(m_context, source);
    }

    QLabel* label(QLabel* label, const char* source);
    QAbstractButton* button(QAbstractButton* button, const char* source);
    QAction* action(QAction* action, const char* source);
    QGroupBox* group(QGroupBox* group, const char* source);
    void tab(QTabWidget* tabs, int index, const char* source);
    void title(QWidget* window, const char* source);
    // A tooltip (hint) of any widget.
    void hint(QWidget* widget, const char* source);
    // Anything else: a setter called with the translated text now and at every language change.
    void custom(QObject* owner, const char* source, std::function<void(const QString&)> apply);

    // Every caption again, in the language now installed.
    void retranslate();

private:
    struct Entry {
        QPointer<QObject> owner;
        const char* source;
        std::function<void(const QString&)> apply;
    };
    const char* m_context;
    std::vector<Entry> m_entries;
};

} // namespace wattmere
