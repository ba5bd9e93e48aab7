/*
 * Shows the program's prompts, file dialogs and setup dialog with Qt widgets, all parented to
 * m_window. Message boxes take their titles and button texts from the message-box string table.
 * The file dialogs share one remembered folder, which starts at the user's documents folder and
 * moves to the folder of each chosen file. The program-setup dialog needs setProgramSetup to be
 * called first; it is made once and then reused.
 */
#include "gui/GuiPrompter.h"

#include "gui/dialogs/PropertiesDialog.h"
#include "gui/dialogs/SmallDialogs.h"
#include "settings/SourceText.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace wattmere {

namespace {

// The return after the switch covers Information and any value outside the enumeration.
QMessageBox::Icon iconOf(PromptKind kind) {
    switch (kind) {
    case PromptKind::Warning:
        return QMessageBox::Warning;
    case PromptKind::Error:
        return QMessageBox::Critical;
    case PromptKind::Confirmation:
        return QMessageBox::Question;
    case PromptKind::Information:
        break;
    }
    return QMessageBox::Information;
}

const char* titleKey(PromptKind kind) {
    switch (kind) {
    case PromptKind::Warning:
        return "Title_Warning";
    case PromptKind::Error:
        return "Title_Error";
    case PromptKind::Confirmation:
        return "Title_Confirm";
    case PromptKind::Information:
        break;
    }
    return "Title_Information";
}

} // namespace

GuiPrompter::GuiPrompter()
    : m_boxTexts(messageBoxTexts()),
      m_folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {}

PromptAnswer GuiPrompter::ask(const PromptMessage& message) {
    // The box is created without standard buttons; each button set below adds its own buttons with
    // translated texts and roles.
    QMessageBox box(iconOf(message.kind),
                    m_boxTexts.lookUpText(QString::fromLatin1(titleKey(message.kind))),
                    message.text, QMessageBox::NoButton, m_window);
    // The program's text stays as it is; the system's reason for a failure goes below it.
    if (!message.detail.isEmpty())
        box.setInformativeText(message.detail);
    const auto add = [&](const char* key, QMessageBox::ButtonRole role) {
        return box.addButton(m_boxTexts.lookUpText(QString::fromLatin1(key)), role);
    };
    QAbstractButton* ok = nullptr;
    QAbstractButton* yes = nullptr;
    QAbstractButton* no = nullptr;
    QAbstractButton* cancel = nullptr;
    // Escape presses the escape button chosen for each set: Cancel or Abort where one is present,
    // No for Yes/No, and OK when it is the only button.
    switch (message.buttons) {
    case PromptButtons::Ok:
        ok = add("Button_OK", QMessageBox::AcceptRole);
        box.setEscapeButton(ok);
        break;
    case PromptButtons::YesNoCancel:
        yes = add("Button_Yes", QMessageBox::YesRole);
        no = add("Button_No", QMessageBox::NoRole);
        cancel = add("Button_Cancel", QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
        break;
    case PromptButtons::YesCancel:
        yes = add("Button_Yes", QMessageBox::YesRole);
        cancel = add("Button_Cancel", QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
        break;
    case PromptButtons::YesNo:
        yes = add("Button_Yes", QMessageBox::YesRole);
        no = add("Button_No", QMessageBox::NoRole);
        box.setEscapeButton(no);
        break;
    case PromptButtons::OkCancel:
        ok = add("Button_OK", QMessageBox::AcceptRole);
        cancel = add("Button_Cancel", QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
        break;
    case PromptButtons::YesAbort:
        yes = add("Button_Yes", QMessageBox::YesRole);
        cancel = add("Button_Abort", QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
        break;
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // clicked is checked first because the buttons that a set does not add stay null.
    if (clicked && clicked == yes)
        return PromptAnswer::Yes;
    if (clicked && clicked == no)
        return PromptAnswer::No;
    if (clicked && clicked == ok)
        return PromptAnswer::Ok;
    // Cancel, Abort, or no recorded click all give the answer safeAnswer chooses for the buttons
    // shown.
    return safeAnswer(message.buttons);
}

void GuiPrompter::beep() {
    QApplication::beep();
}

QString GuiPrompter::chooseFileToOpen(const QString& title, const QString& filter) {
    const QString path = QFileDialog::getOpenFileName(m_window, title, m_folder, filter);
    // An empty path means the dialog was cancelled, and the remembered folder stays as it was.
    if (!path.isEmpty())
        m_folder = QFileInfo(path).absolutePath();
    return path;
}

QString GuiPrompter::chooseFileToSave(const QString& title, const QString& filter,
                                      const QString& suggestedName) {
    // A suggestion without a folder opens in the last folder used.
    const QString proposal = QFileInfo(suggestedName).isAbsolute()
                                 ? suggestedName
                                 : QDir(m_folder).filePath(suggestedName);
    // The program asks before it replaces a file, once and about the file it will write (which
    // a changed extension can make another one than the dialog saw).
    const QString path = QFileDialog::getSaveFileName(m_window, title, proposal, filter, nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (!path.isEmpty())
        m_folder = QFileInfo(path).absolutePath();
    return path;
}

SetupOverviewAnswer GuiPrompter::showSetupOverview(const SetupOverview& overview) {
    // The dialog lives only for this call.
    SetupOverviewDialog dialog(overview, m_window);
    return dialog.ask();
}

ApplicationChoice GuiPrompter::chooseApplication() {
    ApplicationSelectionDialog dialog(m_window);
    return dialog.choose();
}

void GuiPrompter::setProgramSetup(const SettingsStore* store, std::function<bool()> analysisActive,
                                  std::function<void()> openHelp) {
    m_store = store;
    m_analysisActive = std::move(analysisActive);
    m_openSetupHelp = std::move(openHelp);
}

std::optional<OptionsDialogState> GuiPrompter::editProgramSetup(const Options& current) {
    // Without a store from setProgramSetup, no dialog can be shown and nothing is edited.
    if (!m_store)
        return std::nullopt;
    // The dialog is made once and reused. Its help request calls whatever help callback is set at
    // the moment of the click.
    if (!m_properties) {
        m_properties = new PropertiesDialog(*m_store, m_window);
        QObject::connect(m_properties, &PropertiesDialog::helpRequested, m_properties, [this] {
            if (m_openSetupHelp)
                m_openSetupHelp();
        });
    }
    // A requested page applies to this edit only, because exchange clears it.
    const std::optional<int> page = std::exchange(m_nextSetupPage, std::nullopt);
    // An unset analysisActive callback counts as no active analysis.
    return m_properties->edit(current, m_analysisActive && m_analysisActive(), page);
}

} // namespace wattmere
