// The file commands of the analysis window: Save and Save as with the forced extension, the
// proposed name, the replace question and the window titles; failed saves; the recent-file
// list and its Reopen entries; the save question before an open; closing the program; the
// file named on the command line.

#include "FilesSession.h"
#include "files/AnalysisFileNames.h"
#include "settings/SettingsKeys.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <csignal>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

using namespace wattmere;
using namespace wattmere::testing;

namespace {

// The caption the tests expect once an analysis is shown whose project field reads Plant 4, which
// is what startFan() with no argument gives, as the caption checks after it show.
const QString fullTitle = QStringLiteral("Orvek Wattmere Fan Application > Project: Plant 4");
// Appended straight after the native path with no separator between them, as replaceQuestion
// compares it.
const QString replaceText = QStringLiteral("File already exists! Do you want to replace it?");

// The values stored under "FHIS" as a later program start reads them.
QStringList storedRecentFiles(const FilesSession& s) {
    // A second store opened on the session's settings.ini reads what was written to the file, not
    // what the session's own store object holds, so the result shows what a later start would
    // find.
    SettingsStore reopened(s.path(QStringLiteral("settings.ini")));
    QStringList stored;
    // One value per key in settingskeys::recentFiles, in key order; the tests treat that as four
    // values.
    for (QLatin1StringView name : settingskeys::recentFiles)
        stored << reopened.ReadString(settingskeys::fileHistory, name);
    return stored;
}

// paths.value(i) gives an empty string past the end of the list, so a short list clears the
// remaining keys, and paths beyond the key count are dropped; {other} writes other followed by
// three empty values.
void storeRecentFiles(SettingsStore& store, const QStringList& paths) {
    for (std::size_t i = 0; i < settingskeys::recentFiles.size(); ++i)
        store.WriteString(settingskeys::fileHistory, settingskeys::recentFiles[i],
                          paths.value(qsizetype(i)));
}

// Writes beyond the given size fail for as long as the object lives.
class FileSizeLimit {
public:
    // On Unix, SIGXFSZ is ignored so that a write past the limit fails with EFBIG instead of the
    // signal ending the test process. Only the soft limit is lowered, and the old limits are kept
    // for the destructor. If setrlimit refuses the value, m_active stays false. On other systems
    // nothing changes and active() reports false.
    explicit FileSizeLimit(qint64 bytes) {
#ifdef Q_OS_UNIX
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        limit.rlim_cur = rlim_t(bytes);
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
#else
        Q_UNUSED(bytes);
#endif
    }
    // The saved limits are put back only when they were changed, so a refused setrlimit leaves the
    // process limits untouched.
    ~FileSizeLimit() {
#ifdef Q_OS_UNIX
        if (m_active)
            setrlimit(RLIMIT_FSIZE, &m_saved);
#endif
    }
    // Callers check this before relying on the limit; the CutShort case skips when it is false.
    bool active() const {
        return m_active;
    }

private:
#ifdef Q_OS_UNIX
    // The limits in force before the constructor ran, zero until getrlimit fills them.
    rlimit m_saved{};
#endif
    bool m_active = false;
};

// The three ways aFailedSaveKeepsTheEarlierFile makes a save fail; each row of its table pairs one
// of them with the errno the failing write reports.
enum class Failure { MissingFolder, CutShort, FolderAtPath };

} // namespace

// Needed so that QTest::addColumn<Failure> and QFETCH can carry the enum through the data table.
Q_DECLARE_METATYPE(Failure)

class TestAnalysisFiles : public QObject {
    Q_OBJECT
private slots:
    // Qt's test mode points the standard locations at test folders, so the runs do not read or
    // write the user's own locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Each slot ending in _data fills a table, and QtTest then runs the slot of the same name once
    // for each row, with QFETCH reading that row's columns.
    void saveAsForcesTheExtension_data();
    void saveAsForcesTheExtension();
    void saveToKeepsTheNameAsGiven();
    void saveAsProposesAName_data();
    void saveAsProposesAName();
    void filterPatternsInEveryCase();
    void titleAfterACancelledSaveAs_data();
    void titleAfterACancelledSaveAs();
    void saveTwiceWritesWithoutADialog();
    void replaceQuestion_data();
    void replaceQuestion();
    void savesAreRefusedByTheChecks_data();
    void savesAreRefusedByTheChecks();
    void aFailedSaveKeepsTheEarlierFile_data();
    void aFailedSaveKeepsTheEarlierFile();
    void saveButtonOfTheLastStepStoresTheFields();

    void reopenEntries_data();
    void reopenEntries();
    void theSameFileOpenedThreeTimesIsShownOnce();
    void oneFileUnderTwoPathsIsShownOnce();
    void reopenOpensWithoutReorderingTheList();
    void reopenOfAFileThatHasGone();
    void saveQuestionBeforeOpen_data();
    void saveQuestionBeforeOpen();
    void noThenACancelledOpenLeavesNoCurrentFile();
    void anAnalysisThatWasNotWrittenIsNotReplaced_data();
    void anAnalysisThatWasNotWrittenIsNotReplaced();

    void closingTheProgram_data();
    void closingTheProgram();
    void fileNamedOnTheCommandLine();
};

// --- Save and Save as

