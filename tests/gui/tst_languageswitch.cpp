// The window in English and German: every text of the window's catalogue has a finished German
// translation; switching the language through the program setup changes every caption and
// switching back leaves no German behind; message boxes and dialogs speak the language in force
// when they show, while what code wrote into the window (the reopen entries, the operating
// hours) stays as it was.

#include "GuiSession.h"

#include "../support/SystemDataEntries.h"
#include "gui/GuiPrompter.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <functional>

using namespace wattmere;
using namespace wattmere::testing;

namespace {

// Every caption the window shows: labels, buttons and tab texts, by widget.
QStringList captionsOf(QWidget& window) {
    QStringList captions;
    for (QLabel* label : window.findChildren<QLabel*>())
        captions << label->text();
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        captions << button->text();
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
    return captions;
}

// The program setup saved with only the language changed.
void chooseLanguage(GuiSession& s, int language) {
    OptionsDialogState dialog;
    dialog.fanPressure = dialog.fanFlow = dialog.pumpPressure = dialog.pumpFlow = 0;
    dialog.power = dialog.currency = 0;
    dialog.notation = 1;
    dialog.L8 = dialog.L9 = false;
    dialog.language = language;
    s.prompter.queueProgramSetup(dialog);
    s.session.workflow.ProgramSetupClick();
    // The windows hear of the new language from an event.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The desktop program as main() puts it together: its questions are real message boxes and its
// program setup the real dialog, here answered by the tests through the modal window they show.
struct DesktopProgram {
    QTemporaryDir folder;
    GuiPrompter prompter;
    DesktopSession session{prompter,
                           SettingsStore(folder.filePath(QStringLiteral("settings.ini")))};
    MainWindow window{session};

    explicit DesktopProgram(int language) {
        SettingsStore& store = session.store;
        store.WriteInteger(QStringLiteral("PRG"), QStringLiteral("MC"), 0);
        store.WriteInteger(QStringLiteral("PROGRAM"), QStringLiteral("L8"), 0);
        store.WriteInteger(QStringLiteral("PROGRAM"), QStringLiteral("L9"), 0);
        store.WriteInteger(QStringLiteral("PROGRAM"), QStringLiteral("NTU"), 1);
        store.WriteInteger(QStringLiteral("PROGRAM"), QStringLiteral("LANGUAGE"), language);
        session.loadOptions();
        session.analysis.create();
        prompter.setWindow(&window);
        prompter.setProgramSetup(
            &session.store,
            [this] { return session.analysis.model().application() != Application::None; }, {});
        window.show();
        window.showFirstTime({});
    }
};

// Runs what the next modal window needs from the user once it shows (waiting for it up to two
// seconds); `act` reads it and closes it.
void whenModalShows(std::function<void(QWidget&)> act) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && ++*tries < 200)
            return;
        timer->stop();
        timer->deleteLater();
        if (modal)
            act(*modal);
    });
    timer->start(10);
}

struct BoxSeen {
    QString title;
    QString text;
    QStringList buttons;
};

// Reads the next message box and presses its button captioned `answer`.
void answerNextBox(BoxSeen& seen, const QString& answer) {
    whenModalShows([&seen, answer](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (!box)
            return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        QAbstractButton* pressed = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text();
            if (button->text() == answer)
                pressed = button;
        }
        if (pressed)
            pressed->click();
        else
            box->reject();
    });
}

struct SetupSeen {
    QString title;
    QString firstPage;
    QStringList languages;
};

// Reads the program setup as it shows and closes it with `button` (an object name), after
// choosing the language index given, if any.
void answerProgramSetup(SetupSeen& seen, const QString& button,
                        std::optional<int> language = std::nullopt) {
    whenModalShows([&seen, button, language](QWidget& dialog) {
        seen.title = dialog.windowTitle();
        seen.firstPage = dialog.findChild<QTabWidget*>()->tabText(0);
        auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("LanguageCombo"));
        for (int i = 0; i < combo->count(); ++i)
            seen.languages << combo->itemText(i);
        if (language)
            combo->setCurrentIndex(*language);
        dialog.findChild<QAbstractButton*>(button)->click();
    });
}

} // namespace

