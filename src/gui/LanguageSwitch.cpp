/*
 * Loads the German catalogues once and installs or removes them on the application when the
 * language really changes, so repeated calls with the same language leave the translators alone.
 */
#include "gui/LanguageSwitch.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace wattmere {

LanguageSwitch::LanguageSwitch() {
    [[maybe_unused]] const bool window = m_window.load(QStringLiteral(":/i18n/wattmere_gui_de.qm"));
    m_qtLoaded =
        m_qt.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// Removes both translators from the application before their objects are destroyed.
LanguageSwitch::~LanguageSwitch() {
    apply(Language::English);
}

void LanguageSwitch::apply(Language language) {
    const bool german = language == Language::German;
    m_language = language;
    // Only the wanted language is recorded when German is already installed or already absent, so
    // no extra LanguageChange is caused.
    if (german == m_installed)
        return;
    if (german) {
        QCoreApplication::installTranslator(&m_window);
        if (m_qtLoaded)
            QCoreApplication::installTranslator(&m_qt);
    } else {
        QCoreApplication::removeTranslator(&m_window);
        QCoreApplication::removeTranslator(&m_qt);
    }
    m_installed = german;
}

} // namespace wattmere
