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

namespace {

// Recalculates the default fan analysis once per iteration; beforeEach (outside the measured
// part) changes what the next recalculation finds.
template <typename BeforeEach>
void measureRecalculation(benchmark::State& state, BeforeEach beforeEach) {
    ScriptedPrompter prompter;
    Analysis analysis(prompter);
    if (!setUpDefaultFanAnalysis(analysis)) {
        state.SkipWithError("the default fan analysis is not complete");
        return;
    }
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        beforeEach(analysis);
        const bench::Measured measured(allocations);
        analysis.RecalculateAll();
        benchmark::DoNotOptimize(analysis.results().energy().Drive.AnnualEnergy);
        benchmark::ClobberMemory();
    }
    if (analysis.window().flags().calcError)
        state.SkipWithError("the recalculation failed");
    bench::reportAllocations(state, allocations);
}

} // namespace

static void recalculateAll(benchmark::State& state) {
    measureRecalculation(state, [](Analysis&) {});
}
BENCHMARK(recalculateAll)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Apply(bench::fixedIterationsUnderValgrind);

static void recalculateAfterADesignChange(benchmark::State& state) {
    const QString heads[] = {QStringLiteral("4.00"), QStringLiteral("4.20")};
    int next = 0;
    // The new head stands in its field, as a page change finds it.
    measureRecalculation(state, [&](Analysis& analysis) {
        analysis.window().setText(Field::A120, heads[next]);
        next = 1 - next;
    });
}
BENCHMARK(recalculateAfterADesignChange)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Apply(bench::fixedIterationsUnderValgrind);
