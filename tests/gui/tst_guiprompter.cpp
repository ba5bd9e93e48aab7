// The desktop's message boxes: the program's text as the box's text, and the system's reason
// for a failure, when there is one, below it.

#include "gui/GuiPrompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace wattmere;

namespace {

struct ShownBox {
    QString text;
    QString informativeText;
};

// Asks the message, reads the box while it shows and presses its first button.
ShownBox askAndRead(GuiPrompter& prompter, const PromptMessage& message) {
    ShownBox shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = {box->text(), box->informativeText()};
        box->buttons().constFirst()->click();
    });
    prompter.ask(message);
    return shown;
}

} // namespace

class TestGuiPrompter : public QObject {
    Q_OBJECT
private slots:
    void reasonBelowTheText_data();
    void reasonBelowTheText();
};

void TestGuiPrompter::reasonBelowTheText_data() {
    QTest::addColumn<QString>("detail");
    QTest::newRow("with the system's reason") << "No space left on device";
    QTest::newRow("without a reason") << QString();
}

void TestGuiPrompter::reasonBelowTheText() {
    QFETCH(QString, detail);
    GuiPrompter prompter;
    PromptMessage message{PromptKind::Warning, {}, QStringLiteral("FILE ERROR !")};
    message.detail = detail;
    const ShownBox shown = askAndRead(prompter, message);
    QCOMPARE(shown.text, QStringLiteral("FILE ERROR !"));
    QCOMPARE(shown.informativeText, detail);
}

QTEST_MAIN(TestGuiPrompter)
#include "tst_guiprompter.moc"
