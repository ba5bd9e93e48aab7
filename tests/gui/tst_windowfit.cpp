// The window on a laptop screen (1024 x 768 at 96 dpi): never larger than the screen, the same size
// when an analysis opens, every page within the design size without scrolling, every control
// reachable; each page's Alt+letters unique together with the menu bar's; Enter presses the focused
// button; the focus goes to the field a message asks for.

#include "DialogFit.h"
#include "GuiSession.h"
#include "Mnemonics.h"
#include "gui/LanguageSwitch.h"
#include "gui/dialogs/SmallDialogs.h"

#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace wattmere;
using namespace wattmere::testing;

namespace {

const QString fanExample = QStringLiteral(WATTMERE_EXAMPLES "/fan-supply.KVX");

// The letters of the menu bar and of the visible controls of the page, with the clashes.
QString clashesOn(GuiSession& s, QWidget& page) {
    QMap<QChar, QStringList> letters;
    for (QAction* menu : s.window.menuBar()->actions())
        if (const QChar letter = mnemonicOf(menu->text()); !letter.isNull())
            letters[letter] << menu->text();
    for (QWidget* widget : page.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        QString caption;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            caption = button->text();
        else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            caption = label->text();
        if (const QChar letter = mnemonicOf(caption); !letter.isNull())
            letters[letter] << caption;
    }
    QStringList clashes;
    for (auto it = letters.cbegin(); it != letters.cend(); ++it)
        if (it.value().size() > 1)
            clashes << it.value().join(QStringLiteral(" / "));
    return clashes.join(u'\n');
}

} // namespace

class TestWindowFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void theWindowFitsTheScreenAndKeepsItsSize();
    void everyPageFitsTheDesignSize_data();
    void everyPageFitsTheDesignSize();
    void eachPageHasItsOwnLetters_data();
    void eachPageHasItsOwnLetters();
    void theProjectBarFollowsTheLanguage();
    void theSetupOverviewHasItsOwnLetters_data();
    void theSetupOverviewHasItsOwnLetters();
    void enterPressesTheFocusedButton();
    void aMessageAboutEmptyDataFocusesTheField();
};

void TestWindowFit::theWindowFitsTheScreenAndKeepsItsSize() {
    GuiSession s;
    const QRect available = s.window.screen()->availableGeometry();
    QVERIFY(s.window.width() <= available.width());
    QVERIFY(s.window.height() <= available.height());
    const QSize before = s.window.size();
    s.prompter.queueFile(fanExample);
    s.session.files.OpenFileClick();
    QApplication::processEvents();
    QCOMPARE(s.window.size(), before);
}

void TestWindowFit::everyPageFitsTheDesignSize_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("English") << Language::English;
    QTest::newRow("German") << Language::German;
}

// At the client size of the window's design (1000 x 661 at 96 dpi) every page, panel and screen
// shows whole, in either language: the scroll area around the screens needs no scroll bar.
void TestWindowFit::everyPageFitsTheDesignSize() {
    QFETCH(Language, language);
    GuiSession s;
    s.session.options.language = language;
    s.session.workflow.applyOptions();
    emit s.session.workflow.optionsApplied();
    // On the laptop screen the window opens at its design size.
    QCOMPARE(s.window.size(), QSize(1000, 661));
    auto* area = s.widget<QScrollArea>(QStringLiteral("ScreenArea"));
    QVERIFY(area);
    const auto fits = [&](const char* what) {
        QApplication::processEvents();
        const QSize needed = area->widget()->minimumSizeHint();
        const QSize shown = area->viewport()->size();
        QVERIFY2(needed.width() <= shown.width() && needed.height() <= shown.height(),
                 qPrintable(QStringLiteral("%1 needs %2x%3, has %4x%5")
                                .arg(QString::fromLatin1(what))
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(shown.width())
                                .arg(shown.height())));
    };
    fits("the start screen");
    s.prompter.queueFile(fanExample);
    s.session.files.OpenFileClick();
    Workflow& workflow = s.session.workflow;
    for (int page = 0; page < 6; ++page) {
        workflow.selectPage(page);
        fits(qPrintable(QStringLiteral("page %1").arg(page)));
    }
    workflow.selectPage(steppage::systemData);
    workflow.DutyScreenClick();
    fits("the duty cycle");
    workflow.ESCCANCELClick();
    workflow.advancedPanel().enterAdvancedMode();
    fits("the curve data");
    workflow.advancedPanel().zoomGraph();
    fits("the enlarged chart");
    workflow.advancedPanel().backToAdvancedMode();
    workflow.advancedPanel().goBackToStep2();
    workflow.selectPage(steppage::comparison);
    workflow.clickChoice(Choice::R3);
    workflow.Motor_2_Speed_DataClick();
    fits("the two-speed motor");
}

