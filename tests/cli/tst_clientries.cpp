// Entries of --set and --click are checked as typed. What the window would not let a user do is
// wrong usage (exit 2): text its keys refuse or that is no number, a derived field, a choice it
// does not offer. What the window takes but changes (a clamped or rounded value) is a warning
// that names the value used, an error with --strict.

#include "CliRun.h"

#include <QTest>

using namespace wattmere::testing;

class TestCliEntries : public QObject {
    Q_OBJECT
private slots:
    void textThatIsNoNumberIsRefused_data();
    void textThatIsNoNumberIsRefused();
    void changedEntriesAreWarnedOf_data();
    void changedEntriesAreWarnedOf();
    void strictMakesAWarningAnError();
    void derivedFieldIsRefusedUntilAnotherIsDerived();
    void choiceTheAnalysisDoesNotOfferIsRefused();
    void curveDataIsEnteredOnItsPanel();
};

void TestCliEntries::textThatIsNoNumberIsRefused_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("letters") << "A104=abc";
    QTest::newRow("trailing letters") << "A104=12abc";
    QTest::newRow("decimal comma") << "A104=0,15";
    QTest::newRow("two minus signs") << "A104=--5";
    QTest::newRow("exponent") << "A109=1e40";
}

void TestCliEntries::textThatIsNoNumberIsRefused() {
    QFETCH(QString, entry);
    const CliRun run = runCli({"calc", fanExample(), "--set", entry});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty()); // nothing is worked with a number the user did not mean
    const QString field = entry.section(u'=', 0, 0);
    const QString text = entry.section(u'=', 1);
    QVERIFY2(run.errorLines().value(0).startsWith(
                 QStringLiteral("wattmere-cli: %1: '%2' is not a number").arg(field, text)),
             run.err.constData());
}

void TestCliEntries::changedEntriesAreWarnedOf_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");   // the field's text afterwards
    QTest::addColumn<QString>("id");      // the warning
    QTest::addColumn<QString>("warning"); // its text
    QTest::newRow("above the maximum")
        << "A101=30"
        << "24"
        << "CLI_AboveMaximum"
        << "A101 (Hours per day): '30' is above the maximum 24; 24 is used";
    QTest::newRow("far above the maximum")
        << "A109=100000000000"
        << "100,000,000"
        << "CLI_AboveMaximum"
        << "A109 (Drive Cost): '100000000000' is above the maximum 100,000,000; 100,000,000 is "
           "used";
    QTest::newRow("below the minimum")
        << "A106=40"
        << "50.0"
        << "CLI_BelowMinimum"
        << "A106 (Motor Efficiency): '40' is below the minimum 50.0; 50.0 is used";
    QTest::newRow("more decimals than the field keeps")
        << "A104=0.12345"
        << "0.123"
        << "CLI_Rounded"
        << "A104 (Electricity cost): '0.12345' is kept with 3 decimals; 0.123 is used";
}

void TestCliEntries::changedEntriesAreWarnedOf() {
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    QFETCH(QString, id);
    QFETCH(QString, warning);
    const CliRun run = runCli({"calc", fanExample(), "--set", entry});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = run.json();
    QCOMPARE(json["fields"].toObject()[entry.section(u'=', 0, 0)].toString(), shown);
    const QJsonArray warnings = json["warnings"].toArray();
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings[0].toObject()["id"].toString(), id);
    QCOMPARE(warnings[0].toObject()["text"].toString(), warning);
    QVERIFY(run.errorLines().contains(QStringLiteral("wattmere-cli: ") + fanExample() +
                                      QStringLiteral(": warning: ") + warning));

    // An entry the window keeps as typed warns of nothing.
    const CliRun plain = runCli({"calc", fanExample(), "--set", "A101=20", "--set", "A109=15000"});
    QCOMPARE(plain.exitCode, 0);
    QVERIFY(plain.json()["warnings"].toArray().isEmpty());
    QVERIFY(plain.err.isEmpty());
}

void TestCliEntries::strictMakesAWarningAnError() {
    const CliRun run = runCli({"calc", fanExample(), "--set", "A101=30", "--strict"});
    QCOMPARE(run.exitCode, 2);
    const QJsonObject json = run.json();
    QCOMPARE(json["refused"].toBool(), true);
    QCOMPARE(json["refusal"].toObject()["id"].toString(), QStringLiteral("CLI_AboveMaximum"));
    QVERIFY(json["systems"].isNull());
}

void TestCliEntries::derivedFieldIsRefusedUntilAnotherIsDerived() {
    // The example derives its design flow (S1): the flow typed would be overwritten.
    const CliRun derived = runCli({"calc", fanExample(), "--set", "A175=50000"});
    QCOMPARE(derived.exitCode, 2);
    QVERIFY2(derived.errors().contains(
                 "A175 (Design Point Flow) is derived from the other design values while S1 is "
                 "selected"),
             derived.err.constData());
    const QJsonObject refused = derived.json();
    QCOMPARE(refused["refusal"].toObject()["id"].toString(), QStringLiteral("CLI_DerivedField"));
    QVERIFY(refused["systems"].isNull());

    // With the efficiency derived instead, the flow is the user's.
    const CliRun given = runCli({"calc", fanExample(), "--click", "S2", "--set", "A175=50,000"});
    QCOMPARE(given.exitCode, 0);
    const QJsonObject json = given.json();
    QCOMPARE(json["fields"].toObject()["A175"].toString(), QStringLiteral("50,000.00"));
    QCOMPARE(json["design"].toObject()["flow"].toDouble(), 50000.0);
}

void TestCliEntries::choiceTheAnalysisDoesNotOfferIsRefused() {
    const CliRun run = runCli({"calc", pumpExample(), "--click", "R5"});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors().contains("R5 (Inlet Guide Vanes) is not offered in this analysis"),
             run.err.constData());
    const QJsonObject json = run.json();
    QCOMPARE(json["refused"].toBool(), true);
    QCOMPARE(json["selected"].toString(), QStringLiteral("R4"));
    QVERIFY(json["costs"].isNull());

    // A button the fan analysis offers is taken.
    const CliRun fan = runCli({"calc", fanExample(), "--click", "R5"});
    QCOMPARE(fan.exitCode, 0);
    QCOMPARE(fan.json()["selected"].toString(), QStringLiteral("R5"));
}

void TestCliEntries::curveDataIsEnteredOnItsPanel() {
    // A curve start point at 30 % of design flow limits the dampers below it, and a later
    // entry of the system data keeps it.
    const CliRun run =
        runCli({"calc", fanExample(), "--set", "A158=20,122.10", "--set", "A104=0.15"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = run.json();
    QCOMPARE(json["fields"].toObject()["A158"].toString(), QStringLiteral("20,122.10"));
    QCOMPARE(json["fields"].toObject()["A104"].toString(), QStringLiteral("0.150"));
    const QJsonArray limits = json["systems"].toObject()["damper"].toObject()["limit"].toArray();
    QCOMPARE(limits[20].toBool(), true);
    QCOMPARE(limits[50].toBool(), false);
}

QTEST_GUILESS_MAIN(TestCliEntries)
#include "tst_clientries.moc"
