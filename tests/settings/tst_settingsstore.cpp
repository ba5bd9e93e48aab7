/*
 * Tests SettingsStore, the typed reads and writes over a settings file or an in-memory store. Most
 * tests make a TempSettingsFile, put a raw text under a section and name, and then read it back
 * through ReadBool, ReadInteger, ReadString or ReadLines with a given default. Each _data slot
 * builds a table of rows, and the test slot of the same name receives every row through QFETCH. To
 * check writes, the file is reopened with a fresh QSettings or through rawOnDisk, so the result is
 * what the file holds and not what the writing store remembers. Test mode is switched on first, so
 * that standard locations point to a test folder.
 */
#include "TempSettingsFile.h"
#include "settings/MultiLineText.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

using namespace wattmere;
using wattmere::test::rawKey;
using wattmere::test::TempSettingsFile;

class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    // This must run before any store or standard location is resolved; otherwise userStore would
    // point at the real configuration folder.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void readBool_data();
    void readBool();
    void readInteger_data();
    void readInteger();
    void readStringDefaultOnlyWhenMissing();
    void readStringLongerThanTheBoundIsMissing();
    void storeInMemory();
    void storesInMemoryAreIndependent();
    void handEditedListReadsAsOneText();
    void writesEveryValueAsString_data();
    void writesEveryValueAsString();
    void textsSurviveTheFile_data();
    void textsSurviveTheFile();
    void linesJoinAndSplit_data();
    void linesJoinAndSplit();
    void lineBreaksOfAnyKindSplit_data();
    void lineBreaksOfAnyKindSplit();
    void threeLineTextStoredWithThreeCrLf();
    void missingFoldersAreCreatedOnFirstWrite();
    void unreadableStoreGivesDefaults();
    void userStoreLivesInTheConfigFolder();
};

// A missing value is a null QString in the tables below.
void TestSettingsStore::readBool_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("expected");

    QTest::newRow("missing, default on") << QString() << true << true;
    QTest::newRow("missing, default off") << QString() << false << false;
    QTest::newRow("1") << "1" << false << true;
    QTest::newRow("7 is on") << "7" << false << true;
    QTest::newRow("0") << "0" << true << false;
    // A whole number reads as on only when it is above zero, so -3 gives off even though the
    // default is on.
    QTest::newRow("-3 is off") << "-3" << true << false;
    QTest::newRow("blanks around a number") << " 2 " << false << true;
    QTest::newRow("abc, default on") << "abc" << true << true;
    QTest::newRow("abc, default off") << "abc" << false << false;
    QTest::newRow("empty, default on") << "" << true << true;
    QTest::newRow("empty, default off") << "" << false << false;
    // A decimal is no whole number, so the default wins in both directions: "1.5" keeps off here,
    // and "0.5" below keeps on rather than reading as zero.
    QTest::newRow("1.5 is no whole number") << "1.5" << false << false;
    QTest::newRow("0.5 is no whole number") << "0.5" << true << true;
    // This number is beyond int range, so the text counts as unreadable and the default (off) is
    // kept rather than being treated as a non-zero value.
    QTest::newRow("too big for a whole number") << "99999999999" << false << false;
    QTest::newRow("tab and line break around a number") << "\t1\r\n" << false << true;
    QTest::newRow("plus sign") << "+1" << false << true;
    // The whole text must be a number: a leading "0" followed by NUL and 0xff is not read as off,
    // so the default on survives.
    QTest::newRow("number then NUL bytes") << QString("0") + QChar(0) + QChar(0xff) << true << true;
    QTest::newRow("NUL before a number") << QChar(0) + QString("0") << true << true;
    // Neither hexadecimal nor the leading digit alone is accepted, so "0x1" leaves the default on.
    QTest::newRow("number then letters") << "0x1" << true << true;
    QTest::newRow("blank inside a number") << "1 0" << false << false;
    QTest::newRow("sign alone") << "-" << true << true;
}

void TestSettingsStore::readBool() {
    QFETCH(QString, stored);
    QFETCH(bool, defaultValue);
    QFETCH(bool, expected);

    TempSettingsFile file;
    QVERIFY(file.isValid());
    if (!stored.isNull())
        file.putRaw("PROGRAM", "L1", stored);
    // With no putRaw the key is absent, which is the "missing" case where the default passed here
    // is returned.
    QCOMPARE(file.store().ReadBool(u"PROGRAM", u"L1", defaultValue), expected);
}