void TestAnalysisFiles::saveAsForcesTheExtension_data() {
    // The name passed to saveAs, relative to the session folder, and the name expected on disk
    // afterwards.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("report.txt") << "report.txt"
                                << "report.KVX";
    QTest::newRow("plant.kvx") << "plant.kvx"
                               << "plant.KVX";
    // Only the last suffix is replaced: a.b.c keeps a.b and gets .KVX.
    QTest::newRow("a.b.c") << "a.b.c"
                           << "a.b.KVX";
    // A name without a suffix gets .KVX appended.
    QTest::newRow("noext") << "noext"
                           << "noext.KVX";
    QTest::newRow("already upper case") << "done.KVX"
                                        << "done.KVX";
    // The dot in dir.v2 belongs to the folder, not to the file name, so .KVX is appended to noext;
    // the test creates dir.v2 first.
    QTest::newRow("a dot in the folder only") << "dir.v2/noext"
                                              << "dir.v2/noext.KVX";
    QTest::newRow("name with blanks") << "My plant 4.txt"
                                      << "My plant 4.KVX";
}

// Each row starts a modified fan analysis, saves it under the typed name, and checks that the file
// exists only under the forced name. It then checks the file header, the current file, the first
// recent entry and the single reopen entry, the cleared modified flag, the caption and that no
// message appeared.
void TestAnalysisFiles::saveAsForcesTheExtension() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    FilesSession s;
    // The folder is needed only by the row with dir.v2 in it; for the other rows it is unused.
    QVERIFY(QDir(s.folder.path()).mkpath(QStringLiteral("dir.v2")));
    s.startFan();
    QVERIFY(s.modified());

    QVERIFY(s.saveAs(typed));
    const QString expected = s.path(written);
    QVERIFY(QFileInfo(expected).isFile());
    // When the typed name is already the forced one, the check is skipped, because that path is
    // the file just written.
    if (typed != written)
        QVERIFY(!QFileInfo::exists(s.path(typed)));
    // Every analysis file written here begins with this section line, ending in CR LF.
    QVERIFY(fileBytes(expected).startsWith("[FILE INFO]\r\n"));
    QCOMPARE(s.files.currentFile(), expected);
    QCOMPARE(s.files.recentFiles().first(), expected);
    // The other recent slots are empty, so the reopen entries hold the new file alone.
    QCOMPARE(s.files.reopenEntries(), QStringList{expected});
    QVERIFY(!s.modified());
    QCOMPARE(s.workflow.windowCaption(), fullTitle);
    QVERIFY(s.messages().isEmpty());
    // withAnalysisExtension on the typed path yields the same path the save wrote, so the helper
    // and the save agree.
    QCOMPARE(withAnalysisExtension(s.path(typed)), expected);
}

void TestAnalysisFiles::saveToKeepsTheNameAsGiven() {
    FilesSession s;
    s.startFan();
    const QString given = s.path(QStringLiteral("plant.kvx"));
    QVERIFY(s.files.saveTo(given));
    QVERIFY(QFileInfo(given).isFile());
    QVERIFY(!QFileInfo::exists(s.path(QStringLiteral("plant.KVX"))));
    QVERIFY(fileBytes(given).startsWith("[FILE INFO]\r\n"));
    QCOMPARE(s.files.currentFile(), given);
    QCOMPARE(s.files.recentFiles().first(), given);
    QVERIFY(!s.modified());
    QVERIFY(s.messages().isEmpty());
}

// Without an earlier save the proposed name is a bare file name; after one, it is the full path of
// the current file.
void TestAnalysisFiles::saveAsProposesAName_data() {
    QTest::addColumn<QString>("project");
    QTest::addColumn<bool>("savedBefore");
    QTest::addColumn<QString>("proposed"); // relative to the session folder when saved before
    // With no project, a fixed default name is proposed.
    QTest::newRow("new analysis without a project") << QString() << false << "OrvekProject.KVX";
    // The project typed for the analysis becomes the proposed name, with .KVX added.
    QTest::newRow("the customer page's project") << "Plant 4" << false << "Plant 4.KVX";
    // After a save as first, the current file first.KVX is proposed instead of the project name.
    QTest::newRow("the current file") << "Plant 4" << true << "first.KVX";
}

void TestAnalysisFiles::saveAsProposesAName() {
    QFETCH(QString, project);
    QFETCH(bool, savedBefore);
    QFETCH(QString, proposed);
    FilesSession s;
    s.startFan(project);
    QCOMPARE(s.text(Field::QNUM1), project);
    if (savedBefore) {
        // Saving makes first.KVX the current file, so the expected proposal becomes its full path
        // in the session folder.
        QVERIFY(s.saveAs(QStringLiteral("first")));
        proposed = s.path(proposed);
    }
    QVERIFY(!s.files.SaveAsClick()); // the dialog is cancelled
    // The prompter records each file dialog it was asked to show, with its mode, proposed name and
    // filter.
    const ScriptedPrompter::FileRequest request = s.prompter.fileRequests().last();
    QVERIFY(request.save);
    QCOMPARE(request.suggestedName, proposed);
#ifdef Q_OS_WIN
    // dialogFilter turns description|pattern pairs into Qt's ;;-separated form. A description that
    // already has parentheses is kept, and Text gets (*.txt) added; the trailing | makes no empty
    // filter.
    QCOMPARE(request.filter, QStringLiteral(" Wattmere Analysis Files (*.KVX)"));
    QCOMPARE(dialogFilter(QStringLiteral("Analysen (*.KVX)|*.KVX|Text|*.txt|")),
             QStringLiteral("Analysen (*.KVX);;Text (*.txt)"));
#else
    // File names are case-sensitive here: the dialogs show "a.kvx" as well as "b.KVX".
    QCOMPARE(request.filter, QStringLiteral(" Wattmere Analysis Files (*.KVX *.kvx)"));
    // Here every pattern also gets its case variants, so (*.KVX) becomes (*.KVX *.kvx) and Text
    // gets (*.txt *.TXT).
    QCOMPARE(dialogFilter(QStringLiteral("Analysen (*.KVX)|*.KVX|Text|*.txt|")),
             QStringLiteral("Analysen (*.KVX *.kvx);;Text (*.txt *.TXT)"));
#endif
}