void TestWindowFit::eachPageHasItsOwnLetters_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("English") << Language::English;
    QTest::newRow("German") << Language::German;
}

void TestWindowFit::eachPageHasItsOwnLetters() {
    QFETCH(Language, language);
    GuiSession s;
    s.session.options.language = language;
    s.session.workflow.applyOptions();
    emit s.session.workflow.optionsApplied();
    QString clashes = clashesOn(s, *s.window.centralWidget());
    QVERIFY2(clashes.isEmpty(), qPrintable(QStringLiteral("start screen:\n") + clashes));
    s.session.options.L8 = true;
    s.session.workflow.FanAnalysisClick();
    clashes = clashesOn(s, *s.window.centralWidget());
    QVERIFY2(clashes.isEmpty(), qPrintable(QStringLiteral("introduction:\n") + clashes));
    s.session.workflow.continueToStep1();
    for (int page = 0; page < 6; ++page) {
        s.session.workflow.selectPage(page);
        clashes = clashesOn(s, *s.window.centralWidget());
        QVERIFY2(clashes.isEmpty(), qPrintable(QStringLiteral("page %1:\n").arg(page) + clashes));
    }
}

// The project bar's commands take the width of their captions in the language switched to.
void TestWindowFit::theProjectBarFollowsTheLanguage() {
    GuiSession s;
    s.session.options.language = Language::German;
    s.session.workflow.applyOptions();
    emit s.session.workflow.optionsApplied();
    QApplication::processEvents();
    auto* bar = s.widget<QToolBar>(QStringLiteral("PROJECTPANEL"));
    QVERIFY(bar);
    int shown = 0;
    for (QToolButton* command : bar->findChildren<QToolButton*>()) {
        if (!command->isVisible() || command->text().isEmpty())
            continue;
        ++shown;
        QVERIFY2(command->width() >= command->sizeHint().width(), qPrintable(command->text()));
    }
    QVERIFY(shown >= 3);
}

void TestWindowFit::theSetupOverviewHasItsOwnLetters_data() {
    eachPageHasItsOwnLetters_data();
}

// The overview shown before a new analysis: "Cancel" and "Continue" answer to different letters.
void TestWindowFit::theSetupOverviewHasItsOwnLetters() {
    QFETCH(Language, language);
    LanguageSwitch switcher;
    switcher.apply(language);
    SetupOverviewDialog overview(SetupOverview{});
    const QString clashes = duplicateMnemonics(overview);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes));
}

void TestWindowFit::enterPressesTheFocusedButton() {
    GuiSession s;
    s.prompter.queueFile(fanExample);
    s.session.files.OpenFileClick();
    QPushButton* forward = nullptr;
    for (auto* button : s.window.findChildren<QPushButton*>(QStringLiteral("ContinueButton")))
        if (button->isVisible())
            forward = button;
    QVERIFY(forward);
    forward->setFocus(Qt::TabFocusReason);
    QTest::keyClick(forward, Qt::Key_Return);
    QTRY_COMPARE(s.state().calcPage(), steppage::systemData);
}

void TestWindowFit::aMessageAboutEmptyDataFocusesTheField() {
    GuiSession s;
    s.session.workflow.FanAnalysisClick();
    s.session.workflow.selectPage(steppage::savings);
    QCOMPARE(s.prompter.messageIds(), QStringList{"IDS_22"});
    // A new fan analysis leaves the motor power empty first.
    QTRY_VERIFY(s.window.binder().field(Field::A105)->hasFocus());
}

WATTMERE_LAPTOP_SCREEN_TEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
