// Pictures of every screen and panel of the window, for looking at them as a user would: the
// start screen, each step page of the fan example, the duty cycle, curve data, enlarged chart
// and two-speed panels and the graph pages, in English or German. Also lists every visible
// control that lies outside the window's visible area or clips its caption. Not a test: run it
// under the offscreen platform with the screen to look at, for example
//
//   QT_QPA_PLATFORM=offscreen:configfile=screen.json QT_SCALE_FACTOR=1.5
//   window_screenshots <folder> <prefix> [de]
//
// with screen.json {"screens": [{"name": "s", "x": 0, "y": 0, "width": 1024, "height": 768,
// "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}.

#include "DialogFit.h"
#include "GuiSession.h"
#include "gui/SplashPicture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>

using namespace wattmere;
using namespace wattmere::testing;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3) {
        qWarning("usage: window_screenshots <folder> <prefix> [de]");
        return 2;
    }
    const QDir folder(arguments.at(1));
    const QString prefix = arguments.at(2);
    const bool german = arguments.value(3) == u"de";

    splashPicture().save(folder.filePath(prefix + QStringLiteral("-00-splash.png")));
    GuiSession s;
    if (german) {
        s.session.options.language = Language::German;
        s.session.workflow.applyOptions();
        emit s.session.workflow.optionsApplied();
    }
    const QRect screen = s.window.screen()->availableGeometry();
    qInfo("screen %dx%d, window %dx%d", screen.width(), screen.height(), s.window.width(),
          s.window.height());
    int shot = 0;
    const auto take = [&](const QString& name) {
        QApplication::processEvents();
        const QString file = folder.filePath(
            QStringLiteral("%1-%2-%3.png").arg(prefix).arg(++shot, 2, 10, QChar(u'0')).arg(name));
        s.window.grab().save(file);
        const QSize needed = s.window.minimumSizeHint();
        qInfo("%s: window %dx%d, needs at least %dx%d", qPrintable(name), s.window.width(),
              s.window.height(), needed.width(), needed.height());
        if (const QString unfit = unfitControls(s.window); !unfit.isEmpty())
            qInfo("%s:\n%s", qPrintable(name), qPrintable(unfit));
    };
    take(QStringLiteral("start"));

    s.prompter.queueFile(QStringLiteral(WATTMERE_EXAMPLES "/fan-supply.KVX"));
    s.session.files.OpenFileClick();
    qInfo("opened: window %dx%d", s.window.width(), s.window.height());
    Workflow& workflow = s.session.workflow;
    const char* const pages[] = {"customer", "system-data", "comparison",
                                 "energy",   "savings",     "report"};
    for (int page = 0; page < 6; ++page) {
        workflow.selectPage(page);
        take(QString::fromLatin1(pages[page]));
    }
    workflow.selectPage(steppage::systemData);
    workflow.DutyScreenClick();
    take(QStringLiteral("duty-cycle"));
    workflow.ESCCANCELClick();
    workflow.advancedPanel().enterAdvancedMode();
    take(QStringLiteral("curve-data"));
    workflow.advancedPanel().zoomGraph();
    take(QStringLiteral("enlarged-chart"));
    workflow.advancedPanel().backToAdvancedMode();
    workflow.advancedPanel().goBackToStep2();
    workflow.selectPage(steppage::comparison);
    workflow.clickChoice(Choice::R3);
    workflow.Motor_2_Speed_DataClick();
    take(QStringLiteral("two-speed"));
    workflow.GoBackButtonClick();
    workflow.selectPage(steppage::savings);
    workflow.openGraphs(GraphButton::PaybackGraph);
    take(QStringLiteral("graphs"));
    workflow.closeGraphs();
    return 0;
}
