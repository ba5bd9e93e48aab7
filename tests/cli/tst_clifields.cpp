// Help that needs no other document: --help names the fields, choices and every unit setting,
// and "fields" lists each entry field of a fan or pump analysis with its name, unit, limits,
// default and decimals in the units given, exactly as the parameter registry defines them, and
// the choices the analysis offers with their captions.

#include "CliRun.h"

#include "cli/CliTexts.h"
#include "params/ParameterRegistry.h"
#include "params/ParameterTable.h"

#include <QTest>

using namespace wattmere;
using namespace wattmere::testing;

// Lets Application be used as a QTest data column through addColumn and QFETCH.
Q_DECLARE_METATYPE(wattmere::Application)

namespace {

// Linear search by the "field" key that returns the first match. An empty object means the listing
// has no such field, which the tests use to assert that a field is absent.
QJsonObject fieldNamed(const QJsonArray& fields, const QString& name) {
    for (const QJsonValue& field : fields) {
        if (field.toObject()["field"].toString() == name)
            return field.toObject();
    }
    return {};
}

// Collects each choice's "control" name in listing order; a choice without one contributes an
// empty string.
QStringList controlsOf(const QJsonArray& choices) {
    QStringList controls;
    for (const QJsonValue& choice : choices)
        controls << choice.toObject()["control"].toString();
    return controls;
}

} // namespace

class TestCliFields : public QObject {
    Q_OBJECT
private slots:
    void helpExplainsFieldsChoicesAndUnits();
    void fieldsAreTheRegistrysFields_data();
    void fieldsAreTheRegistrysFields();
    void fieldsSayWhatAUserMustKnow();
    void choicesAreThoseTheAnalysisOffers();
    void listingAsText();
    void germanListingSaysWhatEachFieldHolds_data();
    void germanListingSaysWhatEachFieldHolds();
};

void TestCliFields::helpExplainsFieldsChoicesAndUnits() {
    const CliRun run = runCli({"--help"});
    QCOMPARE(run.exitCode, 0);
    const QString help = run.text();
    // Each fragment must appear verbatim, including the padding between names and descriptions and
    // the currency symbols, so re-aligning the help text breaks this test. UTF-8 decoding is
    // needed for £ and €.
    for (const char* part :
         {"wattmere-cli fields", "A101-A109   hours per day", "A120-A125   design head",
          "S1 design flow", "R4 outlet dampers (fan) or throttling valve (pump)",
          "R5 inlet guide vanes (fan only)", "CRU currency       0 $, 1 £, 2 €, 3 user-defined",
          "--currency TEXT", "--lang LANGUAGE", "--strict", "errors (exit 2)", "warnings"})
        QVERIFY2(help.contains(QString::fromUtf8(part)), part);
}

// A units string is six indices in the order fan pressure, fan flow, pump pressure, pump flow,
// power and currency, the same order the test below parses.
void TestCliFields::fieldsAreTheRegistrysFields_data() {
    QTest::addColumn<Application>("application");
    QTest::addColumn<QString>("units");
    QTest::newRow("fan in US units") << Application::Fan << "0,0,0,0,0,0";
    QTest::newRow("fan in SI units") << Application::Fan << "2,2,3,2,1,2";
    QTest::newRow("pump in SI units") << Application::Pump << "2,2,3,2,1,2";
    QTest::newRow("pump in MPa") << Application::Pump << "0,0,4,1,0,0";
}