void TestAnalysisFiles::filterPatternsInEveryCase() {
    // The original pattern comes first, then its upper- and lower-case forms, skipping any form
    // equal to one already listed: *.KVX adds only *.kvx.
    QCOMPARE(patternsInEveryCase(QStringLiteral("*.KVX")), QStringLiteral("*.KVX *.kvx"));
    QCOMPARE(patternsInEveryCase(QStringLiteral("*.pdf")), QStringLiteral("*.pdf *.PDF"));
    // Semicolon-separated patterns are handled one by one and joined with spaces: *.Txt adds *.TXT
    // and *.txt.
    QCOMPARE(patternsInEveryCase(QStringLiteral("*.KVX;*.Txt")),
             QStringLiteral("*.KVX *.kvx *.Txt *.TXT *.txt"));
    // A pattern without letters has no other case form, and an empty string stays empty.
    QCOMPARE(patternsInEveryCase(QStringLiteral("*")), QStringLiteral("*"));
    QCOMPARE(patternsInEveryCase(QString()), QString());
}

void TestAnalysisFiles::titleAfterACancelledSaveAs_data() {
    QTest::addColumn<bool>("throughSave");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("title");
    // The analysis stays as it was, and so does the caption naming it.
    QTest::newRow("Save as") << false << "Plant 4" << fullTitle;
    // Save on an analysis with no current file opens the same dialog as Save as.
    QTest::newRow("Save on an unsaved analysis") << true << "Plant 4" << fullTitle;
    // With an empty project field the caption ends right after the Project: label.
    QTest::newRow("Save without a project name")
        << true << QString() << "Orvek Wattmere Fan Application > Project: ";
}

void TestAnalysisFiles::titleAfterACancelledSaveAs() {
    QFETCH(bool, throughSave);
    QFETCH(QString, project);
    QFETCH(QString, title);
    FilesSession s;
    s.startFan(project);
    // No file is queued, so the dialog reached by either command is cancelled.
    const bool saved = throughSave ? s.files.SaveFileClick() : s.files.SaveAsClick();
    QVERIFY(!saved);
    // Exactly one dialog opens, even when Save led to it.
    QCOMPARE(s.fileDialogs(), 1);
    QCOMPARE(s.workflow.windowCaption(), title);
    QVERIFY(s.modified());
    QVERIFY(s.files.currentFile().isEmpty());
    // A cancelled save leaves all four recent slots empty.
    QCOMPARE(s.files.recentFiles(), QStringList(4, QString()));
}

void TestAnalysisFiles::saveTwiceWritesWithoutADialog() {
    FilesSession s;
    s.startFan();
    QVERIFY(s.saveAs(QStringLiteral("plant")));
    const QString plant = s.path(QStringLiteral("plant.KVX"));
    const QByteArray first = fileBytes(plant);
    const QStringList recent = s.files.recentFiles();

    // The field held 0.100 after startFan; changing it sets the modified flag again.
    s.type(Field::A104, QStringLiteral("0.12"));
    QVERIFY(s.modified());
    // With a current file, Save writes to it without a dialog.
    QVERIFY(s.files.SaveFileClick());
    QVERIFY(!s.modified());
    // Save also succeeds when nothing is modified, and again no dialog is opened.
    QVERIFY(s.files.SaveFileClick());
    QCOMPARE(s.fileDialogs(), 1);
    // Saving to the file already first in the list changes neither the list in memory nor the
    // stored one.
    QCOMPARE(s.files.recentFiles(), recent);
    QCOMPARE(storedRecentFiles(s), recent);
    const QByteArray second = fileBytes(plant);
    // The typed 0.12 is written with three decimals, just as the start value was.
    QVERIFY(first.contains("P004=A1-04=0.100;"));
    QVERIFY(second.contains("P004=A1-04=0.120;"));
    QVERIFY(s.messages().isEmpty());
}

void TestAnalysisFiles::replaceQuestion_data() {
    QTest::addColumn<PromptAnswer>("answer");
    QTest::newRow("Yes replaces the file") << PromptAnswer::Yes;
    QTest::newRow("No leaves it") << PromptAnswer::No;
}

