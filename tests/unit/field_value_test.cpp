#include "field_value.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "exact_extended.h"

using table::FieldErrorValue;
using table::FieldValue;

namespace {

struct Case {
    std::string Text;
    char Separator;
    rating::Extended Expected;
};

class FieldValueCases : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(FieldValueCases, ReadsAsExpected) {
    const Case& c = GetParam();
    EXPECT_EQ(FieldValue(c.Text, c.Separator), c.Expected) << '"' << c.Text << '"';
}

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

TEST(FieldValue, ReadsTwoHundredFiftyFiveBytesButNotMore) {
    EXPECT_EQ(FieldValue(std::string(255, '1'), '.'), exact::Scaled(0xf27b9f43b8dad61f, 780));
    EXPECT_EQ(FieldValue(std::string(256, '1'), '.'), FieldErrorValue);
    // The limit counts what is left after trimming.
    EXPECT_NE(FieldValue("  " + std::string(255, '0') + "  ", '.'), FieldErrorValue);
}

// The expected values are 64-bit significands in hexadecimal, scaled by a
// power of two.
TEST(FieldValue, GivesTheNearestValueOfTheExtendedFormat) {
    EXPECT_EQ(FieldValue("0.1", '.'), exact::Scaled(0xcccccccccccccccd, -67));
    EXPECT_EQ(FieldValue("3.14159265358979323846", '.'), exact::Scaled(0xc90fdaa22168c235, -62));
    const rating::Extended largest = std::numeric_limits<rating::Extended>::max();
    EXPECT_EQ(FieldValue("1.18973149535723176502e+4932", '.'), largest);
    EXPECT_EQ(FieldValue("1.18973149535723176507e+4932", '.'), FieldErrorValue);  // rounds up beyond it
    const rating::Extended smallest = std::numeric_limits<rating::Extended>::denorm_min();
    EXPECT_EQ(FieldValue("3.6451995318824746025e-4951", '.'), smallest);
    EXPECT_EQ(FieldValue("1.8e-4951", '.'), 0);  // below half of it
}