void TestCliFields::fieldsAreTheRegistrysFields() {
    QFETCH(Application, application);
    QFETCH(QString, units);
    const bool fan = application == Application::Fan;
    const CliRun run =
        runCli({"fields", "--new", fan ? "fan" : "pump", "--units", units, "--format", "json"});
    QCOMPARE(run.exitCode, 0);
    const QJsonArray fields = run.json()["fields"].toArray();

    // Splitting mirrors the CLI's --units order; for example, "0,0,4,1,0,0" gives pumpPressure 4
    // and pumpFlow 1, with every other index 0.
    const QStringList indices = units.split(u',');
    UnitSettings settings;
    settings.fanPressure = indices[0].toInt();
    settings.fanFlow = indices[1].toInt();
    settings.pumpPressure = indices[2].toInt();
    settings.pumpFlow = indices[3].toInt();
    settings.power = indices[4].toInt();
    settings.currency = indices[5].toInt();
    ParameterRegistry registry;
    // The expected values come from a registry defined with the same application and unit
    // settings, so the CLI's limits and defaults must already be converted into those units.
    DefineParameterTable(registry, false, application, settings);
    DefineParameterTable(registry, true, application, settings);

    // Every slot with an entry field but A147 and A148, which the curve fit writes.
    QCOMPARE(fields.size(), 73);
    // Of the 76 slots, the three skipped below (24, 47 and 48) must be absent, which leaves the 73
    // fields counted above.
    for (int slot = 1; slot <= 76; ++slot) {
        // The record's tag is the name the listing uses under "field".
        const ParameterRecord& record = *registry.live(slot);
        const QJsonObject field = fieldNamed(fields, record.tag());
        if (slot == 24 || slot == 47 || slot == 48) {
            QVERIFY2(field.isEmpty(), qPrintable(record.tag()));
            continue;
        }
        QVERIFY2(!field.isEmpty(), qPrintable(record.tag()));
        QCOMPARE(field["name"].toString(), record.name);
        // Limits and the default are compared as doubles, so the JSON must carry numbers, not
        // formatted text.
        QCOMPARE(field["minimum"].toDouble(), double(record.minimum));
        QCOMPARE(field["maximum"].toDouble(), double(record.maximum));
        QCOMPARE(field["default"].toDouble(), double(record.defaultValue));
        QCOMPARE(field["decimals"].toInt(), record.decimals());
    }
}

