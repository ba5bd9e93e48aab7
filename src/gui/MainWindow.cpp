/*
 * Builds the analysis window: a project tool bar, menus, and four screens stacked in a scroll
 * area, then a ModelBinder that ties the named widgets to the analysis model and chart views.
 * Workflow signals drive which screen shows, the caption and the language, and the recent-files
 * signal drives the Reopen menu. WindowLifecycle decides on the first showing and on closing.
 * showFirstTime must follow construction, because it runs FormShow and only then reads language,
 * charts and bindings. Language changes arrive as LanguageChange events, and changeEvent then
 * re-applies every caption set.
 */
#include "gui/MainWindow.h"

#include "charts/ChartRendering.h"
#include "files/AnalysisFileLayout.h"
#include "files/WindowLifecycle.h"
#include "gui/ChartViews.h"
#include "gui/DesktopSession.h"
#include "gui/FormGrid.h"
#include "gui/GuiPrompter.h"
#include "gui/HelpPages.h"
#include "gui/ModelBinder.h"
#include "gui/ReportCommands.h"
#include "gui/dialogs/SmallDialogs.h"
#include "gui/pages/Screens.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace wattmere {

namespace {

// The client area of the window at 96 dpi; it grows with the screen's pixel density.
constexpr QSize designSize{1000, 661};
// What a desktop's title bar and borders take around the client area, at most.
constexpr QSize windowFrameAllowance{16, 48};

} // namespace