void TestAnalysisFiles::replaceQuestion() {
    QFETCH(PromptAnswer, answer);
    FilesSession s;
    const QString plant = s.path(QStringLiteral("plant.KVX"));
    // The file already exists under the forced name, so saving as plant.txt, which becomes
    // plant.KVX, has to ask first.
    QVERIFY(writeBytes(plant, "earlier\r\n"));
    s.startFan();
    s.prompter.queueAnswer(answer);
    const bool saved = s.saveAs(QStringLiteral("plant.txt"));

    // The replace question is the only message, whatever the answer.
    QCOMPARE(s.prompter.messages().size(), 1);
    const PromptMessage& question = s.prompter.messages().first();
    QCOMPARE(question.text, QDir::toNativeSeparators(plant) + replaceText);
    QCOMPARE(question.subject, QDir::toNativeSeparators(plant));
    QCOMPARE(question.kind, PromptKind::Warning);
    QCOMPARE(question.buttons, PromptButtons::YesNo);
    // The caption stays the same whether or not the file was replaced.
    QCOMPARE(s.workflow.windowCaption(), fullTitle);
    const bool replaced = answer == PromptAnswer::Yes;
    QCOMPARE(saved, replaced);
    QCOMPARE(fileBytes(plant) == "earlier\r\n", !replaced);
    QCOMPARE(s.modified(), !replaced);
    // Answering No leaves the analysis without a current file and adds no reopen entry.
    QCOMPARE(s.files.currentFile(), replaced ? plant : QString());
    QCOMPARE(s.files.reopenEntries(), replaced ? QStringList{plant} : QStringList{});
}

void TestAnalysisFiles::savesAreRefusedByTheChecks_data() {
    QTest::addColumn<int>("state"); // 0 no analysis, 1 incomplete, 2 invalid
    QTest::addColumn<bool>("throughSave");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("Save without an analysis") << 0 << true << QStringList{"IDS_40"};
    QTest::newRow("Save as without an analysis") << 0 << false << QStringList{"IDS_44"};
    QTest::newRow("Save of an incomplete step 2") << 1 << true << QStringList{"IDS_41"};
    QTest::newRow("Save as of an incomplete step 2") << 1 << false << QStringList{"IDS_45"};
    QTest::newRow("Save with a head below the removed drop") << 2 << true << QStringList{"IDS_02"};
    QTest::newRow("Save as with a shaft power above the motor's")
        << 3 << false << QStringList{"IDS_04"};
}

// States 1 to 3 start a fan analysis and then break it: state 1 empties A125, state 2 types 5 into
// A123, and state 3 puts 40 into A105 directly through the window. Each refusal is expected before
// any dialog opens.
void TestAnalysisFiles::savesAreRefusedByTheChecks() {
    QFETCH(int, state);
    QFETCH(bool, throughSave);
    QFETCH(QStringList, messages);
    FilesSession s;
    if (state >= 1) {
        s.startFan();
        if (state == 1)
            s.type(Field::A125, QString());
        if (state == 2)
            s.type(Field::A123, QStringLiteral("5"));
        if (state == 3)
            s.window().setText(Field::A105, QStringLiteral("40"));
    }
    // Clearing drops the setup's messages, so only the refusal is compared. The queued file would
    // let a dialog save, and the checks below show that none opened and nothing was written.
    s.prompter.clear();
    s.prompter.queueFile(s.path(QStringLiteral("refused")));
    QVERIFY(!(throughSave ? s.files.SaveFileClick() : s.files.SaveAsClick()));
    QCOMPARE(s.messages(), messages);
    QCOMPARE(s.fileDialogs(), 0);
    QVERIFY(!QFileInfo::exists(s.path(QStringLiteral("refused.KVX"))));
    QVERIFY(s.files.currentFile().isEmpty());
}

// The reason is the system's text of the error.
void TestAnalysisFiles::aFailedSaveKeepsTheEarlierFile_data() {
    // Each row pairs a way of failing with the errno whose system text the error message must show
    // as its detail.
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<int>("reason");
    QTest::newRow("Save as into a missing folder") << Failure::MissingFolder << ENOENT;
    QTest::newRow("Save cut short by a write error") << Failure::CutShort << EFBIG;
    QTest::newRow("Save as over a folder") << Failure::FolderAtPath << EISDIR;
}

// A first save writes plant.KVX. The analysis is then changed and a save is made to fail in one of
// three ways. The test checks that the error is shown, that the earlier file and the recent list
// stay as they were, and that a later Save still writes.
void TestAnalysisFiles::aFailedSaveKeepsTheEarlierFile() {
    QFETCH(Failure, failure);
    QFETCH(int, reason);
    FilesSession s;
    s.startFan();
    QVERIFY(s.saveAs(QStringLiteral("plant")));
    const QString plant = s.path(QStringLiteral("plant.KVX"));
    const QByteArray earlier = fileBytes(plant);
    const QStringList recent = s.files.recentFiles();
    // The folder listing taken now shows later that the failed write left no extra file.
    const QStringList folderBefore = QDir(s.folder.path()).entryList(QDir::Files);
    s.type(Field::A104, QStringLiteral("0.12"));
    s.prompter.clear();

    bool saved = true;
    switch (failure) {
    case Failure::MissingFolder:
        // files.saveAs takes the full path without a dialog; the folder missing does not exist, so
        // opening the file fails with ENOENT.
        saved = s.files.saveAs(s.path(QStringLiteral("missing/plant.KVX")));
        break;
    case Failure::CutShort: {
        // The limit lasts until the end of this block, so the recovery save at the end of the test
        // is not limited.
        const FileSizeLimit limit(1024);
        if (!limit.active())
            QSKIP("the file size limit cannot be set here");
        saved = s.files.SaveFileClick();
        break;
    }
    case Failure::FolderAtPath:
        // A folder takes the forced name dir.KVX, and answering Yes to the replace question lets
        // the save try to write over it, which fails with EISDIR.
        QVERIFY(QDir(s.folder.path()).mkdir(QStringLiteral("dir.KVX")));
        s.prompter.queueAnswer(PromptAnswer::Yes); // replace it
        saved = s.files.saveAs(s.path(QStringLiteral("dir")));
        break;
    }

    QVERIFY(!saved);
    const PromptMessage& error = s.prompter.messages().last();
    QCOMPARE(error.text, QStringLiteral("FILE ERROR !"));
    QCOMPARE(error.detail, qt_error_string(reason));
    QCOMPARE(error.buttons, PromptButtons::Ok);
    // Prompts with no message id count as empty strings here: the error alone in most rows, and
    // the replace question as well in the FolderAtPath row.
    QCOMPARE(s.messages().count(QString()), failure == Failure::FolderAtPath ? 2 : 1);
    // After the failure the analysis is still modified and still belongs to plant.KVX, whose bytes
    // are unchanged.
    QVERIFY(s.modified());
    QCOMPARE(s.files.recentFiles(), recent);
    QCOMPARE(s.files.reopenEntries(), QStringList{plant});
    QCOMPARE(s.files.currentFile(), plant);
    QCOMPARE(fileBytes(plant), earlier);
    // Nothing half-written is left beside the earlier file.
    QCOMPARE(QDir(s.folder.path()).entryList(QDir::Files), folderBefore);

    // The next save that can write does.
    QVERIFY(s.files.SaveFileClick());
    QVERIFY(fileBytes(plant).contains("P004=A1-04=0.120;"));
    QVERIFY(!s.modified());
}

