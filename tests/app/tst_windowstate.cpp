// The analysis window state: control names, radio groups, change notifications, and the
// scripted prompter the headless sessions answer with.

#include "app/ScriptedPrompter.h"
#include "app/WindowState.h"

#include <QSignalSpy>
#include <QTest>

using namespace wattmere;

// Each test builds its own WindowState, so no state passes between tests.
class TestWindowState : public QObject {
    Q_OBJECT
private slots:
    void namesRoundTrip();
    void numericFieldsFollowParameterOrder_data();
    void numericFieldsFollowParameterOrder();
    void radioButtonsExcludeEachOtherWithinTheirGroup();
    void changesAreAnnouncedOnlyWhenSomethingChanges();
    void aReceiverConnectedLaterHearsEveryLaterChange();
    void aChartEditAnnouncesWhatItChangedWhenItEnds();
    void nestedChartEditsAnnounceOnceAtTheOuterEnd();
    void aSeriesPointChangeBelowFuzzyEqualityIsAnnounced();
    void pointsSetInOnePiece_data();
    void pointsSetInOnePiece();
    void aSharedListChangedOnOneSideLeavesTheOther();
    void hiddenChartsHoldNoPoints();
    void flagSettersAnnounceRealChanges();
    void startsWithTheDesignChoices();
    void scriptedPrompterAnswersFromItsQueueThenByPolicy();
};

void TestWindowState::namesRoundTrip() {
    // This walks every Field and Label index from zero to the count, turning each into its name
    // and back. It relies on both enums running contiguously from zero.
    for (int i = 0; i < countOf<Field>(); ++i) {
        const auto id = static_cast<Field>(i);
        QCOMPARE(fieldByName(nameOf(id)), std::optional<Field>(id));
    }
    for (int i = 0; i < countOf<Label>(); ++i) {
        const auto id = static_cast<Label>(i);
        QCOMPARE(labelByName(nameOf(id)), std::optional<Label>(id));
    }
    QCOMPARE(nameOf(Field::A175), QStringLiteral("A175"));
    QCOMPARE(nameOf(Label::SURGE010), QStringLiteral("SURGE010"));
    QCOMPARE(nameOf(Choice::SELECTION_MTR_03), QStringLiteral("SELECTION_MTR_03"));
    // A124 is not a field name, matching the gap at parameter order 24 below.
    QVERIFY(!fieldByName(u"A124"));
    QVERIFY(!labelByName(u"NOPE"));
}

// The field for an order is "A" followed by 100 plus the order: 1 gives A101 and 76 gives A176. An
// empty expected string means no field, as for 24, 0 and 77.
void TestWindowState::numericFieldsFollowParameterOrder_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("field");
    QTest::newRow("first") << 1 << "A101";
    QTest::newRow("before the gap") << 23 << "A123";
    QTest::newRow("no field for 24") << 24 << "";
    QTest::newRow("after the gap") << 25 << "A125";
    QTest::newRow("last") << 76 << "A176";
    QTest::newRow("zero") << 0 << "";
    QTest::newRow("beyond") << 77 << "";
}

void TestWindowState::numericFieldsFollowParameterOrder() {
    QFETCH(int, order);
    QFETCH(QString, field);
    const std::optional<Field> id = numericFieldOfOrder(order);
    // No field compares as an empty QString, which matches the rows that expect "".
    QCOMPARE(id ? nameOf(*id) : QString(), field);
    if (id)
        QVERIFY(isNumericField(*id));
    // QNUM1 is checked as non-numeric on every row.
    QVERIFY(!isNumericField(Field::QNUM1));
}

// R3 and R4 share the comparison group, so checking R3 clears R4. S2 belongs to another group and
// stays checked.
void TestWindowState::radioButtonsExcludeEachOtherWithinTheirGroup() {
    WindowState window;
    window.setChecked(Choice::R4, true);
    window.setChecked(Choice::S2, true);
    window.setChecked(Choice::R3, true);
    QVERIFY(window.isChecked(Choice::R3));
    QVERIFY(!window.isChecked(Choice::R4));
    QVERIFY(window.isChecked(Choice::S2)); // another group keeps its choice
    QCOMPARE(window.checkedIn(ChoiceGroup::Comparison), std::optional<Choice>(Choice::R3));

    window.setChecked(Choice::G1, true);
    window.setChecked(Choice::G2, true); // tick boxes are independent
    QVERIFY(window.isChecked(Choice::G1) && window.isChecked(Choice::G2));
}

