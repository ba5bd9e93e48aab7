// The example analyses through wattmere-cli give exactly what the headless workflow shows
// after opening them and moving to the "Energy Savings" page.

#include "../files/FilesSession.h"
#include "app/ComparisonSystems.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace wattmere;

namespace {

// The test pairs the i-th path here with the i-th JSON line from the command line, so whatever
// order this list has is also the order the files are passed to calc and compared in.
QStringList examples() {
    const QDir folder(QStringLiteral(WATTMERE_EXAMPLES));
    QStringList paths;
    for (const QString& name : folder.entryList({QStringLiteral("*.KVX")}, QDir::Files))
        paths.append(folder.filePath(name));
    return paths;
}

// All files go to one calc run with JSON output, and each non-empty line of standard output is
// parsed as one object. A start failure, a run longer than 60 seconds or a non-zero exit gives an
// empty list, which the size check in the test then reports. A line that is not valid JSON becomes
// an empty object, so its fields compare as empty or zero.
QList<QJsonObject> cliResults(const QStringList& files) {
    QProcess process;
    process.start(QStringLiteral(WATTMERE_CLI),
                  QStringList{"calc"} + files + QStringList{"--format", "json"});
    QList<QJsonObject> results;
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return results;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty())
            results.append(QJsonDocument::fromJson(line).object());
    }
    return results;
}

} // namespace

class TestCliExamples : public QObject {
    Q_OBJECT
private slots:
    // Test mode points Qt's standard writable locations at test folders, so opening the examples
    // in a session does not read or write the user's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void theCommandLineShowsWhatTheWorkflowShows();
};

void TestCliExamples::theCommandLineShowsWhatTheWorkflowShows() {
    const QStringList files = examples();
    QCOMPARE(files.size(), 2); // a fan and a pump
    const QList<QJsonObject> cli = cliResults(files);
    // One JSON line per input file is required before any index into cli is used; a failed run
    // fails here instead of indexing an empty list.
    QCOMPARE(cli.size(), files.size());

    for (qsizetype i = 0; i < files.size(); ++i) {
        // Each file gets a fresh session, so choices clicked for one example cannot carry over
        // into the next.
        testing::FilesSession session;
        QVERIFY(session.files.openFile(files[i]));
        session.workflow.selectPage(steppage::savings);
        // The example must open and calculate without any message, otherwise the comparison would
        // be against a state a user would first have to answer.
        QVERIFY(session.messages().isEmpty());
        const CalculationState& results = session.analysis.results();
        const QJsonObject& json = cli[i];
        // The application decides both the expected "application" text and which comparison
        // systems the JSON may hold.
        const bool fan = session.model().isFan();

        QCOMPARE(json["application"].toString(),
                 fan ? QStringLiteral("FAN") : QStringLiteral("PUMP"));
        const QJsonObject systems = json["systems"].toObject();
        const QJsonObject drive = systems["drive"].toObject();
        QCOMPARE(drive["annual_kwh"].toDouble(), results.Energy.Drive.AnnualEnergy);
        QCOMPARE(drive["annual_cost"].toDouble(), results.Energy.Drive.AnnualEnergyCost);
        // Only one sample of the power curve is checked. Element 73 of input_kw must equal the
        // session's InputPower[73] times 0.746; for example, an InputPower[73] of 10 must appear
        // as 7.46.
        QCOMPARE(drive["input_kw"].toArray()[73].toDouble(),
                 results.Energy.Drive.InputPower[73] * 0.746);
        const QJsonObject costs = json["costs"].toObject();
        QCOMPARE(costs["payback_years"].toDouble(), results.Savings.PaybackYears);
        QCOMPARE(costs["energy_cost_savings"].toDouble(), results.Savings.EnergyCostSavings);
        const QJsonObject labels = json["labels"].toObject();
        // Each label is keyed in JSON by nameOf(id) and must carry exactly the caption the session
        // shows for that label.
        for (Label id : {Label::PAYBACKLABEL, Label::TOTHOURS, Label::DRIVETOTALKWHR,
                         Label::COMPARETOTALKWHR, Label::ENERGYCOSTSAVINGS, Label::SystemName})
            QCOMPARE(labels[nameOf(id)].toString(), session.caption(id));
        QCOMPARE(json["fields"].toObject()["A175"].toString(), session.text(Field::A175));
        QCOMPARE(json["calc_error"].toBool(), false);
        QCOMPARE(json["refused"].toBool(), false);
        // The file name is echoed as it was passed, not normalised, so it equals the path from
        // examples().
        QCOMPARE(json["file"].toString(), files[i]);

        // Each comparison system is what the savings page shows once its button is clicked;
        // R4 is named for what it is: outlet dampers on a fan, a throttling valve on a pump.
        QCOMPARE(systems.contains("inlet_guide_vanes"), fan);
        // A pump has neither key. Its R4 system appears under throttling_valve instead, as the
        // table below maps it.
        QCOMPARE(systems.contains("damper"), fan);
        // Maps each comparison button to the key under which the CLI stores that system in
        // "systems". Only R4's key depends on the application.
        const std::pair<Choice, const char*> buttons[] = {
            {Choice::R1, "constant_volume"},
            {Choice::R2, "cycling"},
            {Choice::R3, "two_speed"},
            {Choice::R4, fan ? "damper" : "throttling_valve"},
            {Choice::R5, "inlet_guide_vanes"}};
        for (const auto& [button, key] : buttons) {
            // A pump offers no R5, and its JSON has no inlet_guide_vanes entry, as checked above.
            if (button == Choice::R5 && !fan)
                continue;
            // Reselecting the savings page after the click makes the caption and savings read
            // below those shown with this button chosen.
            session.workflow.clickChoice(button);
            session.workflow.selectPage(steppage::savings);
            const QJsonObject system = systems[QLatin1String(key)].toObject();
            const SystemResult& record = *comparisonResult(results.Energy, button);
            QCOMPARE(system["button"].toString(), nameOf(button));
            QCOMPARE(system["name"].toString(), session.caption(Label::SystemName));
            QCOMPARE(system["annual_kwh"].toDouble(), record.AnnualEnergy);
            QCOMPARE(system["annual_cost"].toDouble(), record.AnnualEnergyCost);
            // The JSON band array is offset by one from BandEnergy: band_kwh[9] must equal
            // BandEnergy[10].
            QCOMPARE(system["band_kwh"].toArray()[9].toDouble(), record.BandEnergy[10]);
            const QJsonObject savings = system["savings"].toObject();
            // Each system's savings must equal the session's savings while that button is chosen.
            // The CLI therefore reports savings per comparison system, not only for the one the
            // file selects.
            QCOMPARE(savings["energy_cost_savings"].toDouble(), results.Savings.EnergyCostSavings);
            QCOMPARE(savings["payback_years"].toDouble(), results.Savings.PaybackYears);
            QCOMPARE(savings["payback"].toString(), session.caption(Label::PAYBACKLABEL));
        }
    }
}

// Runs the tests with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestCliExamples)
#include "tst_cliexamples.moc"
