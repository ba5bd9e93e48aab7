#pragma once
// The German text catalogue, compiled from the Linguist source into the program's resources
// and loaded once. The string tables read it directly; the GUI installs the same translator
// for its widget captions, so the program has one set of German texts.

#include "core/Language.h"
#include "settings/SourceText.h"

#include <QString>
#include <QTranslator>

#include <array>
#include <unordered_map>

namespace wattmere {

class TextCatalogue {
public:
    static constexpr char germanCataloguePath[] = ":/i18n/wattmere_de.qm";

    // The program's catalogue, loaded from germanCataloguePath at first use.
    static TextCatalogue& shared();

    explicit TextCatalogue(const QString& germanPath = QString::fromLatin1(germanCataloguePath));
    TextCatalogue(const TextCatalogue&) = delete;
    TextCatalogue& operator=(const TextCatalogue&) = delete;

    // False when the German catalogue could not be read; German texts then fall back to
    // English rather than showing empty messages.
    bool isLoaded() const { return m_loaded; }

    // The translator to hand to QCoreApplication::installTranslator.
    QTranslator& germanTranslator() { return m_german; }
    const QTranslator& germanTranslator() const { return m_german; }

    // The text in the language: English is the source text itself; German comes from the
    // catalogue, or is the source text when the catalogue lacks it. Each text is made once
    // per language and shared from then on (a batch run makes the tables of a window per
    // analysis); a source text belongs to one context, so it alone names the text.
    QString text(const char* context, const SourceText& source, Language language) const;

private:
    QString makeText(const char* context, const SourceText& source, Language language) const;

    QTranslator m_german;
    bool m_loaded = false;
    // Keyed by the source text's address, not hashed as a string (see StringTable::KeyIndex).
    mutable std::array<std::unordered_map<const SourceText*, QString>, 2> m_made;
};

} // namespace wattmere
