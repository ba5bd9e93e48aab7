/*
 * Prints the program's dialog messages on standard error, each after the analysis context, with
 * each question followed by the scripted answer it got. In quiet mode messages are answered by the
 * policy and collected apart instead of being printed.
 */
#include "cli/CliPrompter.h"

namespace wattmere {

QString shownText(const PromptMessage& message) {
    QString text = message.text;
    // When the text starts with the path, the path is cut off and put in front with ": ". For
    // example "/x/a.KVX" with "/x/a.KVXFile exists" becomes "/x/a.KVX: File exists".
    if (!message.subject.isEmpty() && text.startsWith(message.subject))
        text = message.subject + QStringLiteral(": ") + text.mid(message.subject.size());
    if (!message.detail.isEmpty())
        text += QStringLiteral(" (") + message.detail + u')';
    return text;
}

void CliPrompter::print(const QString& text) {
    m_errors << "wattmere-cli: ";
    if (!m_context.isEmpty())
        m_errors << m_context << ": ";
    m_errors << text << '\n';
    m_errors.flush();
}

PromptAnswer CliPrompter::ask(const PromptMessage& message) {
    if (m_quiet) {
        m_quietMessages.append(message);
        // Answered without calling ScriptedPrompter::ask.
        return unscriptedAnswer(message.buttons);
    }
    const PromptAnswer answer = ScriptedPrompter::ask(message);
    print(shownText(message));
    // A message with only Ok offers no choice, so no answer line is printed.
    if (message.buttons != PromptButtons::Ok) {
        const QString given = m_texts.answerName(answer, message.buttons);
        print(m_answersYes ? m_texts("CLI_AnsweredYes").arg(given)
                           : m_texts("CLI_AnsweredByDefault")
                                 .arg(given, m_texts.answerName(PromptAnswer::Yes)));
    }
    return answer;
}

} // namespace wattmere
