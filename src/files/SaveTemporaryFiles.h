#pragma once
// The temporary files a save writes beside its target before putting them in its place: their
// names, and the removal of those that a killed save left behind.
//
// A save holds an exclusive lock (flock) on its temporary file from before the file has a name
// until it is renamed or removed; the kernel drops the lock when the process ends, however it
// ends. So a file of that name that can be locked belongs to no running save.

#include <QByteArrayView>
#include <QString>

namespace wattmere {

// "<target name>.wattmere-save-" followed by 12 random letters and digits.
QString newSaveTemporaryName(const QString& targetFileName);
bool isSaveTemporaryNameOf(const QString& targetFileName, const QString& candidate);

// Removes the temporary files that killed saves of targetPath left in its folder: only files
// of that target's temporary name, regular, owned by this user, locked by no running save, and
// whose content is fileStart or begins with it, or is a beginning of it (a save killed while
// writing). Anything that cannot be proven so is left alone. Returns how many were removed.
int removeAbandonedSaves(const QString& targetPath, QByteArrayView fileStart);

} // namespace wattmere
