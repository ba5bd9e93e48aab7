// Output that can be matched to its input and handed on: one JSON object per file, naming the
// file and project; the design point also in the user's units; each system under its own name;
// and a text summary with the project, customer, price and the savings and payback of every
// comparison system, computed by the rule of the savings page.

#include "CliRun.h"

#include <QTemporaryDir>
#include <QTest>

using namespace wattmere::testing;

// Each slot starts the command-line program afresh through runCli, so no state passes from one
// slot to the next; a slot that needs a file writes it into a QTemporaryDir, which is removed when
// the slot returns.
class TestCliOutput : public QObject {
    Q_OBJECT
private slots:
    void everyFileGivesOneLineNamingIt();
    void designPointInTheUsersUnits();
    void pumpComparesWithAThrottlingValve();
    void everySystemHasTheSavingsItsButtonShows_data();
    void everySystemHasTheSavingsItsButtonShows();
    void textSummaryToHandOn();
    void aSystemThePageRefusesIsSaidSo();
};

void TestCliOutput::everyFileGivesOneLineNamingIt() {
    QTemporaryDir folder;
    // A zero-byte file with the program's extension is the middle input. It must be refused with
    // IDS_9, while the files before and after it still give full results.
    const QString empty = folder.filePath("empty.KVX");
    QFile file(empty);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    const QStringList files{fanExample(), empty, pumpExample()};
    const CliRun run = runCli(QStringList{"calc"} + files);
    // One refused file out of three makes the whole run exit with 1, yet every file still gets its
    // own JSON line.
    QCOMPARE(run.exitCode, 1);
    const QList<QJsonObject> lines = run.jsonLines();
    QCOMPARE(lines.size(), 3);
    // Lines come in the order the files were given, so line i must name files[i].
    for (int i = 0; i < 3; ++i)
        QCOMPARE(lines[i]["file"].toString(), files[i]);
    QCOMPARE(lines[0]["project"].toString(), QStringLiteral("Plant 4 supply fan"));
    QCOMPARE(lines[2]["project"].toString(), QStringLiteral("Chilled water loop P-2"));
    QCOMPARE(lines[1]["refused"].toBool(), true);
    QCOMPARE(lines[1]["refusal"].toObject()["id"].toString(), QStringLiteral("IDS_9"));
    // The refused file keeps the project and systems keys, but their values are null rather than
    // the keys being left out.
    QVERIFY(lines[1]["project"].isNull());
    QVERIFY(lines[1]["systems"].isNull());

    // A new analysis has no file.
    const CliRun fresh = runCli(QStringList{"calc", "--new", "fan"} + fanSystemData);
    // contains checks that the key is present and the next line checks that its value is null, so
    // a missing key fails even though reading it would also give null.
    QVERIFY(fresh.json().contains("file"));
    QVERIFY(fresh.json()["file"].isNull());
}

