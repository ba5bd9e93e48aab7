#pragma once
// The program's questions and messages as the desktop shows them: message boxes with the
// button sets and titles of the program's language, file dialogs, and the dialogs of a new
// analysis and of the program setup.

#include "app/Prompter.h"
#include "settings/StringTable.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace wattmere {

class PropertiesDialog;
class SettingsStore;

class GuiPrompter : public Prompter {
public:
    GuiPrompter();

    // The window the dialogs belong to.
    void setWindow(QWidget* window) { m_window = window; }
    // Titles and buttons follow the analysis window's language.
    void setLanguage(Language language) { m_boxTexts.setLanguage(language); }
    // What the program setup needs: the stored texts, whether an analysis runs (which locks
    // the units), and the way to its help page.
    void setProgramSetup(const SettingsStore* store, std::function<bool()> analysisActive,
                         std::function<void()> openHelp);
    // The page the next program setup opens at ("&Edit Report" opens the report layout).
    void setNextProgramSetupPage(int page) { m_nextSetupPage = page; }

    PromptAnswer ask(const PromptMessage& message) override;
    void beep() override;
    QString chooseFileToOpen(const QString& title, const QString& filter) override;
    QString chooseFileToSave(const QString& title, const QString& filter,
                             const QString& suggestedName) override;
    SetupOverviewAnswer showSetupOverview(const SetupOverview& overview) override;
    ApplicationChoice chooseApplication() override;
    std::optional<OptionsDialogState> editProgramSetup(const Options& current) override;

private:
    QPointer<QWidget> m_window;
    StringTable m_boxTexts;
    QString m_folder; // where the file dialogs open
    const SettingsStore* m_store = nullptr;
    std::function<bool()> m_analysisActive;
    std::function<void()> m_openSetupHelp;
    PropertiesDialog* m_properties = nullptr; // made at the first program setup, kept
    std::optional<int> m_nextSetupPage;
};

} // namespace wattmere
