/*
 * Turns the wattmere-cli argument list into CliOptions or one error text in the chosen language.
 * Parser first removes every --lang pair, so every later message uses that language. It then sets
 * Help if --help appears anywhere, Version if --version stands alone, and otherwise reads the
 * command name followed by each option in turn. The first failure stops parsing and leaves its
 * text in the result. Each option marks a flag bit. After the loop, checkCommand refuses flags the
 * command does not take, fills in the default format, joins --currency to --units and runs the
 * command's own check.
 */
#include "cli/CliOptions.h"

#include "app/ModelTypes.h"
#include "cli/CliCommands.h"
#include "cli/CliEntries.h"

#include <QFileInfo>

namespace wattmere {

namespace {

// Needs exactly six comma-separated integers, each trimmed, in the order fan pressure, fan flow,
// pump pressure, pump flow, power, currency. Each must lie in 0 to its maximum index. For example,
// "0, 1,0,2,0,3" passes when every value is within its maximum, while "0,1,0" fails on the count.
std::optional<UnitSettings> parseUnits(const QString& text) {
    const QStringList parts = text.split(u',');
    if (parts.size() != 6)
        return std::nullopt;
    const int maxima[] = {maxFanPressureIndex, maxFanFlowIndex, maxPumpPressureIndex,
                          maxPumpFlowIndex,    maxPowerIndex,   maxCurrencyIndex};
    int values[6] = {};
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok || values[i] < 0 || values[i] > maxima[i])
            return std::nullopt;
    }
    UnitSettings units;
    units.fanPressure = values[0];
    units.fanFlow = values[1];
    units.pumpPressure = values[2];
    units.pumpFlow = values[3];
    units.power = values[4];
    units.currency = values[5];
    // What the properties dialog keeps when no currency text was ever typed.
    units.customCurrency = QStringLiteral("-");
    return units;
}

// --lang may stand anywhere; it is taken first so that every other message speaks it.
std::optional<Language> languageNamed(const QString& name) {
    if (name == u"en")
        return Language::English;
    if (name == u"de")
        return Language::German;
    // Any other name fails, including the empty name produced when --lang ends the line.
    return std::nullopt;
}

// Used once per command line. Its members collect state across the whole parse, and m_index is
// shared between parse and value().
class Parser {
public:
    explicit Parser(QStringList arguments) : m_arguments(std::move(arguments)) {}

    CliParseResult parse();

private:
    bool takeLanguage();
    QString text(const char* key) const { return (*m_texts)(key); }
    // Returns false so that a branch can end with return fail(...); a later failure would
    // overwrite the text.
    bool fail(const QString& error) {
        m_result.error = error;
        return false;
    }
    // The value after the option at m_index; false at the end of the line.
    bool value(QString& target) {
        // At the end of the line the target is left as it was. Options that ignore the false
        // result then validate an empty text, so "--new" with no value is refused as an empty
        // application name.
        if (m_index + 1 >= m_arguments.size())
            return false;
        target = m_arguments[++m_index];
        return true;
    }
    // Flags are bits ORed together, and only the first argument per flag is kept. With --units
    // followed by --currency, both mark OptionUnits, and a refusal names "--units".
    void given(CliOptionFlag flag, const QString& argument) {
        if ((m_given & flag) == 0)
            m_firstOf.emplace_back(flag, argument);
        m_given |= flag;
    }
    bool option(const QString& argument);
    bool checkCommand(const CliCommandInfo& command);

    QStringList m_arguments;
    qsizetype m_index = 0;
    CliParseResult m_result;
    // English until --lang names another language.
    std::optional<CliTexts> m_texts{std::in_place};
    // Held until checkCommand because --units may come after --currency on the line.
    std::optional<QString> m_currency;
    // Lets the command's default format apply only when --format was absent.
    bool m_formatGiven = false;
    unsigned m_given = 0;
    // The first argument that gave each option flag, for the message that refuses it.
    std::vector<std::pair<CliOptionFlag, QString>> m_firstOf;
};

// Scans the whole list, so a later --lang overrides an earlier one. A bad name is reported in the
// language of the previous --lang, or in English if there was none.
bool Parser::takeLanguage() {
    for (qsizetype i = 0; i < m_arguments.size(); ++i) {
        if (m_arguments[i] != u"--lang")
            continue;
        const QString name = i + 1 < m_arguments.size() ? m_arguments[i + 1] : QString();
        const std::optional<Language> language = languageNamed(name);
        if (!language)
            return fail(text("CLI_LangNeedsName").arg(name));
        m_result.options.language = *language;
        m_texts.emplace(*language);
        // A trailing --lang has no name to remove, so only one element goes.
        m_arguments.remove(i, std::min<qsizetype>(2, m_arguments.size() - i));
        // The removal shifts the next argument into index i, so i is stepped back to look at it
        // again.
        --i;
    }
    return true;
}

