/*
 * Decides whether a --set text may be typed into a field. Fields the window never offers for
 * typing are refused first, whatever the text. A non-empty text is then checked key by key against
 * the field's filter, and a numeric field's whole text is also checked as a number in the fixed
 * command-line separators.
 */
#include "cli/CliEntries.h"

#include "params/KeyFilters.h"
#include "params/NumberText.h"

namespace wattmere {

SeparatorPair cliSeparators() {
    return separatorsForNotation(cliNotation);
}

QString entryRefusal(Field id, const QString& text, const CliTexts& texts) {
    const QString name = nameOf(id);
    switch (id) {
    case Field::A147:
    case Field::A148:
        return texts("CLI_FitField").arg(name);
    case Field::A101A:
    case Field::A102A:
    case Field::A103A:
        return texts("CLI_DutyScreenCopy").arg(name, name.left(4));
    case Field::QNUM:
        return texts("CLI_ProjectBarField").arg(name);
    default:
        break;
    }
    // This check comes after the switch, so an empty text for one of the fields above is still
    // refused.
    if (text.isEmpty())
        return {};
    const SeparatorPair separators = cliSeparators();
    const KeyFilter filter = keyFilterForField(name);
    for (const QChar key : text) {
        // A numeric filter's message quotes the whole text, and any other filter's message quotes
        // only the first refused key.
        if (!keyAccepted(filter, key, separators))
            return texts(filter == KeyFilter::Numeric ? "CLI_NotANumber" : "CLI_KeyRefused")
                .arg(name, filter == KeyFilter::Numeric ? text : QString(key));
    }
    // Keys that each pass the filter need not make a number, so the whole text is parsed as well.
    if (isNumericField(id) && !NumberText(separators).isWellFormed(text))
        return texts("CLI_NotANumber").arg(name, text);
    return {};
}

} // namespace wattmere
