#pragma once
// Every text wattmere-cli prints of its own (help, usage errors, warnings, refusals, report
// captions), keyed like the program's string tables and translated through the same German
// catalogue. The program's own messages keep coming from its tables.

#include "app/Prompter.h"
#include "core/Language.h"
#include "settings/SourceText.h"
#include "settings/StringTable.h"

#include <QString>

namespace wattmere {

// The English source texts of the command line, context "CliTexts", keyed "CLI_...".
const TextSet& cliTextSet();

class CliTexts {
public:
    explicit CliTexts(Language language = Language::English);

    Language language() const { return m_table.language(); }
    // The text of the key in the chosen language; a key that is not in the table is a fault
    // of the program and gives the key itself, so that it shows in every test.
    QString operator()(const char* key) const;
    // The caption of an answer's button without its keyboard accelerator ("Yes", "Nein").
    QString answerName(PromptAnswer answer) const;

private:
    StringTable m_table;
    StringTable m_buttons;
};

} // namespace wattmere
