#pragma once
// The entry fields and choices of an analysis as a user meets them: for each field its
// registry name, the unit shown beside it, its limits, default and decimals and what a user
// must know before typing into it; for each choice its caption and meaning.

#include "cli/CliSession.h"

#include <QByteArray>
#include <QString>

namespace wattmere {

QString fieldListingText(const CliSession& session);
QByteArray fieldListingJson(const CliSession& session);

} // namespace wattmere
