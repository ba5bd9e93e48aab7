// Writing a file in place of another: the new file whole or the old one, permissions and links
// kept, the system's reason on failure, and the clean-up of temporary files that killed saves
// left, which must never touch anything it cannot prove to be one. A writable file in a folder
// that takes no new file is written over itself, and keeps its earlier bytes when that fails.

#include "files/InPlaceFileWrite.h"
#include "files/SafeFileWrite.h"
#include "files/SaveTemporaryFiles.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace wattmere;

namespace {

// The bytes every file of this kind begins with; the clean-up only removes a leftover whose
// content is a prefix of these bytes or begins with them, as the rows of abandonedSaves show.
const QByteArray fileStart = QByteArrayLiteral("[HEAD]\r\n\r\nTYPE : TEST FILE");
const QByteArray wholeFile = fileStart + QByteArrayLiteral(" 1.5\r\nDATA : 42\r\n");
const QString target = QStringLiteral("plant.KVX");

// An unreadable or absent file gives an empty array, so it compares equal to an empty file; tests
// that must tell them apart also compare the folder listing.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// False when the file cannot be opened or fewer bytes than given were written; QFile's WriteOnly
// truncates a file that already exists.
bool put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Masks with 07777 so only the permission, setuid, setgid and sticky bits remain and the file-type
// bits drop out; gives 0 when stat fails, and stat follows a symbolic link to what it names.
unsigned modeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Hidden and System make dot files, FIFOs and broken links show up too, so nothing a save leaves
// can escape the listing; the list comes in QDir's default name order, which the literal expected
// lists rely on.
QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// A temporary name of the target that a save could have made.
QString leftoverName(const QString& of = target) {
    // The random part here is twelve ASCII letters and digits; the temporaryNames rows show that
    // eleven or thirteen are rejected.
    return of + QStringLiteral(".wattmere-save-Ab3dEf9hIj0L");
}

// The kind of entry that abandonedSaves puts beside the target under a temporary name.
enum class Entry { File, Link, Folder, Fifo };

// How a file gets written over itself: through a save into a folder that takes no new file, or
// directly (which root, whom permission bits do not stop, can test too).
enum class Route { ReadOnlyFolder, InPlace };

// While it lives, no file of this process may grow beyond limit bytes (0: no limit): a write
// past it fails with EFBIG, for root too, instead of ending the process.
class FileSizeLimit {
public:
    // The earlier limits are read in every case; with a limit of 0 the handler is never replaced,
    // so m_signal stays SIG_ERR and the destructor restores nothing.
    explicit FileSizeLimit(rlim_t limit) {
        ::getrlimit(RLIMIT_FSIZE, &m_earlier);
        if (limit == 0)
            return;
        // SIGXFSZ is ignored before the limit drops, because its default action ends the process;
        // std::signal returns the earlier handler, which is kept for the destructor.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered and the hard one is kept, because a process without
        // privilege cannot raise a hard limit again and the destructor has to restore the earlier
        // limit.
        const rlimit limited{limit, m_earlier.rlim_max};
        m_set = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    // The limit comes back before the handler does, so no write can pass the lowered limit while
    // SIGXFSZ is handled by default again.
    ~FileSizeLimit() {
        if (m_signal == SIG_ERR)
            return;
        ::setrlimit(RLIMIT_FSIZE, &m_earlier);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool isSet() const { return m_set; }

private:
    rlimit m_earlier{};
    // SIG_ERR means the constructor changed nothing, so the destructor has nothing to undo.
    void (*m_signal)(int) = SIG_ERR;
    bool m_set = false;
};

} // namespace

// Registering the enums lets them serve as QTest data columns.
Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(TemporaryNaming)
Q_DECLARE_METATYPE(Route)

class TestSafeFileWrite : public QObject {
    Q_OBJECT
private slots:
    void temporaryNames_data();
    void temporaryNames();
    void newNamesAreTemporaryNamesOfTheirTarget();
    void abandonedSaves_data();
    void abandonedSaves();
    void aRunningSaveIsLeftAlone();
    void anotherUsersFileIsLeftAlone();
    void writes_data();
    void writes();
    void aSaveRemovesWhatKilledSavesLeft_data();
    void aSaveRemovesWhatKilledSavesLeft();
    void replacesTheFileALinkNames();
    void failures_data();
    void failures();
    void writesOverItself_data();
    void writesOverItself();
    void aMissingFileIsNotMadeInPlace();
};

// Taken together, the rows show the rule: a name matches only if it is the whole target, compared
// with case, followed by the fixed infix and exactly twelve ASCII letters or digits, with nothing
// after them.
void TestSafeFileWrite::temporaryNames_data() {
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<bool>("isTemporary");
    QTest::newRow("a save's temporary file") << leftoverName() << true;
    QTest::newRow("digits only") << target + ".wattmere-save-012345678901" << true;
    QTest::newRow("the target itself") << target << false;
    QTest::newRow("a user's backup") << target + ".backup" << false;
    QTest::newRow("Qt's save file name") << target + ".AbC123" << false;
    QTest::newRow("random part too short") << target + ".wattmere-save-Ab3dEf9hIj0" << false;
    QTest::newRow("random part too long") << leftoverName() + "x" << false;
    QTest::newRow("something after it") << leftoverName() + ".bak" << false;
    QTest::newRow("other characters") << target + ".wattmere-save-Ab3dEf9hIj-L" << false;
    QTest::newRow("non-ASCII letter")
        << target + ".wattmere-save-Ab3dEf9hIj" + QChar(0xe9) + "L" << false;
    // The target with its last character dropped; a shorter target must not match.
    QTest::newRow("another target's") << leftoverName("plant.KV") << false;
    // The target is the tail of this name; a match has to cover the whole name.
    QTest::newRow("a longer target's") << leftoverName("my plant.KVX") << false;
    QTest::newRow("other case") << leftoverName("PLANT.KVX") << false;
}

void TestSafeFileWrite::temporaryNames() {
    QFETCH(QString, candidate);
    QFETCH(bool, isTemporary);
    QCOMPARE(isSaveTemporaryNameOf(target, candidate), isTemporary);
}

// Any two equal names among the 200 would leave the set with fewer than 200 entries.
void TestSafeFileWrite::newNamesAreTemporaryNamesOfTheirTarget() {
    QSet<QString> names;
    for (int i = 0; i < 200; ++i) {
        const QString name = newSaveTemporaryName(target);
        QVERIFY2(isSaveTemporaryNameOf(target, name), qPrintable(name));
        QVERIFY(!isSaveTemporaryNameOf(QStringLiteral("other.KVX"), name));
        names.insert(name);
    }
    QCOMPARE(names.size(), 200);
}

// Each row puts one entry beside the target; the clean-up removes it or leaves it as it was.
void TestSafeFileWrite::abandonedSaves_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("removed");

