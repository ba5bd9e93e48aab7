// The command line of wattmere-cli: what it accepts, what it refuses as wrong usage, and the
// edits it keeps in the order given.

#include "cli/CliOptions.h"
#include "cli/CliTexts.h"

#include <QTest>

using namespace wattmere;

class TestCliOptions : public QObject {
    Q_OBJECT
private slots:
    void wrongUsageIsRefused_data();
    void wrongUsageIsRefused();
    void editsKeepTheirOrder();
    void unitsAndOutput();
    void helpAndVersion();
    void typedTextIsCheckedAsTheFieldTakesIt_data();
    void typedTextIsCheckedAsTheFieldTakesIt();
    void saveWritesOnlyAnAnalysisFileName_data();
    void saveWritesOnlyAnAnalysisFileName();
    void eachCommandHasItsDefaultFormat();
    void userDefinedCurrency();
    void errorsSpeakTheLanguageAsked();
};

// The parser is tested alone, so the files named here need not exist; usable means it returns no
// error.
void TestCliOptions::wrongUsageIsRefused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("usable");
    QTest::newRow("calc a file") << QStringList{"calc", "a.KVX"} << true;
    QTest::newRow("calc several files") << QStringList{"calc", "a.KVX", "b.KVX"} << true;
    QTest::newRow("calc new fan") << QStringList{"calc", "--new", "fan"} << true;
    QTest::newRow("unknown command") << QStringList{"report", "a.KVX"} << false;
    QTest::newRow("nothing to work on") << QStringList{"calc"} << false;
    // A file and --new exclude each other.
    QTest::newRow("file and new") << QStringList{"calc", "a.KVX", "--new", "pump"} << false;
    QTest::newRow("new what") << QStringList{"calc", "--new", "tower"} << false;
    QTest::newRow("set without =") << QStringList{"calc", "--new", "fan", "--set", "A104"} << false;
    // A124 is not a field; slot 24 has no entry field in the registry test either.
    QTest::newRow("set unknown field")
        << QStringList{"calc", "--new", "fan", "--set", "A124=3"} << false;
    QTest::newRow("click unknown") << QStringList{"calc", "--new", "fan", "--click", "R6"} << false;
    QTest::newRow("click a report box")
        << QStringList{"calc", "--new", "fan", "--click", "G1"} << false;
    QTest::newRow("bad format") << QStringList{"calc", "--new", "fan", "--format", "xml"} << false;
    QTest::newRow("unknown option") << QStringList{"calc", "--new", "fan", "--fast"} << false;
    // Each position has its own range: 5 is refused as fan pressure here but accepted as fan flow
    // in unitsAndOutput.
    QTest::newRow("units out of range")
        << QStringList{"calc", "--new", "fan", "--units", "5,0,0,0,0,0"} << false;
    QTest::newRow("units too few")
        << QStringList{"calc", "--new", "fan", "--units", "0,0,0"} << false;
    // --units is taken only together with --new.
    QTest::newRow("units with a file")
        << QStringList{"calc", "a.KVX", "--units", "0,0,0,0,0,0"} << false;
    // save needs exactly one input and -o, and takes no --format.
    QTest::newRow("save without output") << QStringList{"save", "a.KVX"} << false;
    QTest::newRow("save two files")
        << QStringList{"save", "a.KVX", "b.KVX", "-o", "c.KVX"} << false;
    QTest::newRow("save with format")
        << QStringList{"save", "a.KVX", "-o", "c.KVX", "--format", "text"} << false;
    // -o belongs to save only.
    QTest::newRow("calc with output") << QStringList{"calc", "a.KVX", "-o", "c.KVX"} << false;
    QTest::newRow("save") << QStringList{"save", "--new", "pump", "-o", "c.KVX"} << true;
    // fields accepts --new, --units and --format, but not a file, an edit or an output.
    QTest::newRow("fields of both") << QStringList{"fields"} << true;
    QTest::newRow("fields of a pump in SI")
        << QStringList{"fields", "--new", "pump", "--units", "2,2,3,2,1,2", "--format", "json"}
        << true;
    QTest::newRow("fields of a file") << QStringList{"fields", "a.KVX"} << false;
    QTest::newRow("fields with an edit")
        << QStringList{"fields", "--new", "fan", "--set", "A104=1"} << false;
    QTest::newRow("fields with output") << QStringList{"fields", "-o", "c.KVX"} << false;
    // An option given before any command is refused.
    QTest::newRow("option without command") << QStringList{"--new", "fan"} << false;
    QTest::newRow("strict") << QStringList{"calc", "a.KVX", "--strict"} << true;
    QTest::newRow("German") << QStringList{"calc", "a.KVX", "--lang", "de"} << true;
    // Besides the default, only "de" is accepted, and --lang needs a value.
    QTest::newRow("French") << QStringList{"calc", "a.KVX", "--lang", "fr"} << false;
    QTest::newRow("language without name") << QStringList{"calc", "a.KVX", "--lang"} << false;
}

void TestCliOptions::wrongUsageIsRefused() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, usable);
    const CliParseResult result = parseCliArguments(arguments);
    QVERIFY2(result.error.isEmpty() == usable, qPrintable(result.error));
}

