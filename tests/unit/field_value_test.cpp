/*
 * Checks how the text of one field becomes a number of the extended format. FieldValue gets the
 * text and a decimal separator and answers FieldErrorValue for what it cannot read; NumberIn and
 * CoefficientIn get the NumberRules of a table and answer nullopt instead. ReadingsOf and
 * ShowsDecimal work on the same texts and deal with the doubt whether a comma or point is a
 * decimal sign or parts digit groups. Comparisons are exact, so values with no short binary form
 * are built from a significand and a power of two.
 */
#include "tablerater/field_value.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <tuple>
#include <utility>
#include <string>

#include "unit/exact_extended.h"

using table::FieldErrorValue;
using table::FieldValue;

namespace {

// Text is a std::string and not a C string because some rows hold a NUL byte; those rows give the
// length explicitly.
struct Case {
    std::string Text;
    char Separator;
    rating::Extended Expected;
};

// Adds nothing of its own; it only carries the parameter, so that the rows become separate tests.
class FieldValueCases : public ::testing::TestWithParam<Case> {};

}  // namespace

// Exact equality also suits "-1e-5000": whichever sign the resulting zero has, it equals 0.
TEST_P(FieldValueCases, ReadsAsExpected) {
    const Case& c = GetParam();
    EXPECT_EQ(FieldValue(c.Text, c.Separator), c.Expected) << '"' << c.Text << '"';
}

// The separators are not treated alike: with ',' both "12,5" and "12.5" read as 12.5, but with '.'
// a comma makes the field unreadable. Control bytes around the number are trimmed like blanks, and
// a NUL ends the text, so "12\0abc" is 12. Too small a number becomes 0, too large a one
// FieldErrorValue. The texts "-777" and "-7.77e2" come back as FieldErrorValue too, the same
// answer as for unreadable text. "inf", "nan" and hexadecimal, which the C library's strtold
// accepts, are refused.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FieldValueCases,
    ::testing::Values(
        Case{"12", '.', 12}, Case{" 12 ", '.', 12}, Case{"\t+7\t", '.', 7}, Case{"-3", '.', -3},
        Case{".5", '.', 0.5L}, Case{"5.", '.', 5}, Case{"1e3", '.', 1000}, Case{"2.5E-1", '.', 0.25L},
        Case{"1e+2", '.', 100}, Case{"0.1", '.', exact::Scaled(0xcccccccccccccccd, -67)}, Case{"12,5", ',', 12.5L}, Case{"12.5", ',', 12.5L},
        Case{std::string("12\0abc", 6), '.', 12}, Case{std::string("\x01 9 \x1f", 5), '.', 9},
        Case{"1e-5000", '.', 0}, Case{"-1e-5000", '.', 0}, Case{"0e99999", '.', 0},
        Case{"-7.77e2", '.', FieldErrorValue}, Case{"-777", '.', FieldErrorValue},
        // unreadable
        Case{"", '.', FieldErrorValue}, Case{"   ", '.', FieldErrorValue}, Case{"abc", '.', FieldErrorValue},
        Case{"1 2", '.', FieldErrorValue}, Case{"12,5", '.', FieldErrorValue}, Case{"1,2,3", ',', FieldErrorValue},
        Case{"1e5000", '.', FieldErrorValue}, Case{"-1e5000", '.', FieldErrorValue}, Case{"inf", '.', FieldErrorValue},
        Case{"nan", '.', FieldErrorValue}, Case{"0x10", '.', FieldErrorValue}, Case{"0x1p3", '.', FieldErrorValue},
        Case{"1e", '.', FieldErrorValue}, Case{"e5", '.', FieldErrorValue}, Case{".", '.', FieldErrorValue},
        Case{"+", '.', FieldErrorValue}, Case{"--1", '.', FieldErrorValue}, Case{"+-1", '.', FieldErrorValue},
        Case{"1.2.3", '.', FieldErrorValue}, Case{"1e2.5", '.', FieldErrorValue}, Case{"12\t3", '.', FieldErrorValue}));

