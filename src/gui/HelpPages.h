#pragma once
// The help pages shipped with the program, one per topic, in the program's languages.

#include "core/Language.h"

#include <QString>
#include <QStringList>
#include <QUrl>

namespace wattmere {

// Where the help pages are looked for: the help folder beside the program, then the one in the
// installed data folder share/wattmere.
QStringList defaultHelpFolders();

// The page of a help topic ("HLP_CONTENTS", "STEP_1" ... "Step_7", "SETUP") in the language
// (English where a page is not translated), from the first help folder that has it; the
// contents page for an unknown topic; empty when no folder has the page.
QUrl helpPage(const QString& topic, Language language,
              const QStringList& folders = defaultHelpFolders());

} // namespace wattmere
