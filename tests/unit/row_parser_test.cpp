#include "row_parser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

using table::ParseRow;
using namespace std::string_literals;

namespace {

constexpr auto Tab = table::FieldSeparator::Tab;
constexpr auto Comma = table::FieldSeparator::Comma;
constexpr auto Semicolon = table::FieldSeparator::Semicolon;

struct Case {
    std::string Line;
    table::NumberRules Rules;
    bool IsDataRow;
    table::FieldSeparator Fields = Tab;
};

// A UTF-8 table in a comma locale, "1,180" not settled.
table::NumberRules Utf8Comma() {
    table::NumberRules rules(',');
    rules.Utf8 = true;
    rules.CommaSettled = false;
    rules.PointSettled = false;
    return rules;
}

class RowCases : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST(ParseRow, TakesTheSixNumbersInFieldOrder) {
    const auto inputs = ParseRow("Row1\t10\t10\t1\t3\t10\t100", '.', Tab);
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
    EXPECT_EQ(ParseRow(c.Line, c.Rules, c.Fields).has_value(), c.IsDataRow) << c.Line;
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
                      Case{"Ogre\t1,5\t2\t3\t4\t5\t6", '.', false},
                      // quoted fields, as spreadsheets and Python's csv module write them
                      Case{"\"Tab\there\"\t1\t2\t3\t4\t5\t6", '.', true},   // a TAB inside the quotes
                      Case{"\"Ogre\"\t\"1\"\t\"2\"\t\"3\"\t\"4\"\t\"5\"\t\"6\"", '.', true},  // every field quoted
                      Case{"Ogre\t1\t2\t3\t4\t5\t\"6\" \t ", '.', true},         // blanks after the last quote
                      Case{"\"Big \"\"O\"\"\"\t1\t2\t3\t4\t5\t6", '.', true},   // "" is one quote
                      Case{"Ogre\"\t1\t2\t3\t4\t5\t6", '.', true},               // an ordinary quote
                      Case{"\"Og\tre\t1\t2\t3\t4\t5\t6", '.', false},           // never closed: the TAB splits
                      Case{"Ogre\t\"1\" \t2\t3\t4\t5\t6", '.', false},          // a blank after the quote
                      Case{"Ogre\t \"1\"\t2\t3\t4\t5\t6", '.', false},          // a blank before it
                      Case{"Ogre\t1\t2\t3\t4\t5\t\"6\"\tx", '.', false},       // an eighth field
                      Case{"Ogre\t1\t2\t3\t4\t5\t\"6\"x", '.', false},
                      Case{"Ogre\t1\t2\t\"3\t4\"\t5\t6", '.', false},        // one field of 3, TAB, 4
                      // CSV rows
                      Case{"Ogre,1,2,3,4,5,6", '.', true, Comma},
                      Case{"Ogre;1;2,5;3;4;5;6", ',', true, Semicolon},
                      Case{"Ogre;1;2,5;3;4;5;6", '.', false, Semicolon},
                      Case{"Ogre,1,2,3,4,5,6,, ,", '.', true, Comma},      // empty fields after the last
                      Case{"Ogre,1,2,3,4,5,6,x", '.', false, Comma},       // an eighth field
                      Case{"Ogre,1,2,3,4,5,100,5", ',', false, Comma},     // the last field does not run on
                      Case{"Ogre,1,2,3,4,5,6\0,x"s, '.', true, Comma},    // its text ends at its NUL
                      Case{"Ogre,\"1,5\",2,3,4,5,\"6,5\"", ',', true, Comma},  // a quoted decimal comma
                      Case{"Ogre,\"1,5\",2,3,4,5,6", '.', false, Comma},
                      Case{"Ogre,1,2,3,4,5,\"6\",", '.', true, Comma},
                      Case{"Ogre,1,2,3,4,5,\"6\",x", '.', false, Comma},
                      Case{"\"Big, \"\"O\"\"\",1,2,3,4,5,6", '.', true, Comma},  // a separator and "" inside quotes
                      Case{"\"Tab\there\r\nand line\";1;2;3;4;5;6", '.', true, Semicolon},
                      Case{"Ogre,1,2,3,4,5", '.', false, Comma},
                      Case{"Ogre;1;2;3;4;5;6", '.', false, Comma},
                      Case{"Ogre\t1\t2\t3\t4\t5\t6", '.', false, Comma},
                      // numbers as spreadsheets show them
                      Case{"Лич\t\u221230\t1\u00A0180\t1\u202F180\t2 000\t12,5\t100%", Utf8Comma(), true},
                      Case{"Лич\t1\t2\t3\t4\t5\t\"100%\"", Utf8Comma(), true},
                      Case{"Лич\t1\t2\t3\t4\t5%\t100", Utf8Comma(), false},  // "%" after the coefficient only
                      Case{"Лич\t1\t2\t3\t4\t1,180\t100", Utf8Comma(), false},  // 1,18 or 1180
                      Case{"Лич\t1\t2\t3\t4\t1 2\t100", Utf8Comma(), false}));

TEST(ParseRow, ReadsAQuotedFieldWithoutItsQuotes) {
    const auto inputs = ParseRow("\"Imp\"\t\"10\"\t\"1,5\"\t\"1\"\t\"3\"\t\"10\"\t\"100\"", ',', Tab);
    ASSERT_TRUE(inputs);
    EXPECT_EQ(inputs->Defense, 1.5L);
    EXPECT_EQ(inputs->Coefficient, 100);
    const auto csv = ParseRow("\"Imp\",\"10\",\"1,5\",1,3,10,\"100,5\"", ',', Comma);
    ASSERT_TRUE(csv);
    EXPECT_EQ(csv->Defense, 1.5L);
    EXPECT_EQ(csv->Coefficient, 100.5L);
}

// A table rated before: the coefficient ends at its field, and the eighth,
// the rating, is not read.
TEST(ParseRow, ReadsARowWithARatingColumn) {
    const std::pair<std::string, bool> cases[] = {
        {"Imp\t10\t10\t1\t3\t10\t100\t98", true},
        {"Imp\t10\t10\t1\t3\t10\t100\t", true},
        {"Imp\t10\t10\t1\t3\t10\t100", true},
        {"Imp\t10\t10\t1\t3\t10\t\"100\"\t\"98\"", true},
        {"Imp\t10\t10\t1\t3\t10\tx\t98", false},
    };
    for (const auto& [line, dataRow] : cases) {
        const auto inputs = ParseRow(line, '.', Tab, true);
        ASSERT_EQ(inputs.has_value(), dataRow) << line;
        if (inputs) {
            EXPECT_EQ(inputs->Coefficient, 100) << line;
        }
    }
    EXPECT_FALSE(ParseRow("Imp\t10\t10\t1\t3\t10\t100\t98", '.', Tab));  // without it: an eighth field
}