// Repeating the same text or caption announces nothing the second time. The three choice
// announcements are R1 checked, then R1 cleared and R2 checked.
void TestWindowState::changesAreAnnouncedOnlyWhenSomethingChanges() {
    WindowState window;
    QSignalSpy fields(&window, &WindowState::fieldChanged);
    QSignalSpy labels(&window, &WindowState::labelChanged);
    QSignalSpy choices(&window, &WindowState::choiceChanged);
    window.setText(Field::A120, QStringLiteral("4.00"));
    window.setText(Field::A120, QStringLiteral("4.00"));
    window.setCaption(Label::PAYBACKLABEL, QStringLiteral("Never"));
    window.setCaption(Label::PAYBACKLABEL, QStringLiteral("Never"));
    window.setChecked(Choice::R1, true);
    window.setChecked(Choice::R2, true); // R1 cleared and R2 checked: two announcements
    QCOMPARE(fields.count(), 1);
    QCOMPARE(labels.count(), 1);
    QCOMPARE(choices.count(), 3);
    QCOMPARE(window.text(Field::A120), QStringLiteral("4.00"));
}

// An unwatched window announces nothing; whoever connects afterwards, to any signal, hears
// every change from then on.
void TestWindowState::aReceiverConnectedLaterHearsEveryLaterChange() {
    // These changes happen before any receiver is connected, so none of them reaches heard.
    WindowState window;
    window.setText(Field::A120, QStringLiteral("4.00"));
    window.setChecked(Choice::R2, true);
    QList<Field> heard;
    QObject::connect(&window, &WindowState::fieldChanged, &window,
                     [&heard](Field id) { heard.append(id); });
    QSignalSpy pages(&window, &WindowState::pageChanged);
    QSignalSpy flags(&window, &WindowState::flagsChanged);
    window.setText(Field::A120, QStringLiteral("5.00"));
    // An enabled-state change is announced through fieldChanged, which is why A121 appears in
    // heard next to A120, in call order.
    window.setEnabled(Field::A121, false);
    window.setCalcPage(2);
    window.setModified(true);
    QCOMPARE(heard, QList<Field>({Field::A120, Field::A121}));
    QCOMPARE(pages.count(), 1);
    QCOMPARE(flags.count(), 1);
}

void TestWindowState::aChartEditAnnouncesWhatItChangedWhenItEnds() {
    WindowState window;
    QSignalSpy series(&window, &WindowState::seriesChanged);
    QSignalSpy charts(&window, &WindowState::chartChanged);
    {
        // A ChartEdit holds its announcements until it is destroyed. It then announces only the
        // series and charts that differ from their state when the edit began, so touching or
        // changing and restoring announces nothing.
        ChartEdit edit(window);
        edit.series(Series::DutySeries1).points.emplace_back(10.0, 5.0);
        edit.series(Series::DutySeries1).points.emplace_back(20.0, 7.0);
        edit.chart(Chart::DutyChart).left.title = QStringLiteral("Time");
        // Touched, but left as it was: not announced.
        edit.series(Series::DutySeries2).title = QStringLiteral("x");
        edit.series(Series::DutySeries2).title.clear();
        edit.chart(Chart::PowerChart1);
        QCOMPARE(series.count(), 0); // nothing before the edit ends
    }
    QCOMPARE(series.count(), 1);
    QCOMPARE(series.at(0).at(0).value<Series>(), Series::DutySeries1);
    QCOMPARE(charts.count(), 1);
    QCOMPARE(charts.at(0).at(0).value<Chart>(), Chart::DutyChart);

    // The same points filled again announce nothing; one point fewer does.
    {
        ChartEdit edit(window);
        SeriesState& duty = edit.series(Series::DutySeries1);
        // Clearing and refilling with equal points leaves the series as it was, so the count stays
        // at 1.
        duty.points.clear();
        duty.points.emplace_back(10.0, 5.0);
        duty.points.emplace_back(20.0, 7.0);
    }
    QCOMPARE(series.count(), 1);
    // The temporary edit is destroyed at the end of this statement, so its announcement is already
    // counted on the next line.
    ChartEdit(window).series(Series::DutySeries1).points.pop_back();
    QCOMPARE(series.count(), 2);
    QCOMPARE(window.series(Series::DutySeries1).points.size(), std::size_t(1));
}

