/*
 * Drives one analysis through the program's own workflow and file commands as a user would. The
 * constructor builds the prompter, analysis, file commands and workflow, and creates the analysis.
 * open or startNew then loads it, applyEditsAndShowSavings applies the edits, and
 * compareEverySystem and saveTo are used as the command needs. Each step that fails goes through
 * refuse into m_outcome, which keeps the heaviest status. A refusal's reason is taken from the
 * program messages shown since an index noted before the step. CliBatch holds the in-memory store
 * and common texts that every session of a run shares.
 */
#include "cli/CliSession.h"

#include "app/ComparisonSystems.h"
#include "cli/CliEntries.h"

#include <QFile>
#include <QFileInfo>

namespace wattmere {

namespace {

// The program's options for a batch run: no introduction screen or setup overview to click
// through, numbers typed and shown in the command line's notation whatever the machine's
// locale, texts in the language asked for.
Options batchOptions(const CliOptions& options) {
    Options program;
    program.notation = cliNotation;
    program.separators = cliSeparators();
    program.language = options.language;
    program.L8 = false;
    program.L9 = false;
    // Without --units the program's default units stay.
    if (options.units)
        program.units = *options.units;
    return program;
}

// Why the file cannot be handed to the program's open at all, as the command line tells it:
// the program itself would only say that it does not exist or give "FILE ERROR !".
std::optional<CliNotice> unopenable(const QString& path, const CliTexts& texts) {
    // Checks run in order: existence, folder, other non-regular file, then a one-byte read. The
    // read catches files that exist but cannot be read. An empty file reads 0 bytes, not an error,
    // and passes on to the program's open.
    const QFileInfo info(path);
    if (!info.exists())
        return CliNotice{QStringLiteral("CLI_NoSuchFile"), texts("CLI_NoSuchFile")};
    if (info.isDir())
        return CliNotice{QStringLiteral("CLI_InputIsFolder"), texts("CLI_InputIsFolder")};
    if (!info.isFile())
        return CliNotice{QStringLiteral("CLI_NotRegularFile"), texts("CLI_NotRegularFile")};
    QFile file(path);
    char first = 0;
    if (!file.open(QIODevice::ReadOnly) || file.read(&first, 1) < 0)
        return CliNotice{QStringLiteral("CLI_Unreadable"),
                         texts("CLI_Unreadable").arg(file.errorString())};
    return std::nullopt;
}

// The fields whose value the known-value selection derives from the other three.
Choice selectionDeriving(Field id) {
    switch (id) {
    case Field::A175:
        return Choice::S1;
    case Field::A174:
        return Choice::S2;
    case Field::A122:
        return Choice::S3;
    case Field::A120:
        return Choice::S4;
    default:
        return Choice::Count;
    }
}

} // namespace

CliBatch::CliBatch(const CliOptions& options, Charts charts)
    : m_store(SettingsStore::inMemory()), m_common(wattmere::commonTexts()), m_charts(charts) {
    // Puts the shared common string table into the run's language once for the whole batch.
    ApplyLanguageSetting(batchOptions(options), m_common);
}

CliSession::CliSession(const CliOptions& options, const QString& file, CliBatch& batch,
                       QTextStream& errors, const CliTexts& texts)
    : m_options(options), m_file(file), m_texts(texts), m_programOptions(batchOptions(options)),
      m_prompter(options.answerYes ? ScriptedPrompter::Policy::AnswerYes
                                   : ScriptedPrompter::Policy::Safe,
                 errors, texts),
      m_analysis(m_prompter), m_files(m_workflow, batch.store(), batch.commonTexts()),
      m_workflow(m_analysis, m_files, m_programOptions, batch.store()) {
    // Every line printed from here on is prefixed with the file as given.
    m_prompter.setContext(file);
    // Set before create, so the new window already knows whether charts are drawn.
    m_analysis.window().setChartsShown(batch.drawsCharts());
    m_analysis.create();
    m_workflow.applyOptions();
}

bool CliSession::refuse(CliStatus status, const CliNotice& reason) {
    // Scoped enums compare by value, so Usage beats Refused. The reason, though, is always the
    // latest one.
    m_outcome.status = std::max(m_outcome.status, status);
    m_outcome.refusal = reason;
    return false;
}

CliNotice CliSession::reasonAfter(const QList<PromptMessage>& shown, qsizetype from,
                                  const char* fallbackKey) const {
    // Only the last message counts. With from = 3 and five messages shown, the reason is message
    // index 4.
    if (shown.size() > from)
        return {shown.last().id, shownText(shown.last())};
    return {QString::fromLatin1(fallbackKey), m_texts(fallbackKey)};
}

bool CliSession::refuseAfter(qsizetype from, const char* fallbackKey) {
    return refuse(CliStatus::Refused, reasonAfter(messages(), from, fallbackKey));
}

bool CliSession::showsSavings() const {
    const WindowState& window = m_analysis.window();
    return window.calcPage() == steppage::savings && !window.flags().calcError;
}

bool CliSession::warn(const CliNotice& warning) {
    // With --strict the bare text is printed and the analysis ends as a usage error. Otherwise it
    // is printed as a warning and kept, and true lets editing go on.
    if (m_options.strict) {
        m_prompter.print(warning.text);
        return refuse(CliStatus::Usage, warning);
    }
    m_prompter.print(m_texts("CLI_Warning").arg(warning.text));
    m_outcome.warnings.append(warning);
    return true;
}

bool CliSession::open() {
    // The program's open would not say which of these applies, so the command line checks and
    // prints it itself.
    if (const std::optional<CliNotice> reason = unopenable(m_file, m_texts)) {
        m_prompter.print(reason->text);
        return refuse(CliStatus::Refused, *reason);
    }
    const qsizetype from = messages().size();
    // Opened as a Reopen entry is: a batch run has no recent-file list to keep.
    if (!m_files.OpenRecentFile(m_file))
        return refuseAfter(from, "CLI_NotOpened");
    m_hasAnalysis = true;
    return true;
}

bool CliSession::startNew(Application application) {
    if (application == Application::Pump)
        m_workflow.PumpAnalysisClick();
    else
        m_workflow.FanAnalysisClick();
    // Success is judged by the application the model has afterwards, not by the click.
    // refuseAfter(0) looks at every message of the session.
    m_hasAnalysis = m_analysis.model().application() == application;
    return m_hasAnalysis || refuseAfter(0, "CLI_NotOpened");
}

bool CliSession::applyEditsAndShowSavings() {
    for (const CliEdit& edit : m_options.edits) {
        const bool applied = std::holds_alternative<SetField>(edit)
                                 ? setField(std::get<SetField>(edit))
                                 : clickChoice(std::get<ClickChoice>(edit));
        // The first refused edit stops the rest, and the page change is not tried.
        if (!applied)
            return false;
    }
    // Taken after the edits, so a failure is explained by what the page change showed.
    const qsizetype from = messages().size();
    m_workflow.selectPage(steppage::savings);
    if (!showsSavings())
        return refuseAfter(from, m_analysis.window().flags().calcError ? "CLI_CalcFailed"
                                                                       : "CLI_NoSavingsPage");
    return true;
}

ComparedSystem CliSession::showSystem(Choice button) {
    // Counted in the quiet list, because compareEverySystem runs this while quiet.
    const qsizetype from = m_prompter.quietMessages().size();
    m_workflow.clickChoice(button);
    m_workflow.selectPage(steppage::savings);
    ComparedSystem system;
    system.button = button;
    system.name = comparisonSystemName(m_analysis.model(), button);
    if (!showsSavings()) {
        system.refusal = reasonAfter(m_prompter.quietMessages(), from, "CLI_CalcFailed");
        return system;
    }
    const CalculationState& results = m_analysis.results();
    const EnergyResults& energy = results.energy();
    system.result = *comparisonResult(energy, button);
    system.chartedInput = button == Choice::R3 ? energy.TwoSpeedWeighted : system.result.InputPower;
    system.lowSpeedFlow = energy.LowSpeedFlow;
    system.lowSpeedNoFlow = energy.LowSpeed.LowSpeedNoFlow;
    system.savings = results.Savings;
    system.payback = m_analysis.window().caption(Label::PAYBACKLABEL);
    return system;
}

bool CliSession::compareEverySystem() {
    // Repeated calls return the earlier verdict without clicking again. A session with no analysis
    // or with a refusal does nothing.
    if (!m_hasAnalysis || m_outcome.refused() || !m_compared.empty())
        return !m_outcome.refused();
    WindowState& window = m_analysis.window();
    const std::optional<Choice> chosen = window.checkedIn(ChoiceGroup::Comparison);
    const bool modified = window.flags().modified;
    m_prompter.setQuiet(true);
    for (Choice button : comparisonButtons(m_analysis.model().application()))
        m_compared.push_back(showSystem(button));
    // Taken after the loop, so a failure reason can only come from clicking the user's own choice
    // again. With no choice checked, nothing is clicked, and the check below sees the page of the
    // last system shown.
    const qsizetype from = m_prompter.quietMessages().size();
    if (chosen) {
        m_workflow.clickChoice(*chosen);
        m_workflow.selectPage(steppage::savings);
    }
    m_prompter.setQuiet(false);
    // Looking at the systems is no edit of the analysis.
    window.setModified(modified);
    if (!showsSavings())
        return refuse(CliStatus::Refused,
                      reasonAfter(m_prompter.quietMessages(), from, "CLI_CalcFailed"));
    return true;
}

bool CliSession::showPanelOf(bool curveData) {
    const WindowState& window = m_analysis.window();
    // FanAdvanced showing means the curve data panel is up; when that already matches, nothing is
    // clicked.
    if (window.isVisible(Panel::FanAdvanced) == curveData)
        return true;
    const qsizetype from = messages().size();
    Workflow& workflow = m_workflow;
    if (curveData)
        workflow.advancedPanel().enterAdvancedMode();
    else
        workflow.advancedPanel().goBackToStep2();
    // The click may be stopped by a message, so the panel is checked again.
    if (window.isVisible(Panel::FanAdvanced) == curveData)
        return true;
    return refuseAfter(from, curveData ? "CLI_AdvancedClosed" : "CLI_CalcFailed");
}

QString CliSession::fieldLabel(Field id) const {
    const AnalysisModel& model = m_analysis.model();
    const ParameterRecord* slot = model.registry().live(model.window().field(id).tag);
    // Without a live record for the field's tag, only the bare name is shown.
    return slot ? nameOf(id) + QStringLiteral(" (") + slot->name + u')' : nameOf(id);
}

bool CliSession::setField(const SetField& edit) {
    // The parser has already resolved this name.
    const Field id = *fieldByName(edit.field);
    const WindowState& window = m_analysis.window();
    if (isNumericField(id)) {
        if (!showPanelOf(AdvancedPanel::isCurveField(id)))
            return false;
        if (!window.field(id).enabled) {
            const Choice deriving = selectionDeriving(id);
            const CliNotice reason =
                deriving != Choice::Count && window.isChecked(deriving)
                    ? CliNotice{QStringLiteral("CLI_DerivedField"),
                                m_texts("CLI_DerivedField").arg(fieldLabel(id), nameOf(deriving))}
                    : CliNotice{QStringLiteral("CLI_DisabledField"),
                                m_texts("CLI_DisabledField").arg(fieldLabel(id))};
            m_prompter.print(reason.text);
            return refuse(CliStatus::Usage, reason);
        }
    }
    // Non-numeric fields are entered with no panel or enabled check and are not compared
    // afterwards.
    m_workflow.enterField(id, edit.text);
    return !isNumericField(id) || checkShownValue(id, edit.text);
}

bool CliSession::checkShownValue(Field id, const QString& typed) {
    const AnalysisModel& model = m_analysis.model();
    const NumberText& numbers = model.numbers();
    const QString& shown = model.window().text(id);
    // Equal text, or an equal parsed number (such as "5" shown as "5.00"), means the window took
    // the entry as typed.
    if (shown == typed)
        return true;
    const double value = numbers.parseDouble(typed);
    if (!shown.isEmpty() && numbers.parseDouble(shown) == value)
        return true;
    const ParameterRecord* slot = model.registry().live(model.window().field(id).tag);
    const QString label = fieldLabel(id);
    // With a record and a shown value, the warning is above maximum, below minimum, or else
    // rounded. For example, 1.234 within range and shown as 1.23 gives the rounded warning.
    // Without a record, or with an empty shown text, the entry is only reported as changed.
    if (slot && !shown.isEmpty() && value > slot->maximum)
        return warn({QStringLiteral("CLI_AboveMaximum"),
                     m_texts("CLI_AboveMaximum").arg(label, typed, shown)});
    if (slot && !shown.isEmpty() && value < slot->minimum)
        return warn({QStringLiteral("CLI_BelowMinimum"),
                     m_texts("CLI_BelowMinimum").arg(label, typed, shown)});
    if (slot && !shown.isEmpty())
        return warn(
            {QStringLiteral("CLI_Rounded"),
             m_texts("CLI_Rounded").arg(label, typed, QString::number(slot->decimals()), shown)});
    return warn({QStringLiteral("CLI_Changed"), m_texts("CLI_Changed").arg(label, typed, shown)});
}

bool CliSession::clickChoice(const ClickChoice& edit) {
    const Choice id = *choiceByName(edit.control);
    const ChoiceState& state = m_analysis.window().choice(id);
    std::optional<CliNotice> reason;
    // Hidden is checked before disabled, so a hidden and disabled choice gets the hidden message
    // with its caption.
    if (!state.visible)
        reason = {QStringLiteral("CLI_HiddenChoice"),
                  m_texts("CLI_HiddenChoice").arg(edit.control, state.caption)};
    else if (!state.enabled)
        reason = {QStringLiteral("CLI_DisabledChoice"),
                  m_texts("CLI_DisabledChoice").arg(edit.control)};
    if (reason) {
        m_prompter.print(reason->text);
        return refuse(CliStatus::Usage, *reason);
    }
    // The known-value buttons stand beside the design values of the system data.
    if (groupOf(id) == ChoiceGroup::KnownValue && !showPanelOf(false))
        return false;
    m_workflow.clickChoice(id);
    return true;
}

bool CliSession::saveTo(const QString& path) {
    // The file commands write to exactly this path. On failure the command line adds its own
    // message naming the path.
    if (m_files.saveTo(path))
        return true;
    const CliNotice reason{QStringLiteral("CLI_NotWritten"), m_texts("CLI_NotWritten").arg(path)};
    m_prompter.print(reason.text);
    return refuse(CliStatus::Refused, reason);
}

} // namespace wattmere
