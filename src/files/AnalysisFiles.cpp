#include "files/AnalysisFiles.h"

#include "app/StepPanels.h"
#include "app/Workflow.h"
#include "files/AnalysisFileLayout.h"
#include "files/AnalysisFileNames.h"
#include "files/AnalysisFileWriter.h"
#include "files/SafeFileWrite.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace wattmere {

namespace {

constexpr Choice knownValueChoices[] = {Choice::S1, Choice::S2, Choice::S3, Choice::S4};

QString absolutePath(const QString& path) {
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

QByteArray digestOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// The digest of the file as it is on disk; empty when it cannot be read.
QByteArray digestOfFile(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result();
}

// One path standing for the same file however it was written ("a/../b", a link).
QString sameFileKey(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

} // namespace

AnalysisFiles::AnalysisFiles(Workflow& workflow, SettingsStore& store,
                             const StringTable& commonTexts, QObject* parent)
    : QObject(parent), m_workflow(workflow), m_store(store), m_commonTexts(commonTexts) {}

Analysis& AnalysisFiles::analysis() {
    return m_workflow.analysis();
}

AnalysisFileReader& AnalysisFiles::reader() {
    // Made on first use: the workflow need not exist yet when this object is built. The one
    // reader keeps what the open consults from one read to the next.
    if (!m_reader)
        m_reader.emplace(analysis().model(), m_commonTexts);
    return *m_reader;
}

void AnalysisFiles::forgetCurrentFile() {
    m_currentFile.clear();
    m_currentFileDigest.clear();
}

void AnalysisFiles::rememberCurrentFile(const QString& path, const QByteArray& bytes) {
    m_currentFile = path;
    m_currentFileDigest = digestOf(bytes);
}

// ---------------------------------------------------------------------------------------------
// Open

bool AnalysisFiles::offerToSaveBeforeOpen(const char* pumpKey, const char* fanKey) {
    AnalysisModel& model = analysis().model();
    if (model.application() == Application::None || !model.window().flags().modified)
        return true;
    return saveBeforeReplacing(model, model.isPump() ? pumpKey : fanKey);
}

bool AnalysisFiles::OpenFileClick() {
    if (!m_workflow.completeTyping() || !offerToSaveBeforeOpen("IDS_38", "IDS_39"))
        return false;
    const QString filter = dialogFilter(analysis().model().text("IDS_100"));
    const QString path = analysis().model().prompter().chooseFileToOpen(
        analysis().model().word("OpenDialog_Title"), filter);
    if (path.isEmpty())
        return false;
    return probeAndOpen(absolutePath(path), true);
}

bool AnalysisFiles::openFile(const QString& path) {
    if (!m_workflow.completeTyping() || !offerToSaveBeforeOpen("IDS_38", "IDS_39"))
        return false;
    return probeAndOpen(absolutePath(path), true);
}

bool AnalysisFiles::OpenRecentFile(int entry) {
    if (entry < 1 || entry > recentFileCount)
        return false;
    return OpenRecentFile(m_recent[std::size_t(entry - 1)]);
}

bool AnalysisFiles::OpenRecentFile(const QString& path) {
    if (!m_workflow.completeTyping() || !offerToSaveBeforeOpen("IDS_11", "IDS_12"))
        return false;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        analysis().model().ask("IDS_13", PromptKind::Error, PromptButtons::Ok);
        return false;
    }
    return probeAndOpen(path, false);
}

bool AnalysisFiles::openCommandLineFile(const QStringList& arguments) {
    const QString path = commandLineFile(arguments);
    return !path.isEmpty() && OpenRecentFile(path);
}

bool AnalysisFiles::probeAndOpen(const QString& path, bool addToRecentFiles) {
    // One open shows each message about a line once.
    ReaderMessages messages(analysis().model().prompter());
    // A file without a project name must not show the one of the file read before it.
    reader().clearProjectName();
    // The file is read once; every read of the open works from its bytes.
    m_openedBytes = AnalysisFileReader::load(path);
    const bool opened = readsAsAWhole(path, messages) &&
                        readOpenedFile(path, ReadMode::Probe, messages) &&
                        OpenAnalysis(path, messages);
    if (opened) {
        m_currentFileDigest = m_openedBytes ? digestOf(*m_openedBytes) : digestOfFile(path);
    }
    m_openedBytes.reset();
    if (!opened)
        return false;
    if (addToRecentFiles)
        AddRecentFile(path);
    return true;
}

// Reads the file once after the probe, into a table freshly defined for its application and
// units, and leaves the analysis as repeated reads of the same file would: each of them starts
// from a fresh table, and the known-value selection, which resets the design-point lock, comes
// before the read that sets the lock.
bool AnalysisFiles::readOpenedFile(const QString& path, ReadMode mode, ReaderMessages& messages) {
    return readWith(reader(), path, mode, messages);
}

bool AnalysisFiles::readWith(AnalysisFileReader& fileReader, const QString& path, ReadMode mode,
                             ReaderMessages& messages) {
    return m_openedBytes ? fileReader.read(*m_openedBytes, mode, messages)
                         : fileReader.ReadAnalysisFile(path, mode, messages);
}

bool AnalysisFiles::readsAsAWhole(const QString& path, ReaderMessages& messages) {
    const AnalysisModel& current = analysis().model();
    AnalysisModel scratch(messages.prompter());
    scratch.defineParameterTable(false);
    scratch.setUnits(current.units());
    scratch.setSeparators(current.numbers().separators());
    AnalysisFileReader scratchReader(scratch, m_commonTexts);
    if (!readWith(scratchReader, path, ReadMode::Probe, messages))
        return false;
    const int code = scratchReader.applicationCode();
    if (code != fanApplicationCode && code != pumpApplicationCode)
        return false;
    scratch.setApplication(code == fanApplicationCode ? Application::Fan : Application::Pump);
    scratch.defineParameterTable(true);
    if (!readWith(scratchReader, path, ReadMode::Apply, messages))
        return false;

    // A file cut short, or written by hand, may lack values: the fields that keep their
    // defaults are named before the user works with them.
    QStringList defaulted;
    const ParameterRegistry& table = scratch.registry();
    for (int slot = 1; slot <= table.count(); ++slot) {
        const ParameterRecord* record = table.live(slot);
        if (record && !scratchReader.contents().parameterValues.has(record->orderNumber))
            defaulted << record->name;
    }
    if (!defaulted.isEmpty()) {
        messages.ask(0, {PromptKind::Warning, QStringLiteral("FieldsTookDefaults"),
                         current.safeguard("FieldsTookDefaults") + u'\n' +
                             defaulted.join(QStringLiteral(", ")),
                         PromptButtons::Ok});
    }
    return true;
}

bool AnalysisFiles::OpenAnalysis(const QString& path, ReaderMessages& messages) {
    WindowState& window = analysis().window();
    // The two-speed panel of the analysis being replaced does not belong to this one.
    window.setVisible(Panel::TwoSpeedMotorPanel, false);
    showSystemDataPanel(window);
    takeProjectAndSelection();
    if (!setUpApplication(path, messages))
        return false;
    showOpenedAnalysis(path);
    finishOpen();
    return true;
}

void AnalysisFiles::takeProjectAndSelection() {
    WindowState& window = analysis().window();
    const QString& project = reader().projectName();
    window.setText(Field::QNUM, project);
    window.setText(Field::QNUM1, project);
    window.setModified(false);
    const int selection = reader().systemDataSelection();
    window.setChecked(selection >= 0 && selection <= 3 ? knownValueChoices[selection] : Choice::S1,
                      true);
    analysis().binding().SystemDataSelectionChange();
}

bool AnalysisFiles::setUpApplication(const QString& path, ReaderMessages& messages) {
    AnalysisModel& model = analysis().model();
    const int code = reader().applicationCode();
    // The probe refuses a file of any other application.
    if (code != fanApplicationCode && code != pumpApplicationCode)
        return false;
    model.setApplication(code == fanApplicationCode ? Application::Fan : Application::Pump);
    model.defineParameterTable(true);
    // An abort, or a file that could no longer be read, ends the open here.
    if (!readOpenedFile(path, ReadMode::Apply, messages))
        return false;
    FieldBinding& binding = analysis().binding();
    binding.set_fields(TransferMode::ShowCurrent);
    binding.CopyAdvancedDesignPoint();
    return true;
}

void AnalysisFiles::showOpenedAnalysis(const QString& path) {
    analysis().applyApplicationCaptions();
    m_workflow.ShowStepPages();
    showFileTitle();
    m_currentFile = path;
}

void AnalysisFiles::finishOpen() {
    Analysis& opened = analysis();
    AnalysisModel& model = opened.model();
    WindowState& window = model.window();
    FieldBinding& binding = opened.binding();

    // The file's curve data stands as the user's own: the next recalculation and the next
    // exit of a system data field keep it, and only a real change of the design point brings
    // default curve data back.
    window.setDefaultsPending(false);
    window.setAdvancedModeOn(true);
    binding.rememberDesignPoint();
    DesignMemory& memory = model.designMemory();
    memory.couplingA145 = window.text(Field::A145);
    memory.couplingA150 = window.text(Field::A150);
    // The efficiency-given mode fits with the design flow it had, which a freshly opened
    // analysis does not have yet: it is the file's design point flow as its field shows it,
    // read as every calculation reads a field.
    if (reader().contents().flowLock == 1)
        opened.curves().keepDesignFlow(model.base(Field::A149, Quantity::Flow));

    // The results of the file, as the pages show them.
    if (binding.ValidateSystemData(false))
        opened.RecalculateAll();
    else
        opened.computeDutyCycle();
    binding.showTwoSpeedDutyTotal();
    window.setModified(false);
}

// ---------------------------------------------------------------------------------------------
// Save

bool AnalysisFiles::passesSaveChecks(const char* noAnalysisKey, const char* incompleteKey) {
    if (!m_workflow.completeTyping())
        return false;
    Analysis& current = analysis();
    AnalysisModel& model = current.model();
    if (model.application() == Application::None) {
        model.inform(noAnalysisKey);
        return false;
    }
    if (!current.SystemDataComplete()) {
        model.inform(incompleteKey);
        m_workflow.pointAtFirstEmptyField();
        return false;
    }
    return current.binding().ValidateSystemData(true) && refusesEmptyFields();
}

bool AnalysisFiles::refusesEmptyFields() {
    AnalysisModel& model = analysis().model();
    QStringList names;
    std::optional<Field> first;
    for (int i = 0; i < countOf<Field>(); ++i) {
        const auto id = static_cast<Field>(i);
        if (keepsEmptyOnExit(id) && model.window().isEmpty(id)) {
            names << model.slotOf(id).name;
            if (!first)
                first = id;
        }
    }
    if (names.isEmpty())
        return true;
    model.prompter().ask(
        {PromptKind::Information, QStringLiteral("EmptyFieldsBeforeSave"),
         model.safeguard("EmptyFieldsBeforeSave") + u'\n' + names.join(QStringLiteral(", ")),
         PromptButtons::Ok});
    m_workflow.pointAt(*first);
    return false;
}

bool AnalysisFiles::mayReplaceCurrentFile() {
    const QByteArray onDisk = digestOfFile(m_currentFile);
    // A file that is gone, or cannot be read, holds nothing of anyone's to lose here; the
    // write says why it fails, if it does.
    if (onDisk.isEmpty() || onDisk == m_currentFileDigest)
        return true;
    AnalysisModel& model = analysis().model();
    const QString shownPath = QDir::toNativeSeparators(m_currentFile);
    return model.prompter().ask({PromptKind::Warning, QStringLiteral("FileChangedOnDisk"),
                                 shownPath + model.safeguard("FileChangedOnDisk"),
                                 PromptButtons::YesNo, shownPath}) == PromptAnswer::Yes;
}

bool AnalysisFiles::SaveFileClick() {
    if (!passesSaveChecks("IDS_40", "IDS_41"))
        return false;
    if (!m_currentFile.isEmpty())
        return mayReplaceCurrentFile() && writeAnalysis(m_currentFile);
    const bool saved = SaveAsClick();
    showFileTitle();
    return saved;
}

bool AnalysisFiles::SaveAsClick() {
    if (!passesSaveChecks("IDS_44", "IDS_45"))
        return false;
    AnalysisModel& model = analysis().model();
    const QString path = model.prompter().chooseFileToSave(
        model.word("SaveDialog_Title"), dialogFilter(model.text("IDS_101")), proposedFileName());
    // The analysis stays as it was, and so does the caption naming it.
    if (path.isEmpty())
        return false;
    return saveAs(path);
}

bool AnalysisFiles::saveAs(const QString& chosen) {
    return saveTo(chosen.isEmpty() ? chosen : withAnalysisExtension(chosen));
}

bool AnalysisFiles::saveTo(const QString& given) {
    AnalysisModel& model = analysis().model();
    if (model.application() == Application::None) {
        model.inform("IDS_44");
        return false;
    }
    if (given.isEmpty() || !m_workflow.completeTyping() || !refusesEmptyFields())
        return false;
    const QString path = absolutePath(given);
    const QString shownPath = QDir::toNativeSeparators(path);
    bool saved = false;
    if (!QFileInfo::exists(path) || model.prompter().ask({PromptKind::Warning,
                                                          {},
                                                          shownPath + model.text("IDS_46"),
                                                          PromptButtons::YesNo,
                                                          shownPath}) == PromptAnswer::Yes) {
        saved = writeAnalysis(path);
        if (saved)
            AddRecentFile(path);
    }
    showFileTitle();
    return saved;
}

bool AnalysisFiles::SaveAllClick() {
    return m_workflow.SaveAllClick();
}

bool AnalysisFiles::writeAnalysis(const QString& path) {
    Analysis& current = analysis();
    m_workflow.CalcPanelChange();
    current.binding().set_fields(TransferMode::Store);
    const QByteArray bytes = writeAnalysisFile(current.model());
    const FileWriteResult result =
        bytes.isEmpty() ? FileWriteResult{} : writeFileSafely(path, bytes, analysisFileStart());
    if (!result.written) {
        current.model().prompter().ask(fileErrorMessage(result.error));
        return false;
    }
    rememberCurrentFile(path, bytes);
    current.window().setModified(false);
    return true;
}

QString AnalysisFiles::proposedFileName() const {
    if (!m_currentFile.isEmpty())
        return m_currentFile;
    const QString& project = m_workflow.analysis().window().text(Field::QNUM1);
    if (!project.isEmpty())
        return project + u'.' + QLatin1String(analysisFileExtension);
    return QStringLiteral("OrvekProject.") + QLatin1String(analysisFileExtension);
}

void AnalysisFiles::showFileTitle() {
    const AnalysisModel& model = analysis().model();
    m_workflow.setCaption(captionWithProject(model, model.window().text(Field::QNUM)));
}

// ---------------------------------------------------------------------------------------------
// Closing

bool AnalysisFiles::FormCloseQuery() {
    if (!m_workflow.completeTyping())
        return false;
    AnalysisModel& model = analysis().model();
    // An incomplete analysis is the user's work too; an analysis that was not written keeps
    // the program open.
    if (model.window().flags().modified && model.application() != Application::None) {
        switch (model.ask("IDS_21", PromptKind::Confirmation, PromptButtons::YesNoCancel)) {
        case PromptAnswer::Yes:
            if (!SaveFileClick())
                return false;
            break;
        case PromptAnswer::No:
            break;
        default:
            return false;
        }
    }
    return model.ask("IDS_55", PromptKind::Confirmation, PromptButtons::YesCancel) ==
           PromptAnswer::Yes;
}

// ---------------------------------------------------------------------------------------------
// Recent files

QStringList AnalysisFiles::recentFiles() const {
    QStringList stored;
    for (QLatin1StringView name : settingskeys::recentFiles)
        stored << m_store.ReadString(settingskeys::fileHistory, name);
    return stored;
}

QList<int> AnalysisFiles::reopenEntryNumbers() const {
    QList<int> numbers;
    for (int i = 0; i < recentFileCount; ++i) {
        if (m_shown[std::size_t(i)])
            numbers << i + 1;
    }
    return numbers;
}

QStringList AnalysisFiles::reopenEntries() const {
    QStringList paths;
    for (int number : reopenEntryNumbers())
        paths << m_recent[std::size_t(number - 1)];
    return paths;
}

void AnalysisFiles::loadRecentFiles() {
    for (std::size_t i = 0; i < m_recent.size(); ++i)
        m_recent[i] = m_store.ReadString(settingskeys::fileHistory, settingskeys::recentFiles[i]);
    RefreshRecentMenu();
}

void AnalysisFiles::AddRecentFile(const QString& path) {
    for (std::size_t i = m_recent.size() - 1; i > 0; --i)
        m_recent[i] = m_recent[i - 1];
    m_recent[0] = path;
    for (std::size_t i = 0; i < m_recent.size(); ++i)
        m_store.WriteString(settingskeys::fileHistory, settingskeys::recentFiles[i], m_recent[i]);
    RefreshRecentMenu();
}

void AnalysisFiles::RefreshRecentMenu() {
    for (std::size_t i = 0; i < m_recent.size(); ++i) {
        for (std::size_t earlier = 0; earlier < i; ++earlier) {
            if (m_recent[i] == m_recent[earlier] ||
                (!m_recent[i].isEmpty() &&
                 sameFileKey(m_recent[i]) == sameFileKey(m_recent[earlier]))) {
                m_recent[i].clear();
                break;
            }
        }
    }
    for (std::size_t i = 0; i < m_recent.size(); ++i) {
        const QString& path = m_recent[i];
        m_shown[i] = !path.isEmpty() && !path.startsWith(u'*') && QFileInfo(path).isFile();
    }
    emit recentMenuChanged();
}

} // namespace wattmere