    QTest::newRow("complete file") << leftoverName() << Entry::File << wholeFile << true;
    QTest::newRow("exactly the file start") << leftoverName() << Entry::File << fileStart << true;
    // The first nine bytes of the start, which is what a write cut off early leaves behind.
    QTest::newRow("killed while writing")
        << leftoverName() << Entry::File << fileStart.first(9) << true;
    // An empty file is a prefix of any start, so a save killed before it wrote anything is cleaned
    // up as well.
    QTest::newRow("killed before writing") << leftoverName() << Entry::File << QByteArray() << true;
    QTest::newRow("other content")
        << leftoverName() << Entry::File << QByteArray("my notes") << false;
    // The same length as the start but a different last byte, so it is neither a prefix of the
    // start nor an extension of it.
    QTest::newRow("start differs in its last byte")
        << leftoverName() << Entry::File << QByteArray(fileStart).replace("FILE", "FILF") << false;
    QTest::newRow("a user's backup") << target + ".backup" << Entry::File << wholeFile << false;
    QTest::newRow("Qt's save file name") << target + ".AbC123" << Entry::File << wholeFile << false;
    QTest::newRow("another target's")
        << leftoverName("other.KVX") << Entry::File << wholeFile << false;
    // The link's target holds a complete file, yet the link is kept: the clean-up judges the entry
    // itself, not what it points to.
    QTest::newRow("link to a user's file") << leftoverName() << Entry::Link << wholeFile << false;
    QTest::newRow("folder") << leftoverName() << Entry::Folder << QByteArray() << false;
    QTest::newRow("FIFO") << leftoverName() << Entry::Fifo << QByteArray() << false;
}

void TestSafeFileWrite::abandonedSaves() {
    QFETCH(QString, name);
    QFETCH(Entry, entry);
    QFETCH(QByteArray, content);
    QFETCH(bool, removed);

    // QTemporaryDir deletes the folder and its contents when it goes out of scope.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(name);
    const QString userFile = folder.filePath(QStringLiteral("user's file"));
    QVERIFY(put(folder.filePath(target), wholeFile));
    switch (entry) {
    case Entry::File:
        QVERIFY(put(path, content));
        break;
    case Entry::Link:
        QVERIFY(put(userFile, content));
        QVERIFY(QFile::link(userFile, path));
        break;
    case Entry::Folder:
        QVERIFY(QDir(folder.path()).mkdir(name));
        break;
    case Entry::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    }
    const QStringList before = entriesOf(folder.path());

    // The count of removed entries; every row puts at most one candidate beside the target, so the
    // count can only be 1 or 0.
    QCOMPARE(removeAbandonedSaves(folder.filePath(target), fileStart), removed ? 1 : 0);

    // The expected listing is the earlier one less the removed name, so nothing else may appear or
    // vanish.
    QStringList after = before;
    if (removed)
        after.removeOne(name);
    QCOMPARE(entriesOf(folder.path()), after);
    QCOMPARE(bytesOf(folder.filePath(target)), wholeFile);
    if (entry == Entry::File && !removed)
        QCOMPARE(bytesOf(path), content);
    if (entry == Entry::Link)
        QCOMPARE(bytesOf(userFile), content);
}

// A save in progress holds the lock on its temporary file: neither the clean-up nor a save of
// the same target touches it.
void TestSafeFileWrite::aRunningSaveIsLeftAlone() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString running = folder.filePath(leftoverName());
    // These five bytes are a prefix of the start, so without the lock this file would be taken for
    // an abandoned one.
    QVERIFY(put(running, fileStart.first(5)));
    const int fd = ::open(QFile::encodeName(running).constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(fd >= 0);
    // A flock lock belongs to the open file description, so it conflicts with a lock taken through
    // any other open of the file, even one in this same process.
    QCOMPARE(::flock(fd, LOCK_EX), 0);

    QCOMPARE(removeAbandonedSaves(folder.filePath(target), fileStart), 0);
    QVERIFY(writeFileSafely(folder.filePath(target), wholeFile, fileStart).written);
    QCOMPARE(bytesOf(running), fileStart.first(5));

    // Once the save has ended, the next save removes it.
    ::close(fd);
    // Closing the descriptor released the lock, so the file now counts as abandoned and the
    // listing holds only the target.
    QVERIFY(writeFileSafely(folder.filePath(target), wholeFile, fileStart).written);
    QCOMPARE(entriesOf(folder.path()), QStringList{target});
}

void TestSafeFileWrite::anotherUsersFileIsLeftAlone() {
    if (::geteuid() != 0)
        QSKIP("Only root can give a file to another user");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString foreign = folder.filePath(leftoverName());
    QVERIFY(put(foreign, wholeFile));
    // Gives the file an owner other than the root user running the test.
    QCOMPARE(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    // The name and content match those of a leftover, so only the owner keeps the file from being
    // removed.
    QCOMPARE(removeAbandonedSaves(folder.filePath(target), fileStart), 0);
    QCOMPARE(bytesOf(foreign), wholeFile);
}

void TestSafeFileWrite::writes_data() {
    QTest::addColumn<TemporaryNaming>("naming");
    QTest::addColumn<bool>("earlierFile");
    QTest::newRow("new file") << TemporaryNaming::WhenComplete << false;
    QTest::newRow("replacing a file") << TemporaryNaming::WhenComplete << true;
    QTest::newRow("new file, named temporary file") << TemporaryNaming::FromTheStart << false;
    QTest::newRow("replacing a file, named temporary file")
        << TemporaryNaming::FromTheStart << true;
}

void TestSafeFileWrite::writes() {
    QFETCH(TemporaryNaming, naming);
    QFETCH(bool, earlierFile);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(target);
    if (earlierFile) {
        QVERIFY(put(path, "earlier"));
        // Not what a new file would get.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0604), 0);
    }

    // Replacing a file and making a new one must end the same way whichever naming is chosen.
    const FileWriteResult result = writeFileSafely(path, wholeFile, fileStart, naming);
    QVERIFY(result.written);
    QCOMPARE(result.error, QString());
    QCOMPARE(bytesOf(path), wholeFile);
    // No temporary file may remain beside the target.
    QCOMPARE(entriesOf(folder.path()), QStringList{target});
    if (earlierFile)
        QCOMPARE(modeOf(path), 0604u);
}

void TestSafeFileWrite::aSaveRemovesWhatKilledSavesLeft_data() {
    QTest::addColumn<TemporaryNaming>("naming");
    QTest::newRow("unnamed temporary file") << TemporaryNaming::WhenComplete;
    QTest::newRow("named temporary file") << TemporaryNaming::FromTheStart;
}

void TestSafeFileWrite::aSaveRemovesWhatKilledSavesLeft() {
    QFETCH(TemporaryNaming, naming);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(target);
    QVERIFY(put(path, wholeFile));
    // Killed before the rename, and killed while writing.
    QVERIFY(put(folder.filePath(leftoverName()), wholeFile));
    // A freshly drawn temporary name, so two different leftovers lie beside the target.
    QVERIFY(put(folder.filePath(newSaveTemporaryName(target)), fileStart.first(3)));
    // Not the program's: kept.
    QVERIFY(put(folder.filePath(target + ".backup"), wholeFile));

    // Appending "more" makes the new bytes differ from the earlier ones, so the comparison after
    // it shows that a write really took place.
    QVERIFY(writeFileSafely(path, wholeFile + "more", fileStart, naming).written);
    QCOMPARE(bytesOf(path), wholeFile + "more");
    // Both leftovers are gone and the backup is kept; the order matches QDir's name sort.
    QCOMPARE(entriesOf(folder.path()), (QStringList{target, target + ".backup"}));
}

void TestSafeFileWrite::replacesTheFileALinkNames() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir("real"));
    const QString real = folder.filePath("real/plant.KVX");
    const QString link = folder.filePath(target);
    QVERIFY(put(real, "earlier"));
    QVERIFY(QFile::link(real, link));

