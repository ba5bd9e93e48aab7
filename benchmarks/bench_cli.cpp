// The command line's batch work on the fan example: one analysis as calc works each file of a
// batch (open, the savings page, every comparison system, the JSON line), and the JSON and the
// text report of an analysis already worked.

#include "Measured.h"
#include "cli/CliSession.h"
#include "cli/JsonReport.h"
#include "cli/TextReport.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace wattmere;

namespace {

// Every benchmark works this one example file, found under the folder the WATTMERE_EXAMPLES macro
// names at build time.
const QString fanExample = QStringLiteral(WATTMERE_EXAMPLES "/fan-supply.KVX");

// The options of the calc command with the fan example as its only file, so all three benchmarks
// build the same batch and sessions.
CliOptions calcOptions() {
    CliOptions options;
    options.command = CliCommand::Calc;
    options.files = QStringList{fanExample};
    return options;
}

// Whatever the program says goes nowhere.
QTextStream& quietErrors() {
    // The string and the stream are made once for the whole process; clearing the string on every
    // call stops the discarded text from growing over the thousands of iterations a benchmark may
    // run.
    static QString discarded;
    static QTextStream stream(&discarded);
    discarded.clear();
    return stream;
}

// The steps calc takes on each file of a batch; && stops at the first step that refuses, so false
// says only that one of them failed.
bool workExample(CliSession& session) {
    return session.open() && session.applyEditsAndShowSavings() && session.compareEverySystem();
}

} // namespace

// Everything calc does for one file is counted, the session's construction included; the options,
// texts and batch are made once and shared by all iterations.
static void oneAnalysisOfTheFanExample(benchmark::State& state) {
    const CliOptions options = calcOptions();
    const CliTexts texts;
    CliBatch batch(options);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        // Declared first in the loop body, it is destroyed last, so the session's destruction also
        // falls inside the measured part.
        const bench::Measured measured(allocations);
        CliSession session(options, fanExample, batch, quietErrors(), texts);
        if (!workExample(session))
            state.SkipWithError("the fan example was refused");
        benchmark::DoNotOptimize(analysisToJson(session));
    }
    // The counter is the total divided by the iterations, for example 2000 allocations over 20
    // iterations report 100.
    bench::reportAllocations(state, allocations);
}
BENCHMARK(oneAnalysisOfTheFanExample)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Apply(bench::fixedIterationsUnderValgrind);

// The session is worked once before the loop, so only the JSON is timed and counted, from the same
// worked analysis each time.
static void jsonReportOfTheFanExample(benchmark::State& state) {
    const CliOptions options = calcOptions();
    const CliTexts texts;
    CliBatch batch(options);
    CliSession session(options, fanExample, batch, quietErrors(), texts);
    if (!workExample(session)) {
        state.SkipWithError("the fan example was refused");
        return;
    }
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const bench::Measured measured(allocations);
        benchmark::DoNotOptimize(analysisToJson(session));
    }
    bench::reportAllocations(state, allocations);
}
BENCHMARK(jsonReportOfTheFanExample)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Apply(bench::fixedIterationsUnderValgrind);

// The same set-up as the JSON benchmark, measuring the text report instead.
static void textReportOfTheFanExample(benchmark::State& state) {
    const CliOptions options = calcOptions();
    const CliTexts texts;
    CliBatch batch(options);
    CliSession session(options, fanExample, batch, quietErrors(), texts);
    if (!workExample(session)) {
        state.SkipWithError("the fan example was refused");
        return;
    }
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const bench::Measured measured(allocations);
        benchmark::DoNotOptimize(analysisToText(session));
    }
    bench::reportAllocations(state, allocations);
}
BENCHMARK(textReportOfTheFanExample)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Apply(bench::fixedIterationsUnderValgrind);

// The QCoreApplication exists before any benchmark builds a session and lives until the benchmarks
// have shut down.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
