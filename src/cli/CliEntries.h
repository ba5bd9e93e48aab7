#pragma once
// What --set may type, whatever the analysis: the notation every entry is typed in, the
// fields a user types into, and the texts their key filters and the number rules refuse.

#include "app/ModelTypes.h"
#include "cli/CliTexts.h"
#include "params/SeparatorPair.h"

#include <QString>

namespace wattmere {

// Numbers are typed and shown as 999,999.99 whatever the machine's locale, so that a script
// means the same number everywhere.
inline constexpr int cliNotation = 1;
SeparatorPair cliSeparators();

// Why TEXT cannot be typed into the field as given: a field the window never offers for
// typing (written by the curve fit, the duty cycle screen's copies, the project bar's field),
// a character its key filter refuses, or a numeric field's text that is not a well-formed
// number in the notation. An empty text empties the field and is always taken. Empty when the
// entry can be made.
QString entryRefusal(Field id, const QString& text, const CliTexts& texts);

} // namespace wattmere
