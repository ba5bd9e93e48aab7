#include "settings/SourceText.h"

#include <QtGlobal>

namespace wattmere {

namespace {

// The messages that keep an analysis from being changed or lost unnoticed: a number typed in
// another notation, an empty field that would be saved as 0, a file changed by someone else,
// a file that lacks values.
// clang-format off
constexpr SourceText texts[] = {
    QT_TRANSLATE_NOOP3("AnalysisSafeguards", "\"%1\" is not a number in the notation in force. Please type it as %2: \"%3\" before the decimals, \"%4\" between the thousands, nothing else.", "NotANumber"),
    QT_TRANSLATE_NOOP3("AnalysisSafeguards", "Please fill out these fields before saving the analysis; an empty field would be saved as 0:", "EmptyFieldsBeforeSave"),
    QT_TRANSLATE_NOOP3("AnalysisSafeguards", " has been changed by another program or window since this analysis was opened or saved. Do you want to replace it with this analysis?", "FileChangedOnDisk"),
    QT_TRANSLATE_NOOP3("AnalysisSafeguards", "The file holds no value for these fields; they show their default values. Please check them before you use the analysis:", "FieldsTookDefaults"),
};
// clang-format on

} // namespace

const TextSet& safeguardTexts() {
    static constexpr TextSet set{"AnalysisSafeguards", texts};
    return set;
}

} // namespace wattmere
