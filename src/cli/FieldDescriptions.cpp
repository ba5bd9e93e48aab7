/*
 * Supplies the descriptions of the entry fields: one English text per field, keyed by its field
 * name ("A101" is "Hours per day"), under the translation context "FieldDescriptions".
 * fieldDescriptionTexts hands the array out as a TextSet, and the CliTexts constructor loads it
 * into the table that fieldName reads. fieldName reads it only when the language is not English;
 * in English it prints the analysis file's parameter name instead. The entries run from A101 to
 * A176 in field order, with none for A124, A147 or A148 and none for text fields such as QNUM1.
 * Adding a field means adding a pair whose third argument is its field name, because that
 * argument, not the English text, is the key.
 */
#include "cli/CliTexts.h"

#include <QtGlobal>

namespace wattmere {

namespace {

// What each entry field holds, keyed by its field name. The field list prints the parameter
// names of the analysis files in English; in another language it prints these, translated.
// clang-format off
constexpr SourceText texts[] = {
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Hours per day", "A101"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Days per week", "A102"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Weeks per year", "A103"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Cost per kWh", "A104"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Motor power", "A105"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Motor efficiency", "A106"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Drive efficiency", "A107"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Utility incentive per unit of motor power", "A108"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Drive cost", "A109"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Time at 100 % flow", "A110"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Time at 90 % flow", "A111"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Time at 80 % flow", "A112"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Time at 70 % flow", "A113"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Time at 60 % flow", "A114"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Time at 50 % flow", "A115"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Time at 40 % flow", "A116"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Time at 30 % flow", "A117"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Time at 20 % flow", "A118"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Time at 10 % flow", "A119"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Design head", "A120"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Set point static head", "A121"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Shaft power", "A122"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Removed pressure drop with the drive", "A123"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Drive power", "A125"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Installation, drive system", "A126"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Startup, drive system", "A127"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Equipment, drive system", "A128"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Other initial cost 1, drive system", "A129"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Other initial cost 2, drive system", "A130"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Installation, comparison system", "A131"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Startup, comparison system", "A132"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Equipment, comparison system", "A133"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Other initial cost 1, comparison system", "A134"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Other initial cost 2, comparison system", "A135"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Maintenance per year, drive system", "A136"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Other yearly cost 1, drive system", "A137"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Other yearly cost 2, drive system", "A138"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Other yearly cost 3, drive system", "A139"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Maintenance per year, comparison system", "A140"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Other yearly cost 1, comparison system", "A141"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Other yearly cost 2, comparison system", "A142"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Other yearly cost 3, comparison system", "A143"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Curve efficiency at the design point", "A144"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Peak efficiency", "A145"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Efficiency at the additional point", "A146"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Design point flow (efficiency curve)", "A149"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Flow at peak efficiency", "A150"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Flow at the additional efficiency point", "A151"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Flow at curve point 1", "A152"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Design point flow (curve)", "A153"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Flow at curve point 2", "A154"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Pressure at curve point 1", "A155"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Design point pressure", "A156"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Pressure at curve point 2", "A157"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Control curve start point", "A158"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Control curve end point", "A159"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Flow of the 100 % band", "A160"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Flow of the 90 % band", "A161"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Flow of the 80 % band", "A162"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Flow of the 70 % band", "A163"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Flow of the 60 % band", "A164"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Flow of the 50 % band", "A165"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Flow of the 40 % band", "A166"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Flow of the 30 % band", "A167"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Flow of the 20 % band", "A168"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Flow of the 10 % band", "A169"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Motor efficiency at high speed", "A170"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Motor efficiency at low speed", "A171"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Time at full speed", "A172"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Time at reduced speed", "A173"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Design efficiency", "A174"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Design flow", "A175"),
    QT_TRANSLATE_NOOP3("FieldDescriptions", "Time stopped", "A176"),
};
// clang-format on

} // namespace

// The only access to the array. The array has internal linkage, so it can share the name texts
// with the command line's array in CliTexts.cpp without a clash. The context "FieldDescriptions"
// is repeated from the macros because QT_TRANSLATE_NOOP3 keeps only the text and the key in each
// SourceText. The two sets also feed separate StringTables in CliTexts, so a field key such as
// "A101" and a "CLI_" key never meet in one lookup.
const TextSet& fieldDescriptionTexts() {
    // Constant-initialized like the set in cliTextSet, so it exists before any code runs. The
    // CliTexts constructor may call this at any time, even while other statics are being
    // initialized, and the reference it returns stays valid for the whole program.
    static constexpr TextSet set{"FieldDescriptions", texts};
    return set;
}

} // namespace wattmere