// --set and --click entries go into one list in the order given, each as a SetField or a
// ClickChoice. A --set splits at its first '=' only, so "PREPFOR=A = B" keeps the text "A = B"
// with its spaces.
void TestCliOptions::editsKeepTheirOrder() {
    const CliParseResult result =
        parseCliArguments({"calc", "--new", "fan", "--set", "A104=0.12", "--click", "R3", "--set",
                           "PREPFOR=A = B", "--format", "text", "--yes"});
    QVERIFY(result.error.isEmpty());
    const CliOptions& options = result.options;
    QCOMPARE(options.newApplication, Application::Fan);
    QCOMPARE(options.format, CliFormat::Text);
    QVERIFY(options.answerYes);
    QCOMPARE(options.edits.size(), 3u);
    const auto* first = std::get_if<SetField>(&options.edits[0]);
    QVERIFY(first && first->field == u"A104" && first->text == u"0.12");
    const auto* second = std::get_if<ClickChoice>(&options.edits[1]);
    QVERIFY(second && second->control == u"R3");
    const auto* third = std::get_if<SetField>(&options.edits[2]);
    QVERIFY(third && third->field == u"PREPFOR" && third->text == u"A = B");
}

// The six indices land in order: 4,5,4,2,1,2 gives fan pressure 4, fan flow 5, pump pressure 4,
// pump flow 2, power 1 and currency 2.
void TestCliOptions::unitsAndOutput() {
    const CliParseResult result =
        parseCliArguments({"save", "--new", "pump", "--units", "4,5,4,2,1,2", "-o", "out.KVX"});
    QVERIFY(result.error.isEmpty());
    QVERIFY(result.options.units.has_value());
    const UnitSettings& units = *result.options.units;
    QCOMPARE(units.fanPressure, 4);
    QCOMPARE(units.fanFlow, 5);
    QCOMPARE(units.pumpPressure, 4);
    QCOMPARE(units.pumpFlow, 2);
    QCOMPARE(units.power, 1);
    QCOMPARE(units.currency, 2);
    QCOMPARE(result.options.output, QStringLiteral("out.KVX"));
}

void TestCliOptions::helpAndVersion() {
    // Nothing to do is wrong usage, not a request for help.
    const CliParseResult nothing = parseCliArguments({});
    QVERIFY(!nothing.error.isEmpty());
    // --help turns the command into Help even after other arguments, as the next check shows.
    QCOMPARE(parseCliArguments({"--help"}).options.command, CliCommand::Help);
    QCOMPARE(parseCliArguments({"calc", "--new", "fan", "--help"}).options.command,
             CliCommand::Help);
    QCOMPARE(parseCliArguments({"--version"}).options.command, CliCommand::Version);
    // CliTexts() without a language gives the default texts, and the usage text is looked up under
    // "CLI_Help".
    const QString usage = CliTexts()("CLI_Help");
    for (const char* command :
         {"wattmere-cli calc", "wattmere-cli save", "wattmere-cli fields", "Examples:"})
        QVERIFY(usage.contains(QLatin1String(command)));
}

void TestCliOptions::typedTextIsCheckedAsTheFieldTakesIt_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("error"); // empty when the entry is taken
    // Numbers as the notation 999,999.99 writes them.
    QTest::newRow("decimals") << "A104=0.15"
                              << "";
    // Grouping commas are accepted, so 1,500,000 is taken. A decimal comma, a sign, an exponent or
    // a leading blank is refused, as the rows below show.
    QTest::newRow("grouped") << "A109=1,500,000"
                             << "";
    QTest::newRow("whole") << "A101=30"
                           << "";
    // An empty text after '=' is taken and leaves the field empty.
    QTest::newRow("empty empties the field") << "A104="
                                             << "";
    QTest::newRow("letters") << "A104=abc"
                             << "A104: 'abc' is not a number";
    QTest::newRow("trailing letters") << "A104=12abc"
                                      << "A104: '12abc' is not a number";
    QTest::newRow("decimal comma") << "A104=0,15"
                                   << "A104: '0,15' is not a number";
    QTest::newRow("two minus signs") << "A104=--5"
                                     << "A104: '--5' is not a number";
    QTest::newRow("negative") << "A105=-5"
                              << "A105: '-5' is not a number";
    QTest::newRow("exponent") << "A109=1e40"
                              << "A109: '1e40' is not a number";
    QTest::newRow("blank") << "A105= 60"
                           << "A105: ' 60' is not a number";
    // The cost fields have no key filter, but a number is still a number.
    QTest::newRow("cost letters") << "A126=12abc"
                                  << "A126: '12abc' is not a number";
    // The cost field takes grouping just like the filtered fields.
    QTest::newRow("cost grouped") << "A126=12,500"
                                  << "";
    QTest::newRow("curve data") << "A152=1,000.50"
                                << "";
    // Free texts take what a user can type there.
    QTest::newRow("project name") << "QNUM1=Plant 4"
                                  << "";
    // Which characters are refused depends on the field: QNUM1 refuses ':', while PREPFOR accepts
    // it.
    QTest::newRow("project name with a colon") << "QNUM1=Plant:4"
                                               << "QNUM1: ':' cannot be typed into this field";
    QTest::newRow("customer with a colon") << "PREPFOR=Dr. A: B"
                                           << "";
    // Fields the window never offers for typing.
    QTest::newRow("duty screen copy") << "A101A=12"
                                      << "A101A is the duty cycle screen's copy of A101";
    QTest::newRow("written by the fit") << "A147=80"
                                        << "A147 is no entry field";
    QTest::newRow("project bar") << "QNUM=Plant"
                                 << "QNUM is the project bar's field";
}

