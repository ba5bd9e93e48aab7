#pragma once
// The analysis window's model: the window state, the parameter registry it is bound to, the
// unit and number settings of the running analysis, its string tables and the prompter that
// answers its dialogs, with the field access every calculation and handler goes through.

#include "app/Prompter.h"
#include "app/WindowState.h"
#include "core/Application.h"
#include "core/Language.h"
#include "params/FieldTags.h"
#include "params/NumberText.h"
#include "params/ParameterRegistry.h"
#include "settings/StringTable.h"
#include "units/UnitConversion.h"
#include "units/UnitSettings.h"

#include <array>
#include <cstdint>
#include <optional>

namespace wattmere {

// The design point as last seen on the system data step (-1 before any) and the texts of the
// coupled curve entries A145 and A150 when their coupling last ran.
struct DesignMemory {
    double head = -1.0;
    double shaftPower = -1.0;
    double flow = -1.0;
    double efficiency = -1.0;
    QString couplingA145;
    QString couplingA150;

    void clearCouplingTexts() {
        couplingA145.clear();
        couplingA150.clear();
    }
};

class AnalysisModel : public FieldTagSink, private DeferredCaptions {
public:
    explicit AnalysisModel(Prompter& prompter);

    WindowState& window() { return m_window; }
    const WindowState& window() const { return m_window; }
    ParameterRegistry& registry() { return m_registry; }
    const ParameterRegistry& registry() const { return m_registry; }
    Prompter& prompter() { return m_prompter; }

    Application application() const { return m_application; }
    void setApplication(Application application) { m_application = application; }
    bool isFan() const { return m_application == Application::Fan; }
    bool isPump() const { return m_application == Application::Pump; }
    double powerConstant() const { return wattmere::powerConstant(m_application); }

    const UnitSettings& units() const { return m_units; }
    void setUnits(const UnitSettings& units) { m_units = units; }
    const NumberText& numbers() const { return m_numbers; }
    void setSeparators(SeparatorPair separators);

    // The analysis window's own string table and its hidden word labels follow the window's
    // language together, and so do the captions of the window's design that code sets.
    void setLanguage(Language language);
    QString text(const char* key) const { return m_strings.lookUpText(QLatin1StringView(key)); }
    QString word(const char* label) const { return m_words.lookUpText(QLatin1StringView(label)); }
    QString safeguard(const char* key) const {
        return m_safeguards.lookUpText(QLatin1StringView(key));
    }

    // Defines the parameter table for the running application and units (start-up variant
    // when redefine is false), binds the fields to their slots and sets the currency and
    // power captions of the cost and system data steps.
    void defineParameterTable(bool redefine);
    // Writes the chosen unit captions into the unit labels; nothing without an application.
    void refreshUnitLabels();

    // Field texts as numbers: ParseNumber in its three forms, and a pressure, flow or power
    // field converted into base units. Each text is parsed once, at its first read after it
    // changed.
    double number(Field id) const {
        return parsed(id, &ParsedText::real, &NumberText::parseDouble);
    }
    float single(Field id) const {
        return parsed(id, &ParsedText::single, &NumberText::parseSingle);
    }
    int whole(Field id) const { return parsed(id, &ParsedText::whole, &NumberText::parseInteger); }
    double base(Field id, Quantity quantity) const;
    // How a field shows its number: grouped in the user's notation, or plain ("." and no
    // grouping, as the files write it).
    enum class NumberStyle { Grouped, Plain };
    // Writes a value with d decimals (formatted only when the field does not show that text
    // already); a base value is first converted to the user's unit.
    void writeNumber(Field id, double value, int decimals,
                     NumberStyle style = NumberStyle::Grouped);
    void writeBase(Field id, Quantity quantity, double baseValue, int decimals);
    // A label showing a value with d decimals and grouping after a prefix, or an amount after
    // the currency symbol and a blank: composed on the stack and stored only when it changes.
    void showNumber(Label id, double value, int decimals = 0, QStringView prefix = {});
    void showMoney(Label id, double amount);
    double toDisplay(Quantity quantity, double baseValue) const;
    DisplayScale displayScale(Quantity quantity) const {
        return wattmere::displayScale(quantity, m_application, m_units);
    }
    double toBaseUnits(Quantity quantity, double displayValue) const;

    // The slot record a numeric field is bound to. An unbound field is a fault of the program
    // and stops it.
    ParameterRecord& slotOf(Field id);

    // An information message with one OK button, by string-table key.
    void inform(const char* key);
    PromptAnswer ask(const char* key, PromptKind kind, PromptButtons buttons);
    void beep() { m_prompter.beep(); }

    DesignMemory& designMemory() { return m_designMemory; }

    // The note line of the advanced curve panel: a text shows it, an empty text hides it.
    void showCurveNote(const QString& text);

    // Forgets the design point and the coupling texts, asks for default curve data at the
    // next recalculation and empties the curve charts.
    void ResetDesignState();

    // FieldTagSink: where AssignFieldTags puts the slot numbers and unit texts.
    void setFieldTag(QStringView field, int slotNumber) override;
    void setUnitLabel(QStringView label, const QString& text) override;

private:
    // What a field's text read as, for the text revision it was read from.
    struct ParsedText {
        std::uint64_t revision = 0;
        std::optional<double> real;
        std::optional<float> single;
        std::optional<int> whole;
    };
    // The value the text of the field reads as in one of the three forms, parsed with parse
    // unless the text is the one it was last parsed from.
    template <typename T, typename Parse>
    T parsed(Field id, std::optional<T> ParsedText::*form, Parse parse) const {
        ParsedText& text = m_parsed[static_cast<std::size_t>(indexOf(id))];
        const std::uint64_t revision = m_window.textRevision(id);
        if (text.revision != revision) {
            text = ParsedText{};
            text.revision = revision;
        }
        std::optional<T>& value = text.*form;
        if (!value)
            value = (m_numbers.*parse)(m_window.text(id));
        return *value;
    }

    // A number as a label or field last showed it: while the label or field still shows that
    // text, the same number after the same prefix needs no formatting.
    struct ShownNumber {
        std::uint64_t revision = 0; // of the caption or text once it was shown
        double value = 0.0;
        int decimals = 0;
        QString prefix;
        bool blank = false; // a blank between prefix and number
        bool shown = false;
        NumberStyle style = NumberStyle::Grouped;
        bool shows(std::uint64_t now, double v, int d, QStringView p, bool b) const {
            return shown && revision == now && value == v && decimals == d && blank == b &&
                   prefix == p;
        }
    };
    void showNumber(Label id, double value, int decimals, QStringView prefix, bool blank);
    void formatShown(const ShownNumber& shown, ShortText& text) const;
    void formatDeferredCaption(Label id, ShortText& text) const override;

    // The captions of choices and the titles of series that are the same for a fan and a
    // pump, from the word labels.
    void applyWordCaptions();

    Prompter& m_prompter;
    WindowState m_window;
    ParameterRegistry m_registry;
    Application m_application = Application::None;
    UnitSettings m_units;
    NumberText m_numbers;
    StringTable m_strings;
    StringTable m_words;
    StringTable m_safeguards;
    DesignMemory m_designMemory;
    mutable std::array<ParsedText, countOf<Field>()> m_parsed{};
    std::array<ShownNumber, countOf<Label>()> m_shownCaptions{};
    std::array<ShownNumber, countOf<Field>()> m_writtenTexts{};
};

} // namespace wattmere