// The limit is one of length, not of size: 255 ones make a number near 1.1e254, far inside the
// format's range, and one more digit is refused. The last check passes 259 bytes, of which 255
// remain once the four blanks are gone.
TEST(FieldValue, ReadsTwoHundredFiftyFiveBytesButNotMore) {
    EXPECT_EQ(FieldValue(std::string(255, '1'), '.'), exact::Scaled(0xf27b9f43b8dad61f, 780));
    EXPECT_EQ(FieldValue(std::string(256, '1'), '.'), FieldErrorValue);
    // The limit counts what is left after trimming.
    EXPECT_NE(FieldValue("  " + std::string(255, '0') + "  ", '.'), FieldErrorValue);
}

// The expected values are 64-bit significands in hexadecimal, scaled by a
// power of two.
TEST(FieldValue, GivesTheNearestValueOfTheExtendedFormat) {
    // In hexadecimal 0.1 repeats the digit c without end, so rounding to 64 bits turns the last
    // digit into d. The significand is 0.8 × 2^64, and 0.8 × 2^-3 is 0.1, hence the exponent -67.
    EXPECT_EQ(FieldValue("0.1", '.'), exact::Scaled(0xcccccccccccccccd, -67));
    EXPECT_EQ(FieldValue("3.14159265358979323846", '.'), exact::Scaled(0xc90fdaa22168c235, -62));
    // The two texts below lie on either side of the point halfway between the largest value and
    // the next step. The first rounds down to the largest value; the second would round out of
    // range and must give FieldErrorValue, not infinity.
    const rating::Extended largest = std::numeric_limits<rating::Extended>::max();
    EXPECT_EQ(FieldValue("1.18973149535723176502e+4932", '.'), largest);
    EXPECT_EQ(FieldValue("1.18973149535723176507e+4932", '.'), FieldErrorValue);  // rounds up beyond it
    const rating::Extended smallest = std::numeric_limits<rating::Extended>::denorm_min();
    EXPECT_EQ(FieldValue("3.6451995318824746025e-4951", '.'), smallest);
    // Half of the smallest value is about 1.82e-4951, so 1.8e-4951 is nearer to 0. Underflow is no
    // error, unlike overflow.
    EXPECT_EQ(FieldValue("1.8e-4951", '.'), 0);  // below half of it
}

namespace {

using table::NumberRules;

// A table's rules: its locale's separator, UTF-8 or a single-byte table
// whose no-break space is known, and whether "1,180" ("1.180") is settled.
NumberRules Rules(char separator, bool utf8, char noBreakSpace = 0, bool settled = false) {
    // One flag settles both signs, since no case here needs them apart. A NoBreakSpace of 0 leaves
    // that byte unknown, which matters when utf8 is false.
    NumberRules rules(separator);
    rules.Utf8 = utf8;
    rules.NoBreakSpace = noBreakSpace;
    rules.CommaSettled = settled;
    rules.PointSettled = settled;
    return rules;
}

// None of these four is settled, so "1,180" is refused with the comma ones; rows that want it read
// call Rules with the last argument true.
const NumberRules Utf8Comma = Rules(',', true);
const NumberRules Utf8Point = Rules('.', true);
const NumberRules Cp1251Comma = Rules(',', false, '\xA0');
const NumberRules UnknownComma = Rules(',', false);

// The two results differ only in the rows whose text is a number followed by "%": the coefficient
// may carry the sign, other number fields may not. nullopt means the text is refused.
struct ShownCase {
    std::string Text;
    NumberRules Rules;
    std::optional<rating::Extended> Number;       // read as a number field
    std::optional<rating::Extended> Coefficient;  // read as the coefficient
};

class ShownNumberCases : public ::testing::TestWithParam<ShownCase> {};

// 1.18 and 0.18 as the extended format rounds them.
const rating::Extended OnePointEighteen = exact::Scaled(0x970a3d70a3d70a3d, -63);
// 0.18 is 0.72 × 2^-2 and this significand is 0.72 × 2^64, which gives the exponent -66.
const rating::Extended NoughtPointEighteen = exact::Scaled(0xb851eb851eb851ec, -66);

}  // namespace