    // The link is kept as a link, the file it names gets the new bytes, and no temporary file
    // stays beside that file.
    QVERIFY(writeFileSafely(link, wholeFile, fileStart).written);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(bytesOf(real), wholeFile);
    QCOMPARE(entriesOf(folder.filePath("real")), QStringList{"plant.KVX"});
}

void TestSafeFileWrite::failures_data() {
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<int>("error");
    QTest::newRow("missing folder") << "missing/plant.KVX" << ENOENT;
    // A folder sits at the target's path, so the expected error is EISDIR.
    QTest::newRow("folder in the way") << "in the way" << EISDIR;
    // A regular file stands where a folder of the path should be, so the expected error is
    // ENOTDIR.
    QTest::newRow("a file where the folder should be") << "earlier.KVX/plant.KVX" << ENOTDIR;
}

void TestSafeFileWrite::failures() {
    QFETCH(QString, relativePath);
    QFETCH(int, error);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir("in the way"));
    QVERIFY(put(folder.filePath("earlier.KVX"), wholeFile));
    const QStringList before = entriesOf(folder.path());

    // Both namings must fail with the same system error and leave the folder exactly as it was: no
    // partial file, nothing inside the folder in the way, and the neighbouring file untouched.
    for (TemporaryNaming naming : {TemporaryNaming::WhenComplete, TemporaryNaming::FromTheStart}) {
        const FileWriteResult result =
            writeFileSafely(folder.filePath(relativePath), "new", fileStart, naming);
        QVERIFY(!result.written);
        // qt_error_string gives the system's text for an errno value, so the expected message is
        // the system's own reason.
        QCOMPARE(result.error, qt_error_string(error));
        QCOMPARE(entriesOf(folder.path()), before);
        QVERIFY(entriesOf(folder.filePath("in the way")).isEmpty());
        QCOMPARE(bytesOf(folder.filePath("earlier.KVX")), wholeFile);
    }
}

