// Every stored option read back from hostile stored texts: numbers followed by NUL bytes,
// binary junk, texts far beyond any sane size, negative numbers and byte arrays. Each option
// must load as its default (or, where a text is a legal value, as that text), exactly as the
// program's own loading reads it.

#include "TempSettingsFile.h"
#include "settings/MultiLineText.h"
#include "settings/Options.h"
#include "settings/SettingsStore.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <functional>

using namespace wattmere;
using wattmere::test::TempSettingsFile;

namespace {

// A multi-line text loads as its lines; it is compared as the lines joined again.
enum class Kind { Index, Switch, Text, Lines };

// One stored value, and how the program reads it: the loaded value as text.
struct StoredValue {
    const char* section;
    const char* name;
    Kind kind;
    QString defaultValue; // as loaded from an empty store
    std::function<QString(const SettingsStore&)> load;
};

QString onOff(bool on) {
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

std::function<QString(const SettingsStore&)> fromOptions(std::function<QString(const Options&)> f) {
    return [f](const SettingsStore& store) { return f(loadOptions(store, QLocale::c())); };
}

// The switches nothing loads with the options yet are read with their stored default, on.
std::function<QString(const SettingsStore&)> switchOn(const char* section, const char* name) {
    return [=](const SettingsStore& store) {
        return onOff(store.ReadBool(QLatin1StringView(section), QLatin1StringView(name), true));
    };
}

std::function<QString(const SettingsStore&)> plainText(const char* section, const char* name) {
    return [=](const SettingsStore& store) {
        return store.ReadString(QLatin1StringView(section), QLatin1StringView(name));
    };
}

const QList<StoredValue>& storedValues() {
    static const QList<StoredValue> values{
        {"PROGRAM", "FPU", Kind::Index, "0",
         fromOptions([](const Options& o) { return QString::number(o.units.fanPressure); })},
        {"PROGRAM", "FFU", Kind::Index, "0",
         fromOptions([](const Options& o) { return QString::number(o.units.fanFlow); })},
        {"PROGRAM", "PPU", Kind::Index, "0",
         fromOptions([](const Options& o) { return QString::number(o.units.pumpPressure); })},
        {"PROGRAM", "PFU", Kind::Index, "0",
         fromOptions([](const Options& o) { return QString::number(o.units.pumpFlow); })},
        {"PROGRAM", "PWU", Kind::Index, "0",
         fromOptions([](const Options& o) { return QString::number(o.units.power); })},
        {"PROGRAM", "CRU", Kind::Index, "0",
         fromOptions([](const Options& o) { return QString::number(o.units.currency); })},
        {"PROGRAM", "NTU", Kind::Index, "0",
         fromOptions([](const Options& o) { return QString::number(o.notation); })},
        {"PROGRAM", "LANGUAGE", Kind::Index, "0",
         fromOptions([](const Options& o) { return QString::number(int(o.language)); })},
        {"PROGRAM", "CCT", Kind::Text, "-",
         fromOptions([](const Options& o) { return o.storedCurrencyText; })},
        {"PROGRAM", "L1", Kind::Switch, "on",
         fromOptions([](const Options& o) { return onOff(o.L1); })},
        {"PROGRAM", "L2", Kind::Switch, "on",
         fromOptions([](const Options& o) { return onOff(o.L2); })},
        {"PROGRAM", "L8", Kind::Switch, "on",
         fromOptions([](const Options& o) { return onOff(o.L8); })},
        {"PROGRAM", "L9", Kind::Switch, "on",
         fromOptions([](const Options& o) { return onOff(o.L9); })},
        {"CUSTOMREP", "LOGOFN", Kind::Text, "",
         fromOptions([](const Options& o) { return o.logoFile; })},
        {"USER", "PREP", Kind::Lines, "",
         fromOptions([](const Options& o) { return joinStoredLines(o.preparedBy); })},
        {"USER", "CPINFO", Kind::Lines, "",
         fromOptions([](const Options& o) { return joinStoredLines(o.companyInfo); })},
        {"PRG", "MC", Kind::Switch, "on", switchOn("PRG", "MC")},
        {"PRG", "G1", Kind::Switch, "on", switchOn("PRG", "G1")},
        {"PRG", "G2", Kind::Switch, "on", switchOn("PRG", "G2")},
        {"PRG", "G3", Kind::Switch, "on", switchOn("PRG", "G3")},
        {"PRG", "G4", Kind::Switch, "on", switchOn("PRG", "G4")},
        {"PRG", "G5", Kind::Switch, "on", switchOn("PRG", "G5")},
        {"FHIS", "H1", Kind::Text, "", plainText("FHIS", "H1")},
        {"FHIS", "H2", Kind::Text, "", plainText("FHIS", "H2")},
        {"FHIS", "H3", Kind::Text, "", plainText("FHIS", "H3")},
        {"FHIS", "H4", Kind::Text, "", plainText("FHIS", "H4")},
    };
    return values;
}

// Every Latin-1 character once, NUL and the controls included.
QString binaryJunk() {
    QString text;
    for (int c = 0; c < 256; ++c)
        text += QChar(c);
    return text;
}

// A number that would read as valid if only its start were looked at: "1" (on, and index 1)
// for indices, "0" (off, not the default) for switches.
QString numberStart(Kind kind) {
    return kind == Kind::Switch ? QStringLiteral("0") : QStringLiteral("1");
}

const QStringList& storedValueNames() {
    static const QStringList names = [] {
        QStringList list;
        for (const StoredValue& value : storedValues())
            list << QLatin1StringView(value.section) + u'/' + QLatin1StringView(value.name);
        return list;
    }();
    return names;
}

const StoredValue& storedValue(const QString& id) {
    return storedValues().at(storedValueNames().indexOf(id));
}

QByteArray testFileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestHostileSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void hostileText_data();
    void hostileText();
    void hostileByteArray_data();
    void hostileByteArray();
    void textAtTheBoundIsKept();
    void everyValueHostileAtOnceGivesTheDefaults();
    void oversizedFileIsNeitherReadNorWritten();
};

// The stored text and what the program loads from it; a null expected text means the value's
// default.
void TestHostileSettings::hostileText_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");

