// The properties dialog shown over the options in force: what it shows, what it gives back on
// "&Save and Exit", what "&Cancel" discards, the choices an active analysis locks, the page
// buttons that wrap around.

#include "gui/dialogs/PropertiesDialog.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace wattmere;
namespace keys = wattmere::settingskeys;

namespace {

// Runs the dialog, doing `act` while it shows, then pressing the named button.
std::optional<OptionsDialogState> runDialog(PropertiesDialog& dialog, const Options& options,
                                            bool analysisActive, const char* button,
                                            const std::function<void()>& act = {},
                                            std::optional<int> page = std::nullopt) {
    QTimer::singleShot(0, &dialog, [&dialog, act, button] {
        if (act)
            act();
        dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    });
    return dialog.edit(options, analysisActive, page);
}

template <typename Widget> Widget* child(QWidget& dialog, const char* name) {
    return dialog.findChild<Widget*>(QString::fromLatin1(name));
}

} // namespace

class TestPropertiesDialog : public QObject {
    Q_OBJECT
private slots:
    void showsTheOptionsInForce();
    void saveGivesWhatTheDialogShows();
    void cancelDiscardsWhatWasTyped();
    void anActiveAnalysisLocksUnitsCurrencyNotationAndLanguage();
    void pagesWrapAroundAndReopenWhereLeft();
};

void TestPropertiesDialog::showsTheOptionsInForce() {
    QTemporaryDir folder;
    SettingsStore store(folder.filePath(QStringLiteral("s.ini")));
    PropertiesDialog dialog(store);
    Options options;
    options.units.fanFlow = 5;
    options.units.currency = userDefinedCurrencyIndex;
    options.units.customCurrency = QStringLiteral("CHF");
    options.notation = 2;
    runDialog(dialog, options, false, "CancelButton", [&dialog] {
        QVERIFY(child<QRadioButton>(dialog, "FF006")->isChecked()); // m3/s
        QCOMPARE(child<QRadioButton>(dialog, "FF006")->text(), QStringLiteral("m3/s"));
        QVERIFY(child<QRadioButton>(dialog, "CUR004")->isChecked());
        QCOMPARE(child<QLineEdit>(dialog, "CURRCUSTOM")->text(), QStringLiteral("CHF"));
        QVERIFY(child<QLineEdit>(dialog, "CURRCUSTOM")->isEnabled());
        QVERIFY(child<QRadioButton>(dialog, "U003")->isChecked());
        QCOMPARE(child<QComboBox>(dialog, "LanguageCombo")->itemText(1), QStringLiteral("Deutsch"));
    });
}

void TestPropertiesDialog::saveGivesWhatTheDialogShows() {
    QTemporaryDir folder;
    SettingsStore store(folder.filePath(QStringLiteral("s.ini")));
    PropertiesDialog dialog(store);
    const std::optional<OptionsDialogState> saved =
        runDialog(dialog, Options{}, false, "SaveButton", [&dialog] {
            child<QRadioButton>(dialog, "FP003")->click(); // Pa
            child<QRadioButton>(dialog, "CUR004")->click();
            QLineEdit* custom = child<QLineEdit>(dialog, "CURRCUSTOM");
            QVERIFY(custom->isEnabled());
            custom->clear();
            QTest::keyClicks(custom, QStringLiteral("EURO!")); // four characters at most
            child<QPlainTextEdit>(dialog, "CompanyInfo")
                ->setPlainText(QStringLiteral("Keller AG\nZurich"));
            child<QPlainTextEdit>(dialog, "PRBY")->setPlainText(QString(300, u'x'));
            child<QComboBox>(dialog, "LanguageCombo")->setCurrentIndex(1);
        });
    QVERIFY(saved);
    QCOMPARE(saved->fanPressure, 2);
    QCOMPARE(saved->currency, 3);
    QCOMPARE(saved->customCurrencyText, QStringLiteral("EURO"));
    QCOMPARE(saved->companyInfo, (QStringList{"Keller AG", "Zurich"}));
    QCOMPARE(saved->preparedBy.join(QString()).size(), 240);
    QCOMPARE(saved->language, 1);
}

void TestPropertiesDialog::cancelDiscardsWhatWasTyped() {
    QTemporaryDir folder;
    SettingsStore store(folder.filePath(QStringLiteral("s.ini")));
    store.WriteLines(keys::user, keys::companyInfo, {QStringLiteral("Stored AG")});
    PropertiesDialog dialog(store);
    QVERIFY(!runDialog(dialog, Options{}, false, "CancelButton", [&dialog] {
        child<QPlainTextEdit>(dialog, "CompanyInfo")->setPlainText(QStringLiteral("Typed GmbH"));
        child<QCheckBox>(dialog, "L8")->setChecked(false);
    }));
    runDialog(dialog, Options{}, false, "CancelButton", [&dialog] {
        QCOMPARE(child<QPlainTextEdit>(dialog, "CompanyInfo")->toPlainText(),
                 QStringLiteral("Stored AG"));
        QVERIFY(child<QCheckBox>(dialog, "L8")->isChecked());
    });
}

void TestPropertiesDialog::anActiveAnalysisLocksUnitsCurrencyNotationAndLanguage() {
    QTemporaryDir folder;
    SettingsStore store(folder.filePath(QStringLiteral("s.ini")));
    PropertiesDialog dialog(store);
    const auto saved = runDialog(dialog, Options{}, true, "SaveButton", [&dialog] {
        for (const char* name : {"FP001", "FF003", "PP002", "PF005", "PW002", "CUR001",
                                 "CURRCUSTOM", "U002", "LanguageCombo"})
            QVERIFY2(!child<QWidget>(dialog, name)->isEnabled(), name);
        QVERIFY(child<QWidget>(dialog, "L8")->isEnabled());
        QVERIFY(child<QWidget>(dialog, "CompanyInfo")->isEnabled());
    });
    // The locked choices are still given back, unchanged.
    QVERIFY(saved);
    QCOMPARE(saved->fanPressure, 0);
    QCOMPARE(saved->currency, 0);
}

void TestPropertiesDialog::pagesWrapAroundAndReopenWhereLeft() {
    QTemporaryDir folder;
    SettingsStore store(folder.filePath(QStringLiteral("s.ini")));
    PropertiesDialog dialog(store);
    runDialog(dialog, Options{}, false, "CancelButton", [&dialog] {
        QCOMPARE(dialog.pages()->currentIndex(), 0);
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("&Previous Page"))
                button->click();
        QCOMPARE(dialog.pages()->currentIndex(), 4);
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("&Next Page"))
                button->click();
        QCOMPARE(dialog.pages()->currentIndex(), 0);
        dialog.pages()->setCurrentIndex(3);
    });
    runDialog(dialog, Options{}, false, "CancelButton",
              [&dialog] { QCOMPARE(dialog.pages()->currentIndex(), 3); });
    // "&Edit Report" opens the report layout whatever page was last.
    runDialog(
        dialog, Options{}, false, "CancelButton",
        [&dialog] { QCOMPARE(dialog.pages()->currentIndex(), 1); },
        PropertiesDialog::reportLayoutPage);
}

QTEST_MAIN(TestPropertiesDialog)
#include "tst_propertiesdialog.moc"