void TestCliOutput::designPointInTheUsersUnits() {
    // Pa, m3/h, kW and euro; the default design head 4 in.wg is 996.33 Pa.
    const CliRun run =
        runCli({"calc", "--new", "fan", "--units", "2,2,3,2,1,2", "--set", "A104=0.25", "--set",
                "A105=45", "--set", "A125=45", "--set", "A109=15000", "--set", "A122=37"});
    // Every input the fan needs is given through --set, so the new analysis completes and exits
    // with 0.
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = run.json();
    QCOMPARE(json["units"].toObject()["pressure"].toString(), QStringLiteral("Pa"));
    const QJsonObject design = json["design"].toObject();
    const QJsonObject base = design["base_units"].toObject();
    // The design object keeps the program's base units whatever units the user chose; only
    // in_user_units is converted.
    QCOMPARE(base["pressure"].toString(), QStringLiteral("in.wg"));
    QCOMPARE(base["flow"].toString(), QStringLiteral("cfm"));
    QCOMPARE(base["power"].toString(), QStringLiteral("HP"));
    const QJsonObject user = design["in_user_units"].toObject();
    QCOMPARE(user["head_unit"].toString(), QStringLiteral("Pa"));
    QCOMPARE(user["flow_unit"].toString(), QStringLiteral("M3/h"));
    QCOMPARE(user["power_unit"].toString(), QStringLiteral("kW"));
    // The default head is 4 in.wg, and 4 × 249.082 Pa per in.wg is 996.328, which is within 0.005
    // of 996.33.
    QVERIFY(qAbs(user["head"].toDouble() - 996.33) < 0.005);
    // A122=37 was entered in the user's kW, so the value reads back as 37 with no loss in
    // conversion.
    QVERIFY(qAbs(user["shaft_power"].toDouble() - 37.0) < 1e-9);
    // Each user value divided by its factor must equal the base value: Pa over 249.082 gives
    // in.wg, m3/h over 1.699 gives cfm, and kW over 0.746 gives HP, so 37 kW is about 49.6 HP. The
    // flow check allows a looser tolerance of 1e-6.
    QVERIFY(qAbs(user["head"].toDouble() / 249.082 - design["head"].toDouble()) < 1e-9);
    QVERIFY(qAbs(user["flow"].toDouble() / 1.699 - design["flow"].toDouble()) < 1e-6);
    QVERIFY(qAbs(user["shaft_power"].toDouble() / 0.746 - design["shaft_power_hp"].toDouble()) <
            1e-9);
}

void TestCliOutput::pumpComparesWithAThrottlingValve() {
    const CliRun run = runCli({"calc", pumpExample()});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject systems = run.json()["systems"].toObject();
    // A pump has no damper entry; its R4 button stands for the throttling valve instead.
    QVERIFY(!systems.contains("damper"));
    const QJsonObject valve = systems["throttling_valve"].toObject();
    QCOMPARE(valve["button"].toString(), QStringLiteral("R4"));
    QCOMPARE(valve["name"].toString(), QStringLiteral("Throttling Valve System"));
    QVERIFY(valve["annual_kwh"].toDouble() > 0.0);
}

void TestCliOutput::everySystemHasTheSavingsItsButtonShows_data() {
    // Each row pairs a comparison button with the key its system has in the JSON systems object.
    // Together the rows R1 to R5 cover all five fan comparison systems.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("system");
    QTest::newRow("R1") << "R1"
                        << "constant_volume";
    QTest::newRow("R2") << "R2"
                        << "cycling";
    QTest::newRow("R3") << "R3"
                        << "two_speed";
    QTest::newRow("R4") << "R4"
                        << "damper";
    QTest::newRow("R5") << "R5"
                        << "inlet_guide_vanes";
}

void TestCliOutput::everySystemHasTheSavingsItsButtonShows() {
    QFETCH(QString, button);
    QFETCH(QString, system);
    // The example compares with R4; the savings listed for every system must be those the
    // savings page shows once the user clicks that system's button.
    const CliRun all = runCli({"calc", fanExample()});
    // The second run clicks the button, so its costs and labels show the savings page for that
    // system. The first run's list must already hold the same numbers without any click.
    const CliRun clicked = runCli({"calc", fanExample(), "--click", button});
    QCOMPARE(all.exitCode, 0);
    QCOMPARE(clicked.exitCode, 0);
    const QJsonObject listed =
        all.json()["systems"].toObject()[system].toObject()["savings"].toObject();
    const QJsonObject page = clicked.json()["costs"].toObject();
    QCOMPARE(listed["energy_cost_savings"].toDouble(), page["energy_cost_savings"].toDouble());
    QCOMPARE(listed["other_cost_savings"].toDouble(), page["other_cost_savings"].toDouble());
    // The list names the cost incremental_cost and the page names it drive_incremental; the two
    // values must be equal.
    QCOMPARE(listed["incremental_cost"].toDouble(), page["drive_incremental"].toDouble());
    QCOMPARE(listed["payback_years"].toDouble(), page["payback_years"].toDouble());
    // The payback text must match the page's PAYBACKLABEL exactly, not just in value.
    QCOMPARE(listed["payback"].toString(),
             clicked.json()["labels"].toObject()["PAYBACKLABEL"].toString());
}

