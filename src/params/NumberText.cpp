#include "params/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace wattmere {

namespace {

// Characters of a number text, on the stack unless the text is longer than any field holds.
class CharBuffer {
public:
    explicit CharBuffer(std::size_t size) {
        if (size > sizeof m_inline) {
            m_heap.resize(size);
            m_data = m_heap.data();
        }
    }
    CharBuffer(const CharBuffer&) = delete;
    CharBuffer& operator=(const CharBuffer&) = delete;
    char* data() { return m_data; }

private:
    char m_inline[96];
    std::string m_heap;
    char* m_data = m_inline;
};

// The text as plain ASCII into out (room for text.size() characters). With separators, the
// decimal separator becomes "." and the thousands separator is dropped. Characters outside
// ASCII cannot belong to a number and become a character that ends it.
std::string_view plainText(QStringView text, const SeparatorPair* separators, char* out) {
    std::size_t size = 0;
    for (const QChar c : text) {
        if (separators && c == separators->decimal)
            out[size++] = '.';
        else if (separators && c == separators->thousands)
            continue;
        else
            out[size++] = c.unicode() < 128 ? static_cast<char>(c.unicode()) : '?';
    }
    return {out, size};
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The leading decimal number of a plain text, split so that std::from_chars can read it
// (which takes neither leading blanks nor a "+" sign).
struct LeadingNumber {
    bool negative = false;
    std::string_view real;  // "-", digits, ".", digits, exponent; empty when the text has no number
    std::string_view whole; // "-" and the digits before anything else; empty without such digits
    bool atLeastOne = false; // the magnitude is 1 or more: tells overflow from underflow
};

// out has room for text.size() + 3 characters; real and whole are views into it.
LeadingNumber scanLeadingNumber(std::string_view text, char* out) {
    LeadingNumber number;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        number.negative = text[i] == '-';
        ++i;
    }
    const std::size_t wholeStart = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    const std::string_view wholeDigits = text.substr(wholeStart, i - wholeStart);
    std::string_view fractionDigits;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionStart = ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        fractionDigits = text.substr(fractionStart, i - fractionStart);
    }
    if (wholeDigits.empty() && fractionDigits.empty())
        return {};

    // An exponent counts only with at least one digit; "2e" and "2e+" read as 2.
    long long exponent = 0;
    std::string_view exponentText;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool exponentNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            exponentNegative = text[j] == '-';
            ++j;
        }
        const std::size_t digitsStart = j;
        constexpr long long saturated = 1'000'000'000'000LL;
        while (j < text.size() && isDigit(text[j])) {
            exponent = std::min(saturated, exponent * 10 + (text[j] - '0'));
            ++j;
        }
        if (j > digitsStart) {
            exponentText = text.substr(i, j - i);
            if (exponentNegative)
                exponent = -exponent;
        }
    }

    // The whole number is the start of the real one: sign and whole digits.
    std::size_t size = 0;
    if (number.negative)
        out[size++] = '-';
    const auto append = [&](std::string_view part) {
        std::copy(part.begin(), part.end(), out + size);
        size += part.size();
    };
    append(wholeDigits.empty() ? std::string_view("0") : wholeDigits);
    if (!wholeDigits.empty())
        number.whole = std::string_view(out, size);
    out[size++] = '.';
    append(fractionDigits);
    for (const char c : exponentText)
        if (c != '+')
            out[size++] = c;
    number.real = std::string_view(out, size);

    // The decimal exponent of the first significant digit; its sign is all that is needed
    // when the value is beyond the range of the result type.
    const std::size_t firstWhole = wholeDigits.find_first_not_of('0');
    const std::size_t firstFraction = fractionDigits.find_first_not_of('0');
    if (firstWhole != std::string_view::npos) {
        const auto wholeLength = static_cast<long long>(wholeDigits.size() - firstWhole);
        number.atLeastOne = wholeLength - 1 + exponent >= 0;
    } else if (firstFraction != std::string_view::npos) {
        number.atLeastOne = -static_cast<long long>(firstFraction + 1) + exponent >= 0;
    }
    return number;
}