void TestSafeFileWrite::writesOverItself_data() {
    QTest::addColumn<Route>("route");
    QTest::addColumn<TemporaryNaming>("naming");
    QTest::addColumn<unsigned>("mode");
    QTest::addColumn<QByteArray>("earlier");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("sizeLimit");
    QTest::addColumn<int>("error"); // 0: written

    // The whole file is 43 bytes, so longer is 4043 bytes and tooLarge is 65579.
    const QByteArray longer = wholeFile + QByteArray(4000, 'x');
    const QByteArray tooLarge = wholeFile + QByteArray(64 * 1024, 'x');
    // For example, earlier in the EFBIG rows is longer twice, 8086 bytes, and fits under 16384;
    // tooLarge, at 65579 bytes, does not, so the write stops partway through and the file must
    // still hold its 8086 earlier bytes.
    constexpr int limit = 16 * 1024;
    const auto routes = {std::pair{Route::ReadOnlyFolder, "read-only folder"},
                         std::pair{Route::InPlace, "in place"}};
    for (const auto& [route, name] : routes) {
        // The name is copied with an initializer because a structured binding cannot be captured
        // directly before C++20.
        const auto row = [name = name](const char* what) -> QTestData& {
            return QTest::addRow("%s, %s", name, what);
        };
        row("longer file") << route << TemporaryNaming::WhenComplete << 0640u << wholeFile << longer
                           << 0 << 0;
        // The file shrinks, so any byte left past the new length would show up in the comparison.
        row("shorter file") << route << TemporaryNaming::WhenComplete << 0640u << longer
                            << wholeFile << 0 << 0;
        row("emptied") << route << TemporaryNaming::WhenComplete << 0600u << wholeFile
                       << QByteArray() << 0 << 0;
        row("the disk takes only part of the new bytes")
            << route << TemporaryNaming::WhenComplete << 0640u << longer.repeated(2) << tooLarge
            << limit << EFBIG;
    }
    QTest::newRow("read-only folder, named temporary file")
        << Route::ReadOnlyFolder << TemporaryNaming::FromTheStart << 0640u << longer << wholeFile
        << 0 << 0;
    // Neither a new file in the folder nor a write to this 0440 file is allowed, so EACCES is
    // expected and the earlier bytes stay.
    QTest::newRow("read-only folder, read-only file")
        << Route::ReadOnlyFolder << TemporaryNaming::WhenComplete << 0440u << wholeFile << longer
        << 0 << EACCES;
}

