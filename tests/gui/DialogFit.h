#pragma once
// Whether a dialog is usable on a small laptop screen: it lies within the screen's available
// area, and every control of every page lies within the dialog and shows its whole caption
// (no clipped button, label, group title or tab, no tab bar scrolled by arrows). The test
// programs using it run on one offscreen screen of 1024 x 768 pixels at 96 dpi
// (WATTMERE_LAPTOP_SCREEN_TEST_MAIN), and write what they check as pictures into the folder
// named by WATTMERE_SCREENSHOTS when it is set.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace wattmere::testing {

inline constexpr QSize laptopScreen{1024, 768};

// The offscreen platform with the laptop's screen; call before the application is made, and
// remove the file it gives once the application is there.
inline QString useLaptopScreen() {
    const QString config = QDir::temp().filePath(
        QStringLiteral("wattmere-laptop-screen-%1.json").arg(QCoreApplication::applicationPid()));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QStringLiteral(R"({"screens": [{"name": "laptop", "x": 0, "y": 0,
            "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(laptopScreen.width())
                       .arg(laptopScreen.height())
                       .toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    return config;
}

namespace detail {

inline QString nameOf(const QWidget& widget) {
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                         : widget.objectName();
}

// The width a caption needs that the widget's own size hint does not already hold.
inline bool captionClipped(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty())
            return false;
        if (label->wordWrap())
            return label->height() < label->heightForWidth(label->width());
        return label->width() < label->minimumSizeHint().width() ||
               label->width() < label->sizeHint().width();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return !button->text().isEmpty() && (button->width() < button->sizeHint().width() ||
                                             button->height() < button->minimumSizeHint().height());
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        if (group->title().isEmpty())
            return false;
        const int title = group->fontMetrics().horizontalAdvance(group->title());
        return group->width() <
               title + 2 * group->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    }
    if (const auto* tabs = qobject_cast<const QTabBar*>(&widget))
        return tabs->width() < tabs->sizeHint().width();
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        return combo->width() < combo->minimumSizeHint().width();
    return false;
}

// The part of the widget that its parents, up to the dialog, leave visible.
inline bool cutByParents(const QWidget& widget, const QWidget& dialog) {
    QRect visible = widget.rect();
    for (const QWidget* child = &widget; child != &dialog && child->parentWidget();
         child = child->parentWidget()) {
        visible = visible.translated(child->pos()) & child->parentWidget()->rect();
    }
    return visible.size() != widget.size();
}

} // namespace detail

// The controls of the dialog's current page that do not lie within it or clip their caption,
// one line each; empty when all fit.
inline QString unfitControls(const QWidget& dialog) {
    QStringList faults;
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (widget->window() != &dialog || !widget->isVisibleTo(&dialog))
            continue;
        const bool control =
            qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLabel*>(widget) ||
            qobject_cast<const QGroupBox*>(widget) || qobject_cast<const QTabBar*>(widget) ||
            qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLineEdit*>(widget);
        if (!control)
            continue;
        if (detail::cutByParents(*widget, dialog))
            faults
                << QStringLiteral("%1 lies partly outside the dialog").arg(detail::nameOf(*widget));
        else if (detail::captionClipped(*widget))
            faults << QStringLiteral("%1 clips its caption").arg(detail::nameOf(*widget));
    }
    return faults.join(u'\n');
}

// Whether the whole window, frame included, lies within its screen's available area.
inline QString outsideScreen(const QWidget& window) {
    const QRect available = window.screen()->availableGeometry();
    if (available.contains(window.frameGeometry()))
        return {};
    return QStringLiteral("the window at %1,%2 %3 x %4 leaves the screen's %5 x %6")
        .arg(window.frameGeometry().x())
        .arg(window.frameGeometry().y())
        .arg(window.frameGeometry().width())
        .arg(window.frameGeometry().height())
        .arg(available.width())
        .arg(available.height());
}

// Writes the window's picture when WATTMERE_SCREENSHOTS names a folder.
inline void keepScreenshot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("WATTMERE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace wattmere::testing

// The test's main() on the laptop screen.
#define WATTMERE_LAPTOP_SCREEN_TEST_MAIN(TestObject)                                               \
    int main(int argc, char** argv) {                                                              \
        const QString screenConfig = wattmere::testing::useLaptopScreen();                         \
        QApplication app(argc, argv);                                                              \
        QFile::remove(screenConfig);                                                               \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
