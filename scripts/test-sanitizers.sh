#!/usr/bin/env bash
# The test suite's second pass: every target built with clang and the address and
# undefined-behaviour sanitizers into build-sanitize/ (or SANITIZE_BUILD_DIR), then the whole
# suite run there. A memory error, a leak or undefined behaviour fails the test it happens in.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${SANITIZE_BUILD_DIR:-$root/build-sanitize}
"$root/scripts/setup.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DWATTMERE_SANITIZE=ON >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
cd "$build_dir"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" "$@"
