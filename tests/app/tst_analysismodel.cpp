// The analysis model reads each field's text once per change: what it returns is always what
// the text as it stands reads as, with the separators in force. A window nothing watches
// formats a shown number only when its caption is read, and reads exactly as a watched one.

#include "app/AnalysisModel.h"
#include "app/ScriptedPrompter.h"

#include <QTest>

#include <functional>
#include <initializer_list>
#include <vector>

using namespace wattmere;

using Between = std::function<void(AnalysisModel&)>;
// Registers the std::function alias as a metatype, so it can serve as a QTest data column and be
// fetched with QFETCH.
Q_DECLARE_METATYPE(Between)

class TestAnalysisModel : public QObject {
    Q_OBJECT
private slots:
    void aFieldReadsAsItsTextStands_data();
    void aFieldReadsAsItsTextStands();
    void aNewNotationReadsTheSameTextsAnew();
    void onlyARealChangeOfTheTextIsANewRevision();
    void aNumberIsShownAsItsTextStands_data();
    void aNumberIsShownAsItsTextStands();
    void aNumberReadLaterReadsAsOneShownAtOnce_data();
    void aNumberReadLaterReadsAsOneShownAtOnce();
};

// Each row writes its texts to A104 in order, and gives how the last one must read as a double, a
// float and an int.
void TestAnalysisModel::aFieldReadsAsItsTextStands_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<double>("real");
    QTest::addColumn<float>("single");
    QTest::addColumn<int>("whole");
    // The grouping comma is read away, 1,234.5 reads as 1234.5, and the whole-number reading of it
    // is 1234.
    QTest::newRow("one text") << QStringList{"1,234.5"} << 1234.5 << 1234.5f << 1234;
    QTest::newRow("changed") << QStringList{"7", "12.25"} << 12.25 << 12.25f << 12;
    // An emptied field reads as zero in every form.
    QTest::newRow("emptied") << QStringList{"7", ""} << 0.0 << 0.0f << 0;
    // Writing 7 again after 8 must read 7, not a value cached from the 8.
    QTest::newRow("back to the first") << QStringList{"7", "8", "7"} << 7.0 << 7.0f << 7;
}

void TestAnalysisModel::aFieldReadsAsItsTextStands() {
    QFETCH(QStringList, texts);
    QFETCH(double, real);
    QFETCH(float, single);
    QFETCH(int, whole);
    ScriptedPrompter prompter;
    AnalysisModel model(prompter);
    for (const QString& text : texts) {
        model.window().setText(Field::A104, text);
        // Each text is read in every form, so that a stale value would show at the end.
        QCOMPARE(model.number(Field::A104), model.numbers().parseDouble(text));
        QCOMPARE(model.whole(Field::A104), model.numbers().parseInteger(text));
    }
    QCOMPARE(model.number(Field::A104), real);
    QCOMPARE(model.single(Field::A104), single);
    QCOMPARE(model.whole(Field::A104), whole);
    QCOMPARE(model.number(Field::A105), 0.0); // untouched fields read as empty
}

void TestAnalysisModel::aNewNotationReadsTheSameTextsAnew() {
    ScriptedPrompter prompter;
    AnalysisModel model(prompter);
    model.window().setText(Field::A109, QStringLiteral("1.234,5"));
    // Under the default notation the comma is a grouping mark, so "1.234,5" reads as 1.2345.
    QCOMPARE(model.number(Field::A109), 1.2345);
    // The first separator given is the decimal mark and the second the grouping mark, as the later
    // tests show. Without any new write, the same text now reads as 1234.5.
    model.setSeparators({u',', u'.'});
    QCOMPARE(model.number(Field::A109), 1234.5);
    QCOMPARE(model.single(Field::A109), 1234.5f);
    QCOMPARE(model.whole(Field::A109), 1234);
}

