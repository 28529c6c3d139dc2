#include "field_value.h"

#include <gtest/gtest.h>

#include <string>

using table::FieldErrorValue;
using table::FieldValue;

namespace {

struct Case {
    std::string Text;
    char Separator;
    long double Expected;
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
        Case{"1e+2", '.', 100}, Case{"0.1", '.', 0.1L}, Case{"12,5", ',', 12.5L}, Case{"12.5", ',', 12.5L},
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
    EXPECT_EQ(FieldValue(std::string(255, '1'), '.'), std::stold(std::string(255, '1')));
    EXPECT_EQ(FieldValue(std::string(256, '1'), '.'), FieldErrorValue);
    // The limit counts what is left after trimming.
    EXPECT_NE(FieldValue("  " + std::string(255, '0') + "  ", '.'), FieldErrorValue);
}

TEST(FieldValue, GivesTheNearestLongDouble) {
    EXPECT_EQ(FieldValue("0.1", '.'), 0.1L);
    EXPECT_EQ(FieldValue("3.14159265358979323846", '.'), 3.14159265358979323846L);
    EXPECT_EQ(FieldValue("1.18973149535723176502e+4932", '.'), 1.18973149535723176502e+4932L);
}
