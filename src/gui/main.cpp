// The desktop program: a window over the headless analysis model.

#include "gui/DesktopSession.h"
#include "gui/GuiPrompter.h"
#include "gui/MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvek Wattmere"));
    QApplication::setOrganizationName(QStringLiteral("ORVEK"));
    QApplication::setApplicationVersion(QStringLiteral("1.5"));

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
    window.showFirstTime(QApplication::arguments().mid(1));
    return QApplication::exec();
}