void TestAnalysisFiles::saveButtonOfTheLastStepStoresTheFields() {
    FilesSession s;
    s.startFan();
    QVERIFY(s.saveAs(QStringLiteral("plant")));
    // The report page is the last step; SaveAllClick is its save button.
    s.workflow.selectPage(steppage::report);
    // A field edited without leaving it still reaches the file.
    s.window().setText(Field::A126, QStringLiteral("1,234"));
    QVERIFY(s.files.SaveAllClick());
    // The value typed with a comma is stored as 1234.
    QVERIFY(fileBytes(s.path(QStringLiteral("plant.KVX"))).contains("=A1-26=1234;"));
    // The only dialog was the first save as; the later save used the current file.
    QCOMPARE(s.fileDialogs(), 1);
}

// --- Recent files

void TestAnalysisFiles::reopenEntries_data() {
    QTest::addColumn<QStringList>("stored"); // "@" stands for the session folder
    // Numbers are 1-based positions in the stored list of the entries expected in the reopen menu,
    // in menu order.
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("all four files exist")
        << QStringList{"@/a.KVX", "@/b.KVX", "@/c.KVX", "@/d.KVX"} << QList<int>{1, 2, 3, 4};
    // Missing files and empty slots are skipped, so only the second entry remains.
    QTest::newRow("files that have gone are not shown")
        << QStringList{"@/gone.KVX", "@/b.KVX", "", "@/gone2.KVX"} << QList<int>{2};
    // The test creates *a.KVX in the working folder, yet the entry stays hidden; a bare * is
    // hidden as well.
    QTest::newRow("a path beginning with * is never shown")
        << QStringList{"*a.KVX", "@/a.KVX", "*", ""} << QList<int>{2};
    // Repeated paths are shown once, at the first position they occur.
    QTest::newRow("of equal paths only the first")
        << QStringList{"@/a.KVX", "@/b.KVX", "@/a.KVX", "@/b.KVX"} << QList<int>{1, 2};
    QTest::newRow("comparison is case-sensitive")
        << QStringList{"@/a.KVX", "@/A.KVX", "@/c.KVX", ""} << QList<int>{1, 2, 3};
    // With nothing stored there are no entries and the menu is hidden.
    QTest::newRow("nothing stored") << QStringList{} << QList<int>{};
    // The path of the folder itself is not shown, since it is no file.
    QTest::newRow("a folder is no file") << QStringList{"@", "@/a.KVX"} << QList<int>{2};
}

void TestAnalysisFiles::reopenEntries() {
    QFETCH(QStringList, stored);
    QFETCH(QList<int>, shown);
    QTemporaryDir files;
    for (const char* name : {"a.KVX", "b.KVX", "c.KVX", "d.KVX", "A.KVX"})
        QVERIFY(writeBytes(files.filePath(QLatin1String(name)), "x"));
    // A file whose relative name begins with "*" exists, yet its entry stays hidden.
    struct WorkingFolder {
        const QString previous = QDir::currentPath();
        ~WorkingFolder() { QDir::setCurrent(previous); }
    } restored;
    QVERIFY(QDir::setCurrent(files.path()));
    QVERIFY(writeBytes(QStringLiteral("*a.KVX"), "x"));
    // Each @ becomes the temporary folder's path before the list is stored.
    stored.replaceInStrings(QStringLiteral("@"), files.path());

    FilesSession s;
    // The list is written to the store first, and loadRecentFiles then reads it, as at a program
    // start.
    storeRecentFiles(s.store, stored);
    s.files.loadRecentFiles();
    QCOMPARE(s.files.reopenEntryNumbers(), shown);
    QStringList paths;
    // The expected paths are picked from the stored list by their 1-based numbers.
    for (int number : shown)
        paths << stored.at(number - 1);
    QCOMPARE(s.files.reopenEntries(), paths);
    QCOMPARE(s.files.reopenMenuVisible(), !shown.isEmpty());
    // The refresh changes the list in memory only.
    QCOMPARE(storedRecentFiles(s), (stored + QStringList(4, QString())).mid(0, 4));
}

