// The command line's own texts in both languages: each has a German text in the embedded
// catalogue, with the same placeholders and the same blanks at either end as the English one.

#include "cli/CliTexts.h"
#include "settings/TextCatalogue.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace wattmere;

namespace {

// The placeholders %1 ... %9 a text uses, each once however often it stands.
QSet<QString> placeholders(const QString& text) {
    QSet<QString> found;
    static const QRegularExpression pattern(QStringLiteral("%[1-9]"));
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found.insert(match.captured());
    return found;
}

} // namespace

class TestCliTexts : public QObject {
    Q_OBJECT
private slots:
    void everyTextHasItsGermanText_data();
    void everyTextHasItsGermanText();
    void keysAreUnique();
    void answersAreNamedAsTheirButtons();
};

void TestCliTexts::everyTextHasItsGermanText_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("english");
    for (const SourceText& text : cliTextSet().entries)
        QTest::newRow(text.key) << QString::fromLatin1(text.key) << QString::fromUtf8(text.text);
}

void TestCliTexts::everyTextHasItsGermanText() {
    QFETCH(QString, key);
    QFETCH(QString, english);
    // Straight from the compiled catalogue, so a missing text cannot hide behind English.
    const QString german = TextCatalogue::shared().germanTranslator().translate(
        cliTextSet().context, english.toUtf8().constData(), key.toLatin1().constData());
    QVERIFY2(!german.isEmpty(), "no German text in the compiled catalogue");
    QCOMPARE(CliTexts(Language::German)(key.toLatin1().constData()), german);
    QCOMPARE(CliTexts(Language::English)(key.toLatin1().constData()), english);
    static const QSet<QString> sameInGerman{"CLI_ColSystem", "CLI_ColMinimum", "CLI_ColMaximum"};
    if (!sameInGerman.contains(key))
        QVERIFY2(german != english, qPrintable(german));
    QCOMPARE(placeholders(german), placeholders(english));
    QCOMPARE(german.startsWith(u' '), english.startsWith(u' '));
    QCOMPARE(german.endsWith(u'\n'), english.endsWith(u'\n'));
}

void TestCliTexts::keysAreUnique() {
    const StringTable table(cliTextSet());
    QStringList keys = table.keys();
    const qsizetype count = keys.size();
    keys.removeDuplicates();
    QCOMPARE(keys.size(), count);
    // An unknown key shows itself rather than an empty text.
    QCOMPARE(CliTexts()("CLI_NoSuchKey"), QStringLiteral("CLI_NoSuchKey"));
}

void TestCliTexts::answersAreNamedAsTheirButtons() {
    const CliTexts english;
    QCOMPARE(english.answerName(PromptAnswer::Yes), QStringLiteral("Yes"));
    QCOMPARE(english.answerName(PromptAnswer::No), QStringLiteral("No"));
    QCOMPARE(english.answerName(PromptAnswer::Cancel), QStringLiteral("Cancel"));
    QCOMPARE(english.answerName(PromptAnswer::Ok), QStringLiteral("OK"));
    const CliTexts german(Language::German);
    QCOMPARE(german.answerName(PromptAnswer::Yes), QStringLiteral("Ja"));
    QCOMPARE(german.answerName(PromptAnswer::No), QStringLiteral("Nein"));
}

QTEST_GUILESS_MAIN(TestCliTexts)
#include "tst_clitexts.moc"
