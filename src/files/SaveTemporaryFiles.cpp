#include "files/SaveTemporaryFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace wattmere {

namespace {

constexpr QLatin1StringView marker{".wattmere-save-"};
constexpr qsizetype randomLength = 12;
constexpr QLatin1StringView randomAlphabet{
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"};

bool isRandomPart(QStringView text) {
    if (text.size() != randomLength)
        return false;
    for (QChar c : text) {
        if (!randomAlphabet.contains(c))
            return false;
    }
    return true;
}

#ifdef Q_OS_UNIX

// Whether what the open file holds could only have come from a save: the file start or a
// beginning of it.
bool contentIsASaveOf(int fd, QByteArrayView fileStart) {
    QByteArray head(fileStart.size(), '\0');
    qsizetype got = 0;
    while (got < head.size()) {
        const ssize_t n = ::pread(fd, head.data() + got, std::size_t(head.size() - got), got);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += n;
    }
    return fileStart.first(got) == QByteArrayView(head).first(got);
}

// Removes one candidate if it is provably an abandoned temporary file of a save.
bool removeIfAbandoned(const QByteArray& path, QByteArrayView fileStart) {
    // Non-blocking, so that a FIFO of that name cannot stop the save; never through a link.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool removed = false;
    struct stat opened {};
    struct stat named {};
    // Locked, the file belongs to no running save and none can take it while it is held; the
    // name must still be this file's, and the file must be what a save writes.
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.constData(), &named) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino &&
        contentIsASaveOf(fd, fileStart))
        removed = ::unlink(path.constData()) == 0;
    ::close(fd);
    return removed;
}

#endif

} // namespace

QString newSaveTemporaryName(const QString& targetFileName) {
    QString name = targetFileName + marker;
    QRandomGenerator* random = QRandomGenerator::global();
    for (qsizetype i = 0; i < randomLength; ++i)
        name += randomAlphabet[random->bounded(int(randomAlphabet.size()))];
    return name;
}

bool isSaveTemporaryNameOf(const QString& targetFileName, const QString& candidate) {
    const qsizetype prefixLength = targetFileName.size() + marker.size();
    return candidate.size() == prefixLength + randomLength &&
           candidate.startsWith(targetFileName) &&
           QStringView(candidate).sliced(targetFileName.size(), marker.size()) == marker &&
           isRandomPart(QStringView(candidate).sliced(prefixLength));
}

int removeAbandonedSaves(const QString& targetPath, QByteArrayView fileStart) {
#ifdef Q_OS_UNIX
    const QFileInfo target(targetPath);
    const QString name = target.fileName();
    // Every entry is looked at: a name filter would read "[" or "*" in the target's name as
    // wildcards.
    QDirIterator entries(target.absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    int removed = 0;
    while (entries.hasNext()) {
        const QString path = entries.next();
        if (isSaveTemporaryNameOf(name, entries.fileName()) &&
            removeIfAbandoned(QFile::encodeName(path), fileStart))
            ++removed;
    }
    return removed;
#else
    // Elsewhere saves go through QSaveFile, which names its files itself.
    Q_UNUSED(targetPath);
    Q_UNUSED(fileStart);
    return 0;
#endif
}

} // namespace wattmere