    const QString huge(SettingsStore::maxTextLength + 1, u'7');
    for (const StoredValue& value : storedValues()) {
        const QString id = QLatin1StringView(value.section) + u'/' + QLatin1StringView(value.name);
        const QByteArray row = id.toLatin1();
        const bool text = value.kind == Kind::Text || value.kind == Kind::Lines;
        const QString start = numberStart(value.kind);
        const QString nulAfterNumber = start + QChar(0) + QChar(0) + QChar(0xff);
        const QString negative = QStringLiteral("-1");

        QTest::addRow("%s: number then NUL bytes", row.data())
            << id << nulAfterNumber << (text ? nulAfterNumber : QString());
        QTest::addRow("%s: NUL first", row.data())
            << id << QChar(0) + start << (text ? QChar(0) + start : QString());
        QTest::addRow("%s: binary", row.data())
            << id << binaryJunk() << (text ? binaryJunk() : QString());
        QTest::addRow("%s: huge", row.data()) << id << huge << QString();
        // Blanks may surround a number, but not without end.
        QTest::addRow("%s: number then huge blanks", row.data())
            << id << start + QString(SettingsStore::maxTextLength, u' ') << QString();
        QTest::addRow("%s: huge negative", row.data())
            << id << u'-' + QString(1000, u'9') << (text ? u'-' + QString(1000, u'9') : QString());
        // A negative switch is off; a negative index is out of range; a text is a text.
        QTest::addRow("%s: negative", row.data())
            << id << negative
            << (value.kind == Kind::Switch ? QStringLiteral("off")
                : text                     ? negative
                                           : QString());
    }
}