void TestWindowState::nestedChartEditsAnnounceOnceAtTheOuterEnd() {
    WindowState window;
    QSignalSpy series(&window, &WindowState::seriesChanged);
    {
        // The inner edit's end announces nothing. The outer end compares against the state before
        // the outer edit began, so the inner addition is announced there and PayBackNull, set
        // false and then back to true, is not.
        ChartEdit outer(window);
        outer.series(Series::PaybackChart).points.emplace_back(0.0, -100.0);
        {
            ChartEdit inner(window);
            inner.series(Series::PaybackChart).points.emplace_back(1.0, 50.0);
            inner.series(Series::PayBackNull).active = false;
        }
        QCOMPARE(series.count(), 0);
        // Changed and changed back inside the outer edit: nothing to announce for it.
        outer.series(Series::PayBackNull).active = true;
    }
    QCOMPARE(series.count(), 1);
    QCOMPARE(series.at(0).at(0).value<Series>(), Series::PaybackChart);
    QCOMPARE(window.series(Series::PaybackChart).points.size(), std::size_t(2));
}

void TestWindowState::aSeriesPointChangeBelowFuzzyEqualityIsAnnounced() {
    WindowState window;
    ChartEdit(window).series(Series::PowerRequired_Drive).points.emplace_back(50.0, 12.5);
    QSignalSpy series(&window, &WindowState::seriesChanged);
    // A 1e-13 change is announced, so point comparison here is exact and not fuzzy.
    ChartEdit(window).series(Series::PowerRequired_Drive).points[0].setY(12.5 + 1e-13);
    QCOMPARE(series.count(), 1);
}

void TestWindowState::pointsSetInOnePiece_data() {
    QTest::addColumn<QList<QPointF>>("held");
    QTest::addColumn<QList<QPointF>>("given");
    QTest::addColumn<bool>("announced");
    // Each row gives the points first held and the points then given. announced says whether both
    // series should report a change.
    const QList<QPointF> three{{10, 1}, {20, 2}, {30, 3}};
    QTest::newRow("the same points") << three << three << false;
    QTest::newRow("from nothing") << QList<QPointF>{} << three << true;
    QTest::newRow("one point fewer") << three << three.first(2) << true;
    QTest::newRow("one y below fuzzy equality")
        << three << QList<QPointF>{{10, 1}, {20, 2 + 1e-13}, {30, 3}} << true;
    QTest::newRow("emptied") << three << QList<QPointF>{} << true;
}

void TestWindowState::pointsSetInOnePiece() {
    QFETCH(QList<QPointF>, held);
    QFETCH(QList<QPointF>, given);
    QFETCH(bool, announced);
    WindowState window;
    // pointOf returns a function from index to point that refers to the list. The lists are locals
    // of this test and outlive every call.
    const auto pointOf = [](const QList<QPointF>& list) {
        return [&list](std::size_t i) { return list[qsizetype(i)]; };
    };
    ChartEdit(window).setPoints({Series::DutySeries1, Series::DutySeries2}, held.size(),
                                pointOf(held));
    const SeriesPoints before = window.series(Series::DutySeries1).points;
    QSignalSpy series(&window, &WindowState::seriesChanged);
    ChartEdit(window).setPoints({Series::DutySeries1, Series::DutySeries2}, given.size(),
                                pointOf(given));
    // When announced, there is one signal per series, so two.
    QCOMPARE(series.count(), announced ? 2 : 0);
    const SeriesPoints& after = window.series(Series::DutySeries1).points;
    QVERIFY(after.holds(given.size(), pointOf(given)));
    // One list for both series; an unchanged series keeps the very list it had.
    QVERIFY(after.sharesWith(window.series(Series::DutySeries2).points));
    // An unchanged series keeps sharing the list it had before. A changed one gets a new list.
    QCOMPARE(after.sharesWith(before), !announced);
}

void TestWindowState::aSharedListChangedOnOneSideLeavesTheOther() {
    WindowState window;
    const QPointF points[] = {{0, 1}, {1, 2}};
    ChartEdit(window).setPoints({Series::PaybackChart, Series::PayBackNull}, 2,
                                [&](std::size_t i) { return points[i]; });
    // Editing PayBackNull's shared list gives it its own values, and PaybackChart keeps the
    // original points, as the next two checks show.
    ChartEdit(window).series(Series::PayBackNull).points[1].setY(0.0);
    QCOMPARE(window.series(Series::PaybackChart).points, (SeriesPoints{{0, 1}, {1, 2}}));
    QCOMPARE(window.series(Series::PayBackNull).points, (SeriesPoints{{0, 1}, {1, 0}}));
}

