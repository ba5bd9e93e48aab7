// Field text to number and number to display text with the separators of each notation.

#include <QTest>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include "params/NumberText.h"

using namespace wattmere;

namespace {

// Notation 0 ("Automatic") follows the locale; German gives "," and ".", which differs from
// the default pair and so shows that the locale's pair is used.
NumberText numberText(int notation) {
    return NumberText(separatorsForNotation(notation, QLocale(QLocale::German, QLocale::Germany)));
}

} // namespace

// TestNumberText uses QtTest's data-driven slots. Each name_data slot declares columns and adds
// rows, and QtTest then calls the slot of the same name once per row, where QFETCH reads that
// row's values.
class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void formatDecimals_data();
    void formatDecimals();
    void formatGroupedIsZeroDecimals_data();
    void formatGroupedIsZeroDecimals();
    void largestValueFormatsInFull();
    void reformatNumberText_data();
    void reformatNumberText();
    void plainTextRoundsAsTheFieldsDo_data();
    void plainTextRoundsAsTheFieldsDo();
    void wellFormedNumberText_data();
    void wellFormedNumberText();
};

// Each row gives one text and the result expected from all three parsers, so the double, float and
// int readings of the same text are checked together.
void TestNumberText::parse_data() {
    QTest::addColumn<int>("notation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("real");
    QTest::addColumn<float>("single");
    QTest::addColumn<int>("whole");

    // Magnitudes out of range are expected to clamp to the largest finite value of the type, never
    // to become infinity. For example, "1e400" gives dmax and fmax, and "1e39" is still finite as
    // a double but already beyond a float, so it gives fmax.
    const double dmax = std::numeric_limits<double>::max();
    const float fmax = std::numeric_limits<float>::max();
    // clang-format off
    QTest::newRow("empty")               << 1 << ""              << 0.0       << 0.0f       << 0;
    // Empty text reads as zero in all three types. In notation 1 the comma is the thousands
    // separator and the point is the decimal one; in notation 2 the two are swapped.
    QTest::newRow("grouped notation 1")  << 1 << "1,234.5"       << 1234.5    << 1234.5f    << 1234;
    QTest::newRow("grouped notation 2")  << 2 << "1.234,5"       << 1234.5    << 1234.5f    << 1234;
    QTest::newRow("grouped automatic")   << 0 << "1.234,5"       << 1234.5    << 1234.5f    << 1234;
    // The thousands separator is dropped wherever it stands, with no check on group length. So
    // "12.5" in notation 2 and "12,5" in notation 1 both read as 125.
    QTest::newRow("point is thousands")  << 2 << "12.5"          << 125.0     << 125.0f     << 125;
    QTest::newRow("comma is decimal")    << 2 << "12,5"          << 12.5      << 12.5f      << 12;
    QTest::newRow("leading whole")       << 1 << "12.5"          << 12.5      << 12.5f      << 12;
    QTest::newRow("comma is thousands")  << 1 << "12,5"          << 125.0     << 125.0f     << 125;
    QTest::newRow("millions notation 2") << 2 << "1.234.567,89"  << 1234567.89 << 1234567.89f << 1234567;
    // Leading blanks and tabs are skipped, and one sign of either kind is accepted before the
    // digits.
    QTest::newRow("blanks and sign")     << 1 << "  -7.25"       << -7.25     << -7.25f     << -7;
    QTest::newRow("tab")                 << 1 << "\t42"          << 42.0      << 42.0f      << 42;
    QTest::newRow("plus sign")           << 1 << "+3.5"          << 3.5       << 3.5f       << 3;
    // The integer parser stops at the decimal separator, so it never reaches an exponent. "1.5e3"
    // is 1500 as a real but 1 as a whole, and "2E+2" gives 2 because the integer parser stops at
    // the E.
    QTest::newRow("exponent")            << 1 << "1.5e3"         << 1500.0    << 1500.0f    << 1;
    QTest::newRow("negative exponent")   << 1 << "1.5E-2"        << 0.015     << 0.015f     << 1;
    QTest::newRow("exponent plus")       << 1 << "2E+2"          << 200.0     << 200.0f     << 2;
    // An exponent letter with no digits after it, with or without a sign, is ignored and the
    // mantissa stands: "2e" and "2e+" both read as 2.
    QTest::newRow("exponent no digits")  << 1 << "2e"            << 2.0       << 2.0f       << 2;
    QTest::newRow("exponent sign only")  << 1 << "2e+"           << 2.0       << 2.0f       << 2;
    QTest::newRow("fraction only")       << 1 << ".5"            << 0.5       << 0.5f       << 0;
    QTest::newRow("negative fraction")   << 1 << "-.5"           << -0.5      << -0.5f      << 0;
    QTest::newRow("trailing point")      << 1 << "5."            << 5.0       << 5.0f       << 5;
    // Reading stops at the first character that cannot continue the number. A second decimal
    // separator, letters and an inner blank all end it, so "1.2.3" gives 1.2 and "1 000" gives 1.
    QTest::newRow("two points")          << 1 << "1.2.3"         << 1.2       << 1.2f       << 1;
    QTest::newRow("two decimal commas")  << 2 << "1,2,3"         << 1.2       << 1.2f       << 1;
    QTest::newRow("trailing letters")    << 1 << "12abc"         << 12.0      << 12.0f      << 12;
    QTest::newRow("inner blank")         << 1 << "1 000"         << 1.0       << 1.0f       << 1;
    // Text with no digit before the stop reads as 0. This covers letters, a lone sign or point,
    // "0x1A" (which stops at the x), the words inf, infinity and nan, and a digit character
    // outside ASCII.
    QTest::newRow("letters")             << 1 << "abc"           << 0.0       << 0.0f       << 0;
    QTest::newRow("sign only")           << 1 << "-"             << 0.0       << 0.0f       << 0;
    QTest::newRow("point only")          << 1 << "."             << 0.0       << 0.0f       << 0;
    QTest::newRow("hex")                 << 1 << "0x1A"          << 0.0       << 0.0f       << 0;
    QTest::newRow("inf")                 << 1 << "inf"           << 0.0       << 0.0f       << 0;
    QTest::newRow("minus infinity")      << 1 << "-infinity"     << 0.0       << 0.0f       << 0;
    QTest::newRow("nan")                 << 1 << "nan"           << 0.0       << 0.0f       << 0;
    QTest::newRow("arabic digit")        << 1 << QString(QChar(0x0663)) << 0.0 << 0.0f     << 0;
    QTest::newRow("huge")                << 1 << "1e400"         << dmax      << fmax       << 1;
    QTest::newRow("huge negative")       << 1 << "-1e400"        << -dmax     << -fmax      << -1;
    // 0.001e312 is 1e309, just above the largest double, so it clamps even though it is written
    // with a small mantissa. Its whole value is 0 because the integer parser stops at the point.
    QTest::newRow("huge by fraction")    << 1 << "0.001e312"     << dmax      << fmax       << 0;
    QTest::newRow("beyond single")       << 1 << "1e39"          << 1e39      << fmax       << 1;
    // Underflow reads as 0 rather than the smallest subnormal. The integer parser ignores the
    // exponent, so "12345e-400" is 0 as a real but 12345 as a whole.
    QTest::newRow("tiny")                << 1 << "1e-400"        << 0.0       << 0.0f       << 1;
    QTest::newRow("tiny by digits")      << 1 << "12345e-400"    << 0.0       << 0.0f       << 12345;
    // An exponent too long for any integer type still clamps to dmax and fmax instead of wrapping
    // around into a small or negative exponent.
    QTest::newRow("huge exponent")       << 1 << "5e99999999999999999999" << dmax << fmax << 5;
    // Whole values outside the int range clamp to INT_MAX or INT_MIN. The float column holds the
    // literal already rounded to float, so it matches what parseSingle returns.
    QTest::newRow("above int")           << 1 << "99999999999"   << 99999999999.0 << 99999999999.0f << INT_MAX;
    QTest::newRow("below int")           << 1 << "-99999999999"  << -99999999999.0 << -99999999999.0f << INT_MIN;
    QTest::newRow("int max")             << 1 << "2147483647"    << 2147483647.0 << 2147483647.0f << INT_MAX;
    QTest::newRow("int min")             << 1 << "-2147483648"   << -2147483648.0 << -2147483648.0f << INT_MIN;
    // A zero mantissa stays 0 even with a huge exponent; it is not clamped to dmax.
    QTest::newRow("zero exponent huge")  << 1 << "0e99999"       << 0.0       << 0.0f       << 0;
    // clang-format on
}

// One NumberText parses the same text three ways. The expected real, single and whole values
// differ wherever the parsers stop at different characters.
void TestNumberText::parse() {
    QFETCH(int, notation);
    QFETCH(QString, text);
    QFETCH(double, real);
    QFETCH(float, single);
    QFETCH(int, whole);

    const NumberText numbers = numberText(notation);
    QCOMPARE(numbers.parseDouble(text), real);
    QCOMPARE(numbers.parseSingle(text), single);
    QCOMPARE(numbers.parseInteger(text), whole);
}

// Each row gives a notation, a value, a count of decimals and the exact text expected.
void TestNumberText::formatDecimals_data() {
    QTest::addColumn<int>("notation");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");

    const double inf = std::numeric_limits<double>::infinity();
    // clang-format off
    QTest::newRow("millions notation 1")   << 1 << 1234567.891 << 2 << "1,234,567.89";
    // The notation-2 and automatic rows expect the same text, because notation 0 takes the German
    // pair built in numberText.
    QTest::newRow("millions notation 2")   << 2 << 1234567.891 << 2 << "1.234.567,89";
    QTest::newRow("millions automatic")    << 0 << 1234567.891 << 2 << "1.234.567,89";
    QTest::newRow("negative thousands")    << 1 << -1234.0     << 0 << "-1,234";
    QTest::newRow("negative notation 2")   << 2 << -1234.0     << 0 << "-1.234";
    QTest::newRow("below thousand")        << 1 << 999.0       << 0 << "999";
    // The expected texts place separators by the whole digits of the value before rounding. 999.6
    // has three whole digits and gets no separator although it prints as 1000; 999999.6 has six,
    // gets one, and prints "1000,000".
    QTest::newRow("rounds up to thousand") << 1 << 999.6       << 0 << "1000";
    QTest::newRow("exact thousand")        << 1 << 1000.0      << 0 << "1,000";
    QTest::newRow("rounds up to million")  << 1 << 999999.6    << 0 << "1000,000";
    QTest::newRow("billions")              << 1 << 1234567890.0 << 0 << "1,234,567,890";
    // At most three thousands separators are written, and any further digits stay in the first
    // group. 1234567890123 gives "1234,567,890,123", and 1e20, with 21 whole digits, leaves 12
    // digits in its first group.
    QTest::newRow("three separators most") << 1 << 1234567890123.0 << 0 << "1234,567,890,123";
    QTest::newRow("1e20")                  << 1 << 1e20        << 0 << "100000000000,000,000,000";
    // The decimals are padded with zeros up to the requested count.
    QTest::newRow("padded decimals")       << 1 << 0.5         << 3 << "0.500";
    QTest::newRow("padded notation 2")     << 2 << 0.5         << 3 << "0,500";
    QTest::newRow("rounded decimals")      << 1 << 1234.5678   << 3 << "1,234.568";
    QTest::newRow("zero")                  << 1 << 0.0         << 0 << "0";
    // A negative zero prints without a sign, unlike -0.4 two rows below, whose sign is taken from
    // the value before rounding.
    QTest::newRow("negative zero")         << 1 << -0.0        << 2 << "0.00";
    QTest::newRow("small negative")        << 1 << -0.26       << 1 << "-0.3";
    // The sign is taken before rounding, so a negative value that rounds to zero keeps it.
    QTest::newRow("negative rounds to 0")  << 1 << -0.4        << 0 << "-0";
    // A negative count of decimals is treated as zero decimals.
    QTest::newRow("negative decimals")     << 1 << -5.0        << -1 << "-5";
    // NaN and both infinities give empty text rather than a word or a clamped number.
    QTest::newRow("nan")                   << 1 << std::nan("") << 2 << "";
    QTest::newRow("infinity")              << 1 << inf         << 0 << "";
    QTest::newRow("minus infinity")        << 1 << -inf        << 0 << "";
    // clang-format on
}

void TestNumberText::formatDecimals() {
    QFETCH(int, notation);
    QFETCH(double, x);
    QFETCH(int, decimals);
    QFETCH(QString, text);

    QCOMPARE(numberText(notation).FormatDecimals(x, decimals), text);
}

void TestNumberText::formatGroupedIsZeroDecimals_data() {
    QTest::addColumn<int>("notation");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");

    QTest::newRow("notation 1") << 1 << 1234567.5001 << "1,234,568";
    // In notation 2 the point is the thousands separator: -98765.4 rounds to -98765 and prints as
    // "-98.765", which shows that FormatGrouped writes no decimals.
    QTest::newRow("notation 2") << 2 << -98765.4 << "-98.765";
    QTest::newRow("below thousand") << 1 << 999.6 << "1000";
}

void TestNumberText::formatGroupedIsZeroDecimals() {
    QFETCH(int, notation);
    QFETCH(double, x);
    QFETCH(QString, text);

    QCOMPARE(numberText(notation).FormatGrouped(x), text);
}

// DBL_MAX is written out in full, not in exponent form. It has 309 whole digits, gets at most
// three separators and two decimals, so the text is 309 + 3 + ".00" = 315 characters.
void TestNumberText::largestValueFormatsInFull() {
    const QString text = numberText(1).FormatDecimals(std::numeric_limits<double>::max(), 2);
    QCOMPARE(text.size(), 309 + 3 + 3);
    QVERIFY(text.startsWith(QStringLiteral("179769313486231570")));
    QVERIFY(text.endsWith(QStringLiteral("04026184,124,858,368.00")));
}

// ReformatNumberText reads the text as a plain number with a point as decimal separator, whatever
// the notation, then writes it in the notation with the given decimals.
void TestNumberText::reformatNumberText_data() {
    QTest::addColumn<int>("notation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("result");

    // clang-format off
    QTest::newRow("notation 1")           << 1 << "1234567.891" << 2 << "1,234,567.89";
    // The same text read in notation 2 comes out with "." grouping and "," as decimal separator,
    // which shows the reading did not use notation 2's separators.
    QTest::newRow("notation 2")           << 2 << "1234567.891" << 2 << "1.234.567,89";
    // The text is read without the separators: a comma ends the number, even in notation 2.
    QTest::newRow("comma not decimal")    << 2 << "1,5"         << 1 << "1,0";
    // In notation 1 the comma also ends the reading, so the grouped text "1,234" keeps only 1.
    QTest::newRow("grouped text")         << 1 << "1,234"       << 0 << "1";
    QTest::newRow("negative")             << 1 << "-1234"       << 0 << "-1,234";
    // The exponent is honoured: 2.5e3 becomes 2500 and prints with one decimal.
    QTest::newRow("exponent")             << 1 << "2.5e3"       << 1 << "2,500.0";
    QTest::newRow("padded")               << 1 << "0.5"         << 3 << "0.500";
    // Empty or unreadable text becomes zero, written with the requested decimals in the notation's
    // own separator.
    QTest::newRow("empty")                << 1 << ""            << 2 << "0.00";
    QTest::newRow("letters")              << 2 << "abc"         << 1 << "0,0";
    // clang-format on
}

void TestNumberText::reformatNumberText() {
    QFETCH(int, notation);
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(QString, result);

    QCOMPARE(numberText(notation).ReformatNumberText(text, decimals), result);
}

QTEST_APPLESS_MAIN(TestNumberText)
void TestNumberText::plainTextRoundsAsTheFieldsDo_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("plain");

    // clang-format off
    // Exact ties go to the even digit, in the plain text as in the grouped one.
    QTest::newRow("12.5 to even")          << 12.5        << 0 << "12";
    QTest::newRow("13.5 to even")          << 13.5        << 0 << "14";
    QTest::newRow("2.5 to even")           << 2.5         << 0 << "2";
    QTest::newRow("negative tie")          << -2.5        << 0 << "-2";
    // 171614.125 and 171614.375 are exact in binary, being whole eighths, so they are true ties.
    // The .125 rounds down to .12 and the .375 up to .38, each to the even last digit.
    QTest::newRow("tie in hundredths")     << 171614.125  << 2 << "171614.12";
    QTest::newRow("tie to even up")        << 171614.375  << 2 << "171614.38";
    QTest::newRow("0.125")                 << 0.125       << 2 << "0.12";
    // Not a tie in binary: 0.15 is a little below, 1.005 a little below, 2.675 below.
    QTest::newRow("0.15 is below a tie")   << 0.15        << 1 << "0.1";
    QTest::newRow("2.675 is below a tie")  << 2.675       << 2 << "2.67";
    QTest::newRow("no grouping")           << 1234567.891 << 2 << "1234567.89";
    QTest::newRow("padded")                << 0.5         << 3 << "0.500";
    // As with FormatDecimals, a negative count of decimals means none.
    QTest::newRow("negative decimals")     << 7.0         << -2 << "7";
    QTest::newRow("nan")                   << std::nan("") << 2 << "";
    // clang-format on
}

void TestNumberText::plainTextRoundsAsTheFieldsDo() {
    QFETCH(double, x);
    QFETCH(int, decimals);
    QFETCH(QString, plain);
    QCOMPARE(plainNumberText(x, decimals), plain);
    // The grouped text of notation 1 is the same number: only the separators differ.
    QCOMPARE(numberText(1).FormatDecimals(x, decimals).remove(u','), plain);
}

// isWellFormed is much stricter than parsing. Only digits, at most one decimal separator, and
// thousands separators between groups of exactly three are accepted, with no sign, exponent or
// blank.
void TestNumberText::wellFormedNumberText_data() {
    QTest::addColumn<int>("notation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wellFormed");

    // clang-format off
    QTest::newRow("whole")                  << 1 << "12"           << true;
    QTest::newRow("decimals")               << 1 << "0.15"         << true;
    QTest::newRow("grouped")                << 1 << "1,234,567.5"  << true;
    // Grouping is optional: a long run of digits with no separator is still well formed.
    QTest::newRow("long ungrouped")         << 1 << "1234567"      << true;
    // A decimal separator may stand first or last, but at least one digit is needed, so "." alone
    // fails.
    QTest::newRow("leading point")          << 1 << ".5"           << true;
    QTest::newRow("trailing point")         << 1 << "12."          << true;
    QTest::newRow("notation 2 grouped")     << 2 << "1.234,5"      << true;
    QTest::newRow("notation 2 decimal")     << 2 << "0,15"         << true;
    // Empty text is rejected here, although every parser reads it as 0.
    QTest::newRow("empty")                  << 1 << ""             << false;
    QTest::newRow("point alone")            << 1 << "."            << false;
    QTest::newRow("letters")                << 1 << "abc"          << false;
    QTest::newRow("trailing letters")       << 1 << "12abc"        << false;
    // In notation 1 the comma is the thousands separator, so "0,15" has a group of two and fails.
    QTest::newRow("decimal comma")          << 1 << "0,15"         << false;
    // A group of three after a first group of 0 is still rejected.
    QTest::newRow("zero group")             << 1 << "0,150"        << false;
    QTest::newRow("short group")            << 1 << "1,23"         << false;
    QTest::newRow("long group")             << 1 << "1,2345"       << false;
    // Once separators are used, the first group must hold one to three digits.
    QTest::newRow("first group too long")   << 1 << "1234,567"     << false;
    QTest::newRow("leading separator")      << 1 << ",123"         << false;
    QTest::newRow("trailing separator")     << 1 << "1,"           << false;
    QTest::newRow("grouped decimals")       << 1 << "1.234,5"      << false;
    QTest::newRow("two points")             << 1 << "1.2.3"        << false;
    // A sign is rejected here, although the parsers accept "-7.25".
    QTest::newRow("sign")                   << 1 << "-5"           << false;
    QTest::newRow("double sign")            << 1 << "--5"          << false;
    QTest::newRow("exponent")               << 1 << "1e40"         << false;
    QTest::newRow("blank")                  << 1 << " 5"           << false;
    // In notation 2 the point groups thousands, so "12.5" has a group of one and fails.
    QTest::newRow("notation 2 point")       << 2 << "12.5"         << false;
    // clang-format on
}

void TestNumberText::wellFormedNumberText() {
    QFETCH(int, notation);
    QFETCH(QString, text);
    QFETCH(bool, wellFormed);
    QCOMPARE(numberText(notation).isWellFormed(text), wellFormed);
}

#include "tst_numbertext.moc"