template <typename T> T readReal(const LeadingNumber& number) {
    if (number.real.empty())
        return T(0);
    T value{};
    const char* begin = number.real.data();
    const auto [end, error] = std::from_chars(begin, begin + number.real.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (!number.atLeastOne)
            return T(0);
        constexpr T largest = std::numeric_limits<T>::max();
        return number.negative ? -largest : largest;
    }
    return error == std::errc() ? value : T(0);
}

int readWhole(const LeadingNumber& number) {
    if (number.whole.empty())
        return 0;
    int value = 0;
    const char* begin = number.whole.data();
    const auto [end, error] = std::from_chars(begin, begin + number.whole.size(), value);
    if (error == std::errc::result_out_of_range)
        return number.negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return error == std::errc() ? value : 0;
}

// Reads the leading number of a text with read (readReal or readWhole), using two buffers on
// the stack: the plain text and the number as from_chars takes it.
template <typename Read>
auto readLeading(QStringView text, const SeparatorPair* separators, Read read) {
    const auto size = static_cast<std::size_t>(text.size());
    CharBuffer plain(size);
    CharBuffer scanned(size + 3);
    return read(scanLeadingNumber(plainText(text, separators, plain.data()), scanned.data()));
}

} // namespace

double NumberText::parseDouble(QStringView text) const {
    return readLeading(text, &m_separators, readReal<double>);
}

float NumberText::parseSingle(QStringView text) const {
    return readLeading(text, &m_separators, readReal<float>);
}

int NumberText::parseInteger(QStringView text) const {
    return readLeading(text, &m_separators, readWhole);
}

bool NumberText::isWellFormed(QStringView text) const {
    const auto isDigitChar = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const qsizetype point = text.indexOf(m_separators.decimal);
    const QStringView whole = point < 0 ? text : text.left(point);
    const QStringView fraction = point < 0 ? QStringView() : text.mid(point + 1);
    if (whole.isEmpty() && fraction.isEmpty())
        return false;
    for (const QChar c : fraction) {
        if (!isDigitChar(c))
            return false;
    }
    // The whole part: a first group of digits, then each thousands separator followed by
    // exactly three digits. Without separators any number of digits is a group.
    qsizetype groupLength = 0;
    bool grouped = false;
    for (const QChar c : whole) {
        if (isDigitChar(c)) {
            ++groupLength;
        } else if (c == m_separators.thousands) {
            const bool firstGroupFits = !grouped && groupLength >= 1 && groupLength <= 3;
            if (!firstGroupFits && !(grouped && groupLength == 3))
                return false;
            grouped = true;
            groupLength = 0;
        } else {
            return false;
        }
    }
    // A grouped number never starts with a zero group: "0,150" is a decimal comma typed by
    // mistake, not 150.
    return !grouped || (groupLength == 3 && whole.front() != u'0');
}