// m_lifecycle is built from the session's parts in the initialiser list, so it exists before any
// signal or timer can reach it.
MainWindow::MainWindow(DesktopSession& session, QWidget* parent)
    : QMainWindow(parent), m_session(session),
      m_lifecycle(std::make_unique<WindowLifecycle>(session.workflow, session.files, session.store,
                                                    session.options)) {
    setObjectName(QStringLiteral("TFANFORM"));
    setWindowTitle(programTitle());
    m_report = new ReportCommands(session, *this);

    // The screens scroll when the window is smaller than a page needs (a laptop screen, a large
    // font scale), so that no control is ever out of reach; the window itself never grows.
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 6, 6, 6);
    m_projectBar = buildProjectBar();
    addToolBar(Qt::TopToolBarArea, m_projectBar);
    // All four screens share one layout with stretch 1. Only those left visible by showScreen or
    // the binder take space.
    m_startScreen = new StartScreen(*this, central);
    m_introduction = new IntroductionScreen(*this, central);
    m_steps = new StepPages(*this, central);
    m_graphs = new GraphPages(*this, central);
    for (QWidget* screen :
         std::initializer_list<QWidget*>{m_startScreen, m_introduction, m_steps, m_graphs})
        layout->addWidget(screen, 1);
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("ScreenArea"));
    // With a resizable widget the page fills the area but keeps its minimum size, so a smaller
    // window shows scroll bars instead of squeezing controls.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(central);
    setCentralWidget(area);
    buildMenus();

    // The binder finds widgets by object name under this window when it is constructed, so every
    // screen and bar must already exist at this point. A widget added later would stay unbound.
    m_binder = new ModelBinder(session.workflow, *this, this);
    m_charts = new ChartViews(session, *this);
    Workflow& workflow = session.workflow;
    connect(&workflow, &Workflow::screenChanged, this, &MainWindow::showScreen);
    connect(&workflow, &Workflow::captionChanged, this, &QWidget::setWindowTitle);
    // After the program setup: its language, and its notation in the charts' labels.
    connect(&workflow, &Workflow::optionsApplied, this, [this] {
        switchLanguage();
        m_charts->refresh();
    });
    connect(&session.files, &AnalysisFiles::recentMenuChanged, this,
            &MainWindow::rebuildReopenMenu);

    // The timer runs once, one second after it is started, and showFirstTime starts it only on a
    // first start.
    m_firstStartTimer = new QTimer(this);
    m_firstStartTimer->setSingleShot(true);
    m_firstStartTimer->setInterval(1000);
    connect(m_firstStartTimer, &QTimer::timeout, this,
            [this] { m_lifecycle->firstStartTimerFired(); });

    // The size follows the logical dpi, and scales below 1 are clamped to 1. For example, at 144
    // dpi the scale is 1.5, so 1000×661 becomes 1500×992 after rounding; on an available area of
    // 1366×728 it is bounded to 1350×680 and centred.
    const qreal scale = screen() ? screen()->logicalDotsPerInch() / 96.0 : 1.0;
    QSize size = designSize * std::max<qreal>(scale, 1.0);
    if (screen()) {
        // Never larger than the screen, with room for the frame the desktop draws around it.
        const QRect available = screen()->availableGeometry();
        size = size.boundedTo(available.size() - windowFrameAllowance);
        move(available.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    resize(size);
    // This shows the screen the workflow starts on before the window is first displayed.
    showScreen();
}

MainWindow::~MainWindow() = default;

ReportCommands& MainWindow::reportCommands() {
    return *m_report;
}

void MainWindow::showFirstTime(const QStringList& arguments) {
    // Everything after FormShow reads the session as FormShow left it, so whatever it set in the
    // options or the analysis is what appears.
    const bool firstStart = m_lifecycle->FormShow(arguments);
    switchLanguage();
    m_charts->refresh();
    m_binder->refreshAll();
    showScreen();
    rebuildReopenMenu();
    if (firstStart)
        m_firstStartTimer->start();
}

QToolBar* MainWindow::buildProjectBar() {
    // A tool bar: on a narrow screen the commands that do not fit are offered behind its
    // extension button.
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("PROJECTPANEL"));
    bar->setMovable(false);
    bar->setFloatable(false);
    // Hiding the toggle action keeps the bar out of the context menu, so the user cannot switch it
    // off.
    bar->toggleViewAction()->setVisible(false);
    auto* caption = new QLabel(bar);
    // QT_TR_NOOP only marks the text for translation. The Captions set translates it now and again
    // on every retranslate.
    m_captions.label(caption, QT_TR_NOOP("Project name:"));
    QLineEdit* name = makeField("QNUM", bar, false);
    name->setMinimumWidth(220);
    name->setMaxLength(maxProjectNameLength);
    // The buddy lets the label's shortcut letter move the focus to the name field.
    caption->setBuddy(name);
    bar->addWidget(caption);
    bar->addWidget(name);
    Workflow& workflow = m_session.workflow;
    AnalysisFiles& files = m_session.files;
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each action starts with empty text, and the Captions set fills it in the current language
    // and again after a language change.
    const auto button = [&](const char* text, auto&& slot) {
        QAction* action = bar->addAction(QString());
        m_captions.action(action, text);
        connect(action, &QAction::triggered, this, slot);
    };
    button(QT_TR_NOOP("New Analysis"), [&workflow] { workflow.NewApp(); });
    button(QT_TR_NOOP("Energy Analysis: Fan Application"),
           [&workflow] { workflow.FanAnalysisClick(); });
    button(QT_TR_NOOP("Energy Analysis: Pump Application"),
           [&workflow] { workflow.PumpAnalysisClick(); });
    button(QT_TR_NOOP("Open Analysis"), [&files] { files.OpenFileClick(); });
    button(QT_TR_NOOP("Save Analysis"), [&files] { files.SaveFileClick(); });
    button(QT_TR_NOOP("Program setup"), [&workflow] { workflow.ProgramSetupClick(); });
    button(QT_TR_NOOP("Get Help!"), [this] { openHelp(QStringLiteral("HLP_CONTENTS")); });
    return bar;
}