void TestSettingsStore::readInteger_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("defaultValue");
    QTest::addColumn<int>("expected");

    QTest::newRow("missing") << QString() << 0 << 0;
    QTest::newRow("missing, other default") << QString() << 5 << 5;
    QTest::newRow("42") << "42" << 0 << 42;
    QTest::newRow("-3") << "-3" << 0 << -3;
    QTest::newRow("abc") << "abc" << 5 << 5;
    QTest::newRow("empty") << "" << 5 << 5;
    QTest::newRow("1.5") << "1.5" << 5 << 5;
    QTest::newRow("digits then letters") << "12abc" << 5 << 5;
    QTest::newRow("digits then NUL bytes")
        << QString("1") + QChar(0) + QChar(0) + QChar(0xff) << 5 << 5;
    // A single NUL after the digits already makes the text unreadable, so the default 5 comes back
    // instead of 42.
    QTest::newRow("digits then one NUL") << QString("42") + QChar(0) << 5 << 5;
    QTest::newRow("plus sign") << "+4" << 0 << 4;
    QTest::newRow("leading zeros") << "007" << 0 << 7;
    QTest::newRow("blanks around") << " 3 " << 0 << 3;
    QTest::newRow("highest int") << "2147483647" << 0 << 2147483647;
    // The value is written as a long long and then narrowed, because the literal 2147483648 does
    // not fit an int before it is negated.
    QTest::newRow("lowest int") << "-2147483648" << 0 << int(-2147483648LL);
    // One above the highest int falls back to the default instead of wrapping round.
    QTest::newRow("one beyond int") << "2147483648" << 5 << 5;
    QTest::newRow("two signs") << "--1" << 5 << 5;
    // This character is a digit in Unicode but is not accepted, so the default 5 is returned.
    QTest::newRow("Arabic-Indic digit") << QString(QChar(0x0663)) << 5 << 5;
    QTest::newRow("exponent") << "1e2" << 5 << 5;
}

void TestSettingsStore::readInteger() {
    QFETCH(QString, stored);
    QFETCH(int, defaultValue);
    QFETCH(int, expected);

    TempSettingsFile file;
    QVERIFY(file.isValid());
    if (!stored.isNull())
        file.putRaw("PROGRAM", "FPU", stored);
    QCOMPARE(file.store().ReadInteger(u"PROGRAM", u"FPU", defaultValue), expected);
}

void TestSettingsStore::readStringDefaultOnlyWhenMissing() {
    TempSettingsFile file;
    QVERIFY(file.isValid());
    const SettingsStore store = file.store();
    // Nothing is stored yet, so the default "-" is returned.
    QCOMPARE(store.ReadString(u"PROGRAM", u"CCT", "-"), QString("-"));

    file.putRaw("PROGRAM", "CCT", "");
    // The store made above sees the value put there afterwards, and an empty stored text counts as
    // present: the result is "" rather than the default.
    QCOMPARE(store.ReadString(u"PROGRAM", u"CCT", "-"), QString(""));
    // The same name in another section is another value.
    QCOMPARE(store.ReadString(u"USER", u"CCT", "-"), QString("-"));
}

void TestSettingsStore::readStringLongerThanTheBoundIsMissing() {
    TempSettingsFile file;
    QVERIFY(file.isValid());
    file.putRaw("USER", "CPINFO", QString(SettingsStore::maxTextLength, u'a'));
    file.putRaw("USER", "PREP", QString(SettingsStore::maxTextLength + 1, u'a'));
    const SettingsStore store = file.store();
    // A text of exactly maxTextLength characters is returned in full.
    QCOMPARE(store.ReadString(u"USER", u"CPINFO", "-").size(), SettingsStore::maxTextLength);
    // One character more and the value counts as missing, so the default comes back; ReadLines
    // then gives no lines at all.
    QCOMPARE(store.ReadString(u"USER", u"PREP", "-"), QString("-"));
    QCOMPARE(store.ReadLines(u"USER", u"PREP"), QStringList());
}

