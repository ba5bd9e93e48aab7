#pragma once
// Writing a file over itself, for a file that takes writes in a folder that takes no new file
// (no room there for a temporary copy): the earlier bytes are kept in memory, the new ones
// written and read back, and on any failure the earlier bytes are written back before the
// failure is reported. Only the end of the process in the middle of it can leave the file
// damaged, which nothing can prevent without a second file.

#include "files/SafeFileWrite.h"

#include <QByteArray>
#include <QString>

namespace wattmere {

// Writes bytes over the existing file at path. A file that does not exist is not made.
FileWriteResult writeFileInPlace(const QString& path, const QByteArray& bytes);

} // namespace wattmere
