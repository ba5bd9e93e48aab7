#pragma once
// One analysis worked headless for the command line: the analysis window's model, workflow and
// file commands with a scripted prompter and a settings store in memory, driven the way a
// user's clicks would drive them. It keeps what became of the analysis: done, refused by the
// program, or refused as wrong usage, and the warnings of entries the window changed.

#include "app/Analysis.h"
#include "app/Workflow.h"
#include "cli/CliOptions.h"
#include "cli/CliPrompter.h"
#include "cli/CliTexts.h"
#include "files/AnalysisFiles.h"
#include "settings/Options.h"
#include "settings/SettingsStore.h"
#include "settings/StringTable.h"

#include <optional>
#include <vector>

namespace wattmere {

// A message of the run: the program's string-table key or the command line's, and the text.
struct CliNotice {
    QString id;
    QString text;
};

// Ordered by weight, as the exit codes.
enum class CliStatus { Done = 0, Refused = 1, Usage = 2 };

struct AnalysisOutcome {
    CliStatus status = CliStatus::Done;
    std::optional<CliNotice> refusal; // why, when the analysis was refused
    QList<CliNotice> warnings;        // entries the window took but changed
    bool refused() const { return status != CliStatus::Done; }
};

// A comparison system as the savings page shows it with its button checked: what a user sees
// after clicking that button, the two-speed motor's low speed solved as it is then.
struct ComparedSystem {
    Choice button = Choice::R1;
    QString name; // as SystemName shows it
    SystemResult result;
    FlowCurve chartedInput{}; // the curve the power chart shows (weighted for two speeds)
    int lowSpeedFlow = 0;
    bool lowSpeedNoFlow = false;
    Savings savings;
    QString payback;                  // as PAYBACKLABEL shows it
    std::optional<CliNotice> refusal; // the page refused to show this system
};

// What the analyses of one run share and nothing of an analysis changes: the settings store,
// which lives in memory only (the user's own settings are never read or touched, and a run
// that is killed leaves nothing on disk), the program's common string table in the run's
// language, and whether the charts are drawn. Each analysis of a batch gets a window of its
// own and is made only of the rest.
class CliBatch {
public:
    // Charts cost nothing unless something shows them: a report draws them, calc does not.
    enum class Charts { Hidden, Drawn };
    explicit CliBatch(const CliOptions& options, Charts charts = Charts::Hidden);
    SettingsStore& store() { return m_store; }
    const StringTable& commonTexts() const { return m_common; }
    bool drawsCharts() const { return m_charts == Charts::Drawn; }

private:
    SettingsStore m_store;
    StringTable m_common;
    Charts m_charts;
};

class CliSession {
public:
    // file: the analysis file as given, empty for a new analysis. Messages go to errors.
    CliSession(const CliOptions& options, const QString& file, CliBatch& batch, QTextStream& errors,
               const CliTexts& texts);

    // Opens the file, or starts a new analysis of the application. False when it was refused
    // (the reason is in the outcome).
    bool open();
    bool startNew(Application application);
    // Applies the --set and --click edits in order, then changes to the "Energy Savings"
    // page, so that every result is what the program shows there. False when refused.
    bool applyEditsAndShowSavings();
    // Writes the analysis to exactly this path; false when it was not written.
    bool saveTo(const QString& path);
    // Ticks or clears a chart choice of the report step (G1 ... G5).
    void setReportChart(Choice chart, bool checked) {
        m_analysis.window().setChecked(chart, checked);
    }
    // Clicks every comparison button the analysis offers in turn and moves to the savings page
    // each time, as a user comparing them would, then clicks the user's own choice again. The
    // program's messages on the way are kept with the system they refused, not printed.
    // Nothing for a refused analysis; false when the user's own choice no longer shows.
    bool compareEverySystem();
    const std::vector<ComparedSystem>& comparedSystems() const { return m_compared; }

    const QString& file() const { return m_file; }
    // Whether an analysis is there to report on: opened or started, whatever came after.
    bool hasAnalysis() const { return m_hasAnalysis; }
    const AnalysisOutcome& outcome() const { return m_outcome; }
    const Analysis& analysis() const { return m_analysis; }
    const Workflow& workflow() const { return m_workflow; }
    const QList<PromptMessage>& messages() const { return m_prompter.messages(); }
    const CliTexts& texts() const { return m_texts; }

private:
    bool setField(const SetField& edit);
    bool clickChoice(const ClickChoice& edit);
    // The panel a field stands on shows, as the user brings it up: the advanced curve data
    // for a curve field, the system data for any other.
    bool showPanelOf(bool curveData);
    // Entries the window took but shows differently become warnings (errors with --strict).
    bool checkShownValue(Field id, const QString& typed);
    // "A101 (Hours per day)".
    QString fieldLabel(Field id) const;
    // Ends the analysis with the reason; refuseAfter takes the last message the program
    // showed since `from`, or the fallback text when it showed none.
    bool refuse(CliStatus status, const CliNotice& reason);
    bool refuseAfter(qsizetype from, const char* fallbackKey);
    // The last of the messages since `from`, or the fallback text.
    CliNotice reasonAfter(const QList<PromptMessage>& shown, qsizetype from,
                          const char* fallbackKey) const;
    // Whether the last page change reached the savings page with results.
    bool showsSavings() const;
    ComparedSystem showSystem(Choice button);
    bool warn(const CliNotice& warning);

    const CliOptions& m_options;
    const QString m_file;
    const CliTexts& m_texts;
    Options m_programOptions;
    CliPrompter m_prompter;
    Analysis m_analysis;
    // The workflow calls the file commands and they call it back; both are members so each
    // can hold the other from the start (the file commands first: the workflow keeps them).
    AnalysisFiles m_files;
    Workflow m_workflow;
    bool m_hasAnalysis = false;
    AnalysisOutcome m_outcome;
    std::vector<ComparedSystem> m_compared;
};

} // namespace wattmere
