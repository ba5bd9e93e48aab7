#pragma once
// The language of the window and its dialogs: the program's German catalogue of the window and
// Qt's own German texts (standard buttons, dialogs) installed or removed together, which makes
// every window show its texts again in the new language.

#include "core/Language.h"

#include <QTranslator>

namespace wattmere {

class LanguageSwitch {
public:
    LanguageSwitch();
    ~LanguageSwitch();
    LanguageSwitch(const LanguageSwitch&) = delete;
    LanguageSwitch& operator=(const LanguageSwitch&) = delete;

    void apply(Language language);
    Language language() const { return m_language; }
    // Whether Qt's own German texts were found (package qt6-translations-l10n on Debian).
    bool hasQtTexts() const { return m_qtLoaded; }

private:
    QTranslator m_window;
    QTranslator m_qt;
    bool m_qtLoaded = false;
    bool m_installed = false;
    Language m_language = Language::English;
};

} // namespace wattmere
