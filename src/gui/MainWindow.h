#pragma once
// The analysis window: the menu bar, the project bar, and the screens of the program (the start
// screen, the introduction, the step pages and the graph pages), bound to the analysis model.

#include "app/ModelTypes.h"
#include "gui/Captions.h"
#include "gui/LanguageSwitch.h"

#include <QMainWindow>

#include <memory>

class QMenu;
class QTabWidget;
class QTimer;
class QToolBar;

namespace wattmere {

class DesktopSession;
class ModelBinder;
class ReportCommands;
class ChartViews;
class StepPages;
class GraphPages;
class StartScreen;
class IntroductionScreen;
class WindowLifecycle;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char* webSite = "https://www.orvek.example";

    // The session must outlive the window.
    explicit MainWindow(DesktopSession& session, QWidget* parent = nullptr);
    ~MainWindow() override;

    DesktopSession& session() { return m_session; }
    ModelBinder& binder() { return *m_binder; }
    WindowLifecycle& lifecycle() { return *m_lifecycle; }
    ReportCommands& reportCommands();
    ChartViews& chartViews() { return *m_charts; }

    // The first showing: start-up values, the command line's file, the first-start question.
    void showFirstTime(const QStringList& arguments);

    // The commands of the menus and buttons.
    void openHelp(const QString& topic);
    void startCalculator();
    void showAbout();
    void showMatrixView();
    // A chart on the printer, after the print dialog; without a printer the message of the
    // analysis window's table named by noPrinterKey.
    void printChart(Chart chart, const char* noPrinterKey);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    QToolBar* buildProjectBar();
    void showScreen();
    void rebuildReopenMenu();
    // The window's texts, its dialogs' and its message boxes' in the language of the options.
    void switchLanguage();

    DesktopSession& m_session;
    LanguageSwitch m_language;
    Captions m_captions{staticMetaObject.className()};
    std::unique_ptr<WindowLifecycle> m_lifecycle;
    QToolBar* m_projectBar = nullptr;
    StartScreen* m_startScreen = nullptr;
    IntroductionScreen* m_introduction = nullptr;
    StepPages* m_steps = nullptr;
    GraphPages* m_graphs = nullptr;
    QMenu* m_reopen = nullptr;
    ReportCommands* m_report = nullptr;
    ChartViews* m_charts = nullptr;
    QTimer* m_firstStartTimer = nullptr;
    ModelBinder* m_binder = nullptr;
};

} // namespace wattmere