void TestSettingsStore::storeInMemory() {
    SettingsStore store = SettingsStore::inMemory();
    // An in-memory store has no file behind it, so its location is empty.
    QCOMPARE(store.location(), QString());
    QCOMPARE(store.ReadString(u"PROGRAM", u"CCT", "-"), QString("-"));
    QCOMPARE(store.ReadBool(u"PROGRAM", u"L1", true), true);
    QCOMPARE(store.ReadInteger(u"PROGRAM", u"FPU", 0), 0);

    store.WriteString(u"PROGRAM", u"CCT", "CHF");
    store.WriteBool(u"PROGRAM", u"L1", false);
    store.WriteInteger(u"PROGRAM", u"FPU", 3);
    store.WriteLines(u"USER", u"PREP", {"Ann", "Smith"});
    QCOMPARE(store.ReadString(u"PROGRAM", u"CCT", "-"), QString("CHF"));
    // WriteBool stores the switch as the text "0", which ReadString shows directly.
    QCOMPARE(store.ReadString(u"PROGRAM", u"L1"), QString("0"));
    QCOMPARE(store.ReadBool(u"PROGRAM", u"L1", true), false);
    QCOMPARE(store.ReadInteger(u"PROGRAM", u"FPU", 0), 3);
    // WriteLines ends every line with CR LF, the last line included.
    QCOMPARE(store.ReadString(u"USER", u"PREP"), QString("Ann\r\nSmith\r\n"));
    // The same name in another section is another value.
    QCOMPARE(store.ReadString(u"USER", u"CCT", "-"), QString("-"));

    // Stored texts read as they do from a file.
    store.WriteString(u"PROGRAM", u"NTU", QString("2") + QChar(0));
    // In memory the same rules as in a file apply: "2" followed by NUL is no number, so the
    // default 0 is returned.
    QCOMPARE(store.ReadInteger(u"PROGRAM", u"NTU", 0), 0);
    store.WriteString(u"PROGRAM", u"LOGOFN", QString(SettingsStore::maxTextLength + 1, u'x'));
    // An over-long text counts as missing in memory too, so the default "none" is returned.
    QCOMPARE(store.ReadString(u"PROGRAM", u"LOGOFN", "none"), QString("none"));
}

void TestSettingsStore::storesInMemoryAreIndependent() {
    SettingsStore first = SettingsStore::inMemory();
    const SettingsStore second = SettingsStore::inMemory();
    first.WriteInteger(u"PROGRAM", u"LANGUAGE", 1);
    // The write to first is not visible in second; each in-memory store has its own values.
    QCOMPARE(second.ReadInteger(u"PROGRAM", u"LANGUAGE", 0), 0);
    // Moved, the values go with the store.
    const SettingsStore moved = std::move(first);
    QCOMPARE(moved.ReadInteger(u"PROGRAM", u"LANGUAGE", 0), 1);
}

void TestSettingsStore::handEditedListReadsAsOneText() {
    TempSettingsFile file;
    QVERIFY(file.isValid());
    // QSettings reads an unquoted value that contains a comma as a list. The checks below expect
    // the store to turn that list back into the single text "a,b", and to treat "1,2" as no
    // number, both for the integer and for the switch.
    file.appendToFile("[SOFTWARE]\n"
                      "ORVEK\\WMR\\SETUP\\PROGRAM\\CCT=a,b\n"
                      "ORVEK\\WMR\\SETUP\\PROGRAM\\FPU=1,2\n"
                      "ORVEK\\WMR\\SETUP\\PROGRAM\\L1=1,2\n");
    const SettingsStore store = file.store();
    QCOMPARE(store.ReadString(u"PROGRAM", u"CCT", "-"), QString("a,b"));
    QCOMPARE(store.ReadInteger(u"PROGRAM", u"FPU", 0), 0);
    QCOMPARE(store.ReadBool(u"PROGRAM", u"L1", false), false);
}

void TestSettingsStore::writesEveryValueAsString_data() {
    // One name, L8, receives each kind of write, so each row below checks how that kind lands in
    // the file.
    QTest::addColumn<int>("kind"); // 0 switch, 1 integer, 2 text
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");

    QTest::newRow("switch on") << 0 << 1 << "1";
    QTest::newRow("switch off") << 0 << 0 << "0";
    QTest::newRow("integer") << 1 << 3 << "3";
    QTest::newRow("negative integer") << 1 << -7 << "-7";
    QTest::newRow("text") << 2 << 0 << "C:\\logo.png";
}