// Numbers as a spreadsheet shows them: the minus sign U+2212, digit groups
// parted by U+00A0, U+202F or a space in a comma locale, "%" after the
// coefficient; never a number read one way when it may mean another.
TEST_P(ShownNumberCases, ReadsWhatASpreadsheetShows) {
    // Both readers get the same text and rules, so a row also shows where they must agree.
    const ShownCase& c = GetParam();
    EXPECT_EQ(table::NumberIn(c.Text, c.Rules), c.Number) << '"' << c.Text << '"';
    EXPECT_EQ(table::CoefficientIn(c.Text, c.Rules), c.Coefficient) << '"' << c.Text << '"';
}

// Groups need a first part of one to three digits that does not start with 0, then parts of
// exactly three. That same shape makes "1,180" doubtful, while "0,180", "1180,5" and "1,1800" can
// only be decimals, and an exponent or a no-break space group settles the comma as well. Literals
// such as "\xA0" "180" are split because a \x escape takes in every hexadecimal digit that follows
// it.
INSTANTIATE_TEST_SUITE_P(
    Spreadsheets, ShownNumberCases,
    ::testing::Values(
        ShownCase{"\u221230", Utf8Point, -30, -30},                      // the minus sign
        ShownCase{"\u22121,5", Utf8Comma, -1.5L, -1.5L},
        ShownCase{"1\u00A0180", Utf8Comma, 1180, 1180},                  // LibreOffice's groups
        ShownCase{"1\u202F180", Utf8Comma, 1180, 1180},                  // gnumeric's
        ShownCase{"1 180", Utf8Comma, 1180, 1180},
        ShownCase{"12\u00A0345\u00A0678,5", Utf8Comma, 12345678.5L, 12345678.5L},
        ShownCase{"\u22121\u00A0180", Utf8Comma, -1180, -1180},
        ShownCase{"1\xA0" "180", Cp1251Comma, 1180, 1180},               // windows-1251's no-break space
        ShownCase{"100%", Utf8Point, std::nullopt, 100},
        ShownCase{"12,5%", Utf8Comma, std::nullopt, 12.5L},
        ShownCase{"100\u00A0%", Utf8Comma, std::nullopt, 100},
        ShownCase{"1\u00A0180%", Utf8Comma, std::nullopt, 1180},
        // not a number
        ShownCase{"1\u00A0" "2", Utf8Comma, std::nullopt, std::nullopt},   // groups of three only
        ShownCase{"1 2", Utf8Comma, std::nullopt, std::nullopt},
        ShownCase{"1\u00A0" "1800", Utf8Comma, std::nullopt, std::nullopt},
        ShownCase{"0\u00A0" "180", Utf8Comma, std::nullopt, std::nullopt},
        ShownCase{"1234\u00A0" "180", Utf8Comma, std::nullopt, std::nullopt},
        ShownCase{"1\u00A0" "180", Utf8Point, std::nullopt, std::nullopt},  // a point locale has no such groups
        ShownCase{"1\u00A0" "180e3", Utf8Comma, std::nullopt, std::nullopt},
        ShownCase{"1\xA0" "180", UnknownComma, std::nullopt, std::nullopt},  // the encoding is not known
        ShownCase{"1\xA0" "180", Utf8Comma, std::nullopt, std::nullopt},     // no UTF-8
        ShownCase{"1\xC2\xA0" "180", Cp1251Comma, std::nullopt, std::nullopt},  // "1В" and a no-break space
        ShownCase{"\u201330", Utf8Point, std::nullopt, std::nullopt},       // an en dash is no minus
        ShownCase{"%", Utf8Point, std::nullopt, std::nullopt},
        ShownCase{"100%%", Utf8Point, std::nullopt, std::nullopt},
        ShownCase{"%100", Utf8Point, std::nullopt, std::nullopt},
        // a decimal or digit groups: read only where the table settles it
        ShownCase{"1,180", Utf8Comma, std::nullopt, std::nullopt},
        ShownCase{"1.180", Utf8Comma, std::nullopt, std::nullopt},
        ShownCase{"1.180", Utf8Point, std::nullopt, std::nullopt},
        ShownCase{"\u2212" "2,500", Utf8Comma, std::nullopt, std::nullopt},
        ShownCase{"1,180", Rules(',', true, 0, true), OnePointEighteen, OnePointEighteen},
        ShownCase{"1.180", Rules('.', true, 0, true), OnePointEighteen, OnePointEighteen},
        ShownCase{"1,180", Rules('.', true, 0, true), std::nullopt, std::nullopt},  // a point locale
        ShownCase{"0,180", Utf8Comma, NoughtPointEighteen, NoughtPointEighteen},    // no group starts with 0
        ShownCase{"1180,5", Utf8Comma, 1180.5L, 1180.5L},
        ShownCase{"1,18", Utf8Comma, OnePointEighteen, OnePointEighteen},
        ShownCase{"1,1800", Utf8Comma, OnePointEighteen, OnePointEighteen},
        ShownCase{"1\u00A0180,500", Utf8Comma, 1180.5L, 1180.5L},  // groups: the comma is decimal
        ShownCase{"1,180e2", Utf8Comma, 118, 118}));