void TestWindowState::hiddenChartsHoldNoPoints() {
    WindowState window;
    ChartEdit(window).series(Series::DutySeries3).points.emplace_back(10.0, 5.0);
    QSignalSpy series(&window, &WindowState::seriesChanged);
    // Hiding charts empties every series. Only the series that had points changes, so only it is
    // announced.
    window.setChartsShown(false);
    QCOMPARE(series.count(), 1); // the one series that had points
    QVERIFY(window.series(Series::DutySeries3).points.empty());
    // While charts are hidden, setPoints stores nothing and announces nothing. Once they are shown
    // again, the same call stores its point.
    ChartEdit(window).setPoints({Series::DutySeries3}, 1,
                                [](std::size_t) { return QPointF(1.0, 1.0); });
    QVERIFY(window.series(Series::DutySeries3).points.empty());
    QCOMPARE(series.count(), 1);
    window.setChartsShown(true);
    ChartEdit(window).setPoints({Series::DutySeries3}, 1,
                                [](std::size_t) { return QPointF(1.0, 1.0); });
    QCOMPARE(window.series(Series::DutySeries3).points, SeriesPoints{QPointF(1.0, 1.0)});
}

void TestWindowState::flagSettersAnnounceRealChanges() {
    WindowState window;
    QSignalSpy flags(&window, &WindowState::flagsChanged);
    QSignalSpy modified(&window, &WindowState::modifiedChanged);
    // The repeated setCalcError adds nothing, so the six distinct setters give six flag
    // announcements.
    window.setCalcError(true);
    window.setCalcError(true);
    window.setAdvancedModeOn(true);
    window.setDefaultsPending(true);
    window.setStepChange(true);
    window.setLoading(true);
    window.setCreated(true);
    QCOMPARE(flags.count(), 6);
    const WindowFlags& state = window.flags();
    QVERIFY(state.calcError && state.advancedModeOn && state.defaultsPending && state.stepChange &&
            state.loading && state.created);
    // setModified announces both flagsChanged and modifiedChanged, once each for the two identical
    // calls, which takes flags to 7. Clearing calcError is a real change and takes it to 8.
    window.setModified(true);
    window.setModified(true);
    QCOMPARE(flags.count(), 7);
    QCOMPARE(modified.count(), 1);
    window.setCalcError(false);
    QCOMPARE(flags.count(), 8);
    QVERIFY(!window.flags().calcError);
}

void TestWindowState::startsWithTheDesignChoices() {
    WindowState window;
    // A new window starts with S1 in the known-value group, the HORIZ, LOCKA149 and
    // SELECTION_MTR_02 choices checked, and the captions and axis titles shown here.
    QCOMPARE(window.checkedIn(ChoiceGroup::KnownValue), std::optional<Choice>(Choice::S1));
    QVERIFY(window.isChecked(Choice::HORIZ));
    QVERIFY(window.isChecked(Choice::LOCKA149));
    QVERIFY(window.isChecked(Choice::SELECTION_MTR_02));
    QCOMPARE(window.choice(Choice::R3).caption, QStringLiteral("2 Speed Motor"));
    QCOMPARE(window.chart(Chart::PowerChart1).left.title, QStringLiteral("kW"));
    QCOMPARE(window.chart(Chart::PowerChart2).left.title, QStringLiteral("kWh"));
}

void TestWindowState::scriptedPrompterAnswersFromItsQueueThenByPolicy() {
    // The default policy answers from the queue first. Once the queue is empty it gives Cancel for
    // Yes/No/Cancel and No for Yes/No. Every asked message's id is kept, including an empty one.
    ScriptedPrompter safe;
    safe.queueAnswer(PromptAnswer::Yes);
    const PromptMessage question{PromptKind::Confirmation, QStringLiteral("IDS_21"),
                                 QStringLiteral("Save project before closing?"),
                                 PromptButtons::YesNoCancel};
    QCOMPARE(safe.ask(question), PromptAnswer::Yes);
    QCOMPARE(safe.ask(question), PromptAnswer::Cancel);
    QCOMPARE(safe.ask({PromptKind::Confirmation, {}, {}, PromptButtons::YesNo}), PromptAnswer::No);
    QCOMPARE(safe.messageIds(), (QStringList{"IDS_21", "IDS_21", ""}));

    // The AnswerYes policy answers Yes to a question and Ok to an Ok-only message, and each beep
    // is counted.
    ScriptedPrompter yes(ScriptedPrompter::Policy::AnswerYes);
    QCOMPARE(yes.ask(question), PromptAnswer::Yes);
    QCOMPARE(yes.ask({PromptKind::Information, {}, {}, PromptButtons::Ok}), PromptAnswer::Ok);
    yes.beep();
    QCOMPARE(yes.beeps(), 1);
}

QTEST_GUILESS_MAIN(TestWindowState)
#include "tst_windowstate.moc"