// Handles one argument at m_index. It may advance m_index past the option's value, and it returns
// false with the error set.
bool Parser::option(const QString& argument) {
    CliOptions& options = m_result.options;
    const CliTexts& t = *m_texts;
    QString text;
    if (argument == u"--new") {
        given(OptionNew, argument);
        value(text);
        if (text == u"fan")
            options.newApplication = Application::Fan;
        else if (text == u"pump")
            options.newApplication = Application::Pump;
        else
            return fail(t("CLI_NewNeedsApplication").arg(text));
    } else if (argument == u"--units") {
        given(OptionUnits, argument);
        value(text);
        // A later --units replaces an earlier one, and a failed parse leaves units empty.
        if (!(options.units = parseUnits(text)))
            return fail(t("CLI_UnitsNeedIndices").arg(text));
    } else if (argument == u"--currency") {
        given(OptionUnits, argument);
        value(text);
        if (text.isEmpty() || text.size() > maxCustomCurrencyLength)
            return fail(t("CLI_CurrencyNeedsText").arg(text));
        m_currency = text;
    } else if (argument == u"--set") {
        given(OptionEdits, argument);
        value(text);
        // An index of -1 (no '=') or 0 (empty field name) is refused. Only the first '=' splits
        // the text, so "A101=" gives an empty text that empties the field, and "X=a=b" gives the
        // text "a=b".
        const qsizetype equals = text.indexOf(u'=');
        if (equals <= 0)
            return fail(t("CLI_SetNeedsFieldText").arg(text));
        const QString field = text.left(equals);
        const std::optional<Field> id = fieldByName(field);
        if (!id)
            return fail(t("CLI_UnknownField").arg(field));
        const QString typed = text.mid(equals + 1);
        if (const QString refusal = entryRefusal(*id, typed, t); !refusal.isEmpty())
            return fail(refusal);
        // The field name is kept as typed; CliSession resolves it again when the edit is applied.
        options.edits.push_back(SetField{field, typed});
    } else if (argument == u"--click") {
        given(OptionEdits, argument);
        value(text);
        const std::optional<Choice> choice = choiceByName(text);
        // Choices of the report group are refused here just like unknown names.
        if (!choice || groupOf(*choice) == ChoiceGroup::Report)
            return fail(t("CLI_UnknownControl").arg(text));
        options.edits.push_back(ClickChoice{text});
    } else if (argument == u"--format") {
        given(OptionFormat, argument);
        value(text);
        if (text != u"json" && text != u"text")
            return fail(t("CLI_FormatNeedsName").arg(text));
        options.format = text == u"json" ? CliFormat::Json : CliFormat::Text;
        m_formatGiven = true;
    } else if (argument == u"--yes") {
        given(OptionAnswers, argument);
        options.answerYes = true;
    } else if (argument == u"--strict") {
        given(OptionAnswers, argument);
        options.strict = true;
    } else if (argument == u"--charts") {
        given(OptionReport, argument);
        value(text);
        // Clears the default 1..5, so a later --charts replaces an earlier one.
        options.report.charts.clear();
        // "none" gives a report without chart pages.
        for (const QString& item : text.split(u',', Qt::SkipEmptyParts)) {
            // This tests the whole text, not the item. "none,2" is therefore not "none", and its
            // item "none" then fails toInt.
            if (text.trimmed() == u"none")
                break;
            bool ok = false;
            const int chart = item.trimmed().toInt(&ok);
            // Each number must be 1 to 5 and appear once, so "1,1" and "6" are refused.
            if (!ok || chart < 1 || chart > 5 || options.report.charts.contains(chart))
                return fail(t("CLI_ChartsNeedNumbers").arg(text));
            options.report.charts.append(chart);
        }
        // A text with no items, such as ",", leaves the list empty and is refused unless it was
        // "none".
        if (text.trimmed() != u"none" && options.report.charts.isEmpty())
            return fail(t("CLI_ChartsNeedNumbers").arg(text));
    } else if (argument == u"--logo") {
        given(OptionReport, argument);
        // The value is read straight into logoFile; a missing or empty value is refused.
        if (!value(options.report.logoFile) || options.report.logoFile.isEmpty())
            return fail(t("CLI_LogoNeedsFile"));
    } else if (argument == u"--company" || argument == u"--prepared-by") {
        given(OptionReport, argument);
        value(text);
        // A "\n" typed on the command line starts a new line of the block.
        const QStringList lines =
            text.replace(QStringLiteral("\\n"), QStringLiteral("\n")).split(u'\n');
        (argument == u"--company" ? options.report.companyInfo : options.report.preparedBy) = lines;
    } else if (argument == u"--no-customer-block") {
        given(OptionReport, argument);
        options.report.customerBlock = false;
    } else if (argument == u"--no-main-logo") {
        given(OptionReport, argument);
        options.report.mainLogo = false;
    } else if (argument == u"-d" || argument == u"--folder") {
        given(OptionReport, argument);
        if (!value(options.report.folder) || options.report.folder.isEmpty())
            return fail(t("CLI_FolderNeedsName"));
    } else if (argument == u"-o" || argument == u"--output") {
        given(OptionOutput, argument);
        if (!value(options.output) || options.output.isEmpty())
            return fail(t("CLI_OutputNeedsName"));
    } else if (argument.startsWith(u'-') && argument.size() > 1) {
        return fail(t("CLI_UnknownOption").arg(argument));
    } else {
        given(OptionFiles, argument);
        options.files.append(argument);
    }
    return true;
}

