/*
 * Checks how the lines of a table are sorted into data rows, lines that are no row, and broken
 * rows with the fault, column and text to report. Most cases are rows of one large table run
 * through JudgeLine, with small helpers building the number rules that decide whether "1,180" can
 * be read. Two further groups of tests cover section headings and the search for creature rows
 * after a given position. For that search ReadLine first has to move the position past the opening
 * lines, using the same field separator as the search.
 */
#include "line_verdict.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using table::FieldFault;
using table::JudgeLine;
using table::LineKind;
using namespace std::string_literals;

namespace {

constexpr auto Tab = table::FieldSeparator::Tab;
constexpr auto Comma = table::FieldSeparator::Comma;
constexpr auto Semicolon = table::FieldSeparator::Semicolon;

// The defaults describe a tab-separated line without a fault, so a good row needs only its first
// three values. Initialisation goes by position: CSV rows have to spell out the defaults in
// between to reach Fields. Column counts from 1, and 0 means that no field is at fault. Separator
// holds whole number rules; a plain '.' or ',' converts to them.
struct Case {
    std::string Line;
    table::NumberRules Separator;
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
    // The flags are set one by one, so that the cases do not depend on what the constructor leaves
    // in them.
    table::NumberRules rules(separator);
    rules.Utf8 = true;
    rules.CommaSettled = false;
    rules.PointSettled = false;
    return rules;
}

// The same where another number of the table shows "," as decimal.
table::NumberRules CommaSettled(char separator) {
    // PointSettled stays false. The flag alone does not make "1,180" readable: with '.' as
    // separator the fault only changes from Ambiguous to DecimalComma.
    table::NumberRules rules = Unsettled(separator);
    rules.CommaSettled = true;
    return rules;
}

// A single-byte table whose encoding is not known.
table::NumberRules SingleByte(char separator) {
    // NoBreakSpace is not set here, so a byte 0xA0 between digits cannot be taken for a group
    // separator.
    table::NumberRules rules = Unsettled(separator);
    rules.Utf8 = false;
    return rules;
}

// Carries only the parameter; each row below becomes a test of its own.
class VerdictCases : public ::testing::TestWithParam<Case> {};

}  // namespace

// The first bad field from the left decides the fault. Surplus fields count only after the seven
// expected ones, so "abc" in column 3 is reported and not the "x" in column 8. Missing likewise
// comes last: six fields ending in "x" give NotANumber in column 6, not Missing in column 7.
TEST_P(VerdictCases, TellsWhatTheLineIsAndWhyItIsNotRated) {
    const Case& c = GetParam();
    const table::LineVerdict verdict = JudgeLine(c.Line, c.Separator, c.Fields);
    EXPECT_EQ(verdict.Kind, c.Kind) << c.Line;
    EXPECT_EQ(verdict.Fault, c.Fault) << c.Line;
    EXPECT_EQ(verdict.Column, c.Column) << c.Line;
    // The text is expected trimmed and without its quotes, ready to be quoted back: " note " gives
    // "note", and "1""0" in quotes gives 1"0.
    EXPECT_EQ(verdict.Text, c.Text) << c.Line;
}

