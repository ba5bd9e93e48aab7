#pragma once
// The desktop program's window over a headless session for the tests: a scripted prompter
// answers its questions, the settings live in a temporary folder, the window is laid out at its
// design size without a display.

#include "app/ScriptedPrompter.h"
#include "gui/DesktopSession.h"
#include "gui/MainWindow.h"
#include "gui/ModelBinder.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace wattmere::testing {

// The settings every window test starts from, in the session's temporary store: no first-start
// question, no introduction screen or setup overview, the notation 999,999.99; then the options
// loaded and the analysis window's model created.
inline void prepareTestSession(DesktopSession& session) {
    session.store.WriteInteger(QStringLiteral("PRG"), QStringLiteral("MC"), 0);
    session.store.WriteInteger(QStringLiteral("PROGRAM"), QStringLiteral("L8"), 0);
    session.store.WriteInteger(QStringLiteral("PROGRAM"), QStringLiteral("L9"), 0);
    session.store.WriteInteger(QStringLiteral("PROGRAM"), QStringLiteral("NTU"), 1);
    session.loadOptions();
    session.analysis.create();
}

struct GuiSession {
    QTemporaryDir folder;
    ScriptedPrompter prompter;
    DesktopSession session{prompter,
                           SettingsStore(folder.filePath(QStringLiteral("settings.ini")))};
    MainWindow window{session};

    explicit GuiSession(bool show = true) {
        prepareTestSession(session);
        if (show) {
            window.show();
            window.showFirstTime({});
            // Focus, and so the exit of a field, needs the window to be the active one.
            QApplication::setActiveWindow(&window);
            if (!QTest::qWaitForWindowActive(&window))
                qWarning("the window did not become active");
        }
    }

    WindowState& state() { return session.analysis.window(); }
    template <typename Widget> Widget* widget(const QString& name) {
        return window.findChild<Widget*>(name);
    }
};

} // namespace wattmere::testing
