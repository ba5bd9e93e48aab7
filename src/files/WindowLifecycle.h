#pragma once
// The analysis window's life from its first showing to its closing, without the window: the
// start-up values read from and written to the settings store, the file named on the command
// line, the first-start question, and the questions and stored choices of closing.

#include <QStringList>

namespace wattmere {

class AnalysisFiles;
class SettingsStore;
class Workflow;
struct Options;

class WindowLifecycle {
public:
    WindowLifecycle(Workflow& workflow, AnalysisFiles& files, SettingsStore& store,
                    Options& options);

    // The first showing: reads the first-start marker and the report's chart choices, writes
    // the program version, reads the recent files and the options, fills the fields as for a
    // new analysis, opens the file named by the arguments (joined with blanks) if it exists.
    // True when the first-start question is due (the marker is then cleared in the store).
    bool FormShow(const QStringList& arguments);

    // The first-start question, asked once after the window is shown: Yes opens the program
    // setup, No says where to find it.
    void firstStartTimerFired();

    // Closing: the save question of a modified, complete analysis and "Exit Program?". True
    // when the window may close; the chart choices are then written to the store.
    bool FormCloseQuery();

private:
    Workflow& m_workflow;
    AnalysisFiles& m_files;
    SettingsStore& m_store;
    Options& m_options;
};

} // namespace wattmere
