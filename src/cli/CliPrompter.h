#pragma once
// The command line's answers to the program's dialogs: scripted (the safe choice, or Yes with
// --yes). Every message is written to standard error as it is shown, after the analysis it
// belongs to, without its string-table key, and each question with the answer it got.

#include "app/ScriptedPrompter.h"
#include "cli/CliTexts.h"

#include <QTextStream>

namespace wattmere {

class CliPrompter : public ScriptedPrompter {
public:
    CliPrompter(Policy policy, QTextStream& errors, const CliTexts& texts)
        : ScriptedPrompter(policy), m_errors(errors), m_texts(texts),
          m_answersYes(policy == Policy::AnswerYes) {}

    // The analysis the following lines belong to (the file as given); empty for a new one.
    void setContext(const QString& context) { m_context = context; }

    PromptAnswer ask(const PromptMessage& message) override;

    // While quiet, messages are answered by the same policy but neither printed nor kept
    // among the messages of the run: they belong to what the command line does on its own,
    // not to what the user asked. They are kept apart instead.
    void setQuiet(bool quiet) { m_quiet = quiet; }
    const QList<PromptMessage>& quietMessages() const { return m_quietMessages; }

    // One line of the command line's own, in the same form as the program's messages.
    void print(const QString& text);

private:
    QTextStream& m_errors;
    const CliTexts& m_texts;
    bool m_answersYes;
    QString m_context;
    bool m_quiet = false;
    QList<PromptMessage> m_quietMessages;
};

// The text a message shows, with the path it is about set apart from it ("<path>: File
// already exists! ..." rather than the two run together) and the system's reason for a
// failure after it ("FILE ERROR ! (No space left on device)").
QString shownText(const PromptMessage& message);

} // namespace wattmere
