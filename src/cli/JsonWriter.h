#pragma once
// A compact JSON text writer for the command line's output: one pass into a byte buffer, with
// the shortest number text that reads back exactly. Used instead of building a QJsonDocument
// because a batch run writes thousands of numbers per analysis: keys and plain texts go in as
// bytes, without a round trip through a QString.

#include "cli/ByteBuffer.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace wattmere {

class JsonWriter {
public:
    JsonWriter() = default;

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // The name of the next member of the current object.
    JsonWriter& key(const char* name);
    JsonWriter& key(const QString& name);
    JsonWriter& value(double number);
    JsonWriter& value(int number);
    JsonWriter& value(bool flag);
    JsonWriter& value(const QString& text);
    JsonWriter& null();

    QByteArray text() const { return QByteArray(m_text.data(), qsizetype(m_text.size())); }

private:
    void separate() {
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
    void writeString(const QString& text);
    void writeLatin1(std::string_view text);
    void writeEscaped(char byte);

    ByteBuffer m_text{64 * 1024};
    // Per open object or array: whether it holds a member yet.
    std::vector<char> m_hasMember;
    bool m_afterKey = false;
    // Curves repeat their values (a constant curve, steps): the last number's text is kept.
    double m_lastNumber = 0.0;
    char m_lastNumberText[32]; // a sign, 17 digits, a point and "e-308" fit
    std::size_t m_lastNumberLength = 0;
};

} // namespace wattmere
