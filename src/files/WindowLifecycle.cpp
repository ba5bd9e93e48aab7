/*
 * Runs the window's start and close against the workflow, file commands, settings store and
 * options it is given, all held by reference. FormShow reads the stored choices and options before
 * the workflow applies them and before the command-line file opens; its return tells the caller
 * whether to schedule firstStartTimerFired. FormCloseQuery lets the file commands refuse the close
 * before any choice is stored.
 */
#include "files/WindowLifecycle.h"

#include "app/Workflow.h"
#include "files/AnalysisFiles.h"
#include "settings/Options.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

namespace wattmere {

namespace {

// Position i here pairs with settingskeys::reportCharts[i], so both orders must stay the same.
constexpr Choice reportCharts[] = {Choice::G1, Choice::G2, Choice::G3, Choice::G4, Choice::G5};
constexpr const char* programVersionText = "1.5";

} // namespace

WindowLifecycle::WindowLifecycle(Workflow& workflow, AnalysisFiles& files, SettingsStore& store,
                                 Options& options)
    : m_workflow(workflow), m_files(files), m_store(store), m_options(options) {}

bool WindowLifecycle::FormShow(const QStringList& arguments) {
    namespace keys = settingskeys;
    Analysis& analysis = m_workflow.analysis();
    WindowState& window = analysis.window();
    // Read before the marker is cleared below, so the first run still returns true.
    const bool firstStart = m_store.ReadBool(keys::prg, keys::firstStart, true);
    for (std::size_t i = 0; i < std::size(reportCharts); ++i)
        window.setChecked(reportCharts[i],
                          m_store.ReadBool(keys::prg, keys::reportCharts[i], true));
    m_store.WriteString(keys::program, keys::programVersion, QLatin1String(programVersionText));
    m_files.loadRecentFiles();
    m_options = loadOptions(m_store);
    if (firstStart)
        m_store.WriteInteger(keys::prg, keys::firstStart, 0);
    // The analysis is created only when the window's flags say it is not yet created, so a second
    // showing keeps it.
    if (!window.flags().created)
        analysis.create();
    m_workflow.applyOptions();
    window.setVisible(Panel::DutyCyclePanel, false);
    m_files.openCommandLineFile(arguments);
    m_files.RefreshRecentMenu();
    return firstStart;
}

void WindowLifecycle::firstStartTimerFired() {
    AnalysisModel& model = m_workflow.analysis().model();
    if (model.ask("IDS_58", PromptKind::Confirmation, PromptButtons::YesNo) == PromptAnswer::Yes)
        m_workflow.ProgramSetupClick();
    else
        model.inform("IDS_59");
}

bool WindowLifecycle::FormCloseQuery() {
    if (!m_files.FormCloseQuery())
        return false;
    const WindowState& window = m_workflow.analysis().window();
    // Reached only when closing goes ahead; a refused close leaves the stored chart choices as
    // they were.
    for (std::size_t i = 0; i < std::size(reportCharts); ++i)
        m_store.WriteBool(settingskeys::prg, settingskeys::reportCharts[i],
                          window.isChecked(reportCharts[i]));
    return true;
}

} // namespace wattmere
