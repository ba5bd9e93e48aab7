#pragma once
// The help pages shipped with the program, one per topic, in the program's languages.

#include "core/Language.h"

#include <QString>
#include <QUrl>

namespace wattmere {

// The page of a help topic ("HLP_CONTENTS", "STEP_1" ... "Step_7", "SETUP") in the language,
// from the help folder beside the program or in the installed data folder; the contents page
// for an unknown topic; empty when no help folder is found.
QUrl helpPage(const QString& topic, Language language);

} // namespace wattmere
