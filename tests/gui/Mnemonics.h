#pragma once
// The Alt+letter keys of a window: the &-letters of its buttons, of its labels that have a
// buddy, of its group boxes and of its tab captions. Two controls with the same letter make
// Alt+letter ambiguous (Qt then only cycles the focus between them), so a window's letters
// must be unique. Controls on every page of a tab widget count, not only those of the page on
// show; controls hidden on purpose and the windows a window owns (its dialogs) do not.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace wattmere::testing {

// The letter Alt selects a caption by ("&Save and Exit" gives 's'; "&&" is a plain '&'), lower
// case; a null character when the caption has none.
inline QChar mnemonicOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

namespace detail {

inline QString describe(const QWidget& widget, const QString& caption) {
    const QString name = widget.objectName().isEmpty()
                             ? QString::fromLatin1(widget.metaObject()->className())
                             : widget.objectName();
    return QStringLiteral("\"%1\" (%2)").arg(caption, name);
}

// Collects the captions with a letter under widget, page by page.
inline void collectMnemonics(const QWidget& widget, QMap<QChar, QStringList>& letters) {
    const auto add = [&letters](const QWidget& owner, const QString& caption) {
        if (const QChar letter = mnemonicOf(caption); !letter.isNull())
            letters[letter] << describe(owner, caption);
    };
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        add(*button, button->text());
    else if (const auto* label = qobject_cast<const QLabel*>(&widget); label && label->buddy())
        add(*label, label->text());
    else if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        add(*group, group->title());
    else if (const auto* tabs = qobject_cast<const QTabBar*>(&widget))
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i))
                add(*tabs, tabs->tabText(i));
    const bool pages = qobject_cast<const QStackedWidget*>(&widget) != nullptr;
    for (const QObject* object : widget.children()) {
        const auto* child = qobject_cast<const QWidget*>(object);
        if (!child || child->isWindow())
            continue;
        // A stacked widget hides the pages not on show; they still answer to Alt once shown.
        if (child->isHidden() && !pages)
            continue;
        collectMnemonics(*child, letters);
    }
}

} // namespace detail

// Every letter that more than one control of the window claims, one line each
// ("Alt+A: \"&Abbrechen\" (CancelButton), \"Firmenlogo &ansehen\" (QPushButton)"); empty when
// every letter is unique.
inline QString duplicateMnemonics(const QWidget& window) {
    QMap<QChar, QStringList> letters;
    detail::collectMnemonics(window, letters);
    QStringList clashes;
    for (auto it = letters.cbegin(); it != letters.cend(); ++it)
        if (it.value().size() > 1)
            clashes << QStringLiteral("Alt+%1: %2").arg(it.key().toUpper(), it.value().join(u", "));
    return clashes.join(u'\n');
}

} // namespace wattmere::testing
