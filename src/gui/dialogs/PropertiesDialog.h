#pragma once
// "Properties": the program's options on five pages (preferences, report layout, engineering
// units, currency, number notation), and the company logo dialog it opens. The dialog shows
// the options in force and the texts stored, and gives what it shows when "&Save and Exit" is
// pressed; the options logic itself is the settings layer's.

#include "gui/Captions.h"
#include "settings/Options.h"

#include <QDialog>

#include <optional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace wattmere {

class SettingsStore;

// "Company Logo": a picture of at most 250 x 100 pixels, chosen from a file.
class CompanyLogoDialog : public QDialog {
    Q_OBJECT
public:
    explicit CompanyLogoDialog(QWidget* parent = nullptr);
    // The chosen logo file when the dialog is accepted with a picture loaded; otherwise none.
    std::optional<QString> choose(const QString& logoFile);
    // The picture-open dialog's filters: every supported type, then each type alone.
    QStringList pictureFilters() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void selectFile();
    bool load(const QString& file);

    Captions m_captions{staticMetaObject.className()};
    QLabel* m_picture = nullptr;
    QString m_file;
    bool m_loaded = false;
};

class PropertiesDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int reportLayoutPage = 1;

    PropertiesDialog(const SettingsStore& store, QWidget* parent = nullptr);

    // Shows the options at the page given (the one last shown when none); the units,
    // currency, notation and language cannot be changed while an analysis runs. What the
    // dialog shows when "&Save and Exit" is pressed, or nothing when it is cancelled.
    std::optional<OptionsDialogState> edit(const Options& current, bool analysisActive,
                                           std::optional<int> page = std::nullopt);

    QTabWidget* pages() const { return m_pages; }

signals:
    // "&Help": the program setup's help page.
    void helpRequested();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildPreferences();
    QWidget* buildReportLayout();
    QWidget* buildUnits();
    QWidget* buildCurrency();
    QWidget* buildNotation();
    // A group of radio buttons named prefix001, prefix002 ... with the captions given.
    QButtonGroup* choiceGroup(QWidget* parent, const char* prefix, const QStringList& captions,
                              QLayout* layout);
    // The remark beside settings that only the main menu's setup may change; shown while they
    // are locked.
    QLabel* lockRemark(QWidget* parent);
    void show(const Options& current, bool analysisActive);
    OptionsDialogState state() const;
    void showLogo(const QString& file);
    // "&View/Select Company Logo", also a click on the logo preview: the logo dialog over the
    // file named in the box.
    void selectLogo();
    // The size the captions of the language in force need, within the screen.
    void fitScreen();

    const SettingsStore& m_store;
    Captions m_captions{staticMetaObject.className()};
    QTabWidget* m_pages = nullptr;
    QCheckBox* m_introduction = nullptr;
    QCheckBox* m_overview = nullptr;
    QComboBox* m_language = nullptr;
    QLineEdit* m_logoFile = nullptr;
    QLabel* m_logoPreview = nullptr;
    QPlainTextEdit* m_companyInfo = nullptr;
    QPlainTextEdit* m_preparedBy = nullptr;
    QButtonGroup* m_fanPressure = nullptr;
    QButtonGroup* m_fanFlow = nullptr;
    QButtonGroup* m_pumpPressure = nullptr;
    QButtonGroup* m_pumpFlow = nullptr;
    QButtonGroup* m_power = nullptr;
    QButtonGroup* m_currency = nullptr;
    QLineEdit* m_customCurrency = nullptr;
    QButtonGroup* m_notation = nullptr;
    // The controls an active analysis locks, and their remarks.
    std::vector<QWidget*> m_locked;
    std::vector<QLabel*> m_lockRemarks;
    CompanyLogoDialog* m_logoDialog = nullptr;
    int m_lastPage = 0;
};

} // namespace wattmere
