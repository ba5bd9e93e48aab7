// Fuzz target of the whole Open command: the bytes go to the line parser, then through the Open
// command of a fresh headless analysis (probe, apply, set-up and the results), answering the
// reader's questions with the safe choice and, for inputs of odd length, with Yes to every
// question. An analysis that opened is saved again, and the file it writes must read back
// without a refusal or a malformed line. parser_fuzzer runs the parser alone, far faster.
//
// Build and run (clang; a temporary folder in memory makes it about twice as fast):
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -DWATTMERE_FUZZ=ON
//   cmake --build build-fuzz --target reader_fuzzer
//   export TMPDIR=/dev/shm ASAN_OPTIONS=malloc_context_size=0
//   mkdir -p build-fuzz/corpus
//   build-fuzz/fuzz/reader_fuzzer -dict=fuzz/kvx.dict -max_len=8192 build-fuzz/corpus fuzz/corpus
// New finds land in build-fuzz/corpus; fuzz/README.md tells how to add them to fuzz/corpus.

#include "FuzzInputs.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace wattmere;

namespace {

// Made when the fuzzer starts and ended by an exit handler registered after them, so that they
// go before the Qt globals they use.
QCoreApplication* application = nullptr;
QTemporaryDir* workFolder = nullptr;

void tearDown() {
    delete workFolder;
    delete application;
}

[[noreturn]] void fail(const QString& what) {
    std::fprintf(stderr, "reader_fuzzer: %s\n", qPrintable(what));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    application = new QCoreApplication(*argc, *argv);
    workFolder = new QTemporaryDir;
    if (!workFolder->isValid())
        fail(QStringLiteral("no temporary folder"));
    std::atexit(tearDown);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const testing::FuzzFailure failure = testing::parseAndOpenInput(bytes, workFolder->path()))
        fail(*failure);
    return 0;
}