class TestLanguageSwitch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void everyWindowTextHasItsGermanText();
    void switchingThereAndBackLeavesNothingBehind_data();
    void switchingThereAndBackLeavesNothingBehind();
    void theExitQuestionSpeaksTheWindowsLanguage_data();
    void theExitQuestionSpeaksTheWindowsLanguage();
    void theProgramSetupShowsInItsLanguageAndSwitchesTheWindow();
    void codeSetCaptionsSurviveASwitch();
};

void TestLanguageSwitch::everyWindowTextHasItsGermanText() {
    QFile file(QStringLiteral(WATTMERE_TRANSLATIONS "/wattmere_gui_de.ts"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int messages = 0;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            ++messages;
            QVERIFY2(xml.attributes().value(QLatin1String("type")).isEmpty(), qPrintable(source));
            QVERIFY2(!xml.readElementText().isEmpty(), qPrintable(source));
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages > 200);
}

void TestLanguageSwitch::switchingThereAndBackLeavesNothingBehind_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("firstTab");
    QTest::addColumn<QString>("secondTab");
    QTest::newRow("English, German, English") << 0 << "System Data"
                                              << "Anlagendaten";
    QTest::newRow("German, English, German") << 1 << "Anlagendaten"
                                             << "System Data";
}

void TestLanguageSwitch::switchingThereAndBackLeavesNothingBehind() {
    QFETCH(int, first);
    QFETCH(QString, firstTab);
    QFETCH(QString, secondTab);
    GuiSession s(false);
    s.session.store.WriteInteger(QStringLiteral("PROGRAM"), QStringLiteral("LANGUAGE"), first);
    s.window.show();
    s.window.showFirstTime({});
    // The windows hear of the language from an event.
    QCoreApplication::sendPostedEvents();
    s.session.workflow.FanAnalysisClick();
    const QStringList before = captionsOf(s.window);
    auto* steps = s.widget<QTabWidget>(QStringLiteral("CalcPanel"));
    QCOMPARE(steps->tabText(1), firstTab);

    chooseLanguage(s, 1 - first);
    QCOMPARE(steps->tabText(1), secondTab);
    QCOMPARE(s.widget<QAbstractButton>(QStringLiteral("R1"))->text(),
             first == 0 ? QStringLiteral("Konstanter Volumenstrom")
                        : QStringLiteral("Constant Volume"));
    QVERIFY(captionsOf(s.window) != before);

    chooseLanguage(s, first);
    QCOMPARE(captionsOf(s.window), before);
}

void TestLanguageSwitch::theExitQuestionSpeaksTheWindowsLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("English") << 0 << "Confirm"
                             << "Exit Program?" << QStringList{"&Yes", "Cancel"} << "Cancel";
    QTest::newRow("German") << 1 << "Bestätigen"
                            << "Programm beenden?" << QStringList{"&Ja", "Abbrechen"}
                            << "Abbrechen";
}

void TestLanguageSwitch::theExitQuestionSpeaksTheWindowsLanguage() {
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QStringList, buttons);
    QFETCH(QString, cancel);
    DesktopProgram program(language);
    BoxSeen seen;
    answerNextBox(seen, cancel);
    QVERIFY(!program.window.close());
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.text, text);
    // The box orders its buttons by role, as the desktop's style wants.
    seen.buttons.sort();
    buttons.sort();
    QCOMPARE(seen.buttons, buttons);
    QVERIFY(program.window.isVisible());
}

