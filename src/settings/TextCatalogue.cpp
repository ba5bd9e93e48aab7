/*
 * Makes each text of a string table once per language and caches it under its source entry; only
 * German consults the loaded translator, and every other language gets the source text.
 */
#include "settings/TextCatalogue.h"

namespace wattmere {

TextCatalogue& TextCatalogue::shared() {
    static TextCatalogue catalogue;
    return catalogue;
}

// m_german is declared before m_loaded, so it already exists when its load result initialises
// m_loaded.
TextCatalogue::TextCatalogue(const QString& germanPath) : m_loaded(m_german.load(germanPath)) {}

QString TextCatalogue::text(const char* context, const SourceText& source,
                            Language language) const {
    // Every language but German shares slot 0.
    std::unordered_map<const SourceText*, QString>& made =
        m_made[language == Language::German ? 1 : 0];
    const auto found = made.find(&source);
    if (found != made.end())
        return found->second;
    return made.emplace(&source, makeText(context, source, language)).first->second;
}

QString TextCatalogue::makeText(const char* context, const SourceText& source,
                                Language language) const {
    if (language == Language::German && m_loaded) {
        // Not QCoreApplication::translate: the result must not depend on which translator
        // the GUI has installed globally.
        const QString german = m_german.translate(context, source.text, source.key);
        // An empty translation counts as missing and falls back to the source text.
        if (!german.isEmpty())
            return german;
    }
    return QString::fromUtf8(source.text);
}

} // namespace wattmere
