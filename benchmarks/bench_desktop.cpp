// The desktop program's start and its report: the window created, shown and filled as at a
// start (settings in a fresh file), and one energy analysis report of the fan example
// prepared and written as a PDF, chart pictures included.

#include "gui/DesktopSession.h"
#include "gui/GuiPrompter.h"
#include "gui/MainWindow.h"
#include "report/ReportRenderer.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace wattmere;

namespace {

// The QApplication is made on the first call and kept for the process; argc and argv are static
// because Qt requires them to stay valid while the application lives.
QApplication& application() {
    static int argc = 1;
    static char name[] = "bench_desktop";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

} // namespace

static void startUpToTheWindowShown(benchmark::State& state) {
    application();
    for (auto _ : state) {
        // A new temporary folder each iteration gives every start a settings file that has never
        // been written.
        QTemporaryDir folder;
        GuiPrompter prompter;
        DesktopSession session(prompter, SettingsStore(folder.filePath(QStringLiteral("s.ini"))));
        // The value is stored before loadOptions, so the options load finds it already in the
        // fresh file.
        session.store.WriteInteger(QStringLiteral("PRG"), QStringLiteral("MC"), 0);
        session.loadOptions();
        session.analysis.create();
        MainWindow window(session);
        window.show();
        window.showFirstTime({});
        // The wait until the window is exposed counts toward the start's time.
        if (!QTest::qWaitForWindowExposed(&window))
            state.SkipWithError("the window was not shown");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(startUpToTheWindowShown)->Unit(benchmark::kMillisecond)->Iterations(20);

static void reportOfTheFanExampleAsPdf(benchmark::State& state) {
    application();
    // The window is built and the example opened once; the loop times only preparing the report
    // and writing the PDF, over the same path each time.
    QTemporaryDir folder;
    GuiPrompter prompter;
    DesktopSession session(prompter, SettingsStore(folder.filePath(QStringLiteral("s.ini"))));
    session.loadOptions();
    session.analysis.create();
    MainWindow window(session);
    if (!session.files.openFile(QStringLiteral(WATTMERE_EXAMPLES "/fan-supply.KVX"))) {
        state.SkipWithError("the fan example did not open");
        return;
    }
    session.workflow.selectPage(steppage::savings);
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        if (!exportReportPdf(session.outputs.prepareReport(), pdf))
            state.SkipWithError("the report was not written");
    }
}
// With no fixed iteration count, the library chooses how many reports to write.
BENCHMARK(reportOfTheFanExampleAsPdf)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
