// The number text reads and writes exactly what it did before it was made to work without the
// heap: every parse and every format compared with the first implementation, kept in
// ReferenceNumberText.h, over hand-picked edge cases and many generated texts and values.

#include "ReferenceNumberText.h"
#include "params/NumberText.h"

#include <QRandomGenerator>
#include <QTest>

#include <bit>
#include <cstdint>
#include <limits>

using namespace wattmere;

namespace {

// Every comparison runs under three separator pairs: the two ASCII pairs, each way round, and a
// pair of characters outside ASCII.
const SeparatorPair notations[] = {{u'.', u','}, {u',', u'.'}, {QChar(0x00B7), QChar(0x2009)}};

// Equal to the last bit: a negative zero is not a zero.
bool sameBits(double a, double b) {
    // Comparing the bit patterns tells -0.0 from 0.0, and lets two NaNs with the same bits count
    // as equal, which == never does.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// The texts cover blanks, lone signs and points, exponents with no digits, doubles that overflow
// and underflow, floats around their largest value (3e38, 4e38) and smallest value (1e-46), int
// limits and one past them, and characters outside ASCII.
QStringList handPickedTexts() {
    QStringList texts{"",
                      " ",
                      "\t7",
                      "+",
                      "-",
                      ".",
                      "-.",
                      "+.5",
                      "-0",
                      "-0.0",
                      "0",
                      "00012.500",
                      "12.5",
                      "12,5",
                      "1,234.5",
                      "1.234,5",
                      "1e",
                      "1e+",
                      "1e-",
                      "2e5",
                      "2E+05",
                      "2e-5",
                      "1e400",
                      "-1e400",
                      "1e-400",
                      "-1e-400",
                      "1e40",
                      "-1e40",
                      "3e38",
                      "4e38",
                      "1e-46",
                      ".e5",
                      "0.0e999",
                      "12abc",
                      "abc",
                      "inf",
                      "nan",
                      "0x10",
                      "2147483647",
                      "2147483648",
                      "-2147483648",
                      "-2147483649",
                      "99999999999999999999",
                      "1 234",
                      "1'234",
                      "--5",
                      "+-5",
                      "5-",
                      "1.2.3",
                      "1,,2",
                      "€5",
                      "5€",
                      "１２",
                      "68,391.50",
                      "136,783.00",
                      "0.000",
                      "100 %",
                      "1e5000000000000000"};
    // The long texts are 500 nines (above the largest double), a fraction with 400 zeros before
    // its 1 (below the smallest subnormal), and 200 ones with e-150.
    texts << QString(500, u'9') << QStringLiteral("0.") + QString(400, u'0') + u'1'
          << QString(200, u'1') + QStringLiteral("e-150");
    return texts;
}

// Texts of the characters a number text is made of, and a few that end one.
QStringList generatedTexts(int count) {
    // Digits 0 to 5, both separators and the signs are each listed twice, so they come up more
    // often. bounded(0, 24) gives lengths 0 to 23, and the fixed seed repeats the same texts on
    // every run, so a failure can be reproduced.
    static const QString alphabet = QStringLiteral("0123456789012345.,.,+-eE \tx");
    QRandomGenerator random(20240611);
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        const int length = random.bounded(0, 24);
        QString text;
        for (int c = 0; c < length; ++c)
            text += alphabet[random.bounded(alphabet.size())];
        texts << text;
    }
    return texts;
}

// The values include both zeros, the smallest subnormal, values halfway at zero decimals, values
// near the rounding edges of 0.005 and 999.5, powers of ten up to 1e300, the largest double, both
// infinities and NaN.
QList<double> handPickedValues() {
    const double max = std::numeric_limits<double>::max();
    const double tiny = std::numeric_limits<double>::denorm_min();
    return {0.0,
            -0.0,
            tiny,
            -tiny,
            0.5,
            1.5,
            2.5,
            0.125,
            -0.125,
            0.0049999,
            0.005,
            -0.004,
            999.4,
            999.5,
            999.9996,
            1000.0,
            -1000.0,
            1234.5,
            68391.5,
            999999.5,
            1e6,
            -1e6,
            123456789.0,
            999999999.5,
            1e9,
            -1e9,
            1e12,
            1e15,
            1e21,
            1e22,
            1e300,
            max,
            -max,
            0.1,
            0.7,
            2.675,
            1.005,
            1e-5,
            -1e-300,
            std::numeric_limits<double>::infinity(),
            -std::numeric_limits<double>::infinity(),
            std::numeric_limits<double>::quiet_NaN()};
}

// Values that lie exactly halfway between two texts of a few decimals, where the rounding
// direction shows, and their neighbours one bit away.
QList<double> ties() {
    QList<double> values;
    for (int power = 1; power <= 14; ++power) {
        // With power 3, k 1 and whole 12, the value is 12.125, a tie at two decimals. The two
        // nextafter calls add the neighbours just below and just above it.
        const double step = std::ldexp(1.0, -power);
        for (int k = 1; k < 200; k += 2) {
            for (const double whole : {0.0, 1.0, 12.0, 999.0, 68391.0, 123456789.0, 4.5e14}) {
                const double value = whole + k * step;
                values << value << std::nextafter(value, 0.0) << std::nextafter(value, 1e300);
            }
        }
    }
    // Near 1e15 the spacing of doubles is 0.125, so few decimals are left in these values.
    values << 999999999999999.9 << 1e15 << std::nextafter(1e15, 0.0) << 0.0005 << 0.0015;
    return values;
}

// Values of every magnitude from random bits, and values of the sizes the program shows.
QList<double> generatedValues(int count) {
    // The fixed seed makes the generated values the same on every run.
    QRandomGenerator random(7);
    QList<double> values;
    for (int i = 0; i < count; ++i) {
        // Random 64-bit patterns reach every exponent, as well as subnormals, infinities and NaNs.
        values << std::bit_cast<double>(random.generate64());
        // generateDouble() minus 0.3 lies in [-0.3, 0.7), so both signs occur; bounded(-4, 13)
        // scales by a power from 1e-4 to 1e12.
        values << (random.generateDouble() - 0.3) * std::pow(10.0, random.bounded(-4, 13));
    }
    return values;
}

} // namespace