void MainWindow::buildMenus() {
    Workflow& workflow = m_session.workflow;
    AnalysisFiles& files = m_session.files;
    // An empty key sequence leaves the action without a shortcut.
    const auto add = [this](QMenu* menu, const char* text, const QKeySequence& keys, auto&& slot) {
        QAction* action = menu->addAction(QString());
        m_captions.action(action, text);
        if (!keys.isEmpty())
            action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    const auto menu = [this](const char* title) {
        QMenu* menu = menuBar()->addMenu(QString());
        // Menu titles are set through a callback, so a retranslate can reset them too.
        m_captions.custom(menu, title, [menu](const QString& text) { menu->setTitle(text); });
        return menu;
    };

    QMenu* file = menu(QT_TR_NOOP("&File"));
    add(file, QT_TR_NOOP("New Analysis"), QKeySequence(Qt::CTRL | Qt::Key_N),
        [&workflow] { workflow.NewApp(); });
    add(file, QT_TR_NOOP("&Open Analysis"), QKeySequence(Qt::CTRL | Qt::Key_O),
        [&files] { files.OpenFileClick(); });
    // The Reopen submenu is empty here; rebuildReopenMenu fills it.
    m_reopen = file->addMenu(QString());
    m_reopen->setObjectName(QStringLiteral("ReopenMenu"));
    m_captions.custom(m_reopen, QT_TR_NOOP("Reopen"),
                      [this](const QString& text) { m_reopen->setTitle(text); });
    add(file, QT_TR_NOOP("&Save Analysis"), QKeySequence(Qt::CTRL | Qt::Key_S),
        [&files] { files.SaveFileClick(); });
    add(file, QT_TR_NOOP("Save Analysis as..."), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S),
        [&files] { files.SaveAsClick(); });
    file->addSeparator();
    add(file, QT_TR_NOOP("Program Setup"), {}, [&workflow] { workflow.ProgramSetupClick(); });
    file->addSeparator();
    // Exit goes through close(), so closeEvent's FormCloseQuery can still refuse it.
    add(file, QT_TR_NOOP("Exit Program"), QKeySequence(Qt::ALT | Qt::Key_X), [this] { close(); });

    QMenu* analysis = menu(QT_TR_NOOP("Energy &Analysis"));
    add(analysis, QT_TR_NOOP("Fan Application Analysis"), {},
        [&workflow] { workflow.FanAnalysisClick(); });
    add(analysis, QT_TR_NOOP("Pump Application Analysis"), {},
        [&workflow] { workflow.PumpAnalysisClick(); });

    QMenu* tools = menu(QT_TR_NOOP("&Tools"));
    add(tools, QT_TR_NOOP("Calculator"), {}, [this] { startCalculator(); });
    add(tools, QT_TR_NOOP("Curve Data"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M),
        [this] { showMatrixView(); });

    QMenu* help = menu(QT_TR_NOOP("&Help"));
    add(help, QT_TR_NOOP("Contents and Index"), QKeySequence(Qt::Key_F1),
        [this] { openHelp(QStringLiteral("HLP_CONTENTS")); });
    add(help, QT_TR_NOOP("Visit our website"), {},
        [] { QDesktopServices::openUrl(QUrl(QString::fromLatin1(webSite))); });
    add(help, QT_TR_NOOP("About / Contact us"), {}, [this] { showAbout(); });
}

// The menu is cleared and refilled on each recentMenuChanged signal. Entry numbers and paths are
// paired by position, and value() yields an empty path if the path list is shorter.
void MainWindow::rebuildReopenMenu() {
    m_reopen->clear();
    AnalysisFiles& files = m_session.files;
    const QList<int> numbers = files.reopenEntryNumbers();
    const QStringList paths = files.reopenEntries();
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        const int entry = numbers.at(i);
        // The path as it is: an "&" in it is a character, not a shortcut.
        QAction* action = m_reopen->addAction(
            QDir::toNativeSeparators(paths.value(i)).replace(u'&', QStringLiteral("&&")));
        // The action's object name carries the entry number, so entry 3 becomes "HIS3".
        action->setObjectName(QStringLiteral("HIS%1").arg(entry));
        connect(action, &QAction::triggered, this,
                [&files, entry] { files.OpenRecentFile(entry); });
    }
    m_reopen->menuAction()->setVisible(files.reopenMenuVisible());
}

void MainWindow::switchLanguage() {
    const Language language = m_session.options.language;
    m_language.apply(language);
    // The cast succeeds only when the session's prompter is the desktop one; any other prompter
    // keeps its own language.
    if (auto* prompter = dynamic_cast<GuiPrompter*>(&m_session.prompter))
        prompter->setLanguage(language);
}

// This runs at construction, at the first showing and on each screenChanged signal.
void MainWindow::showScreen() {
    const Screen screen = m_session.workflow.screen();
    m_projectBar->setVisible(m_session.workflow.projectBarVisible());
    m_startScreen->setVisible(screen == Screen::Start);
    m_introduction->setVisible(screen == Screen::Introduction);
    // The step and graph pages show as the analysis model says (CalcPanel, GraphPanel).
}

