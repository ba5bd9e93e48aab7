/*
 * Keeps every view-facing value of the analysis window in fixed arrays indexed by enum id. It
 * emits the matching change signal only when a setter really changes a value and something has
 * connected. Field texts and label captions also carry revision numbers drawn from ever-growing
 * counters, so readers can keep what they derived until the text changes. While nothing watches,
 * label captions can be deferred to a DeferredCaptions source and are formatted on first read or
 * at the first connection. Chart and series state changes only inside nested ChartEdit scopes,
 * which snapshot each entry on its first touch and announce the differing ones when the outermost
 * scope closes.
 */
#include "app/WindowState.h"

#include <algorithm>
#include <utility>

namespace wattmere {

namespace {

// True only when the value changed; every setter announces on that result alone, so setting an
// equal value emits nothing.
template <typename T> bool assign(T& target, const T& value) {
    if (target == value)
        return false;
    target = value;
    return true;
}

// A text into the string that holds it: nothing when equal, else written over the string's
// own storage where it has room.
bool assign(QString& target, QStringView text) {
    if (target == text)
        return false;
    // Resizing first makes the target exactly as long as the text, so the copy fills every
    // character and no old tail survives.
    target.resize(text.size());
    std::copy(text.begin(), text.end(), target.begin());
    return true;
}

// The state i for an edit: at its first touch in an edit, its state so far is kept to compare
// with when the edit ends.
template <typename State, std::size_t N>
State& touchedState(std::array<State, N>& states, std::array<State, N>& before,
                    std::bitset<N>& touched, int i) {
    const auto at = static_cast<std::size_t>(i);
    // Only the first touch in an edit takes the snapshot: a second touch must not overwrite it, or
    // changes made between the two touches would drop out of the comparison at the end.
    if (!touched.test(at)) {
        touched.set(at);
        before[at] = states[at];
    }
    return states[at];
}

} // namespace

WindowState::WindowState(QObject* parent) : QObject(parent) {
    // The design captions and states; a new analysis replaces those that depend on the application.
    const std::pair<Choice, const char*> captions[] = {
        {Choice::R1, "Constant Volume"},
        {Choice::R2, "Cycling"},
        {Choice::R3, "2 Speed Motor"},
        {Choice::R4, "Outlet Dampers"},
        {Choice::R5, "Inlet Guide Vanes"},
        {Choice::HORIZ, "The fan curve at point 1 is horizontal"},
        {Choice::SELECTION_MTR_01, "2 pole/4 pole (100%/50% speed)"},
        {Choice::SELECTION_MTR_02, "4 pole/8 pole (100%/50% speed)"},
        {Choice::SELECTION_MTR_03, "4 pole/6 pole (100%/67% speed)"},
        {Choice::G1, "Duty Cycle"},
        {Choice::G2, "Fan/Control Curve"},
        {Choice::G3, "Power Required"},
        {Choice::G4, "Energy Consumption"},
        {Choice::G5, "Simple Payback"},
    };
    // Entries not listed here keep the default state of their type.
    for (const auto& [id, caption] : captions)
        m_choices[indexOf(id)].caption = QString::fromUtf8(caption);
    const std::pair<Label, const char*> labelCaptions[] = {
        {Label::Label11, "Flow"},
        {Label::NOTE1, "Check:"},
        {Label::SurgeLabel, " * = System Design Limits"},
        {Label::SurgeLabel2, " * = System Design Limits"},
        {Label::ERROR_LABEL, "ERROR"},
        {Label::ERROR_LABEL2, "ERROR"},
        {Label::ERROR_LABEL3, "ERROR"},
        {Label::ERROR_LABEL4, "ERROR"},
        {Label::ERROR_LABEL5, "ERROR"},
    };
    for (const auto& [id, caption] : labelCaptions)
        m_labels[indexOf(id)].caption = QString::fromUtf8(caption);
    struct SeriesDesign {
        Series id;
        const char* title;
        Rgb colour;
        int penWidth;
    };
    const SeriesDesign seriesDesigns[] = {
        {Series::PointSeries1, "Control ", colours::red, 2},
        {Series::PointSeries2, "Fan ", colours::blue, 2},
        {Series::SurgeSeries3, "Surge ", colours::black, 2},
        {Series::PointSeries1A, "Control ", colours::red, 2},
        {Series::PointSeries2A, "Fan", colours::blue, 2},
        {Series::SurgeSeries1, "Surge", colours::black, 2},
        {Series::PointSeries5, "Control ", colours::red, 2},
        {Series::PointSeries5A, "Fan", colours::blue, 2},
        {Series::SurgeSeries2, "Surge", colours::black, 2},
        {Series::PointSeries3, "Control ", colours::red, 2},
        {Series::PointSeries4, "Fan", colours::blue, 2},
        {Series::SurgeSeries4, "Surge", colours::black, 2},
        {Series::DutySeries1, "", colours::blue, 1},
        {Series::DutySeries2, "", colours::blue, 1},
        {Series::DutySeries3, "", colours::blue, 1},
        {Series::PowerRequired_Compare, "", colours::red, 2},
        {Series::PowerRequired_Drive, "Drive", colours::blue, 2},
        {Series::PowerRequired_Anu_Compare, "", colours::red, 1},
        {Series::PowerRequired_Anu_Drive, "Drive", colours::blue, 1},
        {Series::PaybackChart, "Savings", colours::red, 1},
        {Series::PayBackNull, "", colours::blue, 1},
    };
    for (const SeriesDesign& design : seriesDesigns) {
        SeriesState& series = m_series[indexOf(design.id)];
        series.title = QString::fromLatin1(design.title);
        series.colour = design.colour;
        series.penWidth = design.penWidth;
    }
    // The power charts always draw kilowatts and kilowatt-hours, whatever the power unit.
    m_charts[indexOf(Chart::PowerChart1)].left.title = QStringLiteral("kW");
    m_charts[indexOf(Chart::PowerChart2)].left.title = QStringLiteral("kWh");
    // Hidden until something shows them: the two-speed error labels and the curve note.
    for (Label id : {Label::ERROR_LABEL, Label::ERROR_LABEL2, Label::ERROR_LABEL3,
                     Label::ERROR_LABEL4, Label::ERROR_LABEL5, Label::NOTE1, Label::NOTE2})
        m_labels[indexOf(id)].visible = false;
    // The design-point lock is the program's own state: its buttons are never shown.
    for (Choice id : {Choice::LOCKA149, Choice::LOCKA144})
        m_choices[indexOf(id)].visible = false;
    // Written straight into the array rather than through setChecked, so no radio group is cleared
    // and nothing is announced.
    m_choices[indexOf(Choice::S1)].checked = true;
    m_choices[indexOf(Choice::HORIZ)].checked = true;
    m_choices[indexOf(Choice::LOCKA149)].checked = true;
    m_choices[indexOf(Choice::SELECTION_MTR_02)].checked = true;
}

void WindowState::connectNotify(const QMetaMethod&) {
    // Any connection to any signal switches announcing on for good; disconnecting never switches
    // it back off. Pending deferred captions are formatted at once, so a new listener never reads
    // one unformatted.
    m_watched = true;
    formatDeferredCaptions();
}

void WindowState::textChanged(Field id) {
    // One counter serves all fields, so a field's revision never repeats: set field A (1), then
    // field B (2), then A again, and A's revision becomes 3.
    m_textRevisions[indexOf(id)] = ++m_lastTextRevision;
    announce(&WindowState::fieldChanged, id);
}

void WindowState::setText(Field id, const QString& text) {
    if (assign(m_fields[indexOf(id)].text, text))
        textChanged(id);
}

void WindowState::setText(Field id, QStringView text) {
    if (assign(m_fields[indexOf(id)].text, text))
        textChanged(id);
}

void WindowState::setEnabled(Field id, bool enabled) {
    if (assign(m_fields[indexOf(id)].enabled, enabled))
        announce(&WindowState::fieldChanged, id);
}

void WindowState::setColour(Field id, Rgb colour) {
    if (assign(m_fields[indexOf(id)].colour, colour))
        announce(&WindowState::fieldChanged, id);
}

void WindowState::setTextColour(Field id, Rgb colour) {
    if (assign(m_fields[indexOf(id)].textColour, colour))
        announce(&WindowState::fieldChanged, id);
}

void WindowState::setTag(Field id, int slot) {
    // Neither compared nor announced, and the text revision is left as it was.
    m_fields[indexOf(id)].tag = slot;
}

void WindowState::captionChanged(Label id) {
    m_captionRevisions[indexOf(id)] = ++m_lastCaptionRevision;
    announce(&WindowState::labelChanged, id);
}

void WindowState::setCaption(Label id, const QString& caption) {
    // The stored text of a deferred caption is not what it shows: compare nothing.
    const bool deferred = takeDeferred(id);
    if (assign(m_labels[indexOf(id)].caption, caption) || deferred)
        captionChanged(id);
}

void WindowState::setCaption(Label id, QStringView caption) {
    const bool deferred = takeDeferred(id);
    if (assign(m_labels[indexOf(id)].caption, caption) || deferred)
        captionChanged(id);
}

void WindowState::deferCaption(Label id) {
    // Announced and given a new revision now; only the text itself waits for the first read
    // through label().
    m_deferred.set(static_cast<std::size_t>(indexOf(id)));
    captionChanged(id);
}

bool WindowState::takeDeferred(Label id) {
    const auto i = static_cast<std::size_t>(indexOf(id));
    const bool deferred = m_deferred.test(i);
    m_deferred.reset(i);
    return deferred;
}

void WindowState::formatDeferred(Label id) {
    // Needs a source set through setDeferredCaptions. The caption was already counted and
    // announced by deferCaption, so storing the formatted text bumps no revision and emits
    // nothing.
    takeDeferred(id);
    ShortText text;
    m_deferredCaptions->formatDeferredCaption(id, text);
    assign(m_labels[indexOf(id)].caption, text.view());
}

void WindowState::formatDeferredCaptions() {
    // Stops as soon as no mark is left: with only label index 2 deferred, the loop ends after
    // index 2.
    for (int i = 0; i < countOf<Label>() && m_deferred.any(); ++i)
        formatIfDeferred(static_cast<Label>(i));
}

void WindowState::setVisible(Label id, bool visible) {
    if (assign(m_labels[indexOf(id)].visible, visible))
        announce(&WindowState::labelChanged, id);
}

void WindowState::setColour(Label id, Rgb colour) {
    if (assign(m_labels[indexOf(id)].colour, colour))
        announce(&WindowState::labelChanged, id);
}

void WindowState::setChecked(Choice id, bool checked) {
    // Only checking a radio button clears its group; unchecking one leaves the others as they are.
    // Cleared buttons are announced before the checked one.
    if (checked && isRadio(id)) {
        const ChoiceGroup group = groupOf(id);
        for (int i = 0; i < countOf<Choice>(); ++i) {
            const auto other = static_cast<Choice>(i);
            if (other != id && groupOf(other) == group && assign(m_choices[i].checked, false))
                announce(&WindowState::choiceChanged, other);
        }
    }
    if (assign(m_choices[indexOf(id)].checked, checked))
        announce(&WindowState::choiceChanged, id);
}

void WindowState::setEnabled(Choice id, bool enabled) {
    if (assign(m_choices[indexOf(id)].enabled, enabled))
        announce(&WindowState::choiceChanged, id);
}

void WindowState::setVisible(Choice id, bool visible) {
    if (assign(m_choices[indexOf(id)].visible, visible))
        announce(&WindowState::choiceChanged, id);
}

void WindowState::setCaption(Choice id, const QString& caption) {
    if (assign(m_choices[indexOf(id)].caption, caption))
        announce(&WindowState::choiceChanged, id);
}

std::optional<Choice> WindowState::checkedIn(ChoiceGroup group) const {
    for (int i = 0; i < countOf<Choice>(); ++i) {
        const auto id = static_cast<Choice>(i);
        // The lowest-indexed checked choice of the group.
        if (groupOf(id) == group && m_choices[i].checked)
            return id;
    }
    return std::nullopt;
}

void WindowState::setVisible(Panel id, bool visible) {
    if (assign(m_panels[indexOf(id)], visible))
        announce(&WindowState::panelChanged, id);
}

void WindowState::setCalcPage(int page) {
    if (assign(m_calcPage, page))
        announce(&WindowState::pageChanged);
}

void WindowState::setGraphPage(int page) {
    if (assign(m_graphPage, page))
        announce(&WindowState::pageChanged);
}

void WindowState::setModified(bool modified) {
    if (!assign(m_flags.modified, modified))
        return;
    // Listeners get modifiedChanged before the general flagsChanged.
    announce(&WindowState::modifiedChanged, modified);
    announce(&WindowState::flagsChanged);
}

void WindowState::setFlag(bool WindowFlags::*flag, bool value) {
    // Takes a pointer to a WindowFlags member, so each flag setter shares one compare-and-announce
    // path.
    if (assign(m_flags.*flag, value))
        announce(&WindowState::flagsChanged);
}

void WindowState::setDefaultsPending(bool pending) {
    setFlag(&WindowFlags::defaultsPending, pending);
}

void WindowState::setCalcError(bool error) {
    setFlag(&WindowFlags::calcError, error);
}

void WindowState::setAdvancedModeOn(bool on) {
    setFlag(&WindowFlags::advancedModeOn, on);
}

void WindowState::setStepChange(bool stepChange) {
    setFlag(&WindowFlags::stepChange, stepChange);
}

void WindowState::setLoading(bool loading) {
    setFlag(&WindowFlags::loading, loading);
}

void WindowState::setCreated(bool created) {
    setFlag(&WindowFlags::created, created);
}

void WindowState::setChartsShown(bool shown) {
    // Stored before the edit, because setPoints reads it. Switching on fills nothing here.
    m_chartsShown = shown;
    if (shown)
        return;
    // Emptying goes through an edit, so only series that held points are announced. Inside an
    // outer edit, the announcement waits until that edit closes.
    ChartEdit edit(*this);
    for (int i = 0; i < countOf<Series>(); ++i)
        edit.series(static_cast<Series>(i)).points.clear();
}

SeriesState& WindowState::touch(Series id) {
    return touchedState(m_series, m_seriesBefore, m_touchedSeries, indexOf(id));
}

ChartState& WindowState::touch(Chart id) {
    return touchedState(m_charts, m_chartsBefore, m_touchedCharts, indexOf(id));
}

void WindowState::announceChartEdits() {
    // Taken first: a receiver may open an edit of its own.
    const auto charts = std::exchange(m_touchedCharts, {});
    const auto series = std::exchange(m_touchedSeries, {});
    // Unwatched, no snapshot is compared and nothing is emitted.
    if (!m_watched)
        return;
    // Charts are announced before series, and a touched entry equal to its snapshot is skipped.
    for (int i = 0; i < countOf<Chart>(); ++i)
        if (charts.test(i) && !(m_charts[i] == m_chartsBefore[i]))
            announce(&WindowState::chartChanged, static_cast<Chart>(i));
    for (int i = 0; i < countOf<Series>(); ++i)
        if (series.test(i) && !sameSeries(m_series[i], m_seriesBefore[i]))
            announce(&WindowState::seriesChanged, static_cast<Series>(i));
}

ChartEdit::ChartEdit(WindowState& window) : m_window(window) {
    // Edits nest: only the destructor that brings the depth back to zero announces.
    ++m_window.m_chartEditDepth;
}

ChartEdit::~ChartEdit() {
    if (--m_window.m_chartEditDepth == 0)
        m_window.announceChartEdits();
}

} // namespace wattmere
