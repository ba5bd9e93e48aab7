#include "files/SafeFileWrite.h"

#include "files/InPlaceFileWrite.h"
#include "files/SaveTemporaryFiles.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace wattmere {

#ifdef Q_OS_UNIX

namespace {

constexpr int maxNameAttempts = 16;

FileWriteResult failure(int error) {
    return {false, qt_error_string(error)};
}

// The file a path names, symbolic links followed, even when that file does not exist yet.
QString resolvedTarget(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? QFileInfo(path).absoluteFilePath() : info.absoluteFilePath();
}

// The save's temporary file: open and locked while it lives; removed again unless it was put
// in the target's place. The lock is what keeps other saves' clean-up away from it.
struct TemporaryFile {
    int fd = -1;
    QByteArray path; // its name, empty while it has none

    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!path.isEmpty())
            ::unlink(path.constData());
        if (fd >= 0)
            ::close(fd);
    }
};

bool sameFile(int fd, const QByteArray& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// The folder takes no new file, or no file in the target's place (a sticky folder and a file
// of another owner).
bool folderRefuses(int error) {
    return error == EACCES || error == EPERM;
}

QByteArray temporaryPath(const QString& folder, const QString& targetName) {
    return QFile::encodeName(folder + u'/' + newSaveTemporaryName(targetName));
}

#ifdef O_TMPFILE
// An unnamed file gets its names through its /proc entry, as Qt does.
QByteArray procPathOf(int fd) {
    return QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd);
}

bool canNameUnnamedFiles() {
    return ::access("/proc/self/fd", X_OK) == 0;
}
#endif

// Opens the temporary file in the folder, locked: unnamed where the file system can, named
// otherwise. 0, or the errno of the failure.
int openTemporary(TemporaryFile& temporary, const QString& folder, const QString& targetName,
                  TemporaryNaming naming) {
#ifdef O_TMPFILE
    if (naming == TemporaryNaming::WhenComplete && canNameUnnamedFiles()) {
        temporary.fd =
            ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
        if (temporary.fd >= 0) {
            // Locked before it has a name: nobody can reach it yet.
            ::flock(temporary.fd, LOCK_EX);
            return 0;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return errno;
    }
#else
    Q_UNUSED(naming);
#endif
    for (int attempt = 0; attempt < maxNameAttempts; ++attempt) {
        const QByteArray path = temporaryPath(folder, targetName);
        const int fd =
            ::open(path.constData(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return errno;
        }
        // Named before it was locked: another save's clean-up may have removed it in between,
        // so it counts as ours only while the name is still this file's.
        ::flock(fd, LOCK_EX);
        if (sameFile(fd, path)) {
            temporary.fd = fd;
            temporary.path = path;
            return 0;
        }
        ::close(fd);
    }
    return EEXIST;
}

int writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += n;
    }
    return 0;
}

// Puts the complete temporary file in the target's place. 0, or the errno of the failure.
int replaceTarget(TemporaryFile& temporary, const QString& folder, const QString& targetName,
                  const QByteArray& target, bool targetExists) {
#ifdef O_TMPFILE
    if (temporary.path.isEmpty()) {
        const QByteArray source = procPathOf(temporary.fd);
        if (!targetExists) {
            if (::linkat(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(),
                         AT_SYMLINK_FOLLOW) == 0)
                return 0;
            if (errno != EEXIST)
                return errno;
        }
        // No call puts an unnamed file in the place of another: it needs a name of its own
        // first. A kill from here to the rename leaves it, for the next save to remove.
        for (int attempt = 0; attempt < maxNameAttempts && temporary.path.isEmpty(); ++attempt) {
            const QByteArray path = temporaryPath(folder, targetName);
            if (::linkat(AT_FDCWD, source.constData(), AT_FDCWD, path.constData(),
                         AT_SYMLINK_FOLLOW) == 0)
                temporary.path = path;
            else if (errno != EEXIST)
                return errno;
        }
        if (temporary.path.isEmpty())
            return EEXIST;
    }
#else
    Q_UNUSED(folder);
    Q_UNUSED(targetName);
    Q_UNUSED(targetExists);
#endif
    if (::rename(temporary.path.constData(), target.constData()) != 0)
        return errno;
    temporary.path.clear();
    return 0;
}

} // namespace

FileWriteResult writeFileSafely(const QString& path, const QByteArray& bytes,
                                QByteArrayView fileStart, TemporaryNaming naming) {
    const QFileInfo target(resolvedTarget(path));
    const QString folder = target.absolutePath();
    const QByteArray targetPath = QFile::encodeName(target.absoluteFilePath());

    struct stat existing {};
    const bool targetExists = ::stat(targetPath.constData(), &existing) == 0;
    if (targetExists && S_ISDIR(existing.st_mode))
        return failure(EISDIR);
    // A file its owner made read-only is not replaced behind their back.
    if (targetExists && ::access(targetPath.constData(), W_OK) != 0)
        return failure(errno);

    removeAbandonedSaves(target.absoluteFilePath(), fileStart);

    // A file that takes writes in a folder that refuses the temporary file is written over
    // itself, its earlier bytes kept to be put back on failure.
    const auto refused = [&](int error) {
        return targetExists && folderRefuses(error)
                   ? writeFileInPlace(target.absoluteFilePath(), bytes)
                   : failure(error);
    };
    TemporaryFile temporary;
    if (const int error = openTemporary(temporary, folder, target.fileName(), naming))
        return refused(error);
    if (targetExists)
        ::fchmod(temporary.fd, existing.st_mode & 07777);
    if (const int error = writeAll(temporary.fd, bytes))
        return failure(error);
    // On the disk before it takes the place of an earlier file: a crash of the system must not
    // leave an empty file where that one was. A new file has nothing to lose.
    if (targetExists && ::fsync(temporary.fd) != 0)
        return failure(errno);
    if (const int error =
            replaceTarget(temporary, folder, target.fileName(), targetPath, targetExists))
        return refused(error);
    return {true, {}};
}

#else

FileWriteResult writeFileSafely(const QString& path, const QByteArray& bytes,
                                QByteArrayView fileStart, TemporaryNaming naming) {
    Q_UNUSED(fileStart);
    Q_UNUSED(naming);
    // The flush and the size are checked before the commit: the commit alone does not report
    // a buffered write that the disk refused.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
        file.size() == bytes.size() && file.commit())
        return {true, {}};
    return {false, file.errorString()};
}

#endif

} // namespace wattmere
