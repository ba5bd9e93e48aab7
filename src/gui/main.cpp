// The desktop program: a window over the headless analysis model.

#include "gui/DesktopSession.h"
#include "gui/GuiPrompter.h"
#include "gui/MainWindow.h"
#include "gui/SplashPicture.h"

#include <QApplication>
#include <QIcon>
#include <QSplashScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvek Wattmere"));
    QApplication::setOrganizationName(QStringLiteral("ORVEK"));
    QApplication::setApplicationVersion(QStringLiteral("1.5"));
    // The menu entry's name, so that the desktop pairs the window with it.
    QApplication::setDesktopFileName(QStringLiteral("com.orvek.wattmere"));
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("com.orvek.wattmere"),
                         QIcon(QStringLiteral(":/icons/com.orvek.wattmere.svg"))));

    // The splash window while the program starts; a click on it hides it.
    QSplashScreen splash(wattmere::splashPicture(), Qt::WindowStaysOnTopHint);
    splash.show();
    QApplication::processEvents();

    wattmere::GuiPrompter prompter;
    wattmere::DesktopSession session(prompter, wattmere::SettingsStore::userStore());
    session.loadOptions();
    session.analysis.create();
    wattmere::MainWindow window(session);
    prompter.setWindow(&window);
    prompter.setProgramSetup(
        &session.store,
        [&session] {
            return session.analysis.model().application() != wattmere::Application::None;
        },
        [&window] { window.openHelp(QStringLiteral("SETUP")); });
    window.show();
    splash.finish(&window);
    window.showFirstTime(QApplication::arguments().mid(1));
    return QApplication::exec();
}
