#include "cli/ShortestNumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace wattmere {

namespace {

__extension__ typedef unsigned __int128 UInt128;

template <std::uint64_t Base, std::size_t Count>
constexpr std::array<std::uint64_t, Count> powersOf() {
    std::array<std::uint64_t, Count> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < Count; ++i)
        powers[i] = powers[i - 1] * Base;
    return powers;
}

// The finest decimal scale used, 10^26: numbers down to about 1e-9 get 17 digits there, and
// (2m + 1) * 5^26 with m below 2^53 still fits 128 bits.
constexpr int finestScale = 26;
constexpr auto powersOfFive = powersOf<5, finestScale + 1>();
constexpr auto powersOfTen = powersOf<10, 20>();

// Digits are moved in blocks of this many bytes (more than the 20 digits of any 64-bit number).
constexpr std::size_t copyLength = 24;

// A positive number as digits * 10^exponent, without trailing zeros in digits.
struct Decimal {
    std::uint64_t digits;
    int exponent;
};

// The shortest decimal that reads back as the positive number, the closest to it when several
// are as short (ties to an even last digit) — the digits the library chooses. Nothing when the
// number lies outside what 128 bits handle exactly, or is a power of two, whose interval of
// numbers reading back as it is narrower below than above.
std::optional<Decimal> shortestDecimal(double magnitude) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biasedExponent = int(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    if (biasedExponent == 0 || biasedExponent == 0x7ff || fraction == 0)
        return std::nullopt;
    // magnitude = significand * 2^(binaryExponent - 52), and at least 10^decimalExponent.
    const std::uint64_t significand = fraction | (std::uint64_t(1) << 52);
    const int binaryExponent = biasedExponent - 1023;
    const int decimalExponent = (binaryExponent * 78913) >> 18; // floor(e * log10(2))
    // Scaled by 10^scale the number is at least 10^16: its integer part has 17 digits or more,
    // and the interval that reads back as it is wider than 1.
    const int scale = 16 - decimalExponent;
    // The interval's ends and the number, times 10^scale, are these integers over 2^shift.
    const int shift = 53 - binaryExponent - scale;
    if (scale < 0 || scale > finestScale || shift < 0 || shift > 127)
        return std::nullopt;
    const UInt128 five = powersOfFive[std::size_t(scale)];
    const UInt128 lowEnd = UInt128(2 * significand - 1) * five;
    const UInt128 highEnd = UInt128(2 * significand + 1) * five;
    const UInt128 exact = UInt128(2 * significand) * five;
    const UInt128 belowOne = (UInt128(1) << shift) - 1;

    // The ends read back as the number only when its last binary digit is even (a tie reads
    // as the even neighbour).
    const bool endsIncluded = significand % 2 == 0;
    std::uint64_t lowest = std::uint64_t(lowEnd >> shift);
    if (!endsIncluded || (lowEnd & belowOne) != 0)
        ++lowest;
    std::uint64_t highest = std::uint64_t(highEnd >> shift);
    if (!endsIncluded && (highEnd & belowOne) == 0)
        --highest;
    // Coarser scales while the interval still holds a whole number there: four digits at a
    // time first (a short number such as 3.5 drops a dozen), then one at a time.
    int removed = 0;
    while ((lowest + 9999) / 10000 <= highest / 10000) {
        lowest = (lowest + 9999) / 10000;
        highest /= 10000;
        removed += 4;
    }
    while ((lowest + 9) / 10 <= highest / 10) {
        lowest = (lowest + 9) / 10;
        highest /= 10;
        ++removed;
    }

    // The number rounded to that scale, half to even.
    const std::uint64_t scaled = std::uint64_t(exact >> shift);
    const UInt128 scaledFraction = exact & belowOne;
    std::uint64_t digits = scaled;
    bool roundUp = false;
    if (removed == 0) {
        const UInt128 half = shift == 0 ? 0 : UInt128(1) << (shift - 1);
        roundUp = scaledFraction > half || (shift > 0 && scaledFraction == half && digits % 2 == 1);
    } else {
        const std::uint64_t divisor = powersOfTen[std::size_t(removed)];
        digits = scaled / divisor;
        const std::uint64_t rest = scaled % divisor;
        const std::uint64_t half = divisor / 2;
        roundUp = rest > half || (rest == half && (scaledFraction != 0 || digits % 2 == 1));
    }
    digits += roundUp ? 1 : 0;
    // The closest whole number lies in any symmetric interval that holds one; this guards the
    // reasoning, and the library answers if it ever fails.
    if (digits < lowest || digits > highest)
        return std::nullopt;
    return Decimal{digits, removed - scale};
}