void TestSettingsStore::writesEveryValueAsString() {
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(QString, expected);

    TempSettingsFile file;
    QVERIFY(file.isValid());
    SettingsStore store = file.store();
    // Each kind goes through its own Write call, and each must end up stored as plain text.
    if (kind == 0)
        store.WriteBool(u"PROGRAM", u"L8", number != 0);
    else if (kind == 1)
        store.WriteInteger(u"PROGRAM", u"L8", number);
    else
        store.WriteString(u"PROGRAM", u"L8", expected);

    // Within the process QSettings keeps the type it was given: a typed value would show here
    // (and would become a non-string registry value on Windows).
    const QVariant inProcess =
        QSettings(file.path(), QSettings::IniFormat).value(rawKey("PROGRAM", "L8"));
    // The type must be QString even for the switch and the integer rows.
    QCOMPARE(inProcess.typeId(), int(QMetaType::QString));
    QCOMPARE(inProcess.toString(), expected);
    // The file holds the same text as the in-process view.
    QCOMPARE(file.rawOnDisk("PROGRAM", "L8").toString(), expected);
}

void TestSettingsStore::textsSurviveTheFile_data() {
    QTest::addColumn<QString>("text");

    QTest::newRow("comma") << "a,b";
    QTest::newRow("commas and blanks") << "a, b ,c";
    // In the INI format QSettings gives a leading @ a special meaning (as in @ByteArray or
    // @Invalid), so these rows expect such texts to come back as plain text.
    QTest::newRow("leading @") << "@foo";
    QTest::newRow("leading @@") << "@@x";
    QTest::newRow("looks like a Qt marker") << "@Invalid()";
    QTest::newRow("blanks around") << "  lead and trail  ";
    QTest::newRow("pound with blank") << QString::fromUtf8("£ ");
    QTest::newRow("euro") << QString::fromUtf8("€");
    // Line breaks inside a value must survive the file, since multi-line texts are stored as CR LF
    // inside one value.
    QTest::newRow("CR LF") << "x\r\ny\r\n";
    QTest::newRow("semicolon") << "a;b";
    QTest::newRow("equals sign") << "k=v";
    QTest::newRow("quotes") << "\"q\"";
    QTest::newRow("backslashes") << "C:\\logos\\firm.png";
    // An empty text must read back as empty, not as the default "default".
    QTest::newRow("empty") << "";
}

void TestSettingsStore::textsSurviveTheFile() {
    QFETCH(QString, text);

    TempSettingsFile file;
    QVERIFY(file.isValid());
    file.store().WriteString(u"USER", u"CPINFO", text);

    // A second store on the path reads what was written; the default "default" would show a lost
    // or altered value.
    const SettingsStore later(file.reopenedPath());
    QCOMPARE(later.ReadString(u"USER", u"CPINFO", "default"), text);
}

void TestSettingsStore::linesJoinAndSplit_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("text");

    QTest::newRow("no lines") << QStringList() << "";
    QTest::newRow("one line") << QStringList{"Orvek"} << "Orvek\r\n";
    QTest::newRow("three lines") << QStringList{"a", "b, c", "@d"} << "a\r\nb, c\r\n@d\r\n";
    // One empty line still ends in CR LF, so it is kept apart from no lines, which join to "".
    QTest::newRow("one empty line") << QStringList{""} << "\r\n";
    // A trailing empty line adds a second CR LF; splitting that text gives the empty line back.
    QTest::newRow("empty last line") << QStringList{"a", ""} << "a\r\n\r\n";
    QTest::newRow("empty middle line") << QStringList{"a", "", "b"} << "a\r\n\r\nb\r\n";
}

void TestSettingsStore::linesJoinAndSplit() {
    QFETCH(QStringList, lines);
    QFETCH(QString, text);

    QCOMPARE(joinStoredLines(lines), text);
    QCOMPARE(splitStoredLines(text), lines);
}

