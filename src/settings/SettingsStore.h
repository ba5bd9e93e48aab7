#pragma once
// The user's stored options: every value is a string addressed by section and name below
// "SOFTWARE\ORVEK\WMR\SETUP"; reads fall back to the caller's default on any failure.

#include <QAnyStringView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QSettings;

namespace wattmere {

class SettingsStore {
public:
    // The current user's store: the registry under HKEY_CURRENT_USER on Windows, an INI file
    // "ORVEK/WMR.ini" in the user's configuration folder elsewhere.
    static SettingsStore userStore();

    // A store kept in the INI file at iniFilePath (created on the first write). A file larger
    // than maxFileSize is none this program wrote: it is neither read nor written, and the
    // store lives in memory instead, as inMemory() does.
    explicit SettingsStore(const QString& iniFilePath);

    // A store that lives in memory only, for as long as this object: it reads and writes
    // nothing on disk, so a run that is killed leaves nothing behind.
    static SettingsStore inMemory();

    // Stored texts longer than this read as missing: no option is anywhere near it, and a
    // store filled with megabytes must not slow every start down.
    static constexpr qsizetype maxTextLength = 64 * 1024;
    // Every value stored together stays far below this; reading a file of that size already
    // costs tens of milliseconds.
    static constexpr qint64 maxFileSize = 1024 * 1024;

    SettingsStore(SettingsStore&&) noexcept;
    SettingsStore& operator=(SettingsStore&&) noexcept;
    ~SettingsStore();

    // On for a whole number > 0, off for one <= 0; the default when the value is missing,
    // unreadable or not a whole number. A whole number is the whole stored text: an optional
    // sign and decimal digits, blanks around them allowed, nothing else.
    bool ReadBool(QAnyStringView section, QAnyStringView name, bool defaultValue) const;
    // The whole number stored, or the default when missing, unreadable or not a whole number.
    int ReadInteger(QAnyStringView section, QAnyStringView name, int defaultValue) const;
    // The stored text, or the default when missing, unreadable or longer than maxTextLength.
    QString ReadString(QAnyStringView section, QAnyStringView name,
                       const QString& defaultValue = {}) const;
    // A multi-line text split into its lines; no lines when missing.
    QStringList ReadLines(QAnyStringView section, QAnyStringView name) const;

    // Writes "1" or "0".
    void WriteBool(QAnyStringView section, QAnyStringView name, bool value);
    // Writes the decimal text of the value.
    void WriteInteger(QAnyStringView section, QAnyStringView name, int value);
    void WriteString(QAnyStringView section, QAnyStringView name, const QString& text);
    // Writes the lines as one text, each line followed by CR LF.
    void WriteLines(QAnyStringView section, QAnyStringView name, const QStringList& lines);

    // Where the values are kept: the INI file or the registry key; empty in memory.
    QString location() const;

private:
    SettingsStore(std::unique_ptr<QSettings> settings, QString keyPrefix);

    // The text stored under section/name, or no value when there is none that reads as text.
    std::optional<QString> storedText(QAnyStringView section, QAnyStringView name) const;
    QString keyOf(QAnyStringView section, QAnyStringView name) const;

    std::unique_ptr<QSettings> m_settings; // none for a store in memory
    QHash<QString, QString> m_memory;      // the values of a store in memory
    QString m_keyPrefix;
};

} // namespace wattmere
