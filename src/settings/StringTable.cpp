/*
 * Turns a key into a position in its text set through an index shared per context, then asks the
 * catalogue for that entry's text. lookUpText uses the table's own language and gives an empty
 * string for an unknown key; find takes the language from the caller and gives nullopt instead.
 */
#include "settings/StringTable.h"

#include <map>
#include <string_view>

namespace wattmere {

namespace {

// The key index of a text set, built once per context and shared by every table over it: a
// batch run creates the tables of a window per analysis.
const StringTable::KeyIndex& keyIndex(const TextSet& texts) {
    // Indices are keyed by context name, so every text set with the same context uses the index
    // built from the first set seen under it.
    static std::map<std::string_view, StringTable::KeyIndex> indices;
    StringTable::KeyIndex& index = indices[texts.context];
    // An empty index means a first visit; a set with no entries stays empty and is scanned again
    // on each call.
    if (index.empty()) {
        // A duplicate key maps to its last position.
        for (qsizetype i = 0; i < static_cast<qsizetype>(texts.entries.size()); ++i)
            index.insert_or_assign(texts.entries[i].key, i);
    }
    return index;
}

} // namespace

StringTable::StringTable(const TextSet& texts, const TextCatalogue& catalogue)
    : m_texts(texts), m_catalogue(catalogue), m_index(keyIndex(texts)) {}

std::optional<qsizetype> StringTable::entryOf(std::string_view key) const {
    const auto it = m_index.find(key);
    if (it == m_index.end())
        return std::nullopt;
    return it->second;
}

std::optional<qsizetype> StringTable::entryOf(QStringView key) const {
    // Keys are short and plain ASCII; anything else is no key.
    constexpr qsizetype longestKey = 80;
    char latin1[longestKey];
    // Checked before copying, so the copy never runs past the buffer; an 81-character key is no
    // key.
    if (key.size() > longestKey)
        return std::nullopt;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t c = key[i].unicode();
        // A single non-ASCII code unit, such as an umlaut, means no key can match.
        if (c >= 128)
            return std::nullopt;
        latin1[i] = static_cast<char>(c);
    }
    return entryOf(std::string_view(latin1, static_cast<std::size_t>(key.size())));
}

QString StringTable::textOf(qsizetype entry, Language language) const {
    // The entry comes from entryOf, so it lies within the set's entries.
    return m_catalogue.text(m_texts.context, m_texts.entries[static_cast<std::size_t>(entry)],
                            language);
}

QString StringTable::lookUpText(const QString& key) const {
    const std::optional<qsizetype> entry = entryOf(QStringView(key));
    return entry ? textOf(*entry, m_language) : QString();
}

QString StringTable::lookUpText(QLatin1StringView key) const {
    const std::optional<qsizetype> entry =
        entryOf(std::string_view(key.data(), static_cast<std::size_t>(key.size())));
    return entry ? textOf(*entry, m_language) : QString();
}

std::optional<QString> StringTable::find(const QString& key, Language language) const {
    const std::optional<qsizetype> entry = entryOf(QStringView(key));
    if (!entry)
        return std::nullopt;
    return textOf(*entry, language);
}

QStringList StringTable::keys() const {
    QStringList result;
    result.reserve(static_cast<qsizetype>(m_texts.entries.size()));
    for (const SourceText& entry : m_texts.entries)
        result.append(QString::fromLatin1(entry.key));
    return result;
}

} // namespace wattmere