class TestNumberTextReference : public QObject {
    Q_OBJECT
private slots:
    void parsesAsTheReference();
    void formatsAsTheReference();
    void reformatsAsTheReference();
};

// Every text is parsed under every separator pair by all three parsers. A failure prints the text
// as UTF-8.
void TestNumberTextReference::parsesAsTheReference() {
    const QStringList texts = handPickedTexts() + generatedTexts(10000);
    for (const SeparatorPair& separators : notations) {
        const NumberText numbers(separators);
        for (const QString& text : texts) {
            const QByteArray shown = text.toUtf8();
            QVERIFY2(sameBits(numbers.parseDouble(text), reference::parseDouble(separators, text)),
                     shown.constData());
            QVERIFY2(sameBits(numbers.parseSingle(text), reference::parseSingle(separators, text)),
                     shown.constData());
            QVERIFY2(numbers.parseInteger(text) == reference::parseInteger(separators, text),
                     shown.constData());
        }
    }
}

void TestNumberTextReference::formatsAsTheReference() {
    const QList<double> values = handPickedValues() + ties() + generatedValues(4000);
    for (const SeparatorPair& separators : notations) {
        const NumberText numbers(separators);
        for (const double value : values) {
            // The decimal counts run from negative up to far more digits than a double holds,
            // where the exact decimal expansion decides the text.
            for (const int decimals : {-1, 0, 1, 2, 3, 5, 17, 64, 65, 200}) {
                const QString expected = reference::FormatDecimals(separators, value, decimals);
                const QByteArray shown =
                    QByteArray::number(value, 'g', 17) + " d=" + QByteArray::number(decimals);
                QVERIFY2(numbers.FormatDecimals(value, decimals) == expected, shown.constData());
                // appendDecimals writes into a ShortText that already holds "[", which checks that
                // it appends after existing content and does not replace it.
                ShortText text;
                text.append(u'[');
                numbers.appendDecimals(text, value, decimals);
                QVERIFY2(text.view() == u'[' + expected, shown.constData());
                QVERIFY2(plainNumberText(value, decimals) ==
                             reference::plainNumberText(value, decimals),
                         shown.constData());
            }
            // FormatGrouped must match the reference's FormatDecimals with zero decimals.
            QVERIFY(numbers.FormatGrouped(value) ==
                    reference::FormatDecimals(separators, value, 0));
        }
    }
}

// Reformatting is checked at 0, 2 and 3 decimals for every text and separator pair.
void TestNumberTextReference::reformatsAsTheReference() {
    const QStringList texts = handPickedTexts() + generatedTexts(5000);
    for (const SeparatorPair& separators : notations) {
        const NumberText numbers(separators);
        for (const QString& text : texts) {
            for (const int decimals : {0, 2, 3}) {
                QVERIFY2(numbers.ReformatNumberText(text, decimals) ==
                             reference::ReformatNumberText(separators, text, decimals),
                         text.toUtf8().constData());
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestNumberTextReference)
#include "tst_numbertextreference.moc"
