// The properties dialog shown over the options in force: what it shows, what it gives back on
// "&Save and Exit", what "&Cancel" discards, the choices an active analysis locks, the page
// buttons that wrap around; its keyboard use and its fit on a laptop screen in English and
// German; the company logo's picture dialog.

#include "DialogFit.h"
#include "Mnemonics.h"
#include "gui/LanguageSwitch.h"
#include "gui/dialogs/PropertiesDialog.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

// Registers Language as a metatype so it can be a data column and fetched with QFETCH.
Q_DECLARE_METATYPE(wattmere::Language)

using namespace wattmere;
using namespace wattmere::testing;
namespace keys = wattmere::settingskeys;

namespace {

// Runs the dialog, doing `act` while it shows, then pressing the named button.
std::optional<OptionsDialogState> runDialog(PropertiesDialog& dialog, const Options& options,
                                            bool analysisActive, const char* button,
                                            const std::function<void()>& act = {},
                                            std::optional<int> page = std::nullopt) {
    // The zero-delay timer fires only once edit() is showing the dialog and running its event
    // loop; the button press then ends that loop, and edit() returns.
    QTimer::singleShot(0, &dialog, [&dialog, act, button] {
        if (act)
            act();
        dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    });
    // page, when given, is the page the dialog opens on; otherwise it keeps its own choice.
    return dialog.edit(options, analysisActive, page);
}

template <typename Widget> Widget* child(QWidget& dialog, const char* name) {
    // nullptr when no child has that name; most callers dereference the result directly.
    return dialog.findChild<Widget*>(QString::fromLatin1(name));
}

// Clicks the named button; false when there is none.
bool click(QWidget& dialog, const char* name) {
    auto* button = child<QPushButton>(dialog, name);
    if (button)
        button->click();
    return button != nullptr;
}

// A picture file of the given size.
QString writePicture(const QTemporaryDir& folder, const char* name, QSize size) {
    // The picture file's format follows the extension in name.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    const QString path = folder.filePath(QString::fromLatin1(name));
    image.save(path);
    return path;
}

// Does `act` in the next modal window that shows (a nested dialog), giving it that window.
void inNextModal(const std::function<void(QWidget*)>& act) {
    // The dialog is looked up only when the timer fires, inside the nested loop; it can be null if
    // no modal window is up then.
    QTimer::singleShot(0, [act] { act(QApplication::activeModalWidget()); });
}

// The dialog's language for one test: the catalogue installed before the dialog is made.
void addLanguageColumn() {
    // Each data row installs its language before the dialog is created.
    QTest::addColumn<Language>("language");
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
    void everyAltLetterIsUnique_data();
    void everyAltLetterIsUnique();
    void enterSavesAndExits();
    void fitsALaptopScreen_data();
    void fitsALaptopScreen();
    void logoPictureDialogOffersEachPictureType();
    void clickOnTheLogoPreviewOpensTheLogoDialog();
};

void TestPropertiesDialog::showsTheOptionsInForce() {
    QTemporaryDir folder;
    SettingsStore store(folder.filePath(QStringLiteral("s.ini")));
    PropertiesDialog dialog(store);
    Options options;
    // The radio buttons count from one: fan flow index 5 checks FF006, notation 2 checks U003, and
    // the user-defined currency checks CUR004.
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
            // The field takes four characters at most, so "EURO!" is kept as "EURO".
            QTest::keyClicks(custom, QStringLiteral("EURO!")); // four characters at most
            child<QPlainTextEdit>(dialog, "CompanyInfo")
                ->setPlainText(QStringLiteral("Keller AG\nZurich"));
            // Only 240 of the 300 characters survive into preparedBy.
            child<QPlainTextEdit>(dialog, "PRBY")->setPlainText(QString(300, u'x'));
            child<QComboBox>(dialog, "LanguageCombo")->setCurrentIndex(1);
        });
    QVERIFY(saved);
    QCOMPARE(saved->fanPressure, 2);
    QCOMPARE(saved->currency, 3);
    QCOMPARE(saved->customCurrencyText, QStringLiteral("EURO"));
    // The company text comes back split into one entry per line.
    QCOMPARE(saved->companyInfo, (QStringList{"Keller AG", "Zurich"}));
    QCOMPARE(saved->preparedBy.join(QString()).size(), 240);
    QCOMPARE(saved->language, 1);
}