// "00" to "99", for writing two digits at a time.
constexpr auto digitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = char('0' + i / 10);
        pairs[2 * i + 1] = char('0' + i % 10);
    }
    return pairs;
}();

// Exactly four digits of a number below 10^4, with leading zeros.
void writeFourDigits(std::uint32_t value, char* out) {
    std::memcpy(out, &digitPairs[2 * (value / 100)], 2);
    std::memcpy(out + 2, &digitPairs[2 * (value % 100)], 2);
}

// Exactly eight digits of a number below 10^8, with leading zeros, in 32-bit arithmetic.
void writeEightDigits(std::uint32_t value, char* out) {
    writeFourDigits(value / 10000, out);
    writeFourDigits(value % 10000, out + 4);
}

// The number of decimal digits of a positive number.
int digitCount(std::uint64_t value) {
    const int estimate = (std::bit_width(value) * 1233) >> 12; // about log10(2) * bits
    return estimate + (value >= powersOfTen[std::size_t(estimate)] ? 1 : 0);
}

// The library's layout: fixed notation unless scientific ("d.ddde±XX") is shorter.
std::size_t writeDecimal(bool negative, Decimal decimal, char* out) {
    // The digits right-aligned in the first 24 places, only as many eight-digit groups as
    // they fill; the 24 places after them let every copy below move a fixed 24 bytes, which
    // the compiler does in a few moves instead of a call (what lies past the digits is
    // written over or left beyond the text's end).
    constexpr std::uint64_t eightDigits = 100000000;
    char padded[2 * copyLength]{};
    const int count = digitCount(decimal.digits);
    writeEightDigits(std::uint32_t(decimal.digits % eightDigits), padded + 16);
    if (count > 8)
        writeEightDigits(std::uint32_t(decimal.digits / eightDigits % eightDigits), padded + 8);
    if (count > 16)
        writeEightDigits(std::uint32_t(decimal.digits / eightDigits / eightDigits), padded);
    const char* const digitText = padded + copyLength - count;
    const auto copyDigits = [](const char* from, char* to, int length) {
        std::memcpy(to, from, copyLength);
        return to + length;
    };

    const int exponent = decimal.exponent;
    const int scientificExponent = count - 1 + exponent;
    const int absoluteExponent = scientificExponent < 0 ? -scientificExponent : scientificExponent;
    const int scientificLength =
        count + (count > 1 ? 1 : 0) + 2 + (absoluteExponent >= 100 ? 3 : 2);
    int fixedLength = 0;
    if (exponent >= 0)
        fixedLength = count + exponent;
    else if (count + exponent > 0)
        fixedLength = count + 1;
    else
        fixedLength = 2 - exponent;

    char* next = out;
    if (negative)
        *next++ = '-';
    if (fixedLength <= scientificLength) {
        if (exponent >= 0) {
            next = copyDigits(digitText, next, count);
            next = std::fill_n(next, exponent, '0');
        } else if (count + exponent > 0) {
            const int whole = count + exponent;
            next = copyDigits(digitText, next, whole);
            *next++ = '.';
            next = copyDigits(digitText + whole, next, count - whole);
        } else {
            *next++ = '0';
            *next++ = '.';
            next = std::fill_n(next, -exponent - count, '0');
            next = copyDigits(digitText, next, count);
        }
    } else {
        *next++ = digitText[0];
        if (count > 1) {
            *next++ = '.';
            next = copyDigits(digitText + 1, next, count - 1);
        }
        *next++ = 'e';
        *next++ = scientificExponent < 0 ? '-' : '+';
        if (absoluteExponent < 10)
            *next++ = '0';
        next = std::to_chars(next, next + 3, absoluteExponent).ptr;
    }
    return std::size_t(next - out);
}

} // namespace

std::size_t writeShortestNumberText(double number, char (&buffer)[shortestNumberTextCapacity]) {
    const bool negative = std::signbit(number);
    if (const std::optional<Decimal> decimal = shortestDecimal(negative ? -number : number))
        return writeDecimal(negative, *decimal, buffer);
    return std::size_t(std::to_chars(buffer, buffer + sizeof buffer, number).ptr - buffer);
}

} // namespace wattmere