void TestHostileSettings::hostileText() {
    QFETCH(QString, value);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    const StoredValue& read = storedValue(value);

    TempSettingsFile file;
    QVERIFY(file.isValid());
    file.putRaw(read.section, read.name, stored);
    const QString loaded = read.load(file.store());
    if (expected.isNull())
        QCOMPARE(loaded, read.defaultValue);
    else if (read.kind == Kind::Lines)
        QCOMPARE(loaded, joinStoredLines(splitStoredLines(expected)));
    else
        QCOMPARE(loaded, expected);

    // A store in memory reads the same way.
    SettingsStore memory = SettingsStore::inMemory();
    memory.WriteString(QLatin1StringView(read.section), QLatin1StringView(read.name), stored);
    QCOMPARE(read.load(memory), loaded);
}

// A value written by another program as raw bytes ("@ByteArray(...)" in the file).
void TestHostileSettings::hostileByteArray_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("stored");

    for (const StoredValue& value : storedValues()) {
        if (value.kind == Kind::Text || value.kind == Kind::Lines)
            continue;
        const QString id = QLatin1StringView(value.section) + u'/' + QLatin1StringView(value.name);
        const QByteArray row = id.toLatin1();
        const QByteArray start = numberStart(value.kind).toLatin1();
        QTest::addRow("%s: bytes after a number", row.data())
            << id << start + QByteArray("\0\0\xff", 3);
        QTest::addRow("%s: huge bytes", row.data())
            << id << start + QByteArray(SettingsStore::maxTextLength, ' ');
    }
}

void TestHostileSettings::hostileByteArray() {
    QFETCH(QString, value);
    QFETCH(QByteArray, stored);
    const StoredValue& read = storedValue(value);

    TempSettingsFile file;
    QVERIFY(file.isValid());
    file.putRawVariant(read.section, read.name, stored);
    QCOMPARE(read.load(file.store()), read.defaultValue);
}

void TestHostileSettings::textAtTheBoundIsKept() {
    TempSettingsFile file;
    QVERIFY(file.isValid());
    const QString longest(SettingsStore::maxTextLength, u'x');
    file.putRaw("CUSTOMREP", "LOGOFN", longest);
    file.putRaw("PROGRAM", "FPU", u'3' + QString(SettingsStore::maxTextLength - 1, u' '));
    const Options options = loadOptions(file.store(), QLocale::c());
    QCOMPARE(options.logoFile, longest);
    QCOMPARE(options.units.fanPressure, 3);
}

void TestHostileSettings::everyValueHostileAtOnceGivesTheDefaults() {
    TempSettingsFile file;
    QVERIFY(file.isValid());
    const QString huge(SettingsStore::maxTextLength + 1, u'1');
    for (const StoredValue& value : storedValues()) {
        const bool asBytes = value.kind == Kind::Switch;
        if (asBytes)
            file.putRawVariant(value.section, value.name, QByteArray("0\0\xff", 3));
        else
            file.putRaw(value.section, value.name, huge);
    }
    const SettingsStore store = file.store();
    for (const StoredValue& value : storedValues())
        QCOMPARE(value.load(store), value.defaultValue);
    QVERIFY(loadOptions(store, QLocale::c()) == Options{});
}

// A file beyond any size the program writes: parsing it would cost seconds at every start.
void TestHostileSettings::oversizedFileIsNeitherReadNorWritten() {
    TempSettingsFile file;
    QVERIFY(file.isValid());
    file.putRaw("PROGRAM", "FPU", "3");
    file.putRaw("PROGRAM", "L1", "0");
    file.putRaw("USER", "PREP", QString(SettingsStore::maxFileSize, u'x'));
    const QByteArray before = testFileBytes(file.path());
    QVERIFY(before.size() > SettingsStore::maxFileSize);

    SettingsStore store = file.store();
    QCOMPARE(store.ReadInteger(u"PROGRAM", u"FPU", 0), 0);
    QVERIFY(loadOptions(store, QLocale::c()) == Options{});
    // Written values hold for the run; the file stays as it was.
    store.WriteInteger(u"PROGRAM", u"FFU", 2);
    QCOMPARE(store.ReadInteger(u"PROGRAM", u"FFU", 0), 2);
    QCOMPARE(testFileBytes(file.path()), before);
}

QTEST_GUILESS_MAIN(TestHostileSettings)
#include "tst_hostilesettings.moc"
