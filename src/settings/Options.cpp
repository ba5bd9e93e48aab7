/*
 * Moves options between the settings store, the in-memory Options and the properties dialog.
 * Loading and saving both pass every index through indexInRange, and both derive the separators
 * from the notation and the locale. Saving writes each dialog value to the store and returns
 * Options that match what a later loadOptions would read. Values the dialog does not carry (L1,
 * L2) are copied from the current options.
 */
#include "settings/Options.h"

#include "settings/MultiLineText.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

namespace wattmere {

namespace keys = settingskeys;

namespace {

// A missing or non-numeric value reads as 0, and an index outside 0..maxIndex is brought back into
// range.
int readIndex(const SettingsStore& store, QLatin1StringView name, int maxIndex) {
    return indexInRange(store.ReadInteger(keys::program, name, 0), maxIndex);
}

// The user-defined currency text in force: the first characters of what was typed or stored.
QString customCurrencyFrom(const QString& text) {
    // Only the cut text is used for display; the full text stays in storedCurrencyText so the
    // dialog can show it again.
    return text.left(maxCustomCurrencyLength);
}

// Index 1 gives German. Every other value gives English, including out-of-range ones: a stored 5
// is brought into range and so reads as English.
Language languageFromIndex(int index) {
    return indexInRange(index, maxLanguageIndex) == 1 ? Language::German : Language::English;
}

} // namespace

QString reportBaseNameFor(Language language) {
    return language == Language::German ? QStringLiteral("ZEPLAG") : QStringLiteral("ZEPLAE");
}

QString Options::reportBaseName() const {
    return reportBaseNameFor(language);
}

Options loadOptions(const SettingsStore& store, const QLocale& locale) {
    Options options;
    // The logo file is read from the custom report section, while every other option here comes
    // from the program or user sections.
    options.logoFile = store.ReadString(keys::customReport, keys::logoFile);

    options.L1 = store.ReadBool(keys::program, keys::customerBlock, true);
    options.L2 = store.ReadBool(keys::program, keys::reportLogo, true);
    options.L8 = store.ReadBool(keys::program, keys::introductionScreen, true);
    options.L9 = store.ReadBool(keys::program, keys::setupOverview, true);

    options.preparedBy = store.ReadLines(keys::user, keys::preparedBy);
    options.companyInfo = store.ReadLines(keys::user, keys::companyInfo);

    UnitSettings& units = options.units;
    units.fanPressure = readIndex(store, keys::fanPressureUnit, maxFanPressureIndex);
    units.fanFlow = readIndex(store, keys::fanFlowUnit, maxFanFlowIndex);
    units.pumpPressure = readIndex(store, keys::pumpPressureUnit, maxPumpPressureIndex);
    units.pumpFlow = readIndex(store, keys::pumpFlowUnit, maxPumpFlowIndex);
    units.power = readIndex(store, keys::powerUnit, maxPowerIndex);

    units.currency = readIndex(store, keys::currency, maxCurrencyIndex);
    // The default "-" equals the Options default, so an empty store loads options equal to a
    // default-constructed Options.
    options.storedCurrencyText =
        store.ReadString(keys::program, keys::customCurrency, QStringLiteral("-"));
    units.customCurrency = customCurrencyFrom(options.storedCurrencyText);

    options.notation = readIndex(store, keys::notation, maxNotationIndex);
    // The separators depend on the notation, so they must be recomputed whenever the notation
    // changes, as saveOptions also does.
    options.separators = separatorsForNotation(options.notation, locale);

    // The raw stored integer is passed on, and languageFromIndex does the range check.
    options.language = languageFromIndex(store.ReadInteger(keys::program, keys::language, 0));
    return options;
}

OptionsDialogState dialogStateOf(const Options& options) {
    const UnitSettings& units = options.units;
    OptionsDialogState dialog;
    dialog.fanPressure = units.fanPressure;
    dialog.fanFlow = units.fanFlow;
    dialog.pumpPressure = units.pumpPressure;
    dialog.pumpFlow = units.pumpFlow;
    dialog.power = units.power;
    dialog.currency = units.currency;
    // With the user-defined currency checked, the dialog shows the text as cut. Otherwise it shows
    // the full stored text, so a longer entry is not lost while another currency is selected.
    dialog.customCurrencyText = units.currency == userDefinedCurrencyIndex
                                    ? units.customCurrency
                                    : options.storedCurrencyText;
    dialog.notation = options.notation;
    dialog.L8 = options.L8;
    dialog.L9 = options.L9;
    dialog.logoFile = options.logoFile;
    dialog.preparedBy = options.preparedBy;
    dialog.companyInfo = options.companyInfo;
    dialog.language = static_cast<int>(options.language);
    return dialog;
}

Options saveOptions(SettingsStore& store, const OptionsDialogState& dialog, const Options& current,
                    const QLocale& locale) {
    // Starting from a copy of current is what keeps L1 and L2 unchanged.
    Options options = current;

    store.WriteString(keys::customReport, keys::logoFile, dialog.logoFile);
    options.logoFile = dialog.logoFile;

    store.WriteLines(keys::user, keys::preparedBy, dialog.preparedBy);
    store.WriteLines(keys::user, keys::companyInfo, dialog.companyInfo);
    // Held as the store gives them back, so that the next loading changes nothing.
    options.preparedBy = splitStoredLines(joinStoredLines(dialog.preparedBy));
    options.companyInfo = splitStoredLines(joinStoredLines(dialog.companyInfo));

    store.WriteBool(keys::program, keys::introductionScreen, dialog.L8);
    store.WriteBool(keys::program, keys::setupOverview, dialog.L9);

    // An unchecked group (-1), or an index no choice has, saves the first choice.
    UnitSettings& units = options.units;
    units.fanPressure = indexInRange(dialog.fanPressure, maxFanPressureIndex);
    store.WriteInteger(keys::program, keys::fanPressureUnit, units.fanPressure);
    units.fanFlow = indexInRange(dialog.fanFlow, maxFanFlowIndex);
    store.WriteInteger(keys::program, keys::fanFlowUnit, units.fanFlow);
    units.pumpPressure = indexInRange(dialog.pumpPressure, maxPumpPressureIndex);
    store.WriteInteger(keys::program, keys::pumpPressureUnit, units.pumpPressure);
    units.pumpFlow = indexInRange(dialog.pumpFlow, maxPumpFlowIndex);
    store.WriteInteger(keys::program, keys::pumpFlowUnit, units.pumpFlow);
    units.power = indexInRange(dialog.power, maxPowerIndex);
    store.WriteInteger(keys::program, keys::powerUnit, units.power);

    units.currency = indexInRange(dialog.currency, maxCurrencyIndex);
    store.WriteInteger(keys::program, keys::currency, units.currency);
    // The full typed text is stored, not the cut one, and loadOptions cuts it again on the next
    // start.
    store.WriteString(keys::program, keys::customCurrency, dialog.customCurrencyText);
    options.storedCurrencyText = dialog.customCurrencyText;
    units.customCurrency = customCurrencyFrom(dialog.customCurrencyText);

    options.notation = indexInRange(dialog.notation, maxNotationIndex);
    store.WriteInteger(keys::program, keys::notation, options.notation);
    options.separators = separatorsForNotation(options.notation, locale);

    options.L8 = dialog.L8;
    options.L9 = dialog.L9;

    // A list with nothing selected saves English rather than an index that loads as English.
    const int language = indexInRange(dialog.language, maxLanguageIndex);
    // The value written is the clamped one, so the store always holds 0 or 1.
    store.WriteInteger(keys::program, keys::language, language);
    options.language = languageFromIndex(language);
    return options;
}

// Only L9 is written; no other option in the store or in memory changes.
void saveSetupOverviewChoice(SettingsStore& store, Options& options, bool showOverview) {
    store.WriteBool(keys::program, keys::setupOverview, showOverview);
    options.L9 = showOverview;
}

// The language is taken as it stands; no other option is read.
void ApplyLanguageSetting(const Options& options, StringTable& commonTable) {
    commonTable.setLanguage(options.language);
}

} // namespace wattmere