// Goes through the flags in the order they were first given, and the first flag the command does
// not accept is refused. File arguments get a message of their own, since there is no option to
// quote.
bool Parser::checkCommand(const CliCommandInfo& command) {
    CliOptions& options = m_result.options;
    for (const auto& [flag, argument] : m_firstOf) {
        if ((command.options & flag) != 0)
            continue;
        if (flag == OptionFiles)
            return fail(text("CLI_NoFilesForCommand").arg(QLatin1String(command.name)));
        return fail(text("CLI_NotForCommand").arg(argument, QLatin1String(command.name)));
    }
    // An explicit --format wins even when it matches the default.
    if (!m_formatGiven)
        options.format = command.defaultFormat;
    if (m_currency) {
        // --currency needs --units with the user-defined currency index, in either order on the
        // line.
        if (!options.units || options.units->currency != userDefinedCurrencyIndex)
            return fail(text("CLI_CurrencyNeedsIndex"));
        options.units->customCurrency = *m_currency;
    }
    const QString error = command.check(options, *m_texts);
    // Returns true on an empty error; otherwise fail records it and returns false.
    return error.isEmpty() || fail(error);
}

CliParseResult Parser::parse() {
    CliOptions& options = m_result.options;
    if (!takeLanguage())
        return m_result;
    for (const QString& argument : m_arguments) {
        // Only a --lang error can come before help, so "--help" with otherwise bad options still
        // gives Help.
        if (argument == u"--help" || argument == u"-h") {
            options.command = CliCommand::Help;
            return m_result;
        }
    }
    if (m_arguments.isEmpty()) {
        fail(text("CLI_NoCommand").arg(cliCommandNames()));
        return m_result;
    }
    const QString& first = m_arguments.front();
    // --version together with anything else is not a command; it falls to the "-" branch below and
    // gets CLI_NoCommand.
    if (first == u"--version" && m_arguments.size() == 1) {
        options.command = CliCommand::Version;
        return m_result;
    }
    const CliCommandInfo* command = cliCommandNamed(first);
    if (command == nullptr) {
        fail(first.startsWith(u'-') ? text("CLI_NoCommand").arg(cliCommandNames())
                                    : text("CLI_UnknownCommand").arg(first, cliCommandNames()));
        return m_result;
    }
    options.command = command->command;
    // Starts after the command name. option() may move m_index past a value, and the loop's
    // increment then steps beyond it.
    for (m_index = 1; m_index < m_arguments.size(); ++m_index) {
        if (!option(m_arguments[m_index]))
            return m_result;
    }
    checkCommand(*command);
    return m_result;
}

} // namespace

CliParseResult parseCliArguments(const QStringList& arguments) {
    return Parser(arguments).parse();
}

bool isAnalysisFileName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // The length test refuses a name that is only ".KVX"; "a.kvx" passes.
    return name.size() > 4 && name.endsWith(QStringLiteral(".KVX"), Qt::CaseInsensitive);
}

} // namespace wattmere
