// The shortest number text must be exactly what std::to_chars writes for every double: chosen
// numbers at the edges of the exact path (powers of two and ten, ties, the ends of its range),
// then families of generated numbers compared one by one.

#include "cli/ShortestNumberText.h"

#include <QTest>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

using namespace wattmere;

namespace {

// std::to_chars with no format writes the shortest text that reads back as the same double; this
// is the reference text, and 64 bytes holds any double's text.
std::string libraryText(double number) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, number).ptr);
}

// writeShortestNumberText returns the end of the text it wrote, which closes the string.
std::string shortestText(double number) {
    char buffer[shortestNumberTextCapacity];
    return std::string(buffer, writeShortestNumberText(number, buffer));
}

// Reads the nearest double; the parse result is not checked, so text that gives no value leaves
// 0.0.
double fromText(const std::string& text) {
    double number = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// Compares a number, its negation and its neighbours; the first difference fails the test.
void compareAround(double number) {
    // Neighbours one step away often need far longer texts than the number itself: 0.1 has the
    // text 0.1, while its upper neighbour needs 0.10000000000000002.
    for (const double candidate :
         {number, -number, std::nextafter(number, 0.0),
          std::nextafter(number, std::numeric_limits<double>::infinity())}) {
        const std::string expected = libraryText(candidate);
        const std::string written = shortestText(candidate);
        // The candidate is shown with 17 significant digits so the message names the exact double
        // that differed.
        if (written != expected)
            QFAIL(qPrintable(QStringLiteral("%1: %2 instead of %3")
                                 .arg(QString::number(candidate, 'g', 17),
                                      QString::fromStdString(written),
                                      QString::fromStdString(expected))));
    }
}

} // namespace

class TestShortestNumberText : public QObject {
    Q_OBJECT

private slots:
    void chosenNumbers_data();
    void chosenNumbers();
    void generatedNumbersMatchTheLibrary_data();
    void generatedNumbersMatchTheLibrary();
};

void TestShortestNumberText::chosenNumbers_data() {
    QTest::addColumn<double>("number");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("zero") << 0.0 << QByteArray("0");
    QTest::newRow("negative zero") << -0.0 << QByteArray("-0");
    QTest::newRow("one") << 1.0 << QByteArray("1");
    QTest::newRow("one tenth") << 0.1 << QByteArray("0.1");
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << QByteArray("0.30000000000000004");
    QTest::newRow("a curve value") << 3.3678367595995464 << QByteArray("3.3678367595995464");
    QTest::newRow("a negative coefficient")
        << -0.10000005963594251 << QByteArray("-0.10000005963594251");
    QTest::newRow("a flow") << 67073.66 << QByteArray("67073.66");
    QTest::newRow("a power of two") << 0.5 << QByteArray("0.5");
    QTest::newRow("a million, scientific is shorter") << 1e6 << QByteArray("1e+06");
    // Fixed and scientific are both five characters here, 0.001 against 1e-03, and fixed wins the
    // tie.
    QTest::newRow("fixed wins a tie") << 0.001 << QByteArray("0.001");
    // Scientific 1e-04 has five characters against six for 0.0001, so it is chosen.
    QTest::newRow("small, scientific") << 0.0001 << QByteArray("1e-04");
    // 0.000123 and 1.23e-04 are both eight characters, so fixed wins again.
    QTest::newRow("small with digits") << 0.000123 << QByteArray("0.000123");
    // Seven characters fixed against ten for 1.2345e+06.
    QTest::newRow("an integer with trailing zeros") << 1234500.0 << QByteArray("1234500");
    QTest::newRow("the largest exact integer")
        << 9007199254740991.0 << QByteArray("9007199254740991");
    QTest::newRow("beyond the exact integers")
        << 123456789012345680000.0 << QByteArray(libraryText(123456789012345680000.0).c_str());
    QTest::newRow("the smallest normal")
        << std::numeric_limits<double>::min() << QByteArray("2.2250738585072014e-308");
    QTest::newRow("the largest") << std::numeric_limits<double>::max()
                                 << QByteArray("1.7976931348623157e+308");
    // The smallest subnormal double.
    QTest::newRow("a subnormal") << 5e-324 << QByteArray("5e-324");
}

