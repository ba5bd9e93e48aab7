#include "cli/JsonWriter.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace wattmere {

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
    if (m_lastNumberLength == 0 ||
        std::bit_cast<std::uint64_t>(number) != std::bit_cast<std::uint64_t>(m_lastNumber)) {
        // The shortest text that reads back as the same double.
        const auto [end, error] =
            std::to_chars(m_lastNumberText, m_lastNumberText + sizeof m_lastNumberText, number);
        m_lastNumberLength = error == std::errc() ? std::size_t(end - m_lastNumberText) : 0;
        m_lastNumber = number;
    }
    m_text.append(m_lastNumberText, m_lastNumberLength);
    return *this;
}

JsonWriter& JsonWriter::value(int number) {
    separate();
    char buffer[16];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    m_text.append(buffer, std::size_t(end - buffer));
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    separate();
    // Each literal on its own, so that either is copied with its known length.
    if (flag)
        m_text += std::string_view("true");
    else
        m_text += std::string_view("false");
    return *this;
}

JsonWriter& JsonWriter::value(const QString& text) {
    separate();
    writeString(text);
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    m_text += std::string_view("null");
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

namespace {

bool needsEscape(unsigned char byte) {
    return byte < 0x20 || byte == '"' || byte == '\\';
}

} // namespace

void JsonWriter::writeLatin1(std::string_view text) {
    m_text += '"';
    // Runs without anything to escape go in whole.
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!needsEscape(static_cast<unsigned char>(text[i])))
            continue;
        m_text += text.substr(start, i - start);
        writeEscaped(text[i]);
        start = i + 1;
    }
    m_text += text.substr(start);
    m_text += '"';
}

void JsonWriter::writeString(const QString& text) {
    // Plain ASCII with nothing to escape, as most texts are, goes in as one block; other ASCII
    // character by character; anything else as UTF-8, whose multi-byte sequences never contain
    // bytes below 0x80, so escaping byte by byte keeps every character whole.
    bool ascii = true;
    bool plain = true;
    for (const QChar c : text) {
        ascii = ascii && c.unicode() < 0x80;
        plain = plain && !needsEscape(static_cast<unsigned char>(c.unicode()));
    }
    if (!ascii) {
        const QByteArray utf8 = text.toUtf8();
        writeLatin1(std::string_view(utf8.constData(), std::size_t(utf8.size())));
        return;
    }
    m_text += '"';
    if (plain) {
        std::transform(text.begin(), text.end(), m_text.extend(std::size_t(text.size())),
                       [](QChar c) { return static_cast<char>(c.unicode()); });
    } else {
        for (const QChar c : text)
            writeEscaped(static_cast<char>(c.unicode()));
    }
    m_text += '"';
}

} // namespace wattmere
