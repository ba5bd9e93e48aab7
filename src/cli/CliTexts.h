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
// What each entry field holds, context "FieldDescriptions", keyed by the field's name ("A101").
const TextSet& fieldDescriptionTexts();

class CliTexts {
public:
    explicit CliTexts(Language language = Language::English);

    Language language() const { return m_table.language(); }
    // The text of the key in the chosen language; a key that is not in the table is a fault
    // of the program and gives the key itself, so that it shows in every test.
    QString operator()(const char* key) const;
    // The caption of an answer's button without its keyboard accelerator ("Yes", "Nein").
    QString answerName(PromptAnswer answer,
                       PromptButtons buttons = PromptButtons::YesNoCancel) const;
    // How the field list names an entry field: in English the parameter name the analysis
    // files use, in German what the field holds.
    QString fieldName(const QString& field, const QString& parameterName) const;

private:
    StringTable m_table;
    StringTable m_buttons;
    StringTable m_fields;
};

} // namespace wattmere
