#pragma once
// A keyed string table: the texts of one translation context in the language to which the
// table was last switched. Each table switches on its own, with the window it belongs to.

#include "core/Language.h"
#include "settings/SourceText.h"
#include "settings/TextCatalogue.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wattmere {

class StringTable {
public:
    // The table starts in English, as every window does. The catalogue must outlive it.
    explicit StringTable(const TextSet& texts,
                         const TextCatalogue& catalogue = TextCatalogue::shared());

    void setLanguage(Language language) { m_language = language; }
    Language language() const { return m_language; }

    bool contains(const QString& key) const { return entryOf(key).has_value(); }

    // The text of the key in the table's current language; empty for an absent key. Each text
    // is made once per language by the catalogue and shared from then on.
    QString lookUpText(const QString& key) const;
    QString lookUpText(QLatin1StringView key) const;

    // The text of the key in the given language, whatever the table's current language.
    std::optional<QString> find(const QString& key, Language language) const;

    // Every key of the table, in table order.
    QStringList keys() const;

    const char* context() const { return m_texts.context; }

    // Keys by their text, ordered: looked up without making a string of the key, and not
    // hashed (Qt's string hashing leaves the wide vector registers in a state that slows down
    // the floating-point code of every recalculation that looks up a text).
    using KeyIndex = std::unordered_map<std::string_view, qsizetype>;

private:
    std::optional<qsizetype> entryOf(QStringView key) const;
    std::optional<qsizetype> entryOf(std::string_view key) const;
    QString textOf(qsizetype entry, Language language) const;

    TextSet m_texts;
    const TextCatalogue& m_catalogue;
    const KeyIndex& m_index;
    Language m_language = Language::English;
};

} // namespace wattmere
