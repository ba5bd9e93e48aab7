/*
 * Keeps every text the command line prints of its own in one compile-time array of English source
 * texts, each keyed by the third argument of QT_TRANSLATE_NOOP3 ("CLI_Help", "CLI_NotANumber" and
 * so on), and turns keys into text in one chosen language. cliTextSet wraps that array as a
 * TextSet under the context "CliTexts". The CliTexts constructor loads three StringTables, its own
 * texts, the button captions and the field descriptions, and gives all three the same language;
 * the class has no way to change it later. Callers then use operator() for a command line text,
 * answerName for a button caption and fieldName for how an entry field is named.
 */
#include "cli/CliTexts.h"

#include <QtGlobal>

namespace wattmere {

namespace {

// clang-format off
constexpr SourceText texts[] = {
    // --- Help.
    QT_TRANSLATE_NOOP3("CliTexts",
        "Usage:\n"
        "  wattmere-cli calc (FILE.KVX ... | --new fan|pump) [OPTIONS]\n"
        "  wattmere-cli save (FILE.KVX | --new fan|pump) [OPTIONS] -o OUT.KVX\n"
        "  wattmere-cli fields [--new fan|pump] [--units LIST] [--format text|json]\n"
        "  wattmere-cli --help | --version\n"
        "\n"
        "Orvek Wattmere, headless: the energy and money a variable-speed drive saves on an HVAC\n"
        "fan or pump, computed exactly as the desktop program does.\n"
        "\n"
        "Commands:\n"
        "  calc    Opens each analysis file (or starts a new fan or pump analysis), applies the\n"
        "          edits in the order given, moves to the \"Energy Savings\" page and prints the\n"
        "          results: one JSON object per analysis (JSON Lines) or a readable summary.\n"
        "  save    The same edits, then writes the analysis to OUT.KVX.\n"
        "  fields  Lists every entry field with its name, unit, limits, default and decimals,\n"
        "          and every choice with its caption, for a fan or pump analysis (both without\n"
        "          --new) in the units given.\n"
        "\n"
        "Options:\n"
        "  --new fan|pump     start a new analysis with the application's defaults\n"
        "  --units LIST       the six unit settings FPU,FFU,PPU,PFU,PWU,CRU of a new analysis\n"
        "                     (a file brings its own units; default 0,0,0,0,0,0):\n"
        "                       FPU fan pressure   0 in wg, 1 cm wg, 2 Pa, 3 kPa, 4 mBar\n"
        "                       FFU fan flow       0 cfm, 1 m3/min, 2 m3/h, 3 l/s, 4 l/min, 5 m3/s\n"
        "                       PPU pump pressure  0 PSI, 1 ft wg, 2 m wg, 3 kPa, 4 MPa, 5 Bar\n"
        "                       PFU pump flow      0 GPM, 1 m3/min, 2 m3/h, 3 l/s, 4 l/min\n"
        "                       PWU power          0 HP, 1 kW\n"
        "                       CRU currency       0 $, 1 £, 2 €, 3 user-defined (--currency)\n"
        "  --currency TEXT    the user-defined currency of CRU 3, 1 to 4 characters (\"-\"\n"
        "                     without it)\n"
        "  --set FIELD=TEXT   type TEXT into the entry field FIELD and leave it, so that its\n"
        "                     checks and calculations run; an empty TEXT empties the field\n"
        "  --click CONTROL    click a choice: S1-S4, R1-R5, HORIZ, SELECTION_MTR_01-03\n"
        "  --format FORMAT    json (default of calc) or text (default of fields)\n"
        "  --lang LANGUAGE    en (default) or de: the language of every text printed\n"
        "  --yes              answer the program's questions with Yes (default: the safe\n"
        "                     answer, Cancel or No; so an existing OUT.KVX is not replaced)\n"
        "  --strict           make every warning an error\n"
        "  -o OUT.KVX         the file save writes; its name ends in .KVX (in any case)\n"
        "\n"
        "Entry fields (\"wattmere-cli fields\" lists each with its unit, limits and default):\n"
        "  A101-A109   hours per day, days per week, weeks per year, electricity price per\n"
        "              kWh, motor power, motor and drive efficiency, utility incentive per\n"
        "              unit of power, drive cost\n"
        "  A110-A119   duty cycle: % of the time at 100 % ... 10 % flow (total 100)\n"
        "  A160-A169   duty cycle: the flow of each band, % of design flow\n"
        "  A120-A125   design head, set point static head, shaft power, removed pressure drop,\n"
        "              drive power; A174 design efficiency, A175 design flow\n"
        "  A126-A143   initial and annual costs of the drive system (A126-A130, A136-A139)\n"
        "              and of the comparison system (A131-A135, A140-A143)\n"
        "  A144-A159   advanced curve data (setting one opens the advanced curve panel)\n"
        "  A170-A173, A176  two-speed motor: efficiency at high and low speed, and its own\n"
        "              duty shares at full speed, reduced speed and stopped\n"
        "  QNUM1, PREPFOR, Titlefor, Companyfor, AddressFor, AddressFor2, ZipFor, CountryFor,\n"
        "  Telfor, Faxfor, EmailFor   project name and customer\n"
        "\n"
        "Choices:\n"
        "  S1-S4   the design value the program derives from the other three: S1 design flow\n"
        "          (A175), S2 design efficiency (A174), S3 shaft power (A122), S4 design head\n"
        "          (A120); the derived field cannot be set\n"
        "  R1-R5   the system the drive is compared with: R1 constant volume, R2 cycling,\n"
        "          R3 two-speed motor, R4 outlet dampers (fan) or throttling valve (pump),\n"
        "          R5 inlet guide vanes (fan only)\n"
        "  HORIZ   the fan or pump curve is horizontal at point 1 (each click switches it)\n"
        "  SELECTION_MTR_01-03  the two-speed motor's poles: 2/4 or 4/8 (100 %/50 % speed),\n"
        "          4/6 (100 %/67 % speed)\n"
        "\n"
        "Numbers are typed as 999,999.99: \".\" before the decimals, \",\" only between groups\n"
        "of three digits, no sign and no exponent.\n"
        "\n"
        "Checks of --set and --click:\n"
        "  errors (exit 2)   text that is not such a number or that the field's keys refuse;\n"
        "                    a field the window does not let the user type into (hidden, or\n"
        "                    derived and shown disabled, as A175 while S1 is selected); a\n"
        "                    choice it does not offer (R5 in a pump analysis)\n"
        "  warnings          an entry the window takes but changes: a value clamped to the\n"
        "                    field's limits or kept with fewer decimals; the results are for\n"
        "                    the value the warning names (standard error, and \"warnings\" in\n"
        "                    JSON); --strict makes them errors\n"
        "\n"
        "The program's messages go to standard error (and into the JSON output), each question\n"
        "with the answer it got. An analysis the program refuses (a message that sends the user\n"
        "back, a calculation error, a file it cannot read) is reported as refused, with the\n"
        "reason and without results.\n"
        "Exit codes: 0 done; 1 an analysis was refused or a file could not be read or written;\n"
        "2 wrong usage.\n"
        "\n"
        "Examples:\n"
        "  wattmere-cli fields --new fan --units 2,2,3,2,1,2\n"
        "  wattmere-cli calc --new fan --set A104=0.12 --set A105=60 --set A125=60 \\\n"
        "               --set A109=15000 --set A122=50 --click R4 --format text\n"
        "  wattmere-cli calc plant1.KVX plant2.KVX > results.jsonl\n"
        "  wattmere-cli save plant1.KVX --set A104=0.15 -o plant1-new-tariff.KVX\n",
        "CLI_Help"),

    QT_TRANSLATE_NOOP3("CliTexts",
        "Report:\n"
        "  wattmere-cli report (FILE.KVX | --new fan|pump) [OPTIONS] -o OUT.pdf\n"
        "  wattmere-cli report FILE.KVX ... [OPTIONS] -d FOLDER\n"
        "  Works each analysis as calc does (the same edits and checks), then writes its energy\n"
        "  analysis report as a PDF: to OUT.pdf, or to FOLDER with the analysis file's name. The\n"
        "  report's texts follow --lang; its numbers are the window's own. Each report written is\n"
        "  named on standard output.\n"
        "  --charts LIST        the charts in the report, 1 duty cycle, 2 fan or pump and control\n"
        "                       curve, 3 power required, 4 energy consumption, 5 simple payback\n"
        "                       (default 1,2,3,4,5; none for no chart pages)\n"
        "  --logo FILE          the company logo (PNG, JPEG or SVG)\n"
        "  --company TEXT       the company information; \\n starts a new line\n"
        "  --prepared-by TEXT   who prepared the report; \\n starts a new line\n"
        "  --no-customer-block  leave the customer's address out\n"
        "  --no-main-logo       leave the program's logo out\n"
        "  Example:\n"
        "  wattmere-cli report plant1.KVX --lang de --charts 2,3,5 --company \"Keller AG\" \\\n"
        "               -o /tmp/plant1.pdf\n",
        "CLI_HelpReport"),
    QT_TRANSLATE_NOOP3("CliTexts", "--charts %1: a list of the charts 1 to 5, such as 1,3,5, or none", "CLI_ChartsNeedNumbers"),
    QT_TRANSLATE_NOOP3("CliTexts", "--logo needs a picture file", "CLI_LogoNeedsFile"),
    QT_TRANSLATE_NOOP3("CliTexts", "-d needs a folder", "CLI_FolderNeedsName"),
    QT_TRANSLATE_NOOP3("CliTexts", "report needs either -o OUT.pdf or -d FOLDER", "CLI_ReportNeedsOutput"),
    QT_TRANSLATE_NOOP3("CliTexts", "-o OUT.pdf takes one analysis; use -d FOLDER for several", "CLI_ReportOneFileOrFolder"),
    QT_TRANSLATE_NOOP3("CliTexts", "-o %1: the name of a report ends in .pdf", "CLI_ReportOutputExtension"),
    QT_TRANSLATE_NOOP3("CliTexts", "-d %1: there is no such folder", "CLI_ReportFolderMissing"),
    QT_TRANSLATE_NOOP3("CliTexts", "--logo %1: there is no such file", "CLI_LogoMissing"),
    QT_TRANSLATE_NOOP3("CliTexts", "%1: no report, the analysis was refused: %2", "CLI_ReportRefused"),
    QT_TRANSLATE_NOOP3("CliTexts", "%1: the report was not written: %2", "CLI_ReportNotWritten"),
    // --- Usage errors.
    QT_TRANSLATE_NOOP3("CliTexts", "Try 'wattmere-cli --help' for more information.", "CLI_TryHelp"),
    QT_TRANSLATE_NOOP3("CliTexts", "no command given (%1)", "CLI_NoCommand"),
    QT_TRANSLATE_NOOP3("CliTexts", "unknown command \"%1\" (%2)", "CLI_UnknownCommand"),
    QT_TRANSLATE_NOOP3("CliTexts", "unknown option \"%1\"", "CLI_UnknownOption"),
    QT_TRANSLATE_NOOP3("CliTexts", "%1 does not belong to the %2 command", "CLI_NotForCommand"),
    QT_TRANSLATE_NOOP3("CliTexts", "the %1 command takes no analysis files", "CLI_NoFilesForCommand"),
    QT_TRANSLATE_NOOP3("CliTexts", "--new needs fan or pump, not \"%1\"", "CLI_NewNeedsApplication"),
    QT_TRANSLATE_NOOP3("CliTexts", "--units needs six indices FPU,FFU,PPU,PFU,PWU,CRU within their ranges, not \"%1\"", "CLI_UnitsNeedIndices"),
    QT_TRANSLATE_NOOP3("CliTexts", "--currency needs a text of 1 to 4 characters, not \"%1\"", "CLI_CurrencyNeedsText"),
    QT_TRANSLATE_NOOP3("CliTexts", "--currency names the user-defined currency: give 3 as the last index of --units", "CLI_CurrencyNeedsIndex"),
    QT_TRANSLATE_NOOP3("CliTexts", "--set needs FIELD=TEXT, not \"%1\"", "CLI_SetNeedsFieldText"),
    QT_TRANSLATE_NOOP3("CliTexts", "--set: unknown field \"%1\" (wattmere-cli fields lists them)", "CLI_UnknownField"),
    QT_TRANSLATE_NOOP3("CliTexts", "--click: unknown control \"%1\" (S1-S4, R1-R5, HORIZ, SELECTION_MTR_01-03)", "CLI_UnknownControl"),
    QT_TRANSLATE_NOOP3("CliTexts", "--format needs json or text, not \"%1\"", "CLI_FormatNeedsName"),
    QT_TRANSLATE_NOOP3("CliTexts", "--lang needs en or de, not \"%1\"", "CLI_LangNeedsName"),
    QT_TRANSLATE_NOOP3("CliTexts", "-o needs a file name", "CLI_OutputNeedsName"),
    QT_TRANSLATE_NOOP3("CliTexts", "name analysis files or --new fan|pump (one of the two)", "CLI_FilesOrNew"),
    QT_TRANSLATE_NOOP3("CliTexts", "save needs -o OUT.KVX", "CLI_SaveNeedsOutput"),
    QT_TRANSLATE_NOOP3("CliTexts", "save works on one analysis", "CLI_SaveOneAnalysis"),
    QT_TRANSLATE_NOOP3("CliTexts", "--units applies to --new; a file brings its own units", "CLI_UnitsWithFile"),
    QT_TRANSLATE_NOOP3("CliTexts", "-o %1: the name of an analysis file ends in .KVX", "CLI_OutputExtension"),
    QT_TRANSLATE_NOOP3("CliTexts", "-o %1: is a folder", "CLI_OutputIsFolder"),
    QT_TRANSLATE_NOOP3("CliTexts", "-o %1: the folder %2 does not exist", "CLI_OutputFolderMissing"),

    // --- Entries a user could not make in the window.
    QT_TRANSLATE_NOOP3("CliTexts", "%1: '%2' is not a number (digits, \".\" before the decimals, \",\" only between groups of three digits)", "CLI_NotANumber"),
    QT_TRANSLATE_NOOP3("CliTexts", "%1: '%2' cannot be typed into this field", "CLI_KeyRefused"),
    QT_TRANSLATE_NOOP3("CliTexts", "%1 is no entry field: the curve fit writes it", "CLI_FitField"),
    QT_TRANSLATE_NOOP3("CliTexts", "%1 is the duty cycle screen's copy of %2: set %2", "CLI_DutyScreenCopy"),
    QT_TRANSLATE_NOOP3("CliTexts", "%1 is the project bar's field, hidden while an analysis is open: set QNUM1", "CLI_ProjectBarField"),
    QT_TRANSLATE_NOOP3("CliTexts", "%1 is derived from the other design values while %2 is selected: click another of S1 to S4 before setting it", "CLI_DerivedField"),
    QT_TRANSLATE_NOOP3("CliTexts", "%1 cannot be typed into: the window shows it disabled, it follows the design point of the system data", "CLI_DisabledField"),
    QT_TRANSLATE_NOOP3("CliTexts", "%1 (%2) is not offered in this analysis", "CLI_HiddenChoice"),
    QT_TRANSLATE_NOOP3("CliTexts", "%1 cannot be clicked: the window shows it disabled", "CLI_DisabledChoice"),

    // --- Entries the window takes but changes.
    QT_TRANSLATE_NOOP3("CliTexts", "%1: '%2' is above the maximum %3; %3 is used", "CLI_AboveMaximum"),
    QT_TRANSLATE_NOOP3("CliTexts", "%1: '%2' is below the minimum %3; %3 is used", "CLI_BelowMinimum"),
    QT_TRANSLATE_NOOP3("CliTexts", "%1: '%2' is kept with %3 decimals; %4 is used", "CLI_Rounded"),
    QT_TRANSLATE_NOOP3("CliTexts", "%1: the program changed '%2' to '%3'", "CLI_Changed"),
    QT_TRANSLATE_NOOP3("CliTexts", "warning: %1", "CLI_Warning"),

    // --- Refusals and questions.
    QT_TRANSLATE_NOOP3("CliTexts", "no such file", "CLI_NoSuchFile"),
    QT_TRANSLATE_NOOP3("CliTexts", "is a folder, not an analysis file", "CLI_InputIsFolder"),
    QT_TRANSLATE_NOOP3("CliTexts", "is not a regular file", "CLI_NotRegularFile"),
    QT_TRANSLATE_NOOP3("CliTexts", "cannot be read (%1)", "CLI_Unreadable"),
    QT_TRANSLATE_NOOP3("CliTexts", "the file was not opened", "CLI_NotOpened"),
    QT_TRANSLATE_NOOP3("CliTexts", "the calculation failed on the current data", "CLI_CalcFailed"),
    QT_TRANSLATE_NOOP3("CliTexts", "the Energy Savings page was not reached", "CLI_NoSavingsPage"),
    QT_TRANSLATE_NOOP3("CliTexts", "the advanced curve data could not be opened", "CLI_AdvancedClosed"),
    QT_TRANSLATE_NOOP3("CliTexts", "%1: not written", "CLI_NotWritten"),
    QT_TRANSLATE_NOOP3("CliTexts", "Refused: %1", "CLI_Refused"),
    QT_TRANSLATE_NOOP3("CliTexts", "answered %1 (the default; --yes answers %2)", "CLI_AnsweredByDefault"),
    QT_TRANSLATE_NOOP3("CliTexts", "answered %1 (--yes)", "CLI_AnsweredYes"),

    // --- The text summary.
    QT_TRANSLATE_NOOP3("CliTexts", "Analysis: %1", "CLI_AnalysisOf"),
    QT_TRANSLATE_NOOP3("CliTexts", "New analysis", "CLI_NewAnalysis"),
    QT_TRANSLATE_NOOP3("CliTexts", "Application: %1", "CLI_Application"),
    QT_TRANSLATE_NOOP3("CliTexts", "Project: %1", "CLI_Project"),
    QT_TRANSLATE_NOOP3("CliTexts", "Prepared for: %1", "CLI_PreparedFor"),
    QT_TRANSLATE_NOOP3("CliTexts", "Design point: head %1, flow %2, shaft power %3, efficiency %4 %", "CLI_DesignPoint"),
    QT_TRANSLATE_NOOP3("CliTexts", "Operating hours: %1 per year, duty cycle total %2", "CLI_OperatingHours"),
    QT_TRANSLATE_NOOP3("CliTexts", "Electricity price: %1 per kWh", "CLI_ElectricityPrice"),
    QT_TRANSLATE_NOOP3("CliTexts", "Drive cost: %1, utility incentive: %2", "CLI_DriveCost"),
    QT_TRANSLATE_NOOP3("CliTexts", "System", "CLI_ColSystem"),
    QT_TRANSLATE_NOOP3("CliTexts", "Energy kWh/yr", "CLI_ColEnergy"),
    QT_TRANSLATE_NOOP3("CliTexts", "Cost %1/yr", "CLI_ColCost"),
    QT_TRANSLATE_NOOP3("CliTexts", "Energy savings %1/yr", "CLI_ColEnergySavings"),
    QT_TRANSLATE_NOOP3("CliTexts", "Other savings %1/yr", "CLI_ColOtherSavings"),
    QT_TRANSLATE_NOOP3("CliTexts", "Incremental cost %1", "CLI_ColIncrementalCost"),
    QT_TRANSLATE_NOOP3("CliTexts", "Payback", "CLI_ColPayback"),
    QT_TRANSLATE_NOOP3("CliTexts", "Variable-speed drive", "CLI_Drive"),
    QT_TRANSLATE_NOOP3("CliTexts", "* the comparison system selected in the analysis", "CLI_SelectedMark"),
    QT_TRANSLATE_NOOP3("CliTexts", "Other savings and incremental cost come from the costs of step 4, whichever system is compared.", "CLI_CostsNote"),
    QT_TRANSLATE_NOOP3("CliTexts", "The 2 speed motor runs on its own duty shares, not on the duty cycle: %1 % at full speed (A172), %2 % at reduced speed (A173), %3 % stopped (A176).", "CLI_TwoSpeedNote"),

    // --- The fields listing.
    QT_TRANSLATE_NOOP3("CliTexts", "Entry fields: %1", "CLI_FieldsOf"),
    QT_TRANSLATE_NOOP3("CliTexts", "Units: pressure %1, flow %2, power %3, currency %4", "CLI_UnitsLine"),
    QT_TRANSLATE_NOOP3("CliTexts", "Field", "CLI_ColField"),
    QT_TRANSLATE_NOOP3("CliTexts", "Name", "CLI_ColName"),
    QT_TRANSLATE_NOOP3("CliTexts", "Unit", "CLI_ColUnit"),
    QT_TRANSLATE_NOOP3("CliTexts", "Minimum", "CLI_ColMinimum"),
    QT_TRANSLATE_NOOP3("CliTexts", "Maximum", "CLI_ColMaximum"),
    QT_TRANSLATE_NOOP3("CliTexts", "Default", "CLI_ColDefault"),
    QT_TRANSLATE_NOOP3("CliTexts", "Decimals", "CLI_ColDecimals"),
    QT_TRANSLATE_NOOP3("CliTexts", "Note", "CLI_ColNote"),
    QT_TRANSLATE_NOOP3("CliTexts", "empty in a new analysis: type it", "CLI_NoteEmpty"),
    QT_TRANSLATE_NOOP3("CliTexts", "derived while %1 is selected", "CLI_NoteDerived"),
    QT_TRANSLATE_NOOP3("CliTexts", "follows the design point", "CLI_NoteFollows"),
    QT_TRANSLATE_NOOP3("CliTexts", "opens the advanced curve data", "CLI_NoteCurve"),
    QT_TRANSLATE_NOOP3("CliTexts", "Text fields: %1", "CLI_TextFields"),
    QT_TRANSLATE_NOOP3("CliTexts", "Choices", "CLI_Choices"),
    QT_TRANSLATE_NOOP3("CliTexts", "Control", "CLI_ColControl"),
    QT_TRANSLATE_NOOP3("CliTexts", "Caption", "CLI_ColCaption"),
    QT_TRANSLATE_NOOP3("CliTexts", "Meaning", "CLI_ColMeaning"),
    QT_TRANSLATE_NOOP3("CliTexts", "the program derives the design flow (A175)", "CLI_MeaningS1"),
    QT_TRANSLATE_NOOP3("CliTexts", "the program derives the design efficiency (A174)", "CLI_MeaningS2"),
    QT_TRANSLATE_NOOP3("CliTexts", "the program derives the shaft power (A122)", "CLI_MeaningS3"),
    QT_TRANSLATE_NOOP3("CliTexts", "the program derives the design head (A120)", "CLI_MeaningS4"),
    QT_TRANSLATE_NOOP3("CliTexts", "compare the drive with the %1", "CLI_MeaningCompare"),
    QT_TRANSLATE_NOOP3("CliTexts", "the curve is horizontal at point 1 (each click switches it)", "CLI_MeaningHorizontal"),
    QT_TRANSLATE_NOOP3("CliTexts", "the two-speed motor's poles and speeds", "CLI_MeaningSpeedPair"),
    QT_TRANSLATE_NOOP3("CliTexts", "selected in a new analysis", "CLI_NoteSelected"),
};
// clang-format on

} // namespace

// Hands out the command line's table, to the CliTexts constructor among others. The array texts
// has internal linkage, so this function is the only way other files reach it, and
// FieldDescriptions.cpp can have its own array of the same name without a clash.
// QT_TRANSLATE_NOOP3 stores only the source text and the key in each SourceText and drops its
// context argument. That is why "CliTexts", written in every macro above, is given once more here
// for the whole set.
const TextSet& cliTextSet() {
    // A function-local static constexpr is constant-initialized. It exists before any code runs,
    // so a call made while another static object is being initialized cannot find it half-built,
    // and the returned reference stays valid for the whole program. This works because texts is
    // constexpr as well. The name should stay equal to the context in the macros, so that the
    // texts extracted for translation and this set go under one name.
    static constexpr TextSet set{"CliTexts", texts};
    return set;
}

// The members are built in their declaration order, m_table, m_buttons, m_fields, which is the
// order of this initializer list. Each table is built from its TextSet, and its language is set
// afterwards instead of being passed in. m_buttons is the table answerName reads captions from,
// and m_fields is the one fieldName reads descriptions from.
CliTexts::CliTexts(Language language)
    : m_table(cliTextSet()), m_buttons(messageBoxTexts()), m_fields(fieldDescriptionTexts()) {
    // All three tables must get the same language. language() reports only m_table's, and
    // fieldName uses that value to decide whether to read m_fields. A table left on another
    // language would give captions or field names out of step with the rest of the output.
    m_table.setLanguage(language);
    // Button captions follow --lang too, so "answered ..." lines name the buttons in the same
    // language as the message around them.
    m_buttons.setLanguage(language);
    // m_fields is set even though fieldName never reads it in English. This keeps the rule that
    // every table is in the language reported by language().
    m_fields.setLanguage(language);
}

// Looks the key up in m_table and returns the key itself when the result is empty. A "CLI_..." key
// missing from the array then shows in the output under its raw name, such as "CLI_Foo", instead
// of as a blank, which makes it visible in every test. The same fallback applies to any entry
// whose text comes back empty.
QString CliTexts::operator()(const char* key) const {
    // Keys are plain ASCII names such as "CLI_TryHelp", so reading the C string as Latin-1 keeps
    // every character.
    const QString text = m_table.lookUpText(QLatin1StringView(key));
    // The fallback decodes the key the same way as the lookup, so the printed name matches the key
    // that failed.
    return text.isEmpty() ? QString::fromLatin1(key) : text;
}

// In English the parameter name passed in is returned as it is and m_fields is not read. The
// English texts in FieldDescriptions.cpp therefore only serve as source texts for translation. In
// any other language the field's description is looked up by its field name, so "A101" gives the
// translation of "Hours per day".
QString CliTexts::fieldName(const QString& field, const QString& parameterName) const {
    // language() is m_table's language; the constructor keeps m_fields on the same one.
    if (language() == Language::English)
        return parameterName;
    // Unlike operator(), the key here is the field name as a QString, such as "A120", not a "CLI_"
    // key.
    const QString description = m_fields.lookUpText(field);
    // An empty description falls back to the parameter name, not to the bare field name, so the
    // listing still shows the name the analysis files use. A124, A147 and A148 have no entry in
    // the description array, which is where this fallback matters.
    return description.isEmpty() ? parameterName : description;
}

// Maps the answer to a button key and returns that button's caption from m_buttons in the chosen
// language. Cancel depends on which buttons the question showed: with YesAbort it takes the Abort
// caption, otherwise the Cancel caption. So with the default YesNoCancel, a Cancel answer prints
// as Cancel.
QString CliTexts::answerName(PromptAnswer answer, PromptButtons buttons) const {
    // Ok has no key of its own in the switch, so it keeps this initial key. Because key starts
    // with a value, it never reaches the lookup unset.
    const char* key = MessageBoxKey::okButton;
    switch (answer) {
    case PromptAnswer::Yes:
        key = MessageBoxKey::yesButton;
        break;
    case PromptAnswer::No:
        key = MessageBoxKey::noButton;
        break;
    case PromptAnswer::Cancel:
        // The same PromptAnswer::Cancel gets two captions: answerName(Cancel, YesAbort) gives the
        // Abort caption, while answerName(Cancel) gives the Cancel one.
        key = buttons == PromptButtons::YesAbort ? MessageBoxKey::abortButton
                                                 : MessageBoxKey::cancelButton;
        break;
    case PromptAnswer::Ok:
        break;
    }
    // Every '&' is removed from the caption, which drops the keyboard accelerator marker of a
    // button text. A caption "&Yes" is printed as "Yes", matching the header's examples "Yes" and
    // "Nein".
    return m_buttons.lookUpText(QLatin1StringView(key)).remove(u'&');
}

} // namespace wattmere
