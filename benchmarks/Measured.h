#pragma once
// What a benchmark measures besides time: the heap allocations of the measured code, and its
// instructions under callgrind. Under valgrind each benchmark runs a fixed number of
// iterations (no timing runs), and only the code inside a Measured scope is counted, so that
// benchmarks/callgrind_counts.py gives instructions per iteration. Outside valgrind the
// callgrind requests cost nothing.

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstdint>

namespace wattmere::bench {

inline constexpr int callgrindIterations = 20;

// For Apply(): a fixed number of iterations and one repetition under valgrind.
inline void fixedIterationsUnderValgrind(benchmark::internal::Benchmark* benchmark) {
    if (RUNNING_ON_VALGRIND)
        benchmark->Iterations(callgrindIterations)->Repetitions(1);
}

// Every malloc, calloc and realloc of the process so far (AllocationCount.cpp).
std::uint64_t allocationsSoFar();

// Counts what runs while it is open: its allocations into total, and its instructions under
// callgrind (with valgrind --collect-atstart=no).
class Measured {
public:
    explicit Measured(std::uint64_t& total) : m_total(total), m_start(allocationsSoFar()) {
        CALLGRIND_TOGGLE_COLLECT;
    }
    ~Measured() {
        CALLGRIND_TOGGLE_COLLECT;
        m_total += allocationsSoFar() - m_start;
    }
    Measured(const Measured&) = delete;
    Measured& operator=(const Measured&) = delete;

private:
    std::uint64_t& m_total;
    std::uint64_t m_start;
};

// The allocations counted over the benchmark's iterations, as its "allocations" counter per
// iteration.
inline void reportAllocations(benchmark::State& state, std::uint64_t total) {
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
}

} // namespace wattmere::bench