void TestPropertiesDialog::cancelDiscardsWhatWasTyped() {
    QTemporaryDir folder;
    SettingsStore store(folder.filePath(QStringLiteral("s.ini")));
    // The store holds the company text that the dialog loads each time it is shown.
    store.WriteLines(keys::user, keys::companyInfo, {QStringLiteral("Stored AG")});
    PropertiesDialog dialog(store);
    // Cancel gives back no state at all.
    QVERIFY(!runDialog(dialog, Options{}, false, "CancelButton", [&dialog] {
        child<QPlainTextEdit>(dialog, "CompanyInfo")->setPlainText(QStringLiteral("Typed GmbH"));
        child<QCheckBox>(dialog, "L8")->setChecked(false);
    }));
    // The second showing reloads from the store, so the cancelled edits are gone and L8 is checked
    // again.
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
        // With an analysis active, every unit, currency, notation and language control is
        // disabled, while L8 and the company text stay editable.
        for (const char* name : {"FP001", "FF003", "PP002", "PF005", "PW002", "CUR001",
                                 "CURRCUSTOM", "U002", "LanguageCombo"})
            QVERIFY2(!child<QWidget>(dialog, name)->isEnabled(), name);
        QVERIFY(child<QWidget>(dialog, "L8")->isEnabled());
        QVERIFY(child<QWidget>(dialog, "CompanyInfo")->isEnabled());
    });
    // The locked choices are still given back, unchanged.
    QVERIFY(saved);
    // Saving still returns the locked fields, at their default index 0.
    QCOMPARE(saved->fanPressure, 0);
    QCOMPARE(saved->currency, 0);
}

