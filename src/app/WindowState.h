#pragma once
// The analysis window without the window: the text, enabled state and colour of every entry
// field, the captions of the labels, the choices, which panels and pages show, the chart data
// and the window-wide flags. Every change that a view must repaint is announced by a signal;
// setting a value equal to the one held announces nothing.

#include "app/ModelTypes.h"
#include "core/ShortText.h"

#include <QObject>

#include <array>
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace wattmere {

struct WindowFlags {
    bool modified = false;        // ask to save before the analysis is lost
    bool defaultsPending = false; // the next recalculation applies the default curve data
    bool calcError = false;       // a calculation step failed on the current data
    bool advancedModeOn = false;  // the user has worked in the advanced curve panel
    bool stepChange = false;      // a page change is under way
    bool loading = false;         // an analysis file is being applied
    bool created = false;         // the window exists (restore commands need it)
};

// Formats, when it is read, the caption of a label whose number was deferred.
class DeferredCaptions {
public:
    virtual void formatDeferredCaption(Label id, ShortText& text) const = 0;

protected:
    ~DeferredCaptions() = default;
};

class WindowState : public QObject {
    Q_OBJECT
public:
    explicit WindowState(QObject* parent = nullptr);

    const FieldState& field(Field id) const { return m_fields[indexOf(id)]; }
    const QString& text(Field id) const { return field(id).text; }
    bool isEmpty(Field id) const { return text(id).isEmpty(); }
    void setText(Field id, const QString& text);
    // The same for a text composed on the stack: compared first, stored only when it differs.
    void setText(Field id, QStringView text);
    // Changes with every change of the field's text, so that what was read from a text can be
    // kept until it changes.
    std::uint64_t textRevision(Field id) const { return m_textRevisions[indexOf(id)]; }
    void setEnabled(Field id, bool enabled);
    void setColour(Field id, Rgb colour);
    void setTextColour(Field id, Rgb colour);
    void setTag(Field id, int slot);

    const LabelState& label(Label id) const {
        formatIfDeferred(id);
        return m_labels[indexOf(id)];
    }
    const QString& caption(Label id) const { return label(id).caption; }
    void setCaption(Label id, const QString& caption);
    void setCaption(Label id, QStringView caption);
    // Changes with every change of the label's caption.
    std::uint64_t captionRevision(Label id) const { return m_captionRevisions[indexOf(id)]; }

    // A window nothing watches (the command line's) shows hundreds of numbers per analysis
    // that nobody reads: such a label's caption may be left to the source, which formats it
    // when the caption is first read. Once something watches, every caption is formatted.
    void setDeferredCaptions(const DeferredCaptions* source) { m_deferredCaptions = source; }
    bool defersCaptions() const { return !m_watched && m_deferredCaptions != nullptr; }
    // The caption changes now to what the source will format for it.
    void deferCaption(Label id);
    // Formats every deferred caption (before what the source formats from changes).
    void formatDeferredCaptions();
    void setVisible(Label id, bool visible);
    void setColour(Label id, Rgb colour);

    const ChoiceState& choice(Choice id) const { return m_choices[indexOf(id)]; }
    bool isChecked(Choice id) const { return choice(id).checked; }
    // Checking a radio button clears the others of its group.
    void setChecked(Choice id, bool checked);
    void setEnabled(Choice id, bool enabled);
    void setVisible(Choice id, bool visible);
    void setCaption(Choice id, const QString& caption);
    // The checked button of a radio group, if any.
    std::optional<Choice> checkedIn(ChoiceGroup group) const;

    bool isVisible(Panel id) const { return m_panels[indexOf(id)]; }
    void setVisible(Panel id, bool visible);

    // The current page of the step pages and of the graph pages.
    int calcPage() const { return m_calcPage; }
    void setCalcPage(int page);
    int graphPage() const { return m_graphPage; }
    void setGraphPage(int page);

    const ChartState& chart(Chart id) const { return m_charts[indexOf(id)]; }
    const SeriesState& series(Series id) const { return m_series[indexOf(id)]; }
    // Whether anything shows the charts. A batch run shows none: its series stay without
    // points and filling them costs nothing; everything else is kept as when shown. Switched
    // off, every series is emptied; switched on, the next recalculation fills them.
    bool chartsShown() const { return m_chartsShown; }
    void setChartsShown(bool shown);

    const WindowFlags& flags() const { return m_flags; }
    void setModified(bool modified);
    void setDefaultsPending(bool pending);
    void setCalcError(bool error);
    void setAdvancedModeOn(bool on);
    void setStepChange(bool stepChange);
    void setLoading(bool loading);
    void setCreated(bool created);

signals:
    void fieldChanged(wattmere::Field id);
    void labelChanged(wattmere::Label id);
    void choiceChanged(wattmere::Choice id);
    void panelChanged(wattmere::Panel id);
    void pageChanged();
    void chartChanged(wattmere::Chart id);
    void seriesChanged(wattmere::Series id);
    void modifiedChanged(bool modified);
    // Any of the window-wide flags changed (the modified flag also has its own signal).
    void flagsChanged();

protected:
    // Something now listens: from here on every change is announced.
    void connectNotify(const QMetaMethod& signal) override;

private:
    friend class ChartEdit;
    // Emits a change signal, but only once something listens: a window nobody watches (the
    // command line's) makes thousands of changes per analysis that no one would receive.
    template <typename... Arguments>
    void announce(void (WindowState::*signal)(Arguments...), Arguments... arguments) {
        if (m_watched)
            (this->*signal)(arguments...);
    }
    SeriesState& touch(Series id);
    ChartState& touch(Chart id);
    void announceChartEdits();
    void setFlag(bool WindowFlags::*flag, bool value);

    void textChanged(Field id);
    void captionChanged(Label id);
    // Reading a caption is no change of it: a deferred one is formatted in place.
    void formatIfDeferred(Label id) const {
        if (m_deferred.test(static_cast<std::size_t>(indexOf(id))))
            const_cast<WindowState*>(this)->formatDeferred(id);
    }
    void formatDeferred(Label id);
    // Whether the label was deferred; it no longer is.
    bool takeDeferred(Label id);

    std::array<FieldState, countOf<Field>()> m_fields;
    std::array<std::uint64_t, countOf<Field>()> m_textRevisions{};
    std::uint64_t m_lastTextRevision = 0;
    std::array<LabelState, countOf<Label>()> m_labels;
    std::array<std::uint64_t, countOf<Label>()> m_captionRevisions{};
    std::uint64_t m_lastCaptionRevision = 0;
    std::array<ChoiceState, countOf<Choice>()> m_choices;
    std::array<bool, countOf<Panel>()> m_panels{};
    std::array<ChartState, countOf<Chart>()> m_charts;
    std::array<SeriesState, countOf<Series>()> m_series;
    int m_calcPage = 0;
    int m_graphPage = 0;
    bool m_chartsShown = true;
    bool m_watched = false; // something is connected to a signal
    std::bitset<countOf<Label>()> m_deferred;
    const DeferredCaptions* m_deferredCaptions = nullptr;
    WindowFlags m_flags;

    // Chart and series edits: the nesting depth of open ChartEdit scopes, what they touched
    // and the state each touched chart and series had before (kept between edits, so that a
    // snapshot reuses its storage).
    int m_chartEditDepth = 0;
    std::bitset<countOf<Chart>()> m_touchedCharts;
    std::bitset<countOf<Series>()> m_touchedSeries;
    std::array<ChartState, countOf<Chart>()> m_chartsBefore;
    std::array<SeriesState, countOf<Series>()> m_seriesBefore;
};

// Charts and series are filled in place, through an edit scope only: when the outermost
// scope on a window closes, every chart and series touched inside it whose state differs from
// the state it had before is announced once (charts first, then series). An edit that is
// never announced, or announced though nothing changed, cannot happen.
class ChartEdit {
public:
    explicit ChartEdit(WindowState& window);
    ~ChartEdit();
    ChartEdit(const ChartEdit&) = delete;
    ChartEdit& operator=(const ChartEdit&) = delete;

    SeriesState& series(Series id) { return m_window.touch(id); }
    ChartState& chart(Chart id) { return m_window.touch(id); }

    // Gives the series the points point(0) ... point(count - 1), one list for all of them. A
    // series that holds exactly these points already keeps its list and is not touched; while
    // no chart is shown, nothing is filled.
    template <typename Point>
    void setPoints(std::initializer_list<Series> ids, std::size_t count, Point point) {
        if (!m_window.chartsShown())
            return;
        std::optional<SeriesPoints> points;
        for (Series id : ids) {
            if (m_window.series(id).points.holds(count, point))
                continue;
            if (!points)
                points = SeriesPoints::generated(count, point);
            series(id).points = *points;
        }
    }

private:
    WindowState& m_window;
};

} // namespace wattmere
