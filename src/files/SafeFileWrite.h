#pragma once
// Writing a whole file in place of an earlier one so that a failure, or the end of the process
// at any moment, leaves either the earlier file or the new one whole. The bytes go to a
// temporary file in the same folder, which is then renamed over the target; where the system
// offers unnamed temporary files the file has no name until it is complete. Temporary files
// left by killed saves of the same target are removed first (SaveTemporaryFiles.h). A file that
// takes writes in a folder that takes no new file is written over itself instead, its earlier
// bytes put back on failure (InPlaceFileWrite.h); there only the end of the process while it
// writes can leave the file damaged.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace wattmere {

// Where the temporary file gets its name: only once it is complete where the file system can
// (the default), or from the start, as on file systems without unnamed files.
enum class TemporaryNaming { WhenComplete, FromTheStart };

struct FileWriteResult {
    bool written = false;
    QString error; // the system's reason when the file was not written
};

// Writes bytes to path. A symbolic link at path stays and the file it names is replaced; the
// new file keeps the permissions of the one it replaces. fileStart is what every file this
// caller writes begins with: it tells the caller's abandoned temporary files from anything else.
FileWriteResult writeFileSafely(const QString& path, const QByteArray& bytes,
                                QByteArrayView fileStart,
                                TemporaryNaming naming = TemporaryNaming::WhenComplete);

} // namespace wattmere
