#include "files/InPlaceFileWrite.h"

#include <QFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace wattmere {

namespace {

// Puts content in the open file from its start, cut to its length, and on the disk. Empty, or
// the system's reason of the failure.
QString putContent(QFile& file, const QByteArray& content) {
    if (!file.seek(0))
        return file.errorString();
    // A write that stops short says why only when it is asked for the rest.
    qint64 done = 0;
    while (done < content.size()) {
        const qint64 written = file.write(content.constData() + done, content.size() - done);
        if (written <= 0)
            return file.errorString();
        done += written;
    }
    if (!file.resize(content.size()))
        return file.errorString();
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0)
        return qt_error_string(errno);
#endif
    return {};
}

// Whether the file holds exactly content. Empty, or the reason it does not.
QString checkContent(QFile& file, const QByteArray& content) {
    if (!file.seek(0))
        return file.errorString();
    const QByteArray back = file.read(content.size() + 1);
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return back == content ? QString() : qt_error_string(EIO);
}

} // namespace

FileWriteResult writeFileInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return {false, file.errorString()};
    const QByteArray earlier = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {false, file.errorString()};

    QString reason = putContent(file, bytes);
    if (reason.isEmpty())
        reason = checkContent(file, bytes);
    if (reason.isEmpty())
        return {true, {}};
    // The earlier bytes go back; the user is told of the failure that stopped the save.
    file.unsetError();
    putContent(file, earlier);
    return {false, reason};
}

} // namespace wattmere