void MainWindow::openHelp(const QString& topic) {
    const QUrl page = helpPage(topic, m_session.options.language);
    // The message appears both when no help file exists and when the desktop refuses to open the
    // page.
    if (page.isEmpty() || !QDesktopServices::openUrl(page))
        QMessageBox::information(
            this, m_captions.text(QT_TR_NOOP("Help")),
            m_captions.text(QT_TR_NOOP("The help pages could not be opened.")));
}

void MainWindow::startCalculator() {
    // The desktop's calculator, started on its own with no shell in between.
#ifdef Q_OS_WIN
    const QStringList programs{QStringLiteral("calc.exe")};
#else
    // The candidates are tried in order. findExecutable searches the PATH, and the first program
    // that starts ends the search.
    const QStringList programs{QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                               QStringLiteral("galculator"), QStringLiteral("mate-calc"),
                               QStringLiteral("xcalc")};
#endif
    for (const QString& program : programs) {
        const QString path = QStandardPaths::findExecutable(program);
        if (!path.isEmpty() && QProcess::startDetached(path, {}))
            return;
    }
    QMessageBox::information(this, m_captions.text(QT_TR_NOOP("Calculator")),
                             m_captions.text(QT_TR_NOOP("No calculator program was found on this "
                                                        "computer.")));
}

void MainWindow::showAbout() {
    AboutDialog dialog(this);
    dialog.exec();
}

void MainWindow::showMatrixView() {
    MatrixViewDialog dialog(m_session.analysis.model(), m_session.analysis.results(), this);
    dialog.exec();
}

void MainWindow::printChart(Chart chart, const char* noPrinterKey) {
    // When no printer is installed, the text stored in the analysis model under noPrinterKey is
    // shown instead of the print dialog.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        QMessageBox::information(this, programTitle(),
                                 m_session.analysis.model().text(noPrinterKey));
        return;
    }
    // The printer object belongs to ReportCommands, so the choices made in the dialog stay there
    // for the next print.
    QPrinter& printer = m_report->printer();
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Failures while printing are ignored.
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const AnalysisModel& model = m_session.analysis.model();
    // The chart in the proportions of its picture, as large as the page allows.
    const QRect page = painter.viewport();
    // The picture keeps its proportions and fills as much of the viewport as it can. A 4:3 picture
    // on a 4800×6600 viewport becomes 4800×3600, drawn at the top left.
    const QSize size = chartPictureSize.scaled(page.size(), Qt::KeepAspectRatio);
    renderChart(model.window(), model.numbers(), chart, painter,
                QRectF(QPointF(page.topLeft()), QSizeF(size)));
    painter.end();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Enter presses the button that has the focus, as Space does (a main window has no default
    // button to take it).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter in a bound field never reaches this handler, because the binder's event filter
        // consumes it there.
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget());
            button && button->isEnabled()) {
            // animateClick shows the press and emits clicked, just as Space does.
            button->animateClick();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The lifecycle can keep the window open; an ignored event leaves it shown.
    if (m_lifecycle->FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

void MainWindow::changeEvent(QEvent* event) {
    // Installing or removing a translator sends this event, and each caption set then translates
    // its texts again.
    if (event->type() == QEvent::LanguageChange) {
        m_captions.retranslate();
        m_steps->retranslate();
        m_startScreen->captions().retranslate();
        m_introduction->captions().retranslate();
        m_graphs->captions().retranslate();
        // The tool bar keeps the widths of its commands' former captions until it is shown
        // anew.
        if (m_projectBar->isVisible()) {
            m_projectBar->hide();
            m_projectBar->show();
        }
    }
    if (event->type() == QEvent::ActivationChange) {
        // setCurrentIndex(4) selects the combo box's fifth entry on each activation.
        if (isActiveWindow()) {
            // Each activation shows the payback chart over all five years again.
            if (auto* years = findChild<QComboBox*>(QStringLiteral("YearsCombo")))
                years->setCurrentIndex(4);
        } else if (m_session.analysis.model().application() != Application::None) {
            // Leaving the window keeps what was typed in the analysis' values.
            m_session.analysis.binding().set_fields(TransferMode::Store);
        }
    }
    // The base class still handles every event, including the two handled above.
    QMainWindow::changeEvent(event);
}

} // namespace wattmere
