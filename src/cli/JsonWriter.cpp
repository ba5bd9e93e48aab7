#include "cli/JsonWriter.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace wattmere {

void JsonWriter::separate() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_hasMember.empty()) {
        if (m_hasMember.back())
            m_text += ',';
        m_hasMember.back() = true;
    }
}

JsonWriter& JsonWriter::beginObject() {
    separate();
    m_text += '{';
    m_hasMember.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    m_text += '}';
    m_hasMember.pop_back();
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    separate();
    m_text += '[';
    m_hasMember.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    m_text += ']';
    m_hasMember.pop_back();
    return *this;
}

JsonWriter& JsonWriter::key(const char* name) {
    separate();
    writeLatin1(name);
    m_text += ':';
    m_afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::key(const QString& name) {
    separate();
    writeString(name);
    m_text += ':';
    m_afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::value(double number) {
    separate();
    // JSON has no infinities or NaN; the results never hold one, but a writer must not emit
    // text that no reader accepts.
    if (!std::isfinite(number)) {
        m_text += "null";
        return *this;
    }
    // The same bits write the same text (a negative zero is not a zero).
    if (m_lastNumberText.empty() ||
        std::bit_cast<std::uint64_t>(number) != std::bit_cast<std::uint64_t>(m_lastNumber)) {
        char buffer[32];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
        m_lastNumberText.assign(buffer, error == std::errc() ? end : buffer);
        m_lastNumber = number;
    }
    m_text += m_lastNumberText;
    return *this;
}

JsonWriter& JsonWriter::value(int number) {
    separate();
    char buffer[16];
    m_text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, number).ptr);
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    separate();
    m_text += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::value(const QString& text) {
    separate();
    writeString(text);
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    m_text += "null";
    return *this;
}

void JsonWriter::writeEscaped(char byte) {
    switch (byte) {
    case '"':
        m_text += "\\\"";
        return;
    case '\\':
        m_text += "\\\\";
        return;
    case '\n':
        m_text += "\\n";
        return;
    case '\r':
        m_text += "\\r";
        return;
    case '\t':
        m_text += "\\t";
        return;
    default:
        if (static_cast<unsigned char>(byte) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(byte));
            m_text += escaped;
        } else {
            m_text += byte;
        }
    }
}

void JsonWriter::writeLatin1(std::string_view text) {
    m_text += '"';
    for (const char byte : text)
        writeEscaped(byte);
    m_text += '"';
}

void JsonWriter::writeString(const QString& text) {
    // Plain ASCII, as most texts are, goes in character by character; anything else as UTF-8,
    // whose multi-byte sequences never contain bytes below 0x80, so escaping byte by byte
    // keeps every character whole.
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) {
        const QByteArray utf8 = text.toUtf8();
        writeLatin1(std::string_view(utf8.constData(), std::size_t(utf8.size())));
        return;
    }
    m_text += '"';
    for (const QChar c : text)
        writeEscaped(static_cast<char>(c.unicode()));
    m_text += '"';
}

} // namespace wattmere
