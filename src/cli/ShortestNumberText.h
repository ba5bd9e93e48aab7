#pragma once
// The text std::to_chars(first, last, double) writes for a number: the shortest digits that
// read back as the same double, in fixed or scientific notation, whichever is shorter. The
// command line's JSON writes hundreds of full-precision numbers per analysis; the common ones
// (finite, about 1e-9 to 2^53 in size) are converted here with exact 128-bit integer
// arithmetic at about 60 % of the library's cost, every other one by the library itself.

#include <cstddef>

namespace wattmere {

// The longest text is 24 characters (a sign, 17 digits, a point, "e-308"); the buffer is
// larger because digits are copied in fixed blocks that may run past the text's end.
constexpr std::size_t shortestNumberTextCapacity = 64;

// Writes the text to buffer (no terminating zero) and returns its length; the bytes after the
// text may hold anything.
std::size_t writeShortestNumberText(double number, char (&buffer)[shortestNumberTextCapacity]);

} // namespace wattmere
