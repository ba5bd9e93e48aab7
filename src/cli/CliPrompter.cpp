#include "cli/CliPrompter.h"

namespace wattmere {

QString shownText(const PromptMessage& message) {
    if (message.subject.isEmpty() || !message.text.startsWith(message.subject))
        return message.text;
    return message.subject + QStringLiteral(": ") + message.text.mid(message.subject.size());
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
        return unscriptedAnswer(message.buttons);
    }
    const PromptAnswer answer = ScriptedPrompter::ask(message);
    print(shownText(message));
    if (message.buttons != PromptButtons::Ok) {
        const QString given = m_texts.answerName(answer);
        print(m_answersYes ? m_texts("CLI_AnsweredYes").arg(given)
                           : m_texts("CLI_AnsweredByDefault")
                                 .arg(given, m_texts.answerName(PromptAnswer::Yes)));
    }
    return answer;
}

} // namespace wattmere