void TestSafeFileWrite::writesOverItself() {
    QFETCH(Route, route);
    QFETCH(TemporaryNaming, naming);
    QFETCH(unsigned, mode);
    QFETCH(QByteArray, earlier);
    QFETCH(QByteArray, bytes);
    QFETCH(int, sizeLimit);
    QFETCH(int, error);
    // Root would be allowed to write into the 0555 folder, and the save would not be forced to
    // write the file over itself.
    if (route == Route::ReadOnlyFolder && ::geteuid() == 0)
        QSKIP("Permission bits do not stop root");

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(target);
    QVERIFY(put(path, earlier));
    // The file is made first and the folder only then made read-only, because put needs to create
    // the file in the folder.
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
    const QByteArray folderPath = QFile::encodeName(folder.path());
    if (route == Route::ReadOnlyFolder)
        QCOMPARE(::chmod(folderPath.constData(), 0555), 0);

    FileWriteResult result;
    {
        // The block ends the limit and restores the earlier handler right after the write, before
        // anything else in the test writes or checks files.
        const FileSizeLimit limited(static_cast<rlim_t>(sizeLimit));
        // A limit that could not be set would let the EFBIG row pass or fail for the wrong reason.
        QVERIFY(sizeLimit == 0 || limited.isSet());
        result = route == Route::ReadOnlyFolder ? writeFileSafely(path, bytes, fileStart, naming)
                                                : writeFileInPlace(path, bytes);
    }
    ::chmod(folderPath.constData(), 0755);

    // The folder was made writable again just above, so QTemporaryDir can still delete its
    // contents at the end; on failure the file keeps its earlier bytes and mode, and no temporary
    // file remains.
    QCOMPARE(result.written, error == 0);
    QCOMPARE(result.error, error == 0 ? QString() : qt_error_string(error));
    QCOMPARE(bytesOf(path), error == 0 ? bytes : earlier);
    QCOMPARE(modeOf(path), mode);
    QCOMPARE(entriesOf(folder.path()), QStringList{target});
}

void TestSafeFileWrite::aMissingFileIsNotMadeInPlace() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(target);
    // writeFileInPlace only writes over a file that already exists: with no file it reports an
    // error and creates nothing.
    const FileWriteResult result = writeFileInPlace(path, wholeFile);
    QVERIFY(!result.written);
    QVERIFY(!result.error.isEmpty());
    QVERIFY(entriesOf(folder.path()).isEmpty());
}

// No application object with a GUI is needed, because the tests only touch files.
QTEST_GUILESS_MAIN(TestSafeFileWrite)
#include "tst_safefilewrite.moc"

#else
// Elsewhere saves go through QSaveFile; the clean-up and its locks are POSIX.
QTEST_NOOP_MAIN
#endif
