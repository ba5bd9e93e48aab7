#pragma once
// A short text built on the stack: number texts and the captions made of them are composed
// here without a heap allocation, and become a QString only where one is stored. A text that
// outgrows the buffer carries on in a QString, so no length is ever refused.

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <algorithm>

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
            m_overflow.reserve(m_size + text.size());
            m_overflow.append(QStringView(m_chars, m_size)).append(text);
            m_spilled = true;
        }
        return *this;
    }
    ShortText& append(QLatin1StringView text) {
        for (const char c : text)
            append(QChar::fromLatin1(c));
        return *this;
    }

    QStringView view() const {
        return m_spilled ? QStringView(m_overflow) : QStringView(m_chars, m_size);
    }
    QString toString() const { return m_spilled ? m_overflow : view().toString(); }
    qsizetype size() const { return view().size(); }
    bool isEmpty() const { return size() == 0; }

private:
    // Left uninitialised: only the first m_size characters are ever read.
    char16_t m_chars[inlineCapacity];
    qsizetype m_size = 0;
    bool m_spilled = false;
    QString m_overflow;
};

} // namespace wattmere
