// The six chart pictures of the report written from a default fan analysis: each chart built
// from the model, laid out at the paper size, recorded and saved.

#include "DefaultFanAnalysis.h"
#include "app/ScriptedPrompter.h"
#include "charts/ChartPictures.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace wattmere;

static void exportChartPictures(benchmark::State& state) {
    ScriptedPrompter prompter;
    Analysis analysis(prompter);
    if (!setUpDefaultFanAnalysis(analysis)) {
        state.SkipWithError("the default fan analysis is not complete");
        return;
    }
    // What the page changes to the savings add: the comparison's series and the payback.
    analysis.energy().showSelectedComparison();
    analysis.computeCostTotals();
    QTemporaryDir folder;
    for (auto _ : state) {
        if (ExportChartPictures(analysis.window(), analysis.model().numbers(), folder.path()) !=
            chartPictureCount) {
            state.SkipWithError("the pictures were not written");
            return;
        }
    }
}
BENCHMARK(exportChartPictures)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// Charts need a QApplication; without a display it draws off screen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