void TestCliOutput::textSummaryToHandOn() {
    const CliRun run = runCli({"calc", fanExample(), "--format", "text"});
    QCOMPARE(run.exitCode, 0);
    const QString text = run.text();
    // Each fragment must appear somewhere in the summary, and QVERIFY2 prints the one that is
    // missing. The last fragment shows the two-speed shares 50, 50 and 0 together with the fields
    // they come from.
    for (const char* line :
         {"Analysis: ", "Project: Plant 4 supply fan", "Prepared for: Dana Fischer",
          "Northgate Hospital", "Electricity price: $ 0.120 per kWh", "Drive cost: $ 18,000",
          "Energy savings $/yr", "Other savings $/yr", "Incremental cost $",
          "* the comparison system selected in the analysis",
          "The 2 speed motor runs on its own duty shares, not on the duty cycle: 50.0 % at full "
          "speed (A172), 50.0 % at reduced speed (A173), 0.0 % stopped (A176)."})
        QVERIFY2(text.contains(QString::fromUtf8(line)), line);

    // Each comparison system's row carries its own payback, as JSON lists it.
    const QJsonObject systems = runCli({"calc", fanExample()}).json()["systems"].toObject();
    // Rows are found by how they start, with the button and the name joined by a space, for
    // example "R3 2 Speed Motor". Both parts are taken from the JSON rather than spelled out here.
    const QStringList lines = text.split(u'\n');
    for (const char* key :
         {"constant_volume", "cycling", "two_speed", "damper", "inlet_guide_vanes"}) {
        const QJsonObject system = systems[QLatin1String(key)].toObject();
        const QString name = system["button"].toString() + u' ' + system["name"].toString();
        const auto row = std::find_if(lines.begin(), lines.end(),
                                      [&](const QString& line) { return line.startsWith(name); });
        QVERIFY2(row != lines.end(), key);
        // The row must end with the same payback text that the JSON lists, which keeps the text
        // and JSON outputs from disagreeing.
        QVERIFY2(row->endsWith(system["savings"].toObject()["payback"].toString()),
                 qPrintable(*row));
    }
}

void TestCliOutput::aSystemThePageRefusesIsSaidSo() {
    // The analysis compares with the dampers; its two-speed shares total 110 %, which the page
    // refuses only once the two-speed motor is clicked.
    const CliRun run = runCli({"calc", fanExample(), "--set", "A172=60"});
    // The selected system is not the two-speed motor, so the analysis as a whole passes: exit code
    // 0, nothing on standard error and no messages.
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    const QJsonObject json = run.json();
    QCOMPARE(json["refused"].toBool(), false);
    QVERIFY(json["messages"].toArray().isEmpty());
    const QJsonObject systems = json["systems"].toObject();
    const QJsonObject twoSpeed = systems["two_speed"].toObject();
    // Only the two-speed entry is refused: it carries IDS_102 and a null annual_kwh. The damper
    // entry still has its results.
    QCOMPARE(twoSpeed["refused"].toBool(), true);
    QCOMPARE(twoSpeed["refusal"].toObject()["id"].toString(), QStringLiteral("IDS_102"));
    QVERIFY(twoSpeed["annual_kwh"].isNull());
    QCOMPARE(systems["damper"].toObject()["refused"].toBool(), false);

    const CliRun text = runCli({"calc", fanExample(), "--set", "A172=60", "--format", "text"});
    // In the text output, a system the page refuses appears on a line that starts with "** ",
    // followed by its button, its name and the refusal text.
    QVERIFY(text.text().contains("** R3 2 Speed Motor: Total 2 Speed Motor Duty Cycle Percentages "
                                 "entered do not equal 100%."));
}

// QTEST_GUILESS_MAIN runs these tests with only a core application object.
QTEST_GUILESS_MAIN(TestCliOutput)
#include "tst_clioutput.moc"