// One file stored under two spellings of its path (through "..", or a link) is shown once.
void TestAnalysisFiles::oneFileUnderTwoPathsIsShownOnce() {
    FilesSession writer;
    writer.startFan();
    QVERIFY(writer.saveAs(QStringLiteral("plant")));
    const QString plant = writer.path(QStringLiteral("plant.KVX"));
    QVERIFY(QDir(writer.folder.path()).mkdir(QStringLiteral("sub")));
    // The .. through sub leads back to the same plant.KVX.
    const QString roundabout = writer.path(QStringLiteral("sub/../plant.KVX"));
    const QString link = writer.path(QStringLiteral("link.KVX"));
    QVERIFY(QFile::link(plant, link));

    FilesSession s;
    // Three spellings of one file and an empty fourth slot are stored for a second session to
    // load.
    storeRecentFiles(s.store, {plant, roundabout, link, QString()});
    s.files.loadRecentFiles();
    // Only the first spelling is shown, under number 1.
    QCOMPARE(s.files.reopenEntries(), QStringList{plant});
    QCOMPARE(s.files.reopenEntryNumbers(), QList<int>{1});
}

void TestAnalysisFiles::theSameFileOpenedThreeTimesIsShownOnce() {
    FilesSession writer;
    writer.startFan();
    QVERIFY(writer.saveAs(QStringLiteral("plant")));
    const QString plant = writer.path(QStringLiteral("plant.KVX"));
    QVERIFY(writer.saveAs(QStringLiteral("other")));
    const QString other = writer.path(QStringLiteral("other.KVX"));

    FilesSession s;
    // The same path is opened three times in a row.
    for (int i = 0; i < 3; ++i)
        QVERIFY(s.files.openFile(plant));
    QCOMPARE(s.files.reopenEntries(), QStringList{plant});
    // The list in memory holds plant in two slots, while the reopen menu shows it once.
    QCOMPARE(s.files.recentFiles(), (QStringList{plant, plant, QString(), QString()}));
    QVERIFY(s.files.openFile(other));
    // Opening another file puts it first, and plant then appears in one slot only.
    QCOMPARE(s.files.reopenEntries(), (QStringList{other, plant}));
    QCOMPARE(s.files.recentFiles(), (QStringList{other, plant, QString(), QString()}));

    // The next program start reads the stored list.
    FilesSession later;
    // The list is copied into a new session's store, as a later start would find it.
    storeRecentFiles(later.store, s.files.recentFiles());
    later.files.loadRecentFiles();
    QCOMPARE(later.files.reopenEntries(), (QStringList{other, plant}));
    // Entry 4 drops out when a fifth file is added.
    for (const QString& name : {QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")})
        later.files.AddRecentFile(writer.path(name));
    // Starting from {other, plant, empty, empty}, c, d and e are each put first in turn, so after
    // e the list is {e, d, c, other} and plant falls off the end.
    QCOMPARE(later.files.recentFiles(),
             (QStringList{writer.path("e"), writer.path("d"), writer.path("c"), other}));
}

void TestAnalysisFiles::reopenOpensWithoutReorderingTheList() {
    FilesSession writer;
    writer.startFan();
    QVERIFY(writer.saveAs(QStringLiteral("plant")));
    // The same session then starts a pump analysis and saves it separately, giving one file of
    // each application.
    writer.startPump();
    QVERIFY(writer.saveAs(QStringLiteral("pump")));
    const QStringList stored{writer.path(QStringLiteral("pump.KVX")),
                             writer.path(QStringLiteral("plant.KVX"))};

    FilesSession s;
    storeRecentFiles(s.store, stored);
    s.files.loadRecentFiles();
    // Entry numbers are 1-based, so 2 opens the fan file stored second.
    QVERIFY(s.files.OpenRecentFile(2));
    QCOMPARE(s.model().application(), Application::Fan);
    QCOMPARE(s.files.currentFile(), stored.at(1));
    // Reopening leaves the order as it was, both in the menu and in the stored keys.
    QCOMPARE(s.files.reopenEntries(), stored);
    QCOMPARE(storedRecentFiles(s), (stored + QStringList{QString(), QString()}));
    QVERIFY(s.messages().isEmpty());
    // Numbers outside 1 to 4 are refused without any message.
    QVERIFY(!s.files.OpenRecentFile(0));
    QVERIFY(!s.files.OpenRecentFile(5));
    QVERIFY(s.messages().isEmpty());
}

void TestAnalysisFiles::reopenOfAFileThatHasGone() {
    FilesSession writer;
    writer.startFan();
    QVERIFY(writer.saveAs(QStringLiteral("plant")));
    const QString plant = writer.path(QStringLiteral("plant.KVX"));

    FilesSession s;
    storeRecentFiles(s.store, {plant});
    s.files.loadRecentFiles();
    QCOMPARE(s.files.reopenEntries(), QStringList{plant});
    // The file goes away after the list was loaded, so the menu still offers it.
    QVERIFY(QFile::remove(plant));
    QVERIFY(!s.files.OpenRecentFile(1));
    QCOMPARE(s.messages(), QStringList{"IDS_13"});
    QCOMPARE(s.prompter.messages().first().kind, PromptKind::Error);
    QCOMPARE(s.lastMessage(), QStringLiteral("File does not exist!"));
    // The refused reopen leaves the entry in the list and loads no analysis.
    QCOMPARE(s.files.recentFiles().first(), plant);
    QCOMPARE(s.model().application(), Application::None);
    // Hidden at the next refresh.
    s.files.RefreshRecentMenu();
    QVERIFY(s.files.reopenEntries().isEmpty());
}

void TestAnalysisFiles::saveQuestionBeforeOpen_data() {
    QTest::addColumn<bool>("pump");
    QTest::addColumn<bool>("recent");
    QTest::addColumn<PromptAnswer>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("savedBefore");
    // Yes saves first and then opens, No opens without saving, and Cancel does neither. The
    // question's id depends on the application and on whether Open or Reopen asked it.
    QTest::newRow("fan, Open, Yes")
        << false << false << PromptAnswer::Yes << "IDS_39" << true << true;
    QTest::newRow("pump, Open, No")
        << true << false << PromptAnswer::No << "IDS_38" << true << false;
    QTest::newRow("fan, Open, Cancel")
        << false << false << PromptAnswer::Cancel << "IDS_39" << false << false;
    QTest::newRow("pump, Reopen, Yes")
        << true << true << PromptAnswer::Yes << "IDS_11" << true << true;
    QTest::newRow("fan, Reopen, No")
        << false << true << PromptAnswer::No << "IDS_12" << true << false;
    QTest::newRow("pump, Reopen, Cancel")
        << true << true << PromptAnswer::Cancel << "IDS_11" << false << false;
}

// A second session writes other.KVX with its own project name. This session loads a list holding
// only that file, saves its own analysis, changes it, and then opens other through Open or through
// Reopen with the answer given in the row.
void TestAnalysisFiles::saveQuestionBeforeOpen() {
    QFETCH(bool, pump);
    QFETCH(bool, recent);
    QFETCH(PromptAnswer, answer);
    QFETCH(QString, question);
    QFETCH(bool, opened);
    QFETCH(bool, savedBefore);
    FilesSession writer;
    writer.startFan(QStringLiteral("The other one"));
    QVERIFY(writer.saveAs(QStringLiteral("other")));
    const QString other = writer.path(QStringLiteral("other.KVX"));

    FilesSession s;
    storeRecentFiles(s.store, {other});
    s.files.loadRecentFiles();
    if (pump)
        s.startPump();
    else
        s.startFan();
    // Saving mine puts it first in the list, so other moves to entry 2 for OpenRecentFile(2).
    QVERIFY(s.saveAs(QStringLiteral("mine")));
    const QString mine = s.path(QStringLiteral("mine.KVX"));
    const QByteArray before = fileBytes(mine);
    s.type(Field::A104, QStringLiteral("0.12"));
    s.prompter.clear();
    s.prompter.queueAnswer(answer);
    // The queued file answers the Open dialog; Reopen does not use it.
    s.prompter.queueFile(other);
    const bool result = recent ? s.files.OpenRecentFile(2) : s.files.OpenFileClick();

    QCOMPARE(s.messages(), QStringList{question});
    QCOMPARE(s.prompter.messages().first().buttons, PromptButtons::YesNoCancel);
    QCOMPARE(result, opened);
    QCOMPARE(fileBytes(mine) != before, savedBefore);
    QCOMPARE(s.files.currentFile(), opened ? other : mine);
    // The project field shows which analysis is loaded; a pump start gives its own project name.
    QCOMPARE(s.text(Field::QNUM),
             opened ? QStringLiteral("The other one")
                    : (pump ? QStringLiteral("Pump house") : QStringLiteral("Plant 4")));
    QCOMPARE(s.modified(), !opened);
    // A plain Open puts the opened file first, while Reopen leaves mine first, as it does when
    // nothing was opened.
    QCOMPARE(s.files.reopenEntries().first(), opened && !recent ? other : mine);
}

void TestAnalysisFiles::noThenACancelledOpenLeavesNoCurrentFile() {
    FilesSession s;
    s.startFan();
    QVERIFY(s.saveAs(QStringLiteral("plant")));
    s.type(Field::A104, QStringLiteral("0.12"));
    s.prompter.clear();
    // No skips saving, and since no file is queued, the Open dialog that follows is cancelled.
    s.prompter.queueAnswer(PromptAnswer::No);
    QVERIFY(!s.files.OpenFileClick());
    QCOMPARE(s.messages(), QStringList{"IDS_39"});
    QCOMPARE(s.fileDialogs(), 1);
    QVERIFY(!s.prompter.fileRequests().first().save);
    QCOMPARE(s.model().application(), Application::Fan);
    // The fan analysis stays loaded but no longer has a current file.
    QVERIFY(s.files.currentFile().isEmpty());
    // The next Save asks for a name.
    QVERIFY(!s.files.SaveFileClick());
    QCOMPARE(s.fileDialogs(), 2);
    QVERIFY(s.prompter.fileRequests().last().save);
}

void TestAnalysisFiles::anAnalysisThatWasNotWrittenIsNotReplaced_data() {
    QTest::addColumn<bool>("folderGone");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("Save as cancelled") << false << QStringList{"IDS_39"};
    QTest::newRow("its folder has gone") << true << QStringList{"IDS_39", QString()};
}

// A modified fan analysis gets Yes to the save question before opening other.KVX. Either the save
// as has no file queued and is cancelled, or the folder it was saved into has been removed so the
// save fails. In both rows the open is abandoned and the fan analysis stays loaded and modified.
void TestAnalysisFiles::anAnalysisThatWasNotWrittenIsNotReplaced() {
    QFETCH(bool, folderGone);
    QFETCH(QStringList, messages);
    FilesSession writer;
    writer.startPump();
    QVERIFY(writer.saveAs(QStringLiteral("other")));
    const QString other = writer.path(QStringLiteral("other.KVX"));

    FilesSession s;
    s.startFan();
    QTemporaryDir gone;
    if (folderGone) {
        // The analysis is saved into a temporary folder and changed again, and the folder is then
        // removed with the file in it.
        QVERIFY(s.files.saveAs(gone.filePath(QStringLiteral("plant"))));
        s.type(Field::A104, QStringLiteral("0.12"));
        QVERIFY(gone.remove());
    }
    s.prompter.clear();
    s.prompter.queueAnswer(PromptAnswer::Yes); // save first
    QVERIFY(!s.files.openFile(other));
    QCOMPARE(s.messages(), messages);
    QCOMPARE(s.model().application(), Application::Fan);
    QCOMPARE(s.text(Field::QNUM), QStringLiteral("Plant 4"));
    QVERIFY(s.modified());
    // A failed save leaves the current file at the path in the removed folder.
    QCOMPARE(s.files.currentFile(),
             folderGone ? gone.filePath(QStringLiteral("plant.KVX")) : QString());
}

// --- Closing and starting

void TestAnalysisFiles::closingTheProgram_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QList<PromptAnswer>>("answers");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");
    using A = PromptAnswer;
    // An unchanged analysis gets only the exit question.
    QTest::newRow("nothing to save")
        << false << true << QList<A>{A::Yes} << QStringList{"IDS_55"} << true << false;
    // An incomplete analysis is the user's work too: the question comes, and a save that is
    // refused keeps the program open without asking to exit.
    QTest::newRow("incomplete analysis, Cancel")
        << true << false << QList<A>{A::Cancel} << QStringList{"IDS_21"} << false << false;
    QTest::newRow("incomplete analysis, save refused")
        << true << false << QList<A>{A::Yes} << QStringList{"IDS_21", "IDS_41"} << false << false;
    QTest::newRow("incomplete analysis, not saved")
        << true << false << QList<A>{A::No, A::Yes} << QStringList{"IDS_21", "IDS_55"} << true
        << false;
    QTest::newRow("save, then exit") << true << true << QList<A>{A::Yes, A::Yes}
                                     << QStringList{"IDS_21", "IDS_55"} << true << true;
    QTest::newRow("do not save, stay") << true << true << QList<A>{A::No, A::Cancel}
                                       << QStringList{"IDS_21", "IDS_55"} << false << false;
    QTest::newRow("Cancel keeps the program running")
        << true << true << QList<A>{A::Cancel} << QStringList{"IDS_21"} << false << false;
}

void TestAnalysisFiles::closingTheProgram() {
    QFETCH(bool, modified);
    QFETCH(bool, complete);
    QFETCH(QList<PromptAnswer>, answers);
    QFETCH(QStringList, messages);
    QFETCH(bool, closes);
    QFETCH(bool, written);
    FilesSession s;
    s.startFan();
    QVERIFY(s.saveAs(QStringLiteral("plant")));
    const QByteArray before = fileBytes(s.path(QStringLiteral("plant.KVX")));
    // Changing A104 makes the analysis modified; emptying A125 makes it incomplete.
    if (modified)
        s.type(Field::A104, QStringLiteral("0.12"));
    if (!complete)
        s.type(Field::A125, QString());
    // Confirms the setup before the close begins.
    QCOMPARE(s.modified(), modified);
    s.prompter.clear();
    for (PromptAnswer answer : answers)
        s.prompter.queueAnswer(answer);
    // FormCloseQuery returns whether the program may close.
    QCOMPARE(s.files.FormCloseQuery(), closes);
    QCOMPARE(s.messages(), messages);
    // The file changes only in the row where the save question was answered Yes and the save went
    // through.
    QCOMPARE(fileBytes(s.path(QStringLiteral("plant.KVX"))) != before, written);
}

void TestAnalysisFiles::fileNamedOnTheCommandLine() {
    FilesSession writer;
    QVERIFY(QDir(writer.folder.path()).mkdir(QStringLiteral("My Projects")));
    writer.startFan();
    QVERIFY(writer.saveAs(QStringLiteral("My Projects/a")));
    const QString spaced = writer.path(QStringLiteral("My Projects/a.KVX"));
    // The path holding a blank arrives split into two arguments.
    const QStringList arguments{writer.path(QStringLiteral("My")),
                                QStringLiteral("Projects/a.KVX")};
    // commandLineFile joins the arguments with a blank, so …/My and Projects/a.KVX give …/My
    // Projects/a.KVX.
    QCOMPARE(commandLineFile(arguments), spaced);
    // A lone …/My gives an empty string, as does an empty argument list.
    QCOMPARE(commandLineFile({writer.path(QStringLiteral("My"))}), QString());
    QCOMPARE(commandLineFile({}), QString());

    FilesSession s;
    QVERIFY(s.files.openCommandLineFile(arguments));
    QCOMPARE(s.files.currentFile(), spaced);
    QCOMPARE(s.model().application(), Application::Fan);
    // Opened as from the recent list: the list is not changed.
    QCOMPARE(s.files.recentFiles(), QStringList(4, QString()));
    // A file that does not exist is not opened, and no message is shown.
    QVERIFY(!s.files.openCommandLineFile({writer.path(QStringLiteral("missing.KVX"))}));
    QVERIFY(s.messages().isEmpty());
}

// Builds main with a QCoreApplication and no GUI application, and runs every test slot.
QTEST_GUILESS_MAIN(TestAnalysisFiles)
#include "tst_analysisfiles.moc"