void TestAnalysisModel::onlyARealChangeOfTheTextIsANewRevision() {
    WindowState window;
    // A fresh window already has a revision for each field, and the first write must change it.
    const std::uint64_t first = window.textRevision(Field::A120);
    window.setText(Field::A120, QStringLiteral("4.00"));
    const std::uint64_t second = window.textRevision(Field::A120);
    QVERIFY(second != first);
    // Writing equal text, whether as a view or as a string, keeps the revision.
    window.setText(Field::A120, QStringView(u"4.00"));
    window.setText(Field::A120, QStringLiteral("4.00"));
    QCOMPARE(window.textRevision(Field::A120), second);
    // A write to another field leaves this field's revision alone.
    window.setText(Field::A121, QStringLiteral("4.00"));
    QCOMPARE(window.textRevision(Field::A120), second);
    window.setText(Field::A120, QStringView(u"4.01"));
    QVERIFY(window.textRevision(Field::A120) != second);
    // A real change both bumps the revision and stores the new text.
    QCOMPARE(window.text(Field::A120), QStringLiteral("4.01"));
}

// What happens between showing a number and showing it again: Between.
void TestAnalysisModel::aNumberIsShownAsItsTextStands_data() {
    // Each row gives the step run between the two showings, the number shown the second time, and
    // the caption and field text expected then.
    QTest::addColumn<Between>("between");
    QTest::addColumn<double>("again");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    // Money is shown without decimals, $ 1,234 for 1234.5, while the field is written with the two
    // decimals asked for.
    QTest::newRow("nothing") << Between([](AnalysisModel&) {}) << 1234.5 << "$ 1,234"
                             << "1,234.50";
    QTest::newRow("another number") << Between([](AnalysisModel&) {}) << 99.0 << "$ 99"
                                    << "99.00";
    // Both the caption and the field are overwritten with x; showing the same number again must
    // replace the x, not treat the showing as unchanged.
    QTest::newRow("written over") << Between([](AnalysisModel& model) {
        model.window().setCaption(Label::DRIVEPR, QStringLiteral("x"));
        model.window().setText(Field::A109, QStringLiteral("x"));
    }) << 1234.5 << "$ 1,234"
                                  << "1,234.50";
    // After the switch the decimal mark is the comma, so the same number shows as $ 1.234 and
    // 1.234,50.
    QTest::newRow("another notation") << Between([](AnalysisModel& model) {
        model.setSeparators({u',', u'.'});
    }) << 1234.5 << "$ 1.234"
                                      << "1.234,50";
    QTest::newRow("another currency") << Between([](AnalysisModel& model) {
        UnitSettings units;
        // Currency 2 shows the euro sign in place of the dollar.
        units.currency = 2;
        model.setUnits(units);
    }) << 1234.5 << QString::fromUtf8("€ 1,234")
                                      << "1,234.50";
}

void TestAnalysisModel::aNumberIsShownAsItsTextStands() {
    QFETCH(Between, between);
    QFETCH(double, again);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    ScriptedPrompter prompter;
    AnalysisModel model(prompter);
    // The notation is set explicitly, so every row starts from the point mark as decimal and the
    // comma as grouping.
    model.setSeparators({u'.', u','});
    model.showMoney(Label::DRIVEPR, 1234.5);
    model.writeNumber(Field::A109, 1234.5, 2);
    QCOMPARE(model.window().caption(Label::DRIVEPR), QStringLiteral("$ 1,234"));
    between(model);
    model.showMoney(Label::DRIVEPR, again);
    model.writeNumber(Field::A109, again, 2);
    QCOMPARE(model.window().caption(Label::DRIVEPR), caption);
    QCOMPARE(model.window().text(Field::A109), text);
    // A plain number, with one decimal and a text before it, is formatted by FormatDecimals in the
    // notation then in force.
    model.showNumber(Label::DRIVEPR, again, 1, u"(High Speed) ");
    QCOMPARE(model.window().caption(Label::DRIVEPR),
             QStringLiteral("(High Speed) ") + model.numbers().FormatDecimals(again, 1));
}