// With seven or more fields, text anywhere in fields 2 to 7 makes the line a creature row; text
// only in the name or past the seventh does not. A shorter line is a row only if its second field
// is some kind of number, where -777 and an ambiguous "1,180" count too. Missing then names the
// first absent column, so "Dragon\t20" gives 3. An empty name is no fault: six tabs and a 5 report
// column 2. The row with a NUL needs the s suffix, as a plain literal would be cut there.
INSTANTIATE_TEST_SUITE_P(
    Lines, VerdictCases,
    ::testing::Values(
        Case{"Imp\t10\t10\t1\t3\t10\t100", '.', Data},
        Case{"Imp\t10\t10\t1\t3\t10\t100\t \t", '.', Data},                  // blanks after the last field
        Case{"Imp\t10\t10\t1\t3\t10\t100\0\tx"s, '.', Data},  // the last field ends at its NUL
        Case{"Imp\t12,5\t10\t1\t3\t10\t100", ',', Data},
        // not a creature row: ends the run quietly when no row follows
        Case{"", '.', NotARow},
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
        Case{"Imp\t10\t \x01 \t1\t3\t10\t100", '.', Broken, FieldFault::Empty, 3, ""},
        Case{"\t\t\t\t\t\t5", '.', Broken, FieldFault::Empty, 2, ""},
        Case{"Imp\t10\t abc \t1\t3\t10\t100", '.', Broken, FieldFault::NotANumber, 3, "abc"},
        Case{"Imp\tx\t\t\t\t\t", '.', Broken, FieldFault::NotANumber, 2, "x"},
        Case{"Imp\t10\t10\t1\t3\t10\t1,2,3", '.', Broken, FieldFault::NotANumber, 7, "1,2,3"},
        Case{"Imp\t10\t10\t1\t3\t10\t1,2,3", ',', Broken, FieldFault::NotANumber, 7, "1,2,3"},
        Case{"Imp\t12,5\t10\t1\t3\t10\t100", '.', Broken, FieldFault::DecimalComma, 2, "12,5"},
        Case{"Imp\t10\t10\t1\t3\t10\t,5e2", '.', Broken, FieldFault::DecimalComma, 7, ",5e2"},
        Case{"Imp\t10\t-777.0\t1\t3\t10\t100", '.', Broken, FieldFault::ErrorValue, 3, "-777.0"},
        Case{"Imp\t10\t10\t1\t3\t10\t-7.77e2", '.', Broken, FieldFault::ErrorValue, 7, "-7.77e2"},
        Case{"Imp\t10\t10\t1\t3\t10\t100\tx", '.', Broken, FieldFault::ExtraField, 8, "x"},
        Case{"Imp\t10\t10\t1\t3\t10\t100\t\t note ", '.', Broken, FieldFault::ExtraField, 9, "note"},
        Case{"Imp\t10\tabc\t1\t3\t10\t100\tx", '.', Broken, FieldFault::NotANumber, 3, "abc"},
        // quoted fields: the text without its quotes, "" as one quote
        Case{"\"Tab\there\"\t10\t10\t1\t3\t10\t100", '.', Data},
        Case{"Imp\t\"10\"\t\"1\"\"0\"\t1\t3\t10\t100", '.', Broken, FieldFault::NotANumber, 3, "1\"0"},
        Case{"Imp\t10\t10\t1\t3\t10\t\"100\"\t\"x\ty\"", '.', Broken, FieldFault::ExtraField, 8, "x\ty"},
        Case{"\"Tab\there\"\t\t\t\t\t\t", '.', NotARow},
        // CSV rows
        Case{"Imp,10,10,1,3,10,100,,", '.', Data, FieldFault::None, 0, "", Comma},
        Case{",,,,,,", '.', NotARow, FieldFault::None, 0, "", Comma},  // a spreadsheet's empty row
        Case{"Total: 3;;;;;;", '.', NotARow, FieldFault::None, 0, "", Semicolon},
        Case{"Imp;10;12,5;1;3;10;100", '.', Broken, FieldFault::DecimalComma, 3, "12,5", Semicolon},
        Case{"Imp,10,\"12,5\",1,3,10,100", '.', Broken, FieldFault::DecimalComma, 3, "12,5", Comma},
        Case{"Imp,10,10,1,3,10,100,5", ',', Broken, FieldFault::ExtraField, 8, "5", Comma},
        Case{"Imp,10,10,1,3,10,\"100\",\"x,y\"", '.', Broken, FieldFault::ExtraField, 8, "x,y", Comma},
        Case{"Imp;10;;1;3;10;100", '.', Broken, FieldFault::Empty, 3, "", Semicolon},
        Case{"Imp;10;10;1;3;10", '.', Broken, FieldFault::Missing, 7, "", Semicolon},
        Case{"\"\xD0\x91\xD0\xB5\xD1\x81\r\n2\",10,\"\xD0\xBF\xD1\x8F\xD1\x82\xD1\x8C\",1,3,10,100", '.', Broken,
             FieldFault::NotANumber, 3, "\xD0\xBF\xD1\x8F\xD1\x82\xD1\x8C", Comma},
        // numbers as spreadsheets show them; a decimal or digit groups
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

// A heading has text in the first field and blanks in the rest, including fields past the seventh:
// a note in the eighth field is enough to refuse it, although JudgeLine finds no creature row in
// such a line either.
TEST(IsSectionHeading, WantsTextInTheFirstFieldOnly) {
    const std::pair<std::string, bool> cases[] = {
        {"\u2014 \u041D\u0435\u0436\u0438\u0442\u044C \u2014", true},
        {"Undead\t\t\t\t\t\t", true},
        {"\"Undead\"\t \t", true},
        {"Undead\t\t\t\t\t\t\tnote", false},
        {"Undead\t5", false},
        {"\tUndead", false},
        {"", false},
        {" \t\t", false},
    };
    for (const auto& [line, heading] : cases) EXPECT_EQ(table::IsSectionHeading(line, Tab), heading) << line;
    // The comma sits inside quotes and the fields are parted by semicolons, so the name stays one
    // field.
    EXPECT_TRUE(table::IsSectionHeading("\"Undead, old\";;;;;;", Semicolon));
    EXPECT_TRUE(table::IsSectionHeading("Undead,,,,,,", Comma));
    EXPECT_FALSE(table::IsSectionHeading("Undead,,,,5,,", Comma));
}

// The answer must not stop at the first line that is no row: two of the tails start with an empty
// line before the Orc row, and that row still has to be found.
TEST(CreatureRowsFollow, LooksAtEveryLaterLine) {
    // Three lines, a header, one good row and a closing line; the search is to start right behind
    // them.
    const std::string head = "H\r\nImp\t10\t10\t1\t3\t10\t100\r\nTotal\r\n";
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"\t\t\t\t\t\t\r\n\t\t\t\t\t\t\r\n", false},
        {"Notes\nmore notes", false},
        {"\r\nOrc\t1\t1\t1\t1\t1\t100\r\n", true},
        {"\nOrc\t1\t1\t1\t1\t1\t100", true},
        {"\r\nOrc\t1\tx\t1\t1\t1\t100\r\n", true},  // a broken row is lost as well
    };
    for (const auto& [tail, follow] : cases) {
        const std::string bytes = head + tail;
        table::TablePosition position = table::StartOf(bytes);
        // The lines themselves are dropped; the calls are made to advance position. Without them
        // the Imp row in head would be found, and every tail would give true.
        for (int line = 0; line < 3; ++line) table::ReadLine(bytes, position, Tab);  // up to and with "Total"
        EXPECT_EQ(table::CreatureRowsFollow(bytes, position, '.', Tab), follow) << tail;
    }
}

// Lines have to be split with regard to quotes. In the second tail a plain search for line ends
// would see an Orc row of seven fields, though it is the inside of one quoted note.
TEST(CreatureRowsFollow, ReadsTheLinesOfACsvTable) {
    const std::string head = "H\r\nImp,10,10,1,3,10,100\r\nTotal\r\n";
    const std::pair<std::string, bool> cases[] = {
        {",,,,,,\r\n,,,,,,\r\n", false},
        {"\"Note\r\nOrc,1,1,1,1,1,100\"\r\n", false},  // a line end inside quotes: one note
        {"Orc,1,1,1,1,1,100\r\n", true},
        {"Orc;1;1;1;1;1;100\r\n", false},  // no row of this table
    };
    // The loop count has to match the lines in head, and ReadLine and CreatureRowsFollow have to
    // get the same separator. Split at commas, the semicolon tail is a single field and so no row.
    for (const auto& [tail, follow] : cases) {
        const std::string bytes = head + tail;
        table::TablePosition position = table::StartOf(bytes);
        for (int line = 0; line < 3; ++line) table::ReadLine(bytes, position, Comma);
        EXPECT_EQ(table::CreatureRowsFollow(bytes, position, '.', Comma), follow) << tail;
    }
}
