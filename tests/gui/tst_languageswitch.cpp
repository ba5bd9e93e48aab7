// The window in English and German: every text of the window's catalogue has a finished German
// translation, and switching the language through the program setup changes every caption and
// switching back leaves no German behind.

#include "GuiSession.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>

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

} // namespace

class TestLanguageSwitch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void everyWindowTextHasItsGermanText();
    void switchingThereAndBackLeavesNoGermanBehind();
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

void TestLanguageSwitch::switchingThereAndBackLeavesNoGermanBehind() {
    GuiSession s;
    s.session.workflow.FanAnalysisClick();
    const QStringList english = captionsOf(s.window);
    auto* steps = s.widget<QTabWidget>(QStringLiteral("CalcPanel"));
    QCOMPARE(steps->tabText(1), QStringLiteral("2. System Data"));

    chooseLanguage(s, 1);
    QCOMPARE(steps->tabText(1), QStringLiteral("2. Anlagendaten"));
    QCOMPARE(s.widget<QAbstractButton>(QStringLiteral("R1"))->text(),
             QStringLiteral("Konstanter Volumenstrom"));
    const QStringList german = captionsOf(s.window);
    QVERIFY(german != english);

    chooseLanguage(s, 0);
    QCOMPARE(captionsOf(s.window), english);
}

QTEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