void TestSettingsStore::lineBreaksOfAnyKindSplit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    // A last line without a break is still a line.
    QTest::newRow("no break after the last line") << "a\r\nb" << QStringList{"a", "b"};
    QTest::newRow("LF") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("CR") << "a\rb\r" << QStringList{"a", "b"};
    QTest::newRow("mixed") << "a\nb\r\nc" << QStringList{"a", "b", "c"};
    // LF followed by CR counts as two breaks, which leaves an empty line between; only CR LF
    // counts as one break.
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"};
}

void TestSettingsStore::lineBreaksOfAnyKindSplit() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(splitStoredLines(text), lines);
}

void TestSettingsStore::threeLineTextStoredWithThreeCrLf() {
    TempSettingsFile file;
    QVERIFY(file.isValid());
    const QStringList lines{"Orvek Ltd.", "1 Mill Lane", "Leeds"};
    file.store().WriteLines(u"USER", u"CPINFO", lines);

    const QString raw = file.rawOnDisk("USER", "CPINFO").toString();
    QCOMPARE(raw, QString("Orvek Ltd.\r\n1 Mill Lane\r\nLeeds\r\n"));
    // Counting the breaks rules out an extra empty line at the end.
    QCOMPARE(raw.count("\r\n"), 3);
    QCOMPARE(SettingsStore(file.reopenedPath()).ReadLines(u"USER", u"CPINFO"), lines);
}

void TestSettingsStore::missingFoldersAreCreatedOnFirstWrite() {
    TempSettingsFile file;
    QVERIFY(file.isValid());
    // Neither folder exists yet beneath the temporary folder.
    const QString path = file.dirPath() + "/ORVEK/deeper/WMR.ini";
    SettingsStore store(path);
    // Reading from a file that does not exist returns the default without creating anything.
    QCOMPARE(store.ReadInteger(u"PROGRAM", u"FFU", 0), 0);
    store.WriteInteger(u"PROGRAM", u"FFU", 5);

    // The write creates both folders and the file.
    QVERIFY(QFile::exists(path));
    QSettings onDisk(path, QSettings::IniFormat);
    QCOMPARE(onDisk.value(rawKey("PROGRAM", "FFU")).toString(), QString("5"));
}

void TestSettingsStore::unreadableStoreGivesDefaults() {
    TempSettingsFile file;
    QVERIFY(file.isValid());
    // A folder where the file should be: it can be neither read nor written.
    const QString blocked = file.dirPath() + "/blocked.ini";
    // A folder is made under the file's name, so the path can be neither opened nor written as a
    // file.
    QVERIFY(QDir(file.dirPath()).mkdir("blocked.ini"));
    SettingsStore store(blocked);

    QCOMPARE(store.ReadString(u"PROGRAM", u"CCT", "-"), QString("-"));
    QCOMPARE(store.ReadBool(u"PROGRAM", u"L2", true), true);
    // Both defaults come back, so the switch is read from nowhere and is not fixed to either
    // value.
    QCOMPARE(store.ReadBool(u"PROGRAM", u"L2", false), false);
    QCOMPARE(store.ReadInteger(u"PROGRAM", u"FPU", 0), 0);
    QCOMPARE(store.ReadLines(u"USER", u"PREP"), QStringList());

    // Writing is not possible and reports nothing; the folder stays as it was.
    store.WriteString(u"PROGRAM", u"CCT", "CHF");
    store.WriteBool(u"PROGRAM", u"L1", false);
    QVERIFY(QFileInfo(blocked).isDir());
    // The failed writes leave the folder empty and still a folder.
    QVERIFY(QDir(blocked).isEmpty());
}

void TestSettingsStore::userStoreLivesInTheConfigFolder() {
#ifdef Q_OS_WIN
    QSKIP("The user store is the registry on Windows");
#else
    // Test mode sends the configuration folder to a test location; nothing is written here.
    const QString configFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // ".qttest" in the path shows that test mode has redirected the configuration folder.
    QVERIFY(configFolder.contains(".qttest"));
    // The user store is WMR.ini in an ORVEK folder directly under the configuration folder.
    QCOMPARE(SettingsStore::userStore().location(), configFolder + "/ORVEK/WMR.ini");
#endif
}

// This builds a main that runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