void TestLanguageSwitch::theProgramSetupShowsInItsLanguageAndSwitchesTheWindow() {
    DesktopProgram program(0);
    Workflow& workflow = program.session.workflow;
    auto* steps = program.window.findChild<QTabWidget*>(QStringLiteral("CalcPanel"));
    QVERIFY(steps);
    const QString englishTab = steps->tabText(1);
    const QString germanTab = QStringLiteral("Anlagendaten");

    // One program, three showings in a row: each shows in the language the one before left.
    struct Showing {
        const char* button;
        int language; // index chosen in the list before the button
        const char* title;
        const char* firstPage;
        QString tabAfter;
        Language languageAfter;
    };
    const Showing showings[] = {
        // Chosen and saved in English: the window is now German.
        {"SaveButton", 1, "Properties", "1: Preferences", germanTab, Language::German},
        // Shown in German, saved with English: the window is English again.
        {"SaveButton", 0, "Eigenschaften", "1: Voreinstellungen", englishTab, Language::English},
        // Cancelled, the language stays as it was.
        {"CancelButton", 1, "Properties", "1: Preferences", englishTab, Language::English},
    };
    for (const Showing& showing : showings) {
        SetupSeen seen;
        answerProgramSetup(seen, QString::fromLatin1(showing.button), showing.language);
        workflow.ProgramSetupClick();
        QCoreApplication::processEvents();
        QCOMPARE(seen.title, QString::fromUtf8(showing.title));
        QCOMPARE(seen.firstPage, QString::fromUtf8(showing.firstPage));
        // The list names each language in its own words, whatever the dialog's language.
        QCOMPARE(seen.languages, (QStringList{"English", "Deutsch"}));
        QCOMPARE(steps->tabText(1), showing.tabAfter);
        QCOMPARE(program.session.options.language, showing.languageAfter);
    }
}

void TestLanguageSwitch::codeSetCaptionsSurviveASwitch() {
    QTemporaryDir files;
    const QStringList paths{files.filePath(QStringLiteral("north.KVX")),
                            files.filePath(QStringLiteral("south.KVX"))};
    for (const QString& path : paths) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    GuiSession s(false);
    s.session.store.WriteString(QStringLiteral("FHIS"), QStringLiteral("H1"), paths[0]);
    s.session.store.WriteString(QStringLiteral("FHIS"), QStringLiteral("H2"), paths[1]);
    s.window.show();
    s.window.showFirstTime({});
    s.session.workflow.FanAnalysisClick();
    typeFanSystemData(s.session.workflow);
    auto* hours = s.widget<QLabel>(QStringLiteral("TOTHOURS"));
    QVERIFY(hours);
    const QString hoursText = hours->text();
    QVERIFY2(hoursText.startsWith(QStringLiteral("8,760")), qPrintable(hoursText));
    auto* reopen = s.widget<QMenu>(QStringLiteral("ReopenMenu"));
    QVERIFY(reopen);
    const auto entries = [&] {
        QStringList texts;
        for (QAction* action : reopen->actions())
            texts << action->objectName() + QLatin1Char(' ') + action->text();
        return texts;
    };
    const QStringList before = entries();
    QCOMPARE(before.size(), 2);
    // An entry shows its path, nothing before it.
    QCOMPARE(before[0], QStringLiteral("HIS1 ") + QDir::toNativeSeparators(paths[0]));
    QCOMPARE(reopen->title(), QStringLiteral("Reopen"));

    chooseLanguage(s, 1);
    QCOMPARE(reopen->title(), QStringLiteral("Zuletzt geöffnet"));
    QCOMPARE(entries(), before);
    QCOMPARE(hours->text(), hoursText);
    QCOMPARE(s.widget<QLabel>(QStringLiteral("TOTHOURS2"))->text(), hoursText);

    // Computed again, the hours read in the window's language.
    s.session.workflow.enterField(Field::A101, QStringLiteral("12"));
    QCOMPARE(hours->text(), QStringLiteral("4,368 Std."));
}

QTEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