void TestShortestNumberText::chosenNumbers() {
    QFETCH(double, number);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(shortestText(number)), text);
    // Each expected text is also checked against the library, so every row states what
    // std::to_chars writes.
    QCOMPARE(QByteArray::fromStdString(libraryText(number)), text);
}

void TestShortestNumberText::generatedNumbersMatchTheLibrary_data() {
    QTest::addColumn<QString>("family");
    QTest::newRow("any bits") << QStringLiteral("bits");
    QTest::newRow("spread over the exact range") << QStringLiteral("spread");
    QTest::newRow("short decimals and their neighbours") << QStringLiteral("decimals");
    QTest::newRow("powers of two and ten") << QStringLiteral("powers");
    QTest::newRow("whole numbers") << QStringLiteral("integers");
}

void TestShortestNumberText::generatedNumbersMatchTheLibrary() {
    QFETCH(QString, family);
    // A fixed seed makes every run test the same numbers, so a failure can be repeated.
    std::mt19937_64 random(20261212);
    constexpr int count = 200000;
    if (family == u"bits") {
        for (int i = 0; i < count; ++i) {
            // Random bits as a double reach every sign and exponent; infinities and not-a-number
            // are skipped because only finite numbers are compared.
            const double number = std::bit_cast<double>(random());
            if (std::isfinite(number))
                compareAround(number);
        }
    } else if (family == u"spread") {
        // Uniform in the logarithm from 1e-12 to 1e17, across both ends of the exact path.
        std::uniform_real_distribution<double> logarithm(-12.0, 17.0);
        for (int i = 0; i < count; ++i)
            compareAround(std::pow(10.0, logarithm(random)));
    } else if (family == u"decimals") {
        // Decimals of 1 to 17 digits read to the nearest double: exact ties and the ends of
        // the interval that reads back as the number.
        std::uniform_int_distribution<int> digitCount(1, 17);
        std::uniform_int_distribution<int> exponent(-14, 16);
        std::uniform_int_distribution<int> digit(0, 9);
        for (int i = 0; i < count; ++i) {
            std::string text;
            const int digits = digitCount(random);
            for (int d = 0; d < digits; ++d)
                text += char('0' + (d == 0 ? 1 + digit(random) % 9 : digit(random)));
            text += 'e' + std::to_string(exponent(random));
            compareAround(fromText(text));
        }
    } else if (family == u"powers") {
        // Every power of two from the smallest subnormal 2^-1074 to 2^1023; at a power of two the
        // gap below a number is half the gap above it.
        for (int power = -1074; power <= 1023; ++power)
            compareAround(std::ldexp(1.0, power));
        // Decimal powers from 1e-323, which still reads as a nonzero subnormal, to 1e308, the
        // largest that stays finite.
        for (int power = -323; power <= 308; ++power)
            compareAround(fromText("1e" + std::to_string(power)));
    } else if (family == u"integers") {
        // Integers up to 2^54 lie on both sides of 2^53; past that point the conversion to double
        // rounds to even integers.
        std::uniform_int_distribution<std::int64_t> integer(0, std::int64_t(1) << 54);
        for (int i = 0; i < count; ++i)
            compareAround(double(integer(random)));
        // The 200 integers around 2^53, where integers stop being exact doubles.
        for (std::int64_t near = (std::int64_t(1) << 53) - 100;
             near < (std::int64_t(1) << 53) + 100; ++near)
            compareAround(double(near));
    }
}

QTEST_APPLESS_MAIN(TestShortestNumberText)
#include "tst_shortestnumbertext.moc"