namespace {

// Decimals up to which a number's digits are written on the stack; more go to the heap.
constexpr int stackDecimals = 64;
// Room for the whole part of the largest double, the point and the decimals.
constexpr std::size_t digitRoom(int d) {
    return static_cast<std::size_t>(std::numeric_limits<double>::max_exponent10 + 3 + d);
}

// |x| with d decimals into out by integer arithmetic, exactly as std::to_chars writes it (the
// exact binary value rounded to the nearest, a tie to the even digit), for the few decimals and
// the sizes the program shows: |x| = m 2^-s with a 53-bit m, so m 10^d fits 64 bits and the
// division by 2^s is a shift. Returns the length, or 0 outside that range.
std::size_t fixedMagnitudeByIntegers(double magnitude, int d, char* out) {
    constexpr std::uint64_t powersOfTen[] = {1, 10, 100, 1000};
    if (d > 3 || !(magnitude < 1e15))
        return 0;
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent; // at least 3 below 1e15
    const std::uint64_t scaled = mantissa * powersOfTen[d];
    std::uint64_t rounded = 0;
    if (shift < 64) {
        rounded = scaled >> shift;
        const std::uint64_t rest = scaled - (rounded << shift);
        const std::uint64_t half = std::uint64_t(1) << (shift - 1);
        if (rest > half || (rest == half && (rounded & 1) != 0))
            ++rounded;
    }
    const std::uint64_t whole = rounded / powersOfTen[d];
    char* end = std::to_chars(out, out + 24, whole).ptr;
    if (d > 0) {
        *end++ = '.';
        std::uint64_t decimals = rounded % powersOfTen[d];
        for (int i = d - 1; i >= 0; --i) {
            end[i] = static_cast<char>('0' + decimals % 10);
            decimals /= 10;
        }
        end += d;
    }
    return static_cast<std::size_t>(end - out);
}

// |x| with exactly d decimals (d at least 0) and "." as decimal point, passed to write as
// ASCII; nothing when x is not finite. Returns whether anything was written.
template <typename Write> bool withFixedMagnitude(double x, int d, Write write) {
    if (!std::isfinite(x))
        return false;
    x = std::fabs(x); // also -0.0, which has no "-" to show
    char shortBuffer[32];
    if (const std::size_t length = fixedMagnitudeByIntegers(x, d, shortBuffer)) {
        write(std::string_view(shortBuffer, length));
        return true;
    }
    char stackBuffer[digitRoom(stackDecimals)];
    std::string heapBuffer;
    char* begin = stackBuffer;
    std::size_t room = sizeof stackBuffer;
    if (d > stackDecimals) {
        heapBuffer.resize(digitRoom(d));
        begin = heapBuffer.data();
        room = heapBuffer.size();
    }
    const auto [end, error] = std::to_chars(begin, begin + room, x, std::chars_format::fixed, d);
    if (error != std::errc())
        return false;
    write(std::string_view(begin, static_cast<std::size_t>(end - begin)));
    return true;
}

} // namespace

QString plainNumberText(double x, int d) {
    ShortText text;
    appendPlainNumber(text, x, d);
    return text.toString();
}

void appendPlainNumber(ShortText& text, double x, int d) {
    withFixedMagnitude(x, std::max(d, 0), [&](std::string_view digits) {
        if (x < 0)
            text.append(u'-');
        text.append(digits);
    });
}

void NumberText::appendDecimals(ShortText& text, double x, int d) const {
    d = std::max(d, 0);
    withFixedMagnitude(x, d, [&](std::string_view digits) {
        if (x < 0)
            text.append(u'-');
        const std::size_t point = d > 0 ? digits.find('.') : digits.size();
        // The unrounded value decides the grouping, and three separators at most are written,
        // before the last 3, 6 and 9 digits of the whole part.
        const double magnitude = std::fabs(x);
        const std::size_t groups = magnitude >= 1e9   ? 3
                                   : magnitude >= 1e6 ? 2
                                   : magnitude >= 1e3 ? 1
                                                      : 0;
        // The whole part runs of digits between separators, then the decimals.
        std::size_t start = 0;
        for (std::size_t group = groups; group > 0; --group) {
            const std::size_t separator = point - 3 * group;
            text.append(digits.substr(start, separator - start)).append(m_separators.thousands);
            start = separator;
        }
        text.append(digits.substr(start, point - start));
        if (point < digits.size())
            text.append(m_separators.decimal).append(digits.substr(point + 1));
    });
}

QString NumberText::FormatDecimals(double x, int d) const {
    ShortText text;
    appendDecimals(text, x, d);
    return text.toString();
}

QString NumberText::FormatGrouped(double x) const {
    return FormatDecimals(x, 0);
}

QString NumberText::ReformatNumberText(QStringView text, int d) const {
    return FormatDecimals(readLeading(text, nullptr, readReal<double>), d);
}

} // namespace wattmere
