// One full recalculation of a default fan analysis: fit, duty cycle, both curve chart redraws
// with the 801-row curve table and the surge line, the energy of the drive and every
// comparison system, and the cost totals. Once with the analysis as it stands (as every page
// change recalculates it), once after a change of the design head, which every step must
// follow.

#include "DefaultFanAnalysis.h"
#include "Measured.h"
#include "app/ScriptedPrompter.h"

#include <benchmark/benchmark.h>

using namespace wattmere;

static void recalculateAll(benchmark::State& state) {
    ScriptedPrompter prompter;
    Analysis analysis(prompter);
    if (!setUpDefaultFanAnalysis(analysis)) {
        state.SkipWithError("the default fan analysis is not complete");
        return;
    }
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const bench::Measured measured(allocations);
        analysis.RecalculateAll();
        benchmark::DoNotOptimize(analysis.results().energy().Drive.AnnualEnergy);
        benchmark::ClobberMemory();
    }
    if (analysis.window().flags().calcError)
        state.SkipWithError("the recalculation failed");
    bench::reportAllocations(state, allocations);
}
BENCHMARK(recalculateAll)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Apply(bench::fixedIterationsUnderValgrind);

static void recalculateAfterADesignChange(benchmark::State& state) {
    ScriptedPrompter prompter;
    Analysis analysis(prompter);
    if (!setUpDefaultFanAnalysis(analysis)) {
        state.SkipWithError("the default fan analysis is not complete");
        return;
    }
    const QString heads[] = {QStringLiteral("4.00"), QStringLiteral("4.20")};
    std::uint64_t allocations = 0;
    int next = 0;
    for (auto _ : state) {
        // The new head stands in its field, as a page change finds it.
        analysis.window().setText(Field::A120, heads[next]);
        next = 1 - next;
        const bench::Measured measured(allocations);
        analysis.RecalculateAll();
        benchmark::DoNotOptimize(analysis.results().energy().Drive.AnnualEnergy);
        benchmark::ClobberMemory();
    }
    if (analysis.window().flags().calcError)
        state.SkipWithError("the recalculation failed");
    bench::reportAllocations(state, allocations);
}
BENCHMARK(recalculateAfterADesignChange)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Apply(bench::fixedIterationsUnderValgrind);
