#pragma once
// Comparison of computed doubles in the tests: equal within a tolerance relative to the
// expected value, and absolute for expected values below 1 in magnitude.

#include <algorithm>
#include <cmath>

namespace wattmere::testing {

inline bool near(double actual, double expected, double tolerance = 1e-9) {
    return std::abs(actual - expected) <= tolerance * std::max(1.0, std::abs(expected));
}

} // namespace wattmere::testing
