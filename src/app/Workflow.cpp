/*
 * Runs the analysis window's commands without a view: it decides which screen is in front, turns
 * clicks on step pages, choices, new-analysis, setup and graph buttons into calls on the Analysis,
 * its window state, field binding and file commands, and keeps the caption up to date. All
 * commands share one typing state: the field being typed, its text before typing and the last
 * refused text. Almost every command first calls completeTyping, which leaves the pending field
 * through enterField and stops the command while a numeric field still holds a refused text. Page
 * changes go through selectPage into CalcPanelChange, which stores the fields and runs its checks
 * in a fixed order; it either sends the user back with sendBackTo or recalculates and rebuilds the
 * report lists. What is in front is split between m_front and the window's CalcPanel and
 * GraphPanel visibility, and screen() combines the two.
 */
#include "app/Workflow.h"

#include "app/StepPanels.h"
#include "settings/SettingsKeys.h"
#include "units/UnitTables.h"

#include <algorithm>

namespace wattmere {

namespace {

// selectPage clamps to 0..lastPage, so going forward on the report page (5 + 1 = 6) stays on page
// 5, and going back on the customer page stays on page 0.
constexpr int lastPage = steppage::report;

// The names of the user-named cost rows, consecutive fields.
constexpr Field firstCostRowName = Field::OTHER1_INI_C;
// rebuildCostRowNames walks every integer index from the first name to the last one, inclusive, so
// the fields must stay consecutive in the Field order.
constexpr Field lastCostRowName = Field::OTHER3_ANU_D;

// true copies the three step fields into their duty-screen counterparts as the duty panel opens;
// false copies them back before that panel is left or its values are stored, so both sets hold the
// same text.
void copyStayFields(WindowState& window, bool toDutyScreen) {
    const std::pair<Field, Field> copies[] = {
        {Field::A101, Field::A101A}, {Field::A102, Field::A102A}, {Field::A103, Field::A103A}};
    for (const auto& [stepField, dutyField] : copies) {
        if (toDutyScreen)
            window.setText(dutyField, window.text(stepField));
        else
            window.setText(stepField, window.text(dutyField));
    }
}

// The units and currency of an open analysis, which the properties dialog shows locked, go
// back to the stored ones before the dialog is saved: they are the analysis' own, not the
// defaults of the next one.
void keepLockedSettings(OptionsDialogState& dialog, const Options& stored) {
    dialog.fanPressure = stored.units.fanPressure;
    dialog.fanFlow = stored.units.fanFlow;
    dialog.pumpPressure = stored.units.pumpPressure;
    dialog.pumpFlow = stored.units.pumpFlow;
    dialog.power = stored.units.power;
    dialog.currency = stored.units.currency;
    // The free-text currency reverts as well, so a custom currency typed in the locked dialog is
    // not stored either.
    dialog.customCurrencyText = stored.storedCurrencyText;
}

} // namespace

QString programTitle() {
    return QStringLiteral("Orvek Wattmere");
}

QString captionWithProject(const AnalysisModel& model, const QString& projectName) {
    if (model.application() == Application::None)
        return programTitle();
    // The text key is chosen by fan or pump, so the caption follows the running application; with
    // no application only the title is returned.
    return programTitle() + model.text(model.isFan() ? "IDS_56" : "IDS_57") + projectName;
}

SetupOverview setupOverviewOf(const UnitSettings& units, bool showBeforeNewAnalysis) {
    SetupOverview overview;
    overview.currency = currencySymbol(units);
    // Only power settings 0 and 1 get a unit text here; any other value shows a dash.
    overview.power =
        units.power == 0 || units.power == 1 ? powerUnitText(units) : QStringLiteral("-");
    overview.fanPressure = chosenUnit(UnitQuantity::FanPressure, units).caption;
    overview.fanFlow = chosenUnit(UnitQuantity::FanFlow, units).caption;
    overview.pumpPressure = chosenUnit(UnitQuantity::PumpPressure, units).caption;
    overview.pumpFlow = chosenUnit(UnitQuantity::PumpFlow, units).caption;
    overview.showBeforeNewAnalysis = showBeforeNewAnalysis;
    return overview;
}

Workflow::Workflow(Analysis& analysis, FileCommands& files, Options& options, SettingsStore& store,
                   QObject* parent)
    : QObject(parent), m_analysis(analysis), m_advanced(analysis), m_files(files),
      m_options(options), m_store(store), m_introductionTicked(options.L8) {
    // m_caption starts empty, so this always stores the title and emits captionChanged. Signals
    // emitted in the constructor reach no connected slot yet.
    showStartScreen();
}

Screen Workflow::screen() const {
    if (m_front != Screen::StepPages)
        return m_front;
    // setFront is only called with Start, Introduction or StepPages. GraphPages is derived here
    // from the graph panel's visibility while the step pages are in front.
    return m_analysis.window().isVisible(Panel::GraphPanel) ? Screen::GraphPages
                                                            : Screen::StepPages;
}

void Workflow::setFront(Screen front) {
    m_front = front;
    WindowState& window = m_analysis.window();
    const bool analysisScreen = front == Screen::StepPages;
    // The calc panel is visible only on the step pages, and the graph panel is always hidden.
    // Calling this with StepPages therefore also brings the user back from the graph pages.
    window.setVisible(Panel::CalcPanel, analysisScreen);
    window.setVisible(Panel::GraphPanel, false);
    emit screenChanged();
}

void Workflow::setCaption(const QString& caption) {
    // captionChanged is emitted only when the text actually changes.
    if (caption == m_caption)
        return;
    m_caption = caption;
    emit captionChanged(m_caption);
}

void Workflow::setIntroductionTicked(bool ticked) {
    if (ticked == m_introductionTicked)
        return;
    m_introductionTicked = ticked;
    emit introductionTickedChanged(ticked);
}

void Workflow::applyOptions() {
    AnalysisModel& model = m_analysis.model();
    // An open analysis keeps the units its numbers are in; the options' units are for the
    // analyses still to come.
    if (model.application() == Application::None)
        model.setUnits(m_options.units);
    model.setSeparators(m_options.separators);
    m_analysis.switchLanguage(m_options.language);
    // Emits introductionTickedChanged only if the option differs from the current tick.
    setIntroductionTicked(m_options.L8);
}

// --- Typing.

bool Workflow::acceptsText(Field id, const QString& text) {
    const AnalysisModel& model = m_analysis.model();
    // Free-text fields, empty texts and well-formed numbers always pass, and nothing is shown for
    // them.
    if (!isNumericField(id) || text.isEmpty() || model.numbers().isWellFormed(text))
        return true;
    // Told once per text: a command that completes the field after its exit refused the same
    // text stops without repeating the message.
    if (m_refusedText != text) {
        const SeparatorPair separators = model.numbers().separators();
        // The message shows the refused text, 1234.56 formatted with two decimals in the notation
        // in force, and both separators, so the user sees the expected form.
        const QString message =
            model.safeguard("NotANumber")
                .arg(text, model.numbers().FormatDecimals(1234.56, 2), QString(separators.decimal),
                     QString(separators.thousands));
        m_analysis.model().prompter().ask(
            {PromptKind::Information, QStringLiteral("NotANumber"), message, PromptButtons::Ok});
    }
    // Stored even when the message was skipped. Every later completeTyping with the same text
    // stays silent until the text changes or typing restarts.
    m_refusedText = text;
    return false;
}

bool Workflow::enterField(Field id, const QString& text) {
    // While a field holds a text it refused, no other field's exit runs: no calculation reads
    // that text.
    if (m_refusedText && m_typing && *m_typing != id && !completeTyping())
        return false;
    WindowState& window = m_analysis.window();
    // While this field is being typed, the window already shows the typed text, so the comparison
    // uses the text saved when typing began.
    const QString before = m_typing == id ? m_textBeforeTyping : window.text(id);
    if (!acceptsText(id, text)) {
        // The original text is remembered only when typing had not started, so a second refusal
        // keeps the first before-text.
        if (m_typing != id)
            m_textBeforeTyping = window.text(id);
        window.setText(id, text);
        // The refused field becomes the one being typed. Later commands then re-enter it through
        // completeTyping and stop while it still refuses.
        m_typing = id;
        return false;
    }
    // Acceptance ends the typing state only for this field; entering another field leaves a
    // pending typing untouched.
    if (m_typing == id) {
        m_typing.reset();
        m_refusedText.reset();
    }
    // Curve fields go to the advanced panel alone and skip the modified marking and the analysis'
    // exit check below.
    if (AdvancedPanel::isCurveField(id)) {
        m_advanced.enterCurveField(id, text);
        return true;
    }
    if (isNumericField(id)) {
        // Emptying a field is a change of the analysis, whatever its exit check makes of it.
        if (text.isEmpty() && !before.isEmpty())
            window.setModified(true);
        // The analysis runs the numeric exit check and decides for itself whether the value
        // changed the analysis.
        m_analysis.enterField(id, text);
        return true;
    }
    // Against the text before the typing began: what was typed is in the field already.
    const bool changed = before != text;
    window.setText(id, text);
    // The project field of the project bar is not part of the analysis until one starts.
    if (changed && id != Field::QNUM)
        window.setModified(true);
    // Step 1's project name is the analysis' project name: the file stores the project bar's
    // field, so the two stay equal and a name typed on step 1 is saved and shown in the caption.
    // Leaving it unchanged changes nothing.
    if (id == Field::QNUM1 && changed && m_analysis.model().application() != Application::None) {
        window.setText(Field::QNUM, text);
        m_projectName = text;
        setCaption(text.isEmpty() ? programTitle() : captionWithProject(m_analysis.model(), text));
    }
    return true;
}

void Workflow::typeIntoField(Field id, const QString& text) {
    WindowState& window = m_analysis.window();
    // Only a switch to another field starts a new typing. Continued typing in the same field keeps
    // the text from before the first keystroke and any refusal already told.
    if (m_typing != id) {
        m_typing = id;
        m_textBeforeTyping = window.text(id);
        m_refusedText.reset();
    }
    window.setText(id, text);
}

void Workflow::pointAtFirstEmptyField() {
    // Nothing happens when every required field is filled.
    if (const std::optional<Field> empty = m_analysis.firstEmptyRequiredField())
        pointAt(*empty);
}

void Workflow::keyPressedIn(Field id) {
    // Any key marks the analysis modified, even one that leaves the text as it was.
    if (id == Field::QNUM1)
        m_analysis.window().setModified(true);
}

// For example, typeIntoField(F, "abc") over "5" followed by selectPage runs enterField(F, "abc"):
// it is refused, the user is told, and the page stays. The next command repeats the refusal
// silently.
bool Workflow::completeTyping() {
    if (!m_typing)
        return true;
    const Field id = *m_typing;
    const QString text = m_analysis.window().text(id);
    return enterField(id, text);
}

void Workflow::clickChoice(Choice id) {
    if (!completeTyping())
        return;
    WindowState& window = m_analysis.window();
    switch (groupOf(id)) {
    case ChoiceGroup::KnownValue:
        // Known-value choices are only ever set, never cleared here. The binding then reacts to
        // the new selection.
        window.setChecked(id, true);
        window.setModified(true);
        m_analysis.binding().SystemDataSelectionChange();
        break;
    case ChoiceGroup::Comparison:
        m_analysis.clickComparison(id);
        break;
    case ChoiceGroup::Horizontal:
        // Passes the state the click produces, which is the opposite of the current one.
        m_advanced.clickHorizontal(!window.isChecked(id));
        break;
    case ChoiceGroup::DesignPointLock:
        if (id == Choice::LOCKA144)
            m_advanced.clickLockA144();
        else
            m_advanced.clickLockA149();
        break;
    case ChoiceGroup::SpeedPair:
        // The speed pair takes effect at the next recalculation.
        window.setChecked(id, true);
        window.setModified(true);
        break;
    case ChoiceGroup::Report:
        // Report choices toggle without marking the analysis modified.
        window.setChecked(id, !window.isChecked(id));
        break;
    }
}

// --- Step pages.

void Workflow::selectPage(int page) {
    if (!completeTyping())
        return;
    // The target page is set before CalcPanelChange, which reads it to decide the energy-page
    // checks and may replace it with sendBackTo.
    m_analysis.window().setCalcPage(std::clamp(page, 0, lastPage));
    CalcPanelChange();
}

void Workflow::GoForwardButtonClick() {
    selectPage(m_analysis.window().calcPage() + 1);
}

void Workflow::GoBackButtonClick() {
    if (!completeTyping())
        return;
    WindowState& window = m_analysis.window();
    // With the two-speed panel open, Back only closes that panel and the page stays.
    if (window.isVisible(Panel::TwoSpeedMotorPanel)) {
        window.setVisible(Panel::TwoSpeedMotorPanel, false);
        return;
    }
    selectPage(window.calcPage() - 1);
}

void Workflow::sendBackTo(int page) {
    // Sets the page directly without another CalcPanelChange, so a refused change does not run its
    // checks again.
    m_analysis.window().setCalcPage(page);
}

void Workflow::CalcPanelChange() {
    AnalysisModel& model = m_analysis.model();
    WindowState& window = model.window();
    FieldBinding& binding = m_analysis.binding();

    if (window.isVisible(Panel::DutyCyclePanel))
        copyStayFields(window, false);
    window.setVisible(Panel::TwoSpeedMotorPanel, false);
    // Stays set on every early return below; only a completed move to the energy pages clears it.
    window.setStepChange(true);
    binding.set_fields(TransferMode::Store);

    // Closing the two-speed panel above and reopening it here makes the panel show only while its
    // duty data is incomplete.
    if (window.isChecked(Choice::R3) && !binding.twoSpeedDutyComplete()) {
        model.inform("IDS_102");
        window.setVisible(Panel::TwoSpeedMotorPanel, true);
        // Page 1 keeps a panel in front: the system data.
        showSystemDataPanel(window);
        sendBackTo(steppage::comparison);
        return;
    }
    if (window.isVisible(Panel::FanAdvanced)) {
        // The curve is fitted only after its data passes the check; a failed check leaves the
        // previous fit.
        if (!m_analysis.curves().CheckCurveData(true)) {
            showAdvancedPanel(window);
            sendBackTo(steppage::systemData);
            return;
        }
        m_analysis.curves().FitCurve();
    }
    if (!binding.ValidateSystemData(true)) {
        showSystemDataPanel(window);
        sendBackTo(steppage::systemData);
        return;
    }
    m_analysis.RecalculateAll();
    binding.showTwoSpeedDutyTotal();
    // A calculation error is checked only after RecalculateAll has run, and the user is then sent
    // to the advanced panel.
    if (window.flags().calcError) {
        showAdvancedPanel(window);
        sendBackTo(steppage::systemData);
        return;
    }
    // Showing the results is no edit of the analysis.
    const bool modified = window.flags().modified;
    m_analysis.energy().showSelectedComparison();
    window.setModified(modified);
    m_analysis.costs().showSavings();

    if (window.isVisible(Panel::DutyCyclePanel)) {
        copyStayFields(window, false);
        m_analysis.computeDutyCycle();
        // The shares must add up to exactly 100: shares summing to 90 or 110 bring the message and
        // the system data page.
        if (m_analysis.results().Duty.DutyTotal != 100) {
            model.inform("IDS_14");
            sendBackTo(steppage::systemData);
            return;
        }
    }
    // Only targets from energy onward (pages 3, 4 and 5) get the completeness checks and the
    // rebuilt report lists.
    if (window.calcPage() >= steppage::energy) {
        if (window.isVisible(Panel::Step2)) {
            if (!m_analysis.SystemDataComplete()) {
                model.inform("IDS_22");
                sendBackTo(steppage::systemData);
                pointAtFirstEmptyField();
                return;
            }
            if (!binding.ValidateSystemData(true)) {
                model.inform("IDS_22");
                sendBackTo(steppage::systemData);
                return;
            }
        }
        // This is no change of front: it hides the graph panel, shows the calc panel and emits
        // screenChanged.
        if (m_front == Screen::StepPages)
            setFront(Screen::StepPages);
        window.setVisible(Panel::Step6Panel, true);
        showSystemDataPanel(window);
        rebuildPreparedForLines();
        rebuildCostRowNames();
        window.setStepChange(false);
    }
}

void Workflow::rebuildPreparedForLines() {
    const WindowState& window = m_analysis.window();
    QStringList lines;
    const QString name = window.text(Field::PREPFOR);
    const QString title = window.text(Field::Titlefor);
    // With name N and title T the line reads "N, T"; when only one is filled, that one alone; with
    // neither there is no line.
    if (!name.isEmpty() && !title.isEmpty())
        lines << name + QStringLiteral(", ") + title;
    else if (!name.isEmpty() || !title.isEmpty())
        lines << name + title;
    for (Field id : {Field::Companyfor, Field::AddressFor, Field::AddressFor2, Field::ZipFor,
                     Field::CountryFor}) {
        if (!window.isEmpty(id))
            lines << window.text(id);
    }
    const std::pair<Field, const char*> contacts[] = {{Field::Telfor, "Phone_Prefix"},
                                                      {Field::Faxfor, "Fax_Prefix"},
                                                      {Field::EmailFor, "EMail_Prefix"}};
    for (const auto& [id, prefix] : contacts) {
        if (!window.isEmpty(id))
            lines << m_analysis.model().word(prefix) + window.text(id);
    }
    m_preparedFor = lines;
}

void Workflow::rebuildCostRowNames() {
    const WindowState& window = m_analysis.window();
    m_costRowNames.clear();
    // Rebuilt from scratch, so names removed from the fields disappear from the list.
    for (int i = indexOf(firstCostRowName); i <= indexOf(lastCostRowName); ++i)
        m_costRowNames << window.text(static_cast<Field>(i));
}

void Workflow::DutyScreenClick() {
    if (!completeTyping())
        return;
    AnalysisModel& model = m_analysis.model();
    // The duty panel opens only over complete and valid system data; it then takes its three
    // fields from the step page.
    if (!m_analysis.SystemDataComplete()) {
        model.inform("IDS_20");
        pointAtFirstEmptyField();
        return;
    }
    if (!m_analysis.binding().ValidateSystemData(true))
        return;
    showDutyCyclePanel(model.window());
    copyStayFields(model.window(), true);
}

void Workflow::ESCCANCELClick() {
    if (!completeTyping())
        return;
    WindowState& window = m_analysis.window();
    // The total as the shares stand now, whether or not the last entry has been left.
    m_analysis.computeDutyCycle();
    if (m_analysis.results().Duty.DutyTotal != 100) {
        m_analysis.model().inform("IDS_14");
        // On a wrong total the duty panel stays open and the user is sent to the system data page.
        sendBackTo(steppage::systemData);
        return;
    }
    copyStayFields(window, false);
    showSystemDataPanel(window);
    // Recomputed after the copy back, so the results use the step fields' values.
    m_analysis.computeDutyCycle();
}

void Workflow::Motor_2_Speed_DataClick() {
    // Only shows the panel; no typing is completed and nothing is stored.
    m_analysis.window().setVisible(Panel::TwoSpeedMotorPanel, true);
}

bool Workflow::SaveAllClick() {
    if (!completeTyping())
        return false;
    // Stores the fields first, so the saved file holds what the window shows.
    m_analysis.binding().set_fields(TransferMode::Store);
    return m_files.SaveFileClick();
}

void Workflow::CloseStep1Click() {
    if (!completeTyping())
        return;
    AnalysisModel& model = m_analysis.model();
    WindowState& window = model.window();
    // An incomplete analysis is the user's work too: the question comes whenever it changed.
    if (model.application() != Application::None && window.flags().modified) {
        // Yes saves, No discards, and any other answer (Cancel) leaves the analysis open.
        switch (model.ask("IDS_21", PromptKind::Confirmation, PromptButtons::YesNoCancel)) {
        case PromptAnswer::Yes:
            CalcPanelChange();
            // An analysis that was not written stays open rather than being lost.
            if (!SaveAllClick())
                return;
            break;
        case PromptAnswer::No:
            break;
        default:
            return;
        }
    }
    // From here on the window is reset: no application, nothing modified, advanced mode off, both
    // project fields and the name cleared, no current file, and the start screen in front.
    model.setApplication(Application::None);
    // Nothing is left to save.
    window.setModified(false);
    window.setAdvancedModeOn(false);
    window.setText(Field::QNUM, QString());
    window.setText(Field::QNUM1, QString());
    m_projectName.clear();
    m_files.forgetCurrentFile();
    showStartScreen();
}

// --- New analysis.

void Workflow::FanAnalysisClick() {
    startAnalysis(Application::Fan);
}

void Workflow::PumpAnalysisClick() {
    startAnalysis(Application::Pump);
}

bool Workflow::offerToSaveBeforeNew(Application next) {
    AnalysisModel& model = m_analysis.model();
    // There is no question when no analysis is open or it has no changes.
    if (model.application() == Application::None || !model.window().flags().modified)
        return true;
    const bool runningPump = model.isPump();
    // The message key depends on both the running and the next application, which gives four
    // combinations.
    const char* key = next == Application::Fan ? (runningPump ? "IDS_48" : "IDS_49")
                                               : (runningPump ? "IDS_50" : "IDS_51");
    // The file commands ask the question and decide whether to go on, so a cancelled or failed
    // save stops the new analysis.
    return m_files.saveBeforeReplacing(model, key);
}

bool Workflow::passSetupOverview() {
    if (!m_options.L9)
        return true;
    const SetupOverviewAnswer answer = m_analysis.model().prompter().showSetupOverview(
        setupOverviewOf(m_analysis.model().units(), m_options.L9));
    // The tick box answer is saved whatever button closed the overview.
    saveSetupOverviewChoice(m_store, m_options, answer.showBeforeNewAnalysis);
    switch (answer.result) {
    case SetupOverviewResult::ChangeSetup:
        // Changing the setup opens the program setup and then lets the new analysis start.
        ProgramSetupClick();
        return true;
    case SetupOverviewResult::Continue:
        return true;
    case SetupOverviewResult::Cancel:
        break;
    }
    return false;
}

void Workflow::startAnalysis(Application application) {
    // The order matters: pending typing first, then the save question, then the setup overview;
    // any refusal leaves the old analysis untouched.
    if (!completeTyping() || !offerToSaveBeforeNew(application))
        return;
    if (!passSetupOverview())
        return;
    WindowState& window = m_analysis.window();
    window.setAdvancedModeOn(false);
    // The panel of the analysis being replaced does not belong to the new one.
    window.setVisible(Panel::TwoSpeedMotorPanel, false);
    m_files.forgetCurrentFile();
    // The name comes from the project bar field as it stands before the new analysis is set up.
    m_projectName = window.text(Field::QNUM);
    setCaption(programTitle());
    m_analysis.setUpNewAnalysis(application);
    // L8 decides whether the introduction screen comes before the step pages.
    if (m_options.L8)
        showIntroduction();
    else
        ShowStepPages();
}

void Workflow::NewApp() {
    if (!completeTyping())
        return;
    m_analysis.window().setAdvancedModeOn(false);
    // Outside the start screen, New closes the open analysis, with its save question, instead of
    // starting one.
    if (screen() != Screen::Start) {
        CloseStep1Click();
        return;
    }
    switch (m_analysis.model().prompter().chooseApplication()) {
    case ApplicationChoice::Fan:
        FanAnalysisClick();
        break;
    case ApplicationChoice::Pump:
        PumpAnalysisClick();
        break;
    case ApplicationChoice::Close:
        break;
    }
}

void Workflow::ShowStepPages() {
    // Every new or continued analysis opens on the customer page.
    m_analysis.window().setCalcPage(steppage::customer);
    setFront(Screen::StepPages);
    const QString& project = m_analysis.window().text(Field::QNUM);
    // The caption uses the project bar field; an empty project shows the title alone.
    setCaption(project.isEmpty() ? programTitle()
                                 : captionWithProject(m_analysis.model(), project));
}

void Workflow::showStartScreen() {
    setFront(Screen::Start);
    setCaption(programTitle());
}

void Workflow::showIntroduction() {
    setFront(Screen::Introduction);
}

void Workflow::writeIntroductionChoice() {
    // Written both to the store and to the options in force, so the next startAnalysis follows the
    // tick without reloading settings.
    m_store.WriteBool(settingskeys::program, settingskeys::introductionScreen,
                      m_introductionTicked);
    m_options.L8 = m_introductionTicked;
}

void Workflow::continueToStep1() {
    writeIntroductionChoice();
    ShowStepPages();
}

void Workflow::cancelAnalysis() {
    writeIntroductionChoice();
    CloseStep1Click();
}

void Workflow::ProgramSetupClick() {
    if (!completeTyping())
        return;
    const AnalysisModel& model = m_analysis.model();
    const bool analysisOpen = model.application() != Application::None;
    // The dialog shows the units of the open analysis, locked; what it locks is stored as it
    // was, so that saving the other settings changes neither the analysis nor the defaults.
    Options shown = m_options;
    // The dialog receives a copy, so the options in force change only through saveOptions.
    if (analysisOpen)
        shown.units = model.units();
    std::optional<OptionsDialogState> dialog =
        m_analysis.model().prompter().editProgramSetup(shown);
    if (dialog) {
        if (analysisOpen)
            keepLockedSettings(*dialog, m_options);
        // saveOptions returns the options now in force, and applyOptions then passes them on to
        // the model.
        m_options = saveOptions(m_store, *dialog, m_options);
        applyOptions();
    } else {
        // A cancelled dialog leaves the settings in force, which may be those of an opened file.
        setIntroductionTicked(m_options.L8);
        m_analysis.switchLanguage(m_options.language);
    }
    // Emitted whether the dialog was saved or cancelled.
    emit optionsApplied();
}

// --- Graph pages.

void Workflow::openGraphs(GraphButton button) {
    if (!completeTyping())
        return;
    WindowState& window = m_analysis.window();
    int page =
        button == GraphButton::AnnualEnergyGraphs ? graphpage::annualEnergy : graphpage::power;
    // On the savings page every graph button opens the payback page; elsewhere only the annual
    // energy button differs from the power page.
    if (window.calcPage() == steppage::savings)
        page = graphpage::payback;
    window.setGraphPage(page);
    // m_front stays StepPages; screen() reports GraphPages from the panels shown here.
    window.setVisible(Panel::CalcPanel, false);
    window.setVisible(Panel::GraphPanel, true);
    emit screenChanged();
}

void Workflow::closeGraphs() {
    // The step page is left as it was, so the user returns to the page the graphs were opened
    // from.
    WindowState& window = m_analysis.window();
    window.setVisible(Panel::GraphPanel, false);
    window.setVisible(Panel::CalcPanel, true);
    emit screenChanged();
}

} // namespace wattmere
