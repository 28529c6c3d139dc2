#include "row_parser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using table::ParseRow;

namespace {

struct Case {
    std::string Line;
    char Separator;
    bool IsDataRow;
};

class RowCases : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST(ParseRow, TakesTheSixNumbersInFieldOrder) {
    const auto inputs = ParseRow("Row1\t10\t10\t1\t3\t10\t100", '.');
    ASSERT_TRUE(inputs);
    EXPECT_EQ(inputs->Attack, 10);
    EXPECT_EQ(inputs->Defense, 10);
    EXPECT_EQ(inputs->DamageMin, 1);
    EXPECT_EQ(inputs->DamageMax, 3);
    EXPECT_EQ(inputs->Health, 10);
    EXPECT_EQ(inputs->Coefficient, 100);
}

TEST_P(RowCases, TellsDataRowsFromOtherLines) {
    const Case& c = GetParam();
    EXPECT_EQ(ParseRow(c.Line, c.Separator).has_value(), c.IsDataRow) << c.Line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RowCases,
    ::testing::Values(Case{"\t1\t2\t3\t4\t5\t6", '.', true},            // empty name
                      Case{"Ogre\t1\t2\t3\t4\t5\t6\t \t", '.', true},      // TABs and blanks after the last field
                      Case{"Ogre\t1\t2\t3\t4\t5\t6\tx", '.', false},       // an eighth field
                      Case{"Ogre\t1\t2\t3\t4\t5", '.', false},             // six fields
                      Case{"Ogre", '.', false},                            // no TAB at all
                      Case{"", '.', false},                                // the empty line
                      Case{"Ogre\t1\t\t3\t4\t5\t6", '.', false},           // an empty field
                      Case{"Ogre\t1\t-777\t3\t4\t5\t6", '.', false},       // a real -777
                      Case{"Ogre\t1\t2\t3\t4\t5\t-7.77e2", '.', false},
                      Case{"Ogre\t1,5\t2\t3\t4\t5\t6", ',', true},
                      Case{"Ogre\t1,5\t2\t3\t4\t5\t6", '.', false}));