void TestCliOptions::typedTextIsCheckedAsTheFieldTakesIt() {
    QFETCH(QString, entry);
    QFETCH(QString, error);
    const CliParseResult result = parseCliArguments({"calc", "--new", "fan", "--set", entry});
    // Expected errors are prefixes, so a message may go on after the fixed part.
    if (error.isEmpty())
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    else
        QVERIFY2(result.error.startsWith(error), qPrintable(result.error));
}

void TestCliOptions::saveWritesOnlyAnAnalysisFileName_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("usable");
    QTest::newRow("upper case") << "out.KVX" << true;
    QTest::newRow("lower case") << "out.kvx" << true;
    // The extension is matched without regard to case, and a relative folder in the name is
    // allowed.
    QTest::newRow("mixed case in a folder") << "results/plant 4.Kvx" << true;
    QTest::newRow("another extension") << "out.txt" << false;
    // The name must end in .KVX; ".KVX" alone has no name before the extension, and "results/"
    // names a folder.
    QTest::newRow("extension after it") << "out.KVX.bak" << false;
    QTest::newRow("no extension") << "somedir" << false;
    QTest::newRow("extension alone") << ".KVX" << false;
    QTest::newRow("a folder path") << "results/" << false;
}

void TestCliOptions::saveWritesOnlyAnAnalysisFileName() {
    QFETCH(QString, output);
    QFETCH(bool, usable);
    const CliParseResult result = parseCliArguments({"save", "a.KVX", "-o", output});
    QCOMPARE(result.error.isEmpty(), usable);
    if (!usable)
        QCOMPARE(result.error, "-o " + output + ": the name of an analysis file ends in .KVX");
    // isAnalysisFileName must agree with the parser for every row.
    QCOMPARE(isAnalysisFileName(output), usable);
}

void TestCliOptions::eachCommandHasItsDefaultFormat() {
    // calc defaults to JSON and fields defaults to text; --format overrides either default.
    QCOMPARE(parseCliArguments({"calc", "a.KVX"}).options.format, CliFormat::Json);
    QCOMPARE(parseCliArguments({"fields"}).options.format, CliFormat::Text);
    QCOMPARE(parseCliArguments({"fields", "--format", "json"}).options.format, CliFormat::Json);
    QCOMPARE(parseCliArguments({"calc", "a.KVX", "--format", "text"}).options.format,
             CliFormat::Text);
}

void TestCliOptions::userDefinedCurrency() {
    const CliParseResult chf =
        parseCliArguments({"calc", "--new", "fan", "--units", "0,0,0,0,1,3", "--currency", "CHF"});
    QVERIFY2(chf.error.isEmpty(), qPrintable(chf.error));
    QCOMPARE(chf.options.units->currency, 3);
    QCOMPARE(chf.options.units->customCurrency, QStringLiteral("CHF"));
    // Without --currency the user-defined currency is the dialog's "-".
    const CliParseResult dash =
        parseCliArguments({"calc", "--new", "fan", "--units", "0,0,0,0,1,3"});
    QCOMPARE(dash.options.units->customCurrency, QStringLiteral("-"));
    // --currency is refused without --units, with a currency index other than 3, and for some
    // texts even with index 3, as EURO1 shows.
    QVERIFY(!parseCliArguments({"calc", "--new", "fan", "--currency", "CHF"}).error.isEmpty());
    QVERIFY(
        !parseCliArguments({"calc", "--new", "fan", "--units", "0,0,0,0,1,2", "--currency", "CHF"})
             .error.isEmpty());
    QVERIFY(!parseCliArguments(
                 {"calc", "--new", "fan", "--units", "0,0,0,0,1,3", "--currency", "EURO1"})
                 .error.isEmpty());
}

void TestCliOptions::errorsSpeakTheLanguageAsked() {
    const CliParseResult german =
        parseCliArguments({"calc", "--new", "fan", "--set", "A104=abc", "--lang", "de"});
    // The language is set in the options even though parsing failed, so the error itself comes out
    // in German.
    QCOMPARE(german.options.language, Language::German);
    QVERIFY2(german.error.startsWith("A104: 'abc' ist keine Zahl"), qPrintable(german.error));
    const CliParseResult english = parseCliArguments({"calc", "--new", "fan", "--set", "A104=abc"});
    QVERIFY2(english.error.startsWith("A104: 'abc' is not a number"), qPrintable(english.error));
}

QTEST_GUILESS_MAIN(TestCliOptions)
#include "tst_clioptions.moc"
