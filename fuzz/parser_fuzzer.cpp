// Fuzz target of the analysis file parser alone: lines decoded and classified, sections,
// parameter lines, the refusal and the file's units. Without the Open command around it, it
// runs far more inputs per second than reader_fuzzer; build and run it the same way.

#include "FuzzInputs.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const wattmere::testing::FuzzFailure failure = wattmere::testing::parseInput(bytes)) {
        std::fprintf(stderr, "parser_fuzzer: %s\n", qPrintable(*failure));
        std::abort();
    }
    return 0;
}