void TestCliFields::fieldsSayWhatAUserMustKnow() {
    const CliRun run =
        runCli({"fields", "--new", "fan", "--units", "2,2,3,2,1,2", "--format", "json"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = run.json();
    QCOMPARE(json["application"].toString(), QStringLiteral("FAN"));
    const QJsonArray fields = json["fields"].toArray();
    // With the SI indices 2,2,3,2,1,2 the units read Pa, m3/h, kW and €. A101 has an empty unit,
    // and cost rates combine the currency with kWh or kW.
    const std::pair<const char*, const char*> units[] = {
        {"A101", ""},     {"A104", "€/kWh"}, {"A105", "kW"}, {"A106", "%"},
        {"A108", "€/kW"}, {"A109", "€"},     {"A120", "Pa"}, {"A126", "€"},
        {"A152", "m3/h"}, {"A155", "Pa"},    {"A174", "%"},  {"A175", "m3/h"}};
    for (const auto& [name, unit] : units)
        QCOMPARE(fieldNamed(fields, name)["unit"].toString(), QString::fromUtf8(unit));
    // A new analysis leaves the price and the powers for the user to type.
    QCOMPARE(fieldNamed(fields, "A104")["empty_in_new_analysis"].toBool(), true);
    // A120, unlike A104, starts with its default filled in, so a user need not type it.
    QCOMPARE(fieldNamed(fields, "A120")["empty_in_new_analysis"].toBool(), false);
    // The design flow is derived while S1 is selected; the curve data's design point follows
    // the system data.
    const QJsonObject flow = fieldNamed(fields, "A175");
    // derived_by names the choice whose selection makes the program compute this field, and the
    // field is then not settable.
    QCOMPARE(flow["derived_by"].toString(), QStringLiteral("S1"));
    QCOMPARE(flow["settable"].toBool(), false);
    // The settable flag must tell apart A149, which follows the system data, from A150, which the
    // user may set.
    QCOMPARE(fieldNamed(fields, "A149")["settable"].toBool(), false);
    QCOMPARE(fieldNamed(fields, "A150")["settable"].toBool(), true);
    // Only QNUM1 is offered as a text field; QNUM is refused by the parser as the project bar's
    // field.
    QVERIFY(json["text_fields"].toArray().contains(QStringLiteral("QNUM1")));
    QVERIFY(!json["text_fields"].toArray().contains(QStringLiteral("QNUM")));
}

void TestCliFields::choicesAreThoseTheAnalysisOffers() {
    // Without --new the listing covers both applications as two JSON lines, fan first and pump
    // second.
    const CliRun run = runCli({"fields", "--format", "json"});
    QCOMPARE(run.exitCode, 0);
    const QList<QJsonObject> lines = run.jsonLines();
    QCOMPARE(lines.size(), 2);
    const QStringList common{"S1", "S2", "S3", "S4", "R1", "R2", "R3", "R4"};
    const QStringList fan = controlsOf(lines[0]["choices"].toArray());
    const QStringList pump = controlsOf(lines[1]["choices"].toArray());
    for (const QString& control : common)
        QVERIFY(fan.contains(control) && pump.contains(control));
    QVERIFY(fan.contains("R5"));
    QVERIFY(!pump.contains("R5"));
    // These controls exist but are never offered as choices; the parser likewise refuses --click
    // G1 as a report box.
    for (const char* hidden : {"LOCKA144", "LOCKA149", "G1"})
        QVERIFY(!fan.contains(QLatin1String(hidden)));
    for (const QJsonValue& choice : lines[1]["choices"].toArray()) {
        const QJsonObject object = choice.toObject();
        // In the pump listing R4 is captioned for the valve and is the selected choice.
        if (object["control"] == "R4") {
            QCOMPARE(object["caption"].toString(), QStringLiteral("Throttling Valve"));
            QCOMPARE(object["selected"].toBool(), true);
        }
        QVERIFY(!object["meaning"].toString().isEmpty());
    }
}

void TestCliFields::listingAsText() {
    const CliRun run = runCli({"fields", "--new", "fan"});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.text().split(u'\n');
    QCOMPARE(lines.value(0), QStringLiteral("Entry fields: Fan Application"));
    QCOMPARE(lines.value(1),
             QStringLiteral("Units: pressure in wg, flow cfm, power HP, currency $"));
    // Matches the tag followed by a space, so a search for A101 cannot hit A101A. simplified()
    // collapses the column padding, so the expected rows do not depend on column widths. Returns
    // an empty string when there is no such row.
    const auto rowOf = [&lines](const char* field) {
        for (const QString& line : lines) {
            if (line.startsWith(QLatin1String(field) + u' '))
                return line.simplified();
        }
        return QString();
    };
    // A row reads tag, name, unit, minimum, maximum, default and decimals, with numbers printed to
    // the field's decimals and with grouping. A101 has no unit and 0 decimals, giving "1 24 24 0";
    // A120 has 2 decimals, giving 999.90.
    QCOMPARE(rowOf("A101"), QStringLiteral("A101 Hours per day 1 24 24 0"));
    QCOMPARE(rowOf("A120"), QStringLiteral("A120 Design Head in wg 0.01 999.90 4.00 2"));
    QCOMPARE(rowOf("A175"), QStringLiteral("A175 Design Point Flow cfm 0.00 90,000,000.00 2 "
                                           "derived while S1 is selected"));
    // A147 is written by the curve fit, so it has no row.
    QVERIFY(rowOf("A147").isEmpty());
    // R5 followed by two spaces shows it is listed as a choice of the fan.
    QVERIFY(run.text().contains("R5  "));
}

void TestCliFields::germanListingSaysWhatEachFieldHolds_data() {
    QTest::addColumn<QString>("application");
    QTest::newRow("fan") << "fan";
    QTest::newRow("pump") << "pump";
}

// The parameter names of the files are English identifiers; a German listing names each field
// by what it holds, so no field may fall back to its parameter name.
void TestCliFields::germanListingSaysWhatEachFieldHolds() {
    QFETCH(QString, application);
    const CliRun json = runCli({"fields", "--new", application, "--format", "json"});
    QCOMPARE(json.exitCode, 0);
    const CliTexts german(Language::German);
    const QJsonArray fields = json.json()["fields"].toArray();
    // The same 73 fields as the registry test, each of which must have a German name.
    QCOMPARE(fields.size(), 73);
    for (const QJsonValue& value : fields) {
        const QString field = value.toObject()["field"].toString();
        const QString name = value.toObject()["name"].toString();
        // fieldName gets the English name as its fallback, so returning that same text means the
        // field has no German name.
        QVERIFY2(german.fieldName(field, name) != name, qPrintable(field));
    }

    // In the German text listing the tag is followed by two spaces and then the German name.
    const CliRun text = runCli({"fields", "--new", application, "--lang", "de"});
    QCOMPARE(text.exitCode, 0);
    QVERIFY(text.text().contains(QStringLiteral("A101  Stunden pro Tag ")));
    QVERIFY(text.text().contains(QStringLiteral("A126  Installation, FU-System ")));
    QVERIFY(text.text().contains(QStringLiteral("A140  Wartung pro Jahr, Vergleichssystem ")));
    // No English field name may leak into the German text listing.
    QVERIFY(!text.text().contains(QStringLiteral("Hours per day")));
}

QTEST_GUILESS_MAIN(TestCliFields)
#include "tst_clifields.moc"
