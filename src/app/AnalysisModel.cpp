/*
 * Keeps the analysis window in step with the units, language and number separators of the running
 * analysis, and reads and writes field and label numbers through per-index caches. Each cache
 * entry records the window's text or caption revision it belongs to. An entry counts only while
 * that revision still matches, so any other change to the text forces a fresh parse or format.
 * While the window defers captions, a label is only queued, and the window later asks the model
 * for its text through formatDeferredCaption. Table definition binds fields to registry slots
 * through the FieldTagSink callbacks, and slotOf depends on that binding.
 */
#include "app/AnalysisModel.h"

#include "core/FatalError.h"
#include "params/ParameterRecord.h"
#include "params/ParameterTable.h"
#include "units/UnitTables.h"

#include <tuple>

namespace wattmere {

// The model registers itself with the window so that captions the window deferred can later be
// composed from the model's cached values.
AnalysisModel::AnalysisModel(Prompter& prompter)
    : m_prompter(prompter), m_strings(analysisWindowTexts()), m_words(wordLabelTexts()),
      m_safeguards(safeguardTexts()) {
    m_window.setDeferredCaptions(this);
}

// All three tables switch before the word captions are reapplied, because applyWordCaptions reads
// its texts from the word table.
void AnalysisModel::setLanguage(Language language) {
    m_strings.setLanguage(language);
    m_words.setLanguage(language);
    m_safeguards.setLanguage(language);
    applyWordCaptions();
}

void AnalysisModel::applyWordCaptions() {
    const std::pair<Choice, const char*> choices[] = {
        {Choice::R1, "Constant_Volume_Word"},
        {Choice::R2, "Cycling_Word"},
        {Choice::R5, "Inlet_Guide_Vane_Word"},
        {Choice::SELECTION_MTR_01, "Selection_Mtr_01"},
        {Choice::SELECTION_MTR_02, "Selection_Mtr_02"},
        {Choice::SELECTION_MTR_03, "Selection_Mtr_03"},
        {Choice::G1, "Chart_Selection_DutyCycle"},
        {Choice::G3, "Chart_Selection_Power"},
        {Choice::G4, "Chart_Selection_Energy"},
        {Choice::G5, "Chart_Selection_Payback"},
    };
    for (const auto& [id, key] : choices)
        m_window.setCaption(id, word(key));
    m_window.setCaption(Label::Label11, word("Flow_Caption"));
    // The design limits note keeps whether it shows; what it says follows the language.
    for (Label limits : {Label::SurgeLabel, Label::SurgeLabel2}) {
        if (!m_window.caption(limits).isEmpty())
            m_window.setCaption(limits, word("System_Design_Limits"));
    }
    m_window.setCaption(Label::NOTE1, word("Check_Word"));
    // The series titles, with the blank their design gives some of them.
    const std::tuple<Series, const char*, bool> titles[] = {
        {Series::PointSeries1, "Control_Word", true},
        {Series::PointSeries1A, "Control_Word", true},
        {Series::PointSeries5, "Control_Word", true},
        {Series::PointSeries3, "Control_Word", true},
        {Series::SurgeSeries3, "Surge_Word", true},
        {Series::SurgeSeries1, "Surge_Word", false},
        {Series::SurgeSeries2, "Surge_Word", false},
        {Series::SurgeSeries4, "Surge_Word", false},
        {Series::PowerRequired_Drive, "Drive_Word", false},
        {Series::PowerRequired_Anu_Drive, "Drive_Word", false},
        {Series::PaybackChart, "Savings_Word", false},
    };
    ChartEdit edit(m_window);
    // A title flagged true gets a trailing blank. For example, if the Control_Word label reads
    // "Control", the four point series get the title "Control " while Drive_Word titles get no
    // blank.
    for (const auto& [id, key, blank] : titles)
        edit.series(id).title = word(key) + (blank ? QStringLiteral(" ") : QString());
}

// Every call defines the table and rebinds the fields. The currency and power captions are written
// only on a redefinition with an application set, so the start-up call (redefine false) and a call
// with Application::None leave those labels unchanged.
void AnalysisModel::defineParameterTable(bool redefine) {
    DefineParameterTable(m_registry, redefine, m_application, m_units);
    AssignFieldTags(m_registry, *this);
    if (!redefine || m_application == Application::None)
        return;
    const QString currency = currencySymbol(m_units);
    for (Label id : {Label::A104Ext, Label::A109Ext})
        m_window.setCaption(id, currency);
    // This walks the labels from A126Ext to A143Ext by enumeration index, so it relies on those
    // labels being declared consecutively. Each of them gets the currency symbol.
    for (int i = indexOf(Label::A126Ext); i <= indexOf(Label::A143Ext); ++i)
        m_window.setCaption(static_cast<Label>(i), currency);
    m_window.setCaption(Label::A108Ext, currencyPerPowerText(m_units));
    for (Label id : {Label::A105Ext, Label::A122Ext, Label::A125Ext})
        m_window.setCaption(id, powerUnitText(m_units));
}

// Pressure and flow captions are looked up with the application as well as the units, once each,
// and written to their label groups. The G2 chart choice is named for fan or pump curves.
void AnalysisModel::refreshUnitLabels() {
    if (m_application == Application::None)
        return;
    const QString pressure = activeCaption(Quantity::Pressure, m_application, m_units);
    for (Label id : {Label::A120Ext, Label::A121Ext, Label::A123Ext, Label::A155Ext, Label::A156Ext,
                     Label::A157Ext})
        m_window.setCaption(id, pressure);
    const QString flow = activeCaption(Quantity::Flow, m_application, m_units);
    for (Label id : {Label::A149Ext, Label::A150Ext, Label::A151Ext, Label::A152Ext, Label::A153Ext,
                     Label::A154Ext, Label::A158Ext, Label::A159Ext, Label::A175Ext})
        m_window.setCaption(id, flow);
    for (Label id : {Label::A105Ext, Label::A122Ext, Label::A125Ext})
        m_window.setCaption(id, powerUnitText(m_units));
    const QString currency = currencySymbol(m_units);
    m_window.setCaption(Label::A104Ext, currency);
    m_window.setCaption(Label::A109Ext, currency);
    m_window.setCaption(Label::A108Ext, currencyPerPowerText(m_units));
    m_window.setCaption(Choice::G2,
                        word(isFan() ? "Chart_Selection_FanCurve" : "Chart_Selection_PumpCurve"));
}

// The conversions are given the running application along with the unit settings, so the same base
// value can show differently in a fan and a pump analysis.
double AnalysisModel::toDisplay(Quantity quantity, double baseValue) const {
    return fromBase(quantity, baseValue, m_application, m_units);
}

double AnalysisModel::toBaseUnits(Quantity quantity, double displayValue) const {
    return toBase(quantity, displayValue, m_application, m_units);
}

// The number separators can change while no text or caption revision changes. That is why the
// parse cache and both format caches are emptied here: without it, cached values would still pass
// their revision checks.
void AnalysisModel::setSeparators(SeparatorPair separators) {
    // A number shown before reads as it was written then.
    m_window.formatDeferredCaptions();
    m_numbers = NumberText(separators);
    // The same texts read differently now, and the same numbers are written differently.
    m_parsed.fill(ParsedText{});
    m_shownCaptions.fill(ShownNumber{});
    m_writtenTexts.fill(ShownNumber{});
}

double AnalysisModel::base(Field id, Quantity quantity) const {
    return toBaseUnits(quantity, number(id));
}

// The write is skipped when the cached entry has the same style, value and decimals and the
// field's text revision is still the one recorded after the last write. Writing 12.5 with 1
// decimal twice in a row therefore sets the text once, but a user edit in between changes the
// revision and the value is written again.
void AnalysisModel::writeNumber(Field id, double value, int decimals, NumberStyle style) {
    ShownNumber& written = m_writtenTexts[static_cast<std::size_t>(indexOf(id))];
    if (written.style == style &&
        written.shows(m_window.textRevision(id), value, decimals, {}, false))
        return;
    ShortText text;
    if (style == NumberStyle::Plain)
        appendPlainNumber(text, value, decimals);
    else
        m_numbers.appendDecimals(text, value, decimals);
    m_window.setText(id, text.view());
    // The revision is read after setText, so it matches the text just written. Prefix and blank
    // stay empty for fields.
    written = {m_window.textRevision(id), value, decimals, {}, false, true, style};
}

void AnalysisModel::showNumber(Label id, double value, int decimals, QStringView prefix) {
    showNumber(id, value, decimals, prefix, false);
}

// Money always has 0 decimals and a blank between the currency symbol and the amount.
void AnalysisModel::showMoney(Label id, double amount) {
    showNumber(id, amount, 0, currencySymbol(m_units), true);
}

// This uses the same revision-keyed caching as writeNumber, but compared on prefix and blank as
// well. The cache entry is filled before the label is deferred or set, because a deferred caption
// is later composed from this same entry.
void AnalysisModel::showNumber(Label id, double value, int decimals, QStringView prefix,
                               bool blank) {
    ShownNumber& shown = m_shownCaptions[static_cast<std::size_t>(indexOf(id))];
    if (shown.shows(m_window.captionRevision(id), value, decimals, prefix, blank))
        return;
    // The prefix is copied into the entry only when it differs, so repeated calls with the same
    // prefix build no new string.
    if (shown.prefix != prefix)
        shown.prefix = prefix.toString();
    shown.value = value;
    shown.decimals = decimals;
    shown.blank = blank;
    shown.shown = true;
    if (m_window.defersCaptions()) {
        m_window.deferCaption(id);
    } else {
        ShortText text;
        formatShown(shown, text);
        m_window.setCaption(id, text.view());
    }
    // The revision is recorded after the caption was set or deferred, so the next call compares
    // against the revision this call produced.
    shown.revision = m_window.captionRevision(id);
}

// For example, prefix "$" with blank true and value 1234 at 0 decimals gives "$ " followed by
// 1234, formatted with the current separators.
void AnalysisModel::formatShown(const ShownNumber& shown, ShortText& text) const {
    text.append(shown.prefix);
    if (shown.blank)
        text.append(u' ');
    m_numbers.appendDecimals(text, shown.value, shown.decimals);
}

void AnalysisModel::formatDeferredCaption(Label id, ShortText& text) const {
    formatShown(m_shownCaptions[static_cast<std::size_t>(indexOf(id))], text);
}

void AnalysisModel::writeBase(Field id, Quantity quantity, double baseValue, int decimals) {
    writeNumber(id, toDisplay(quantity, baseValue), decimals);
}

// The tag stored by setFieldTag during table definition names the registry slot. If the registry
// holds no live record for that tag, the fatal error is raised and no reference is returned.
ParameterRecord& AnalysisModel::slotOf(Field id) {
    ParameterRecord* record = m_registry.live(m_window.field(id).tag);
    if (record == nullptr)
        raiseFatalError(QStringLiteral("LIST TAG NUMBER = 0"));
    return *record;
}

void AnalysisModel::inform(const char* key) {
    ask(key, PromptKind::Information, PromptButtons::Ok);
}

// The prompter receives the key itself together with its text from the window's string table.
PromptAnswer AnalysisModel::ask(const char* key, PromptKind kind, PromptButtons buttons) {
    return m_prompter.ask({kind, QString::fromLatin1(key), text(key), buttons});
}

// NOTE1, NOTE2 and the bevel panel are always shown or hidden together. NOTE2's caption is set
// even when it is being hidden.
void AnalysisModel::showCurveNote(const QString& text) {
    const bool show = !text.isEmpty();
    m_window.setCaption(Label::NOTE2, text);
    m_window.setVisible(Label::NOTE1, show);
    m_window.setVisible(Label::NOTE2, show);
    m_window.setVisible(Panel::BEVELNOTE, show);
}

// The design memory returns to its -1 markers with empty coupling texts. All twelve curve series
// lose their points, and only the four surge series are also made inactive.
void AnalysisModel::ResetDesignState() {
    m_designMemory = DesignMemory{};
    m_window.setDefaultsPending(true);
    const Series curveSeries[] = {
        Series::PointSeries1, Series::PointSeries2, Series::PointSeries1A, Series::PointSeries2A,
        Series::PointSeries3, Series::PointSeries4, Series::PointSeries5,  Series::PointSeries5A,
        Series::SurgeSeries1, Series::SurgeSeries2, Series::SurgeSeries3,  Series::SurgeSeries4};
    ChartEdit edit(m_window);
    for (Series id : curveSeries) {
        SeriesState& series = edit.series(id);
        series.points.clear();
        if (id == Series::SurgeSeries1 || id == Series::SurgeSeries2 ||
            id == Series::SurgeSeries3 || id == Series::SurgeSeries4)
            series.active = false;
    }
}

namespace {

// The field of a tag, found by its number (a table is defined per analysis and per open).
std::optional<Field> fieldOfTag(QStringView name) {
    // The order number gives a direct guess at the field. The guess is accepted only if that
    // field's name matches exactly; otherwise, or when the name has no order number, the field is
    // looked up by name.
    if (const std::optional<int> order = tagOrderNumber(name)) {
        const std::optional<Field> id = numericFieldOfOrder(*order);
        if (id && nameOf(*id) == name)
            return id;
    }
    return fieldByName(name);
}

// The unit label of a tag: the labels of the hundred numbers are looked up by name once.
std::optional<Label> unitLabelOfTag(QStringView name) {
    // A name with an order number and the Ext suffix indexes a table built on first use, in which
    // entry i holds the label named "A1" plus i as two digits. For example, 7 gives "A107Ext" and
    // 42 gives "A142Ext". Other names are looked up directly.
    const std::optional<int> order = tagOrderNumber(name, u"Ext");
    if (!order)
        return labelByName(name);
    static const std::array<std::optional<Label>, 100> byOrder = [] {
        std::array<std::optional<Label>, 100> labels;
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i] = labelByName(QStringLiteral("A1%1Ext").arg(i, 2, 10, QLatin1Char('0')));
        return labels;
    }();
    return byOrder[static_cast<std::size_t>(*order)];
}

} // namespace

// A name that matches no field is ignored.
void AnalysisModel::setFieldTag(QStringView field, int slotNumber) {
    if (const std::optional<Field> id = fieldOfTag(field))
        m_window.setTag(*id, slotNumber);
}

// A name that matches no unit label is ignored.
void AnalysisModel::setUnitLabel(QStringView label, const QString& text) {
    if (const std::optional<Label> id = unitLabelOfTag(label))
        m_window.setCaption(*id, text);
}

} // namespace wattmere