void TestPropertiesDialog::pagesWrapAroundAndReopenWhereLeft() {
    QTemporaryDir folder;
    SettingsStore store(folder.filePath(QStringLiteral("s.ini")));
    PropertiesDialog dialog(store);
    runDialog(dialog, Options{}, false, "CancelButton", [&dialog] {
        // Previous Page on the first page wraps to the last page, index 4, and Next Page there
        // wraps back to 0.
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
    // The dialog reopens on page 3, the page left showing last time.
    runDialog(dialog, Options{}, false, "CancelButton",
              [&dialog] { QCOMPARE(dialog.pages()->currentIndex(), 3); });
    // "&Edit Report" opens the report layout whatever page was last.
    runDialog(
        dialog, Options{}, false, "CancelButton",
        [&dialog] { QCOMPARE(dialog.pages()->currentIndex(), 1); },
        PropertiesDialog::reportLayoutPage);
}

void TestPropertiesDialog::everyAltLetterIsUnique_data() {
    addLanguageColumn();
    QTest::newRow("English") << Language::English;
    QTest::newRow("German") << Language::German;
}

void TestPropertiesDialog::everyAltLetterIsUnique() {
    QFETCH(Language, language);
    LanguageSwitch translation;
    // The translation is applied before any dialog is made, so the mnemonics checked are the
    // translated ones.
    translation.apply(language);
    QTemporaryDir folder;
    SettingsStore store(folder.filePath(QStringLiteral("s.ini")));
    // Both cases are checked, because an active analysis changes which controls are enabled.
    for (const bool analysisActive : {false, true}) {
        PropertiesDialog dialog(store);
        runDialog(dialog, Options{}, analysisActive, "CancelButton", [&dialog] {
            const QString clashes = duplicateMnemonics(dialog);
            QVERIFY2(clashes.isEmpty(), qPrintable(clashes));
            // The logo picture dialog TCLG is a child of the properties dialog, so its mnemonics
            // are checked in the same run.
            auto* logoDialog = dialog.findChild<QDialog*>(QStringLiteral("TCLG"));
            QVERIFY(logoDialog);
            const QString logoClashes = duplicateMnemonics(*logoDialog);
            QVERIFY2(logoClashes.isEmpty(), qPrintable(logoClashes));
        });
    }
}

void TestPropertiesDialog::enterSavesAndExits() {
    QTemporaryDir folder;
    SettingsStore store(folder.filePath(QStringLiteral("s.ini")));
    PropertiesDialog dialog(store);
    std::optional<OptionsDialogState> saved;
    // Space turns L8 off, and Return from the check box must act as "&Save and Exit".
    QTimer::singleShot(0, &dialog, [&dialog] {
        auto* introduction = child<QCheckBox>(dialog, "L8");
        introduction->setFocus();
        QTest::keyClick(introduction, Qt::Key_Space); // off
        QTest::keyClick(introduction, Qt::Key_Return);
        // Still open: leave it, so that the test ends.
        if (dialog.isVisible())
            dialog.reject();
    });
    saved = dialog.edit(Options{}, false);
    QVERIFY(saved);
    QVERIFY(!saved->L8);
}

void TestPropertiesDialog::fitsALaptopScreen_data() {
    addLanguageColumn();
    QTest::addColumn<bool>("analysisActive");
    QTest::newRow("English") << Language::English << false;
    QTest::newRow("English, analysis running") << Language::English << true;
    QTest::newRow("German") << Language::German << false;
    QTest::newRow("German, analysis running") << Language::German << true;
}

void TestPropertiesDialog::fitsALaptopScreen() {
    QFETCH(Language, language);
    QFETCH(bool, analysisActive);
    // The fit checks only hold at the laptop screen size, so any other screen fails here first.
    QCOMPARE(QApplication::primaryScreen()->size(), laptopScreen);
    QTemporaryDir folder;
    SettingsStore store(folder.filePath(QStringLiteral("s.ini")));
    store.WriteLines(keys::user, keys::companyInfo,
                     {QStringLiteral("Keller Haustechnik AG"),
                      QStringLiteral("Industriestrasse 12"), QStringLiteral("8005 Zürich")});
    Options options;
    options.logoFile = writePicture(folder, "logo.png", {300, 90});
    // The program makes the dialog once, in the language of its start, and keeps it: the
    // language chosen in it shows at the next showing.
    PropertiesDialog dialog(store);
    // The first showing is in the starting language; the language is switched only after that, and
    // the second showing must pick it up.
    runDialog(dialog, options, analysisActive, "CancelButton");
    LanguageSwitch translation;
    translation.apply(language);
    // Delivers the posted language change events to the existing dialog before it is shown again.
    QCoreApplication::sendPostedEvents();
    // Spaces in the data tag become hyphens for the screenshot names, for example
    // "German-analysis-running".
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
    runDialog(dialog, options, analysisActive, "CancelButton", [&] {
        const QString outside = outsideScreen(dialog);
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
        // Each page is shown and its events processed before the check, so the layout has settled
        // for the screenshot and the fit test.
        for (int page = 0; page < dialog.pages()->count(); ++page) {
            dialog.pages()->setCurrentIndex(page);
            QCoreApplication::processEvents();
            keepScreenshot(dialog, QStringLiteral("properties-%1-page%2").arg(tag).arg(page + 1));
            const QString unfit = unfitControls(dialog);
            QVERIFY2(unfit.isEmpty(),
                     qPrintable(QStringLiteral("page %1:\n%2").arg(page + 1).arg(unfit)));
        }
    });
}

void TestPropertiesDialog::logoPictureDialogOffersEachPictureType() {
    QTemporaryDir folder;
    SettingsStore store(folder.filePath(QStringLiteral("s.ini")));
    PropertiesDialog dialog(store);
    QStringList filters;
    runDialog(
        dialog, Options{}, false, "CancelButton",
        [&dialog, &filters] {
            // The handler for the nested dialog is scheduled before the button that opens it is
            // clicked, because the click does not return until that dialog closes.
            inNextModal([&filters](QWidget* logoDialog) {
                QVERIFY(logoDialog);
                QCOMPARE(logoDialog->objectName(), QStringLiteral("TCLG"));
                inNextModal([&filters](QWidget* fileDialog) {
                    // Only a file dialog is read and rejected, which brings control back to the
                    // logo dialog.
                    if (auto* files = qobject_cast<QFileDialog*>(fileDialog)) {
                        filters = files->nameFilters();
                        files->reject();
                    }
                });
                QVERIFY(click(*logoDialog, "SelectFileButton"));
                // Cancel closes the logo dialog, so the outer button click returns.
                QVERIFY(click(*logoDialog, "CancelButton"));
            });
            QVERIFY(click(dialog, "SelectLogoButton"));
        },
        PropertiesDialog::reportLayoutPage);
    // There must be nine filters: first one with all eight patterns, in this order, then one per
    // pattern.
    const QStringList types{"*.png", "*.gif", "*.jpg", "*.jpeg",
                            "*.bmp", "*.ico", "*.emf", "*.wmf"};
    QCOMPARE(filters.size(), 1 + types.size());
    QVERIFY2(filters[0].endsWith(u'(' + types.join(u' ') + u')'), qPrintable(filters[0]));
    for (qsizetype i = 0; i < types.size(); ++i)
        QVERIFY2(filters[i + 1].endsWith(u'(' + types[i] + u')'), qPrintable(filters[i + 1]));
}

void TestPropertiesDialog::clickOnTheLogoPreviewOpensTheLogoDialog() {
    QTemporaryDir folder;
    SettingsStore store(folder.filePath(QStringLiteral("s.ini")));
    Options options;
    options.logoFile = writePicture(folder, "small.png", {40, 20});
    const QString typed = writePicture(folder, "wide.png", {200, 80});
    PropertiesDialog dialog(store);
    QString shown;
    QSize picture;
    const auto saved = runDialog(
        dialog, options, false, "SaveButton",
        [&] {
            // The preview is visible because the stored logo file exists and the report layout
            // page is showing.
            auto* preview = child<QLabel>(dialog, "LogoPreview");
            QVERIFY(preview->isVisible());
            // The logo dialog shows the file typed into the box, not the one stored.
            child<QLineEdit>(dialog, "LOGOFILEN")->setText(typed);
            inNextModal([&](QWidget* logoDialog) {
                // Any other modal window is ignored, so shown stays empty and the comparison below
                // fails.
                if (!logoDialog || logoDialog->objectName() != QStringLiteral("TCLG"))
                    return;
                shown = logoDialog->objectName();
                // 200×80 here means the picture comes from the typed wide.png, not from the stored
                // 40×20 logo.
                if (auto* area = child<QLabel>(*logoDialog, "LogoPicture"))
                    picture = area->pixmap().size();
                // When there is no OkButton, the dialog is closed so the click on the preview can
                // return.
                if (!click(*logoDialog, "OkButton"))
                    logoDialog->close();
            });
            QTest::mouseClick(preview, Qt::LeftButton);
            QCoreApplication::processEvents();
        },
        PropertiesDialog::reportLayoutPage);
    QCOMPARE(shown, QStringLiteral("TCLG"));
    QCOMPARE(picture, QSize(200, 80));
    QVERIFY(saved);
    // The typed path, not the stored one, is what Save gives back.
    QCOMPARE(saved->logoFile, typed);
}

WATTMERE_LAPTOP_SCREEN_TEST_MAIN(TestPropertiesDialog)
#include "tst_propertiesdialog.moc"