// The decimal reading loses its trailing zeros, and the separator too when nothing is left behind
// it: "3,000" gives "3" and "3000". A sign stays in both readings. Texts with only one possible
// reading give nullopt.
TEST(ReadingsOf, GivesTheDecimalAndTheGroupedReading) {
    struct Case {
        std::string Plain;
        std::optional<std::pair<std::string, std::string>> Readings;
    };
    const Case cases[] = {
        {"1,180", {{"1,18", "1180"}}},   {"-2.500", {{"-2.5", "-2500"}}}, {"3,000", {{"3", "3000"}}},
        {"+999.999", {{"+999.999", "+999999"}}},
        {"0,180", std::nullopt},         {"1234,567", std::nullopt},      {"1,18", std::nullopt},
        {"1,1800", std::nullopt},        {",180", std::nullopt},          {"1,180,000", std::nullopt},
        {"1,180e3", std::nullopt},       {"1 180", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto readings = table::ReadingsOf(c.Plain);
        // Must be an ASSERT: past it both optionals are known to be filled or empty together, so
        // c.Readings may be dereferenced below.
        ASSERT_EQ(readings.has_value(), c.Readings.has_value()) << c.Plain;
        if (!readings) continue;
        EXPECT_EQ(readings->Decimal, c.Readings->first);
        EXPECT_EQ(readings->Grouped, c.Readings->second);
    }
}

// "0,125" counts as a decimal although three digits follow, because no digit group starts with 0.
// Text that is no number, such as "abc,5", proves nothing about the separator.
TEST(ShowsDecimal, WantsTheSeparatorOnceAndNotBeforeThreeDigits) {
    const std::tuple<std::string, char, bool> cases[] = {
        {"13,25", ',', true},  {"0,125", ',', true},  {"1180,5", ',', true}, {"12.5e3", '.', true},
        {"1,180", ',', false}, {"1,2,3", ',', false}, {"13,25", '.', false}, {"1,5.5", ',', false},
        {"abc,5", ',', false},
    };
    for (const auto& [plain, separator, decimal] : cases) {
        EXPECT_EQ(table::ShowsDecimal(plain, separator), decimal) << plain << ' ' << separator;
    }
}
