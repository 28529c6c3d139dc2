#include "tablerater/row_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using table::FieldFault;
using table::LineKind;
using table::ReadRow;
using namespace std::string_literals;

namespace {

constexpr auto Tab = table::FieldSeparator::Tab;
constexpr auto Comma = table::FieldSeparator::Comma;
constexpr auto Semicolon = table::FieldSeparator::Semicolon;

struct Case {
    std::string Line;
    table::NumberRules Rules;
    LineKind Kind;
    FieldFault Fault = FieldFault::None;
    std::size_t Column = 0;
    std::string Text = {};
    table::FieldSeparator Fields = Tab;
};

constexpr LineKind Data = LineKind::DataRow;
constexpr LineKind NotARow = LineKind::NotARow;
constexpr LineKind Broken = LineKind::BrokenRow;

// A UTF-8 table, "1,180" and "1.180" not settled.
table::NumberRules Unsettled(char separator) {
    table::NumberRules rules(separator);
    rules.Utf8 = true;
    rules.CommaSettled = false;
    rules.PointSettled = false;
    return rules;
}

// The same where another number of the table shows "," as decimal.
table::NumberRules CommaSettled(char separator) {
    table::NumberRules rules = Unsettled(separator);
    rules.CommaSettled = true;
    return rules;
}

// A single-byte table whose encoding is not known.
table::NumberRules SingleByte(char separator) {
    table::NumberRules rules = Unsettled(separator);
    rules.Utf8 = false;
    return rules;
}

class LineCases : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(LineCases, TellsWhatTheLineIsAndWhyItIsNotRated) {
    const Case& c = GetParam();
    const table::RowReading reading = ReadRow(c.Line, c.Rules, c.Fields);
    EXPECT_EQ(reading.Kind, c.Kind) << c.Line;
    EXPECT_EQ(reading.Broken.Fault, c.Fault) << c.Line;
    EXPECT_EQ(reading.Broken.Column, c.Column) << c.Line;
    EXPECT_EQ(reading.Broken.Text, c.Text) << c.Line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineCases,
    ::testing::Values(
        Case{"Imp\t10\t10\t1\t3\t10\t100", '.', Data},
        Case{"\t1\t2\t3\t4\t5\t6", '.', Data},                                // an empty name
        Case{"Imp\t10\t10\t1\t3\t10\t100\t \t", '.', Data},                  // blanks after the last field
        Case{"Imp\t10\t10\t1\t3\t10\t100\0\tx"s, '.', Data},  // the last field ends at its NUL
        Case{"Imp\t12,5\t10\t1\t3\t10\t100", ',', Data},
        // empty quoted cells after the last field, as a quote-all export writes them
        Case{"Imp\t10\t10\t1\t3\t10\t100\t\"\"", '.', Data},
        Case{"\"Imp\"\t\"10\"\t\"10\"\t\"1\"\t\"3\"\t\"10\"\t\"100\"\t\" \"\t", '.', Data},
        // not a creature row: ends the run quietly when no row follows
        Case{"", '.', NotARow},
        Case{"Ogre", '.', NotARow},                                // no TAB at all
        Case{"Total: 3 creatures", '.', NotARow},
        Case{"\t\t\t\t\t\t", '.', NotARow},                       // a spreadsheet's empty row
        Case{" \t \t\t\t \t\t\t\t", '.', NotARow},
        Case{"Note\t\t\t\t\t\t\tsee below", '.', NotARow},          // text only in the name and an eighth field
        Case{"Total: 2\tImps", '.', NotARow},                      // the second field no number
        Case{"Imp\tx\t10\t1\t3\t10", '.', NotARow},
        // a creature row with fields missing: two to six fields, the second a number
        Case{"Imp\t10\t10\t1\t3\t10", '.', Broken, FieldFault::Missing, 7, ""},
        Case{"Dragon\t20", '.', Broken, FieldFault::Missing, 3, ""},
        Case{"Imp\t10\t10\t1\t3\tx", '.', Broken, FieldFault::NotANumber, 6, "x"},
        Case{"Imp\t-777\t10", '.', Broken, FieldFault::ErrorValue, 2, "-777"},
        // broken creature rows: the first field that cannot be read
        Case{"Imp\t10\t\t1\t3\t10\t100", '.', Broken, FieldFault::Empty, 3, ""},
        Case{"Imp\t10\t10\t1\t3\t10\t\t100", '.', Broken, FieldFault::Empty, 7, ""},  // not the eighth's number
        Case{"Imp\t10\t \x01 \t1\t3\t10\t100", '.', Broken, FieldFault::Empty, 3, ""},
        Case{"\t\t\t\t\t\t5", '.', Broken, FieldFault::Empty, 2, ""},
        Case{"Imp\t10\t abc \t1\t3\t10\t100", '.', Broken, FieldFault::NotANumber, 3, "abc"},
        Case{"Imp\tx\t\t\t\t\t", '.', Broken, FieldFault::NotANumber, 2, "x"},
        Case{"Imp\t10\t10\t1\t3\t10\t1,2,3", '.', Broken, FieldFault::NotANumber, 7, "1,2,3"},
        Case{"Imp\t10\t10\t1\t3\t10\t1,2,3", ',', Broken, FieldFault::NotANumber, 7, "1,2,3"},
        Case{"Imp\t12,5\t10\t1\t3\t10\t100", '.', Broken, FieldFault::DecimalComma, 2, "12,5"},
        Case{"Imp\t10\t10\t1\t3\t10\t,5e2", '.', Broken, FieldFault::DecimalComma, 7, ",5e2"},
        Case{"Imp\t10\t-777\t1\t3\t10\t100", '.', Broken, FieldFault::ErrorValue, 3, "-777"},  // a real -777
        Case{"Imp\t10\t-777.0\t1\t3\t10\t100", '.', Broken, FieldFault::ErrorValue, 3, "-777.0"},
        Case{"Imp\t10\t10\t1\t3\t10\t-7.77e2", '.', Broken, FieldFault::ErrorValue, 7, "-7.77e2"},
        Case{"Imp\t10\t10\t1\t3\t10\t100\tx", '.', Broken, FieldFault::ExtraField, 8, "x"},
        Case{"Imp\t10\t10\t1\t3\t10\t100\t\t note ", '.', Broken, FieldFault::ExtraField, 9, "note"},
        Case{"Imp\t10\tabc\t1\t3\t10\t100\tx", '.', Broken, FieldFault::NotANumber, 3, "abc"},
        // quoted fields, as spreadsheets and Python's csv module write them: the
        // text without its quotes, "" as one quote
        Case{"\"Tab\there\"\t10\t10\t1\t3\t10\t100", '.', Data},   // a TAB inside the quotes
        Case{"\"Ogre\"\t\"1\"\t\"2\"\t\"3\"\t\"4\"\t\"5\"\t\"6\"", '.', Data},  // every field quoted
        Case{"Ogre\t1\t2\t3\t4\t5\t\"6\" \t ", '.', Data},         // blanks after the last quote
        Case{"\"Big \"\"O\"\"\"\t1\t2\t3\t4\t5\t6", '.', Data},   // "" is one quote
        Case{"Ogre\"\t1\t2\t3\t4\t5\t6", '.', Data},               // an ordinary quote
        Case{"\"Og\tre\t1\t2\t3\t4\t5\t6", '.', Broken, FieldFault::NotANumber, 2, "re"},  // never closed: the TAB splits
        Case{"Ogre\t\"1\" \t2\t3\t4\t5\t6", '.', Broken, FieldFault::NotANumber, 2, "\"1\""},  // a blank after the quote
        Case{"Ogre\t \"1\"\t2\t3\t4\t5\t6", '.', Broken, FieldFault::NotANumber, 2, "\"1\""},  // a blank before it
        Case{"Ogre\t1\t2\t3\t4\t5\t\"6\"\tx", '.', Broken, FieldFault::ExtraField, 8, "x"},
        Case{"Ogre\t1\t2\t3\t4\t5\t\"6\"x", '.', Broken, FieldFault::NotANumber, 7, "\"6\"x"},
        Case{"Ogre\t1\t2\t\"3\t4\"\t5\t6", '.', Broken, FieldFault::NotANumber, 4, "3\t4"},  // one field of 3, TAB, 4
        Case{"Imp\t\"10\"\t\"1\"\"0\"\t1\t3\t10\t100", '.', Broken, FieldFault::NotANumber, 3, "1\"0"},
        Case{"Imp\t10\t10\t1\t3\t10\t\"100\"\t\"x\ty\"", '.', Broken, FieldFault::ExtraField, 8, "x\ty"},
        Case{"\"Tab\there\"\t\t\t\t\t\t", '.', NotARow},
        // a NUL ends the line's text only outside quotes
        Case{"Imp\t10\t10\t1\t3\t10\t\"100\"\t\0x"s, '.', Data},
        Case{"Imp\t10\t10\t1\t3\t10\t\"100\0\"\tx"s, '.', Broken, FieldFault::ExtraField, 8, "x"},
        Case{"Imp\t10\t10\t1\t3\t10\t100\t\"\0\"\tx"s, '.', Broken, FieldFault::ExtraField, 9, "x"},
        // CSV rows
        Case{"Ogre,1,2,3,4,5,6", '.', Data, FieldFault::None, 0, "", Comma},
        Case{"Ogre;1;2,5;3;4;5;6", ',', Data, FieldFault::None, 0, "", Semicolon},
        Case{"Ogre;1;2,5;3;4;5;6", '.', Broken, FieldFault::DecimalComma, 3, "2,5", Semicolon},
        Case{"Imp,10,10,1,3,10,100,,", '.', Data, FieldFault::None, 0, "", Comma},
        Case{"Ogre,1,2,3,4,5,6,, ,", '.', Data, FieldFault::None, 0, "", Comma},  // empty fields after the last
        Case{"Imp,10,10,1,3,10,100,\"\",\" \"", '.', Data, FieldFault::None, 0, "", Comma},
        Case{"Ogre,1,2,3,4,5,6,x", '.', Broken, FieldFault::ExtraField, 8, "x", Comma},
        Case{"Ogre,1,2,3,4,5,100,5", ',', Broken, FieldFault::ExtraField, 8, "5", Comma},  // the last field does not run on
        Case{"Ogre,1,2,3,4,5,6\0,x"s, '.', Data, FieldFault::None, 0, "", Comma},  // its text ends at its NUL
        Case{"Ogre,\"1,5\",2,3,4,5,\"6,5\"", ',', Data, FieldFault::None, 0, "", Comma},  // a quoted decimal comma
        Case{"Ogre,\"1,5\",2,3,4,5,6", '.', Broken, FieldFault::DecimalComma, 2, "1,5", Comma},
        Case{"Ogre,1,2,3,4,5,\"6\",", '.', Data, FieldFault::None, 0, "", Comma},
        Case{"Ogre,1,2,3,4,5,\"6\",x", '.', Broken, FieldFault::ExtraField, 8, "x", Comma},
        Case{"\"Big, \"\"O\"\"\",1,2,3,4,5,6", '.', Data, FieldFault::None, 0, "", Comma},  // a separator and "" inside quotes
        Case{"\"Tab\there\r\nand line\";1;2;3;4;5;6", '.', Data, FieldFault::None, 0, "", Semicolon},
        Case{",,,,,,", '.', NotARow, FieldFault::None, 0, "", Comma},  // a spreadsheet's empty row
        Case{"Total: 3;;;;;;", '.', NotARow, FieldFault::None, 0, "", Semicolon},
        Case{"Ogre;1;2;3;4;5;6", '.', NotARow, FieldFault::None, 0, "", Comma},  // another table's separator
        Case{"Ogre\t1\t2\t3\t4\t5\t6", '.', NotARow, FieldFault::None, 0, "", Comma},
        Case{"Imp;10;12,5;1;3;10;100", '.', Broken, FieldFault::DecimalComma, 3, "12,5", Semicolon},
        Case{"Imp,10,\"12,5\",1,3,10,100", '.', Broken, FieldFault::DecimalComma, 3, "12,5", Comma},
        Case{"Imp,10,10,1,3,10,100,5", ',', Broken, FieldFault::ExtraField, 8, "5", Comma},
        Case{"Imp,10,10,1,3,10,\"100\",\"x,y\"", '.', Broken, FieldFault::ExtraField, 8, "x,y", Comma},
        Case{"Imp;10;;1;3;10;100", '.', Broken, FieldFault::Empty, 3, "", Semicolon},
        Case{"Imp;10;10;1;3;10", '.', Broken, FieldFault::Missing, 7, "", Semicolon},
        Case{"Ogre,1,2,3,4,5", '.', Broken, FieldFault::Missing, 7, "", Comma},
        Case{"\"\xD0\x91\xD0\xB5\xD1\x81\r\n2\",10,\"\xD0\xBF\xD1\x8F\xD1\x82\xD1\x8C\",1,3,10,100", '.', Broken,
             FieldFault::NotANumber, 3, "\xD0\xBF\xD1\x8F\xD1\x82\xD1\x8C", Comma},
        // numbers as spreadsheets show them; a decimal or digit groups
        Case{"Лич\t\u221230\t1\u00A0180\t1\u202F180\t2 000\t12,5\t100%", Unsettled(','), Data},
        Case{"Лич\t1\t2\t3\t4\t5\t\"100%\"", Unsettled(','), Data},
        Case{"Лич\t1\t2\t3\t4\t5%\t100", Unsettled(','), Broken, FieldFault::NotANumber, 6, "5%"},  // "%" after the coefficient only
        Case{"Imp\t\u221210\t1\u00A0180\t1\t3\t10\t100%", Unsettled(','), Data},
        Case{"Imp\t10\t10\t1\t3\t1,180\t100", Unsettled(','), Broken, FieldFault::Ambiguous, 6, "1,180"},
        Case{"Imp\t10\t10\t1\t3\t1.180\t100", Unsettled('.'), Broken, FieldFault::Ambiguous, 6, "1.180"},
        Case{"Imp\t10\t10\t1\t3\t1,180\t100", Unsettled('.'), Broken, FieldFault::Ambiguous, 6, "1,180"},
        Case{"Imp\t10\t10\t1\t3\t\u22122,500\t100", Unsettled(','), Broken, FieldFault::Ambiguous, 6,
             "\u22122,500"},
        Case{"Imp\t10\t10\t1\t3\t1,180\t100", CommaSettled(','), Data},
        Case{"Dragon\t1,180", Unsettled(','), Broken, FieldFault::Ambiguous, 2, "1,180"},  // cut short as well
        Case{"Imp\t10\t10\t1\t3\t1,180\t100", CommaSettled('.'), Broken, FieldFault::DecimalComma, 6, "1,180"},
        Case{"Imp\t10\t10\t1\t3\t13,25\t100", Unsettled('.'), Broken, FieldFault::DecimalComma, 6, "13,25"},
        Case{"Imp\t10\t10\t1\t3\t10\t12,5%", Unsettled('.'), Broken, FieldFault::DecimalComma, 7, "12,5%"},
        Case{"Imp\t10\t10\t1\t3\t10\t100%\tx", Unsettled('.'), Broken, FieldFault::ExtraField, 8, "x"},
        Case{"Imp\t10\t10\t1\t3\t1 2\t100", Unsettled(','), Broken, FieldFault::NotANumber, 6, "1 2"},
        Case{"Imp\t10\t10\t1\t3\t10%\t100", Unsettled(','), Broken, FieldFault::NotANumber, 6, "10%"},
        // a single-byte table in an encoding not known: 0xA0 might be a no-break space
        Case{"Imp\t10\t10\t1\t3\t1\xA0" "180\t100", SingleByte(','), Broken, FieldFault::GroupByte, 6, "1\xA0" "180"},
        Case{"Imp\t10\t10\t1\t3\t1\xA0" "2\t100", SingleByte(','), Broken, FieldFault::NotANumber, 6, "1\xA0" "2"},
        Case{"Imp\t10\t10\t1\t3\t1\xA0" "180\t100", SingleByte('.'), Broken, FieldFault::NotANumber, 6,
             "1\xA0" "180"}));

TEST(ReadRow, TakesTheNameAndTheSixNumbersInFieldOrder) {
    const auto reading = ReadRow("Row1\t10\t10\t1\t3\t10\t100", '.', Tab);
    ASSERT_EQ(reading.Kind, Data);
    EXPECT_EQ(table::TextOf(reading.Row.Name), "Row1");
    const rating::RatingInputs& values = reading.Row.Values;
    EXPECT_EQ(values.Attack, 10);
    EXPECT_EQ(values.Defense, 10);
    EXPECT_EQ(values.DamageMin, 1);
    EXPECT_EQ(values.DamageMax, 3);
    EXPECT_EQ(values.Health, 10);
    EXPECT_EQ(values.Coefficient, 100);
    EXPECT_FALSE(reading.Row.RatingField);
}

TEST(ReadRow, ReadsAQuotedFieldWithoutItsQuotes) {
    const auto reading = ReadRow("\"Big \"\"Imp\"\"\"\t\"10\"\t\"1,5\"\t\"1\"\t\"3\"\t\"10\"\t\"100\"", ',', Tab);
    ASSERT_EQ(reading.Kind, Data);
    EXPECT_EQ(table::TextOf(reading.Row.Name), "Big \"Imp\"");
    EXPECT_EQ(reading.Row.Values.Defense, 1.5L);
    EXPECT_EQ(reading.Row.Values.Coefficient, 100);
    const auto csv = ReadRow("\"Imp\",\"10\",\"1,5\",1,3,10,\"100,5\"", ',', Comma);
    ASSERT_EQ(csv.Kind, Data);
    EXPECT_EQ(csv.Row.Values.Defense, 1.5L);
    EXPECT_EQ(csv.Row.Values.Coefficient, 100.5L);
}

// A table rated before: the coefficient ends at its field, and the eighth,
// the rating, is not read; the row tells where it lies, its quotes included:
// the bytes a new rating replaces.
TEST(ReadRow, ReadsARowWithARatingColumn) {
    struct RatedCase {
        std::string Line;
        bool DataRow;
        std::string Rating;  // the bytes of the rating field, or "none"
        table::FieldSeparator Fields = Tab;
    };
    const RatedCase cases[] = {
        {"Imp\t10\t10\t1\t3\t10\t100\t98", true, "98"},
        {"Imp\t10\t10\t1\t3\t10\t100\t98\t\t", true, "98"},
        {"Imp\t10\t10\t1\t3\t10\t100\t", true, ""},
        {"Imp\t10\t10\t1\t3\t10\t100", true, "none"},
        {"Imp\t10\t10\t1\t3\t10\t\"100\"\t\"98\"", true, "\"98\""},
        {"Imp,10,10,1,3,10,100,\"98\",", true, "\"98\"", Comma},
        {"Imp\t10\t10\t1\t3\t10\tx\t98", false, "none"},
        {"Imp\t10\t10\t1\t3\t10\t\t98", false, "none"},
    };
    for (const RatedCase& c : cases) {
        const auto reading = ReadRow(c.Line, '.', c.Fields, true);
        ASSERT_EQ(reading.Kind == Data, c.DataRow) << c.Line;
        if (!c.DataRow) continue;
        EXPECT_EQ(reading.Row.Values.Coefficient, 100) << c.Line;
        const auto& span = reading.Row.RatingField;
        EXPECT_EQ(span ? c.Line.substr(span->Begin, span->End - span->Begin) : "none", c.Rating) << c.Line;
    }
    // Without it: an eighth field.
    EXPECT_EQ(ReadRow("Imp\t10\t10\t1\t3\t10\t100\t98", '.', Tab).Broken.Fault, FieldFault::ExtraField);
}
