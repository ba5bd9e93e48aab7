// The desktop's message boxes: the program's text as the box's text, and the system's reason
// for a failure, when there is one, below it. The save dialog leaves the question whether to
// replace a file to the program.

#include "gui/GuiPrompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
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
    void theSaveDialogAsksNothing_data();
    void theSaveDialogAsksNothing();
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

void TestGuiPrompter::theSaveDialogAsksNothing_data() {
    QTest::addColumn<bool>("exists");
    QTest::newRow("a new file") << false;
    QTest::newRow("a file that exists") << true;
}

// The user picks the file in the save dialog; any question that comes up is counted and
// answered Yes, so that a second question cannot hide.
void TestGuiPrompter::theSaveDialogAsksNothing() {
    QFETCH(bool, exists);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("summary.pdf"));
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("earlier report") > 0);
    }
    GuiPrompter prompter;
    int dialogs = 0;
    int questions = 0;
    QTimer user;
    user.setInterval(20);
    connect(&user, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ++questions;
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            (yes ? yes : box->buttons().constFirst())->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && dialogs++ == 0) {
            dialog->selectFile(path);
            // Out of this handler, so that the timer goes on to see a question.
            QTimer::singleShot(0, dialog, [dialog] {
                static_cast<QDialog*>(dialog)->accept(); // as its Save button does
            });
        }
    });
    user.start();
    const QString chosen =
        prompter.chooseFileToSave(QStringLiteral("Export Report to a PDF File"),
                                  QStringLiteral("PDF Files (*.PDF *.pdf)"), path);
    user.stop();
    QCOMPARE(dialogs, 1);
    QCOMPARE(chosen, path);
    QCOMPARE(questions, 0);
}

QTEST_MAIN(TestGuiPrompter)
#include "tst_guiprompter.moc"