// The steps run on a window nothing watches, which defers its numbers, and on a watched one,
// which formats each at once; afterwards both labels read the same.
void TestAnalysisModel::aNumberReadLaterReadsAsOneShownAtOnce_data() {
    QTest::addColumn<Between>("steps");
    QTest::addColumn<QString>("caption");
    // Makes a step that shows the given amount as money on DRIVEPR.
    const auto show = [](double amount) {
        return [amount](AnalysisModel& model) { model.showMoney(Label::DRIVEPR, amount); };
    };
    // Reads the caption and throws it away; on a deferring window this read is what formats the
    // number.
    const auto read = [](AnalysisModel& model) { model.window().caption(Label::DRIVEPR); };
    // Joins a list of steps into one. The steps are copied into a vector because the lambda
    // outlives the initializer_list it was given.
    const auto steps = [](std::initializer_list<Between> list) {
        return Between([all = std::vector<Between>(list)](AnalysisModel& model) {
            for (const Between& step : all)
                step(model);
        });
    };
    QTest::newRow("shown") << steps({show(1234.5)}) << "$ 1,234";
    // With no read between the two showings, only the last amount, $ 7, appears.
    QTest::newRow("shown twice, unread") << steps({show(5.0), show(7.0)}) << "$ 7";
    // The deferred caption still holds the text read before; the same text written over
    // it must not count as no change.
    QTest::newRow("written over with the text read before")
        << steps({show(5.0), read, show(7.0),
                  [](AnalysisModel& model) {
                      model.window().setCaption(Label::DRIVEPR, QStringLiteral("$ 5"));
                  }})
        << "$ 5";
    // Showing 7 again after the overwrite must take effect, since the caption now holds $ 5.
    QTest::newRow("written over with the text read before, shown again")
        << steps({show(5.0), read, show(7.0),
                  [](AnalysisModel& model) {
                      model.window().setCaption(Label::DRIVEPR, QStringLiteral("$ 5"));
                  },
                  show(7.0)})
        << "$ 7";
    // The caption overwritten with x, and then the same 5 shown again, must read $ 5 rather than
    // keep the x.
    QTest::newRow("written over, then shown again")
        << steps({show(5.0),
                  [](AnalysisModel& model) {
                      model.window().setCaption(Label::DRIVEPR, QStringLiteral("x"));
                  },
                  show(5.0)})
        << "$ 5";
    // Shown in one notation, read after the switch: as it was written.
    QTest::newRow("another notation before the read")
        << steps({show(1234.5),
                  [](AnalysisModel& model) {
                      model.setSeparators({u',', u'.'});
                  }})
        << "$ 1,234";
    // Shown again after the switch, the number is formatted in the new notation.
    QTest::newRow("another notation, shown again") << steps({show(1234.5),
                                                             [](AnalysisModel& model) {
                                                                 model.setSeparators({u',', u'.'});
                                                             },
                                                             show(1234.5)})
                                                   << "$ 1.234";
    // A watcher connected after the showing still reads the amount that was shown before it came.
    QTest::newRow("a watcher comes")
        << steps({show(42.0),
                  [](AnalysisModel& model) {
                      QObject::connect(&model.window(), &WindowState::labelChanged, [](Label) {});
                  }})
        << "$ 42";
}

void TestAnalysisModel::aNumberReadLaterReadsAsOneShownAtOnce() {
    QFETCH(Between, steps);
    QFETCH(QString, caption);
    ScriptedPrompter prompter;
    // Both models share one prompter; neither prompts in these steps.
    AnalysisModel deferring(prompter);
    AnalysisModel watched(prompter);
    // A connected labelChanged watcher is what makes this window format at once, as the checks
    // below assert.
    QObject::connect(&watched.window(), &WindowState::labelChanged, [](Label) {});
    QVERIFY(deferring.window().defersCaptions());
    QVERIFY(!watched.window().defersCaptions());
    // The same steps run on both windows, each first set to the point-decimal notation.
    for (AnalysisModel* model : {&deferring, &watched}) {
        model->setSeparators({u'.', u','});
        steps(*model);
    }
    QCOMPARE(watched.window().caption(Label::DRIVEPR), caption);
    QCOMPARE(deferring.window().caption(Label::DRIVEPR), caption);
    // The stored label caption must hold the formatted text too, once caption() has been read.
    QCOMPARE(deferring.window().label(Label::DRIVEPR).caption, caption);
}

QTEST_GUILESS_MAIN(TestAnalysisModel)
#include "tst_analysismodel.moc"
