#pragma once
// Benchmarks that callgrind can count: under valgrind each benchmark runs a fixed number of
// iterations (no timing runs), and only the code inside a CallgrindCollect scope is counted,
// so that benchmarks/callgrind_counts.py can give instructions and allocations per iteration.
// Outside valgrind both cost nothing.

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

namespace wattmere::bench {

inline constexpr int callgrindIterations = 20;

// For Apply(): a fixed number of iterations and one repetition under valgrind.
inline void fixedIterationsUnderValgrind(benchmark::internal::Benchmark* benchmark) {
    if (RUNNING_ON_VALGRIND)
        benchmark->Iterations(callgrindIterations)->Repetitions(1);
}

// Counts what runs while it is open (with valgrind --collect-atstart=no).
class CallgrindCollect {
public:
    CallgrindCollect() { CALLGRIND_TOGGLE_COLLECT; }
    ~CallgrindCollect() { CALLGRIND_TOGGLE_COLLECT; }
    CallgrindCollect(const CallgrindCollect&) = delete;
    CallgrindCollect& operator=(const CallgrindCollect&) = delete;
};

} // namespace wattmere::bench
