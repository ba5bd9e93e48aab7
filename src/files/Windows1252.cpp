/*
 * Converts between bytes and text one for one. Bytes outside 0x80..0x9F are the character of the
 * same number, and the table below covers that range in both directions. A character it cannot
 * hold becomes "?".
 */
#include "files/Windows1252.h"

#include <array>

namespace wattmere {

namespace {

// The characters of 0x80..0x9F; the unassigned bytes map to the C1 control of their number.
constexpr std::array<char16_t, 32> upperControlRange{
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178'};

// Maps one UTF-16 unit to its byte. A C1 control that is not in the table, such as U+0080, gives
// "?" because byte 0x80 stands for U+20AC.
char encodeOne(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    for (std::size_t i = 0; i < upperControlRange.size(); ++i) {
        if (upperControlRange[i] == unit)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

QString decodeWindows1252(QByteArrayView bytes) {
    QString text;
    decodeWindows1252(bytes, text);
    return text;
}

void decodeWindows1252(QByteArrayView bytes, QString& text) {
    // Each byte gives one character, so the text is sized once and then filled through its
    // storage.
    text.resize(bytes.size());
    QChar* out = text.data();
    for (char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        *out++ =
            value >= 0x80 && value <= 0x9F ? QChar(upperControlRange[value - 0x80]) : QChar(value);
    }
}

QByteArray encodeWindows1252(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        // A whole surrogate pair gives one "?". A lone surrogate goes through encodeOne, which
        // finds no byte for it and also gives "?".
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes.append('?');
            ++i;
            continue;
        }
        bytes.append(encodeOne(ch.unicode()));
    }
    return bytes;
}

} // namespace wattmere
