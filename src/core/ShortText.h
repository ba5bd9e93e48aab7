#pragma once
// A short text built on the stack: number texts and the captions made of them are composed
// here without a heap allocation, and become a QString only where one is stored. A text that
// outgrows the buffer carries on in a QString, so no length is ever refused.

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <string_view>

namespace wattmere {

class ShortText {
public:
    static constexpr qsizetype inlineCapacity = 120;

    ShortText() = default;
    ShortText(const ShortText&) = delete;
    ShortText& operator=(const ShortText&) = delete;

    ShortText& append(QChar c) { return append(QStringView(&c, 1)); }
    ShortText& append(QStringView text) {
        if (m_spilled) {
            m_overflow.append(text);
        } else if (m_size + text.size() <= inlineCapacity) {
            std::copy(text.utf16(), text.utf16() + text.size(), m_chars + m_size);
            m_size += text.size();
        } else {
            spill(text.size());
            m_overflow.append(text);
        }
        return *this;
    }
    // Plain ASCII, such as digits.
    ShortText& append(std::string_view ascii) {
        const auto size = static_cast<qsizetype>(ascii.size());
        if (!m_spilled && m_size + size <= inlineCapacity) {
            std::copy(ascii.begin(), ascii.end(), m_chars + m_size);
            m_size += size;
            return *this;
        }
        return append(QLatin1StringView(ascii.data(), size));
    }
    ShortText& append(QLatin1StringView text) {
        if (m_spilled || m_size + text.size() > inlineCapacity) {
            spill(text.size());
            m_overflow.append(text);
            return *this;
        }
        for (const char c : text)
            m_chars[m_size++] = static_cast<unsigned char>(c);
        return *this;
    }

    QStringView view() const {
        return m_spilled ? QStringView(m_overflow) : QStringView(m_chars, m_size);
    }
    QString toString() const { return m_spilled ? m_overflow : view().toString(); }
    qsizetype size() const { return view().size(); }
    bool isEmpty() const { return size() == 0; }

private:
    // From here on the text grows in m_overflow.
    void spill(qsizetype more) {
        if (m_spilled)
            return;
        m_overflow.reserve(m_size + more);
        m_overflow.append(QStringView(m_chars, m_size));
        m_spilled = true;
    }

    // Left uninitialised: only the first m_size characters are ever read.
    char16_t m_chars[inlineCapacity];
    qsizetype m_size = 0;
    bool m_spilled = false;
    QString m_overflow;
};

} // namespace wattmere
