// Loading the options from a settings file filled with huge values: the start of a program
// whose store another program has stuffed. Arguments: the number of values and the size of
// each in megabytes. Run under /usr/bin/time -v for the peak memory.

#include "settings/Options.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace wattmere;

namespace {

// Every value loading reads, in its section.
const std::vector<std::pair<QLatin1StringView, QLatin1StringView>>& loadedValues() {
    namespace keys = settingskeys;
    static const std::vector<std::pair<QLatin1StringView, QLatin1StringView>> values{
        {keys::program, keys::fanPressureUnit},  {keys::program, keys::fanFlowUnit},
        {keys::program, keys::pumpPressureUnit}, {keys::program, keys::pumpFlowUnit},
        {keys::program, keys::powerUnit},        {keys::program, keys::currency},
        {keys::program, keys::customCurrency},   {keys::program, keys::notation},
        {keys::program, keys::language},         {keys::program, keys::customerBlock},
        {keys::program, keys::reportLogo},       {keys::program, keys::introductionScreen},
        {keys::program, keys::setupOverview},    {keys::customReport, keys::logoFile},
        {keys::user, keys::preparedBy},          {keys::user, keys::companyInfo},
    };
    return values;
}

// Latin-1 junk, control characters included: the slowest text for the INI reader.
QString junk(qsizetype size) {
    QString text(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        text[i] = QChar(static_cast<char16_t>((i * 7919) % 256));
    return text;
}

} // namespace

static void loadStuffedOptions(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const qsizetype size = state.range(1) * 1024 * 1024;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("stuffed.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        const QString huge = junk(size);
        for (std::size_t i = 0; i < count; ++i) {
            const auto& [section, name] = loadedValues()[i % loadedValues().size()];
            const QString prefix = i < loadedValues().size() ? QString() : QString::number(i);
            settings.setValue(
                QStringLiteral("SOFTWARE/ORVEK/WMR/SETUP/") + section + u'/' + prefix + name, huge);
        }
    }
    // Each load reads a copy of its own: within one process the settings of a file once read
    // are kept in memory, and a program start has not read it yet.
    int copies = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString copy = folder.filePath(QStringLiteral("start%1.ini").arg(++copies));
        QFile::copy(path, copy);
        state.ResumeTiming();
        const SettingsStore store(copy);
        benchmark::DoNotOptimize(loadOptions(store, QLocale::c()));
        state.PauseTiming();
        QFile::remove(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(loadStuffedOptions)
    ->Args({27, 1})
    ->Args({5, 16})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
