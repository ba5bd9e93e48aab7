/*
 * Answers the prompter's questions from queues filled in advance, one queue per kind of question,
 * each answer taken from the front. It records every question asked so that a test or the command
 * line can check them afterwards. When a queue is empty, a message or setup overview falls back to
 * the policy given at construction, a file dialog to an empty path, the application choice to
 * Close and the program setup to no result. clear() empties the queues and records and zeroes the
 * counters.
 */
#include "app/ScriptedPrompter.h"

namespace wattmere {

PromptAnswer ScriptedPrompter::ask(const PromptMessage& message) {
    // Recorded before it is answered, so messages() also lists the questions that a queued answer
    // served.
    m_messages.append(message);
    if (!m_answers.empty()) {
        const PromptAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    return unscriptedAnswer(message.buttons);
}

PromptAnswer ScriptedPrompter::unscriptedAnswer(PromptButtons buttons) const {
    // Under AnswerYes an OK/Cancel question is answered Ok, and every question other than a lone
    // OK is answered Yes.
    if (m_policy == Policy::AnswerYes && buttons == PromptButtons::OkCancel)
        return PromptAnswer::Ok;
    if (m_policy == Policy::AnswerYes && buttons != PromptButtons::Ok)
        return PromptAnswer::Yes;
    // The Safe policy, and a lone OK under AnswerYes, fall through to safeAnswer.
    return safeAnswer(buttons);
}

QString ScriptedPrompter::chooseFileToOpen(const QString& title, const QString& filter) {
    m_fileRequests.append({false, title, filter, {}});
    return nextFile();
}

QString ScriptedPrompter::chooseFileToSave(const QString& title, const QString& filter,
                                           const QString& suggestedName) {
    m_fileRequests.append({true, title, filter, suggestedName});
    return nextFile();
}

// An empty queue yields an empty path, which the caller takes as a cancelled dialog.
QString ScriptedPrompter::nextFile() {
    if (m_files.empty())
        return {};
    const QString path = m_files.front();
    m_files.pop_front();
    return path;
}

SetupOverviewAnswer ScriptedPrompter::showSetupOverview(const SetupOverview& overview) {
    m_overviews.append(overview);
    if (!m_overviewAnswers.empty()) {
        const SetupOverviewAnswer answer = m_overviewAnswers.front();
        m_overviewAnswers.pop_front();
        return answer;
    }
    // Unscripted, the answer keeps the overview's tick box exactly as it was passed in.
    return {m_policy == Policy::AnswerYes ? SetupOverviewResult::Continue
                                          : SetupOverviewResult::Cancel,
            overview.showBeforeNewAnalysis};
}

ApplicationChoice ScriptedPrompter::chooseApplication() {
    ++m_applicationSelections;
    if (m_applicationChoices.empty())
        return ApplicationChoice::Close;
    const ApplicationChoice choice = m_applicationChoices.front();
    m_applicationChoices.pop_front();
    return choice;
}

std::optional<OptionsDialogState> ScriptedPrompter::editProgramSetup(const Options& current) {
    ++m_programSetupRequests;
    // Stored even when no answer is queued, so programSetupShown() reflects the last call either
    // way.
    m_programSetupShown = current;
    if (m_programSetups.empty())
        return std::nullopt;
    ProgramSetupAnswer answer = std::move(m_programSetups.front());
    m_programSetups.pop_front();
    // An as-shown answer returns the dialog state of the options passed in, unchanged.
    if (answer.asShown)
        return dialogStateOf(current);
    return answer.dialog;
}

QStringList ScriptedPrompter::messageIds() const {
    QStringList ids;
    for (const PromptMessage& message : m_messages)
        ids.append(message.id);
    return ids;
}

void ScriptedPrompter::clear() {
    m_answers.clear();
    m_files.clear();
    m_overviewAnswers.clear();
    m_applicationChoices.clear();
    m_programSetups.clear();
    m_messages.clear();
    m_overviews.clear();
    m_fileRequests.clear();
    m_beeps = 0;
    m_applicationSelections = 0;
    m_programSetupRequests = 0;
}

} // namespace wattmere
