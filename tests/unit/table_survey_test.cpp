/*
 * Each test runs small tables or single fields through one survey function and compares the
 * answer. RulesFor comes first: it tells UTF-8 from single-byte text and returns the number rules
 * the other functions read by. Settled takes those rules and marks the comma or the point once the
 * table proves it decimal, while RatingColumnOf uses them to tell whether an eighth column already
 * holds ratings.
 */
#include "tablerater/table_survey.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace std::string_literals;
using table::RatingColumn;

TEST(RulesFor, TellsUtf8FromASingleByteTable) {
    // The no-break space passed in is dropped for UTF-8, where the byte A0 is only part of a
    // longer character: D0 A0, for one, is a Cyrillic letter.
    const table::NumberRules utf8 = table::RulesFor("Name\n\xD0\x9B\xD0\xB8\xD1\x87\t1", ',', '\xA0');
    EXPECT_TRUE(utf8.Utf8);
    EXPECT_EQ(utf8.NoBreakSpace, '\0');
    EXPECT_FALSE(utf8.CommaSettled);
    // CB followed by E8 is no UTF-8 sequence, so the table counts as single-byte. The literal is
    // split after \xA0 because a hex escape takes every hex digit that follows and would swallow
    // the 180.
    const table::NumberRules cp1251 = table::RulesFor("Name\n\xCB\xE8\xF7\t1\xA0" "180", ',', '\xA0');
    EXPECT_FALSE(cp1251.Utf8);
    EXPECT_EQ(cp1251.NoBreakSpace, '\xA0');
    EXPECT_FALSE(table::RulesFor("Name\nImp\t1", '.', '\0').Utf8);  // ASCII
}

// Another number in the columns 2-7 of the table's lines after the header
// settles a separator: that separator followed by other than three digits.
TEST(Settled, LooksForANumberThatShowsTheSeparatorAsDecimal) {
    struct Case {
        std::string Table;
        bool Comma;
        bool Point;
    };
    // 1,180 can be read as 1180 or as 1.18, so a second number has to decide: 13,25 and 0,5 do,
    // 2,500 does not. In the last case the no-break space already parts the thousands, so the
    // comma before 500 must be decimal although three digits follow it.
    const Case cases[] = {
        {"H\nImp\t1\t2\t3\t4\t1,180\t100\nOrc\t13,25\t2\t3\t4\t5\t6", true, false},
        {"H\nImp\t1\t2\t3\t4\t1,180\t100\nOrc\t1\t2\t3\t4\t5\t0,5", true, false},
        {"H\nImp\t1\t2\t3\t4\t1.180\t12.5%", false, true},
        {"H\nImp\t1\t2\t3\t4\t1,180\t100\nOrc\t1\t2\t3\t4\t5\t6", false, false},
        {"H\nImp\t1\t2\t3\t4\t1,180\t100\nOrc\t1\t2\t3\t4\t2,500\t6", false, false},
        {"H 13,25\nImp\t1\t2\t3\t4\t1,180\t100", false, false},          // the header does not count
        {"H\nImp\t1\t2\t3\t4\t1,180\t100\nNote 13,25", false, false},     // nor a name or a note
        {"H\nImp\t1\t2\t3\t4\t1,180\t100\t13,25", false, false},         // nor an eighth field
        {"H\nImp\t1\t2\t3\t4\t1\xC2\xA0" "180,500\t100", true, false},    // groups: a decimal comma
    };
    for (const Case& c : cases) {
        // Every case starts from comma rules, yet the table with 12.5% settles the point: what the
        // table shows counts, not the character passed in.
        const table::NumberRules rules = table::Settled(c.Table, table::RulesFor(c.Table, ',', '\0'), table::FieldSeparator::Tab);
        EXPECT_EQ(rules.CommaSettled, c.Comma) << c.Table;
        EXPECT_EQ(rules.PointSettled, c.Point) << c.Table;
    }
}

TEST(RatingColumnOf, FindsAnEarlierRatingOrANamedColumn) {
    // Both rows have a whole number in the eighth field, 98 and -5, so the header and the lines
    // added after them decide each case.
    const std::string rows = "Imp\t10\t10\t1\t3\t10\t100\t98\r\nOrc\t1\t1\t1\t1\t1\t100\t-5\r\n";
    // Under a header with no eighth name, each creature row must have a whole number there and
    // nothing beyond it: one row without, a 9.5 or a ninth field gives None, while a blank line or
    // "Total" does not count against it. A column named for the rating may be empty or missing in
    // a row, but an "x" in it still gives None.
    const std::pair<std::string, RatingColumn> cases[] = {
        {"Name\tA\tD\tMin\tMax\tH\tK\r\n" + rows, RatingColumn::Earlier},
        {"Name\tA\tD\tMin\tMax\tH\tK\t\r\n" + rows, RatingColumn::Earlier},
        {"Name\tA\tD\tMin\tMax\tH\tK\t\r\n" + rows + "\r\n" + "Total\r\n", RatingColumn::Earlier},
        {"Name\tA\tD\tMin\tMax\tH\tK\tRATING\r\n" + rows, RatingColumn::Named},
        {"Name\tA\tD\tMin\tMax\tH\tK\t\xD0\xA0\xD0\xB5\xD0\xB9\xD1\x82\xD0\xB8\xD0\xBD\xD0\xB3\r\n"
         "Imp\t10\t10\t1\t3\t10\t100\r\nOrc\t1\t1\t1\t1\t1\t100\t\r\nElf\t1\t1\t1\t1\t1\t100\t7\r\n",
         RatingColumn::Named},
        {"Name\tA\tD\tMin\tMax\tH\tK\tLevel\r\n" + rows, RatingColumn::None},   // a column of the user's own
        {"Name\tA\tD\tMin\tMax\tH\tK\r\nImp\t10\t10\t1\t3\t10\t100\r\n", RatingColumn::None},
        {"Name\tA\tD\tMin\tMax\tH\tK\r\n" + rows + "Elf\t1\t1\t1\t1\t1\t100\r\n", RatingColumn::None},  // one without
        {"Name\tA\tD\tMin\tMax\tH\tK\r\n" + rows + "Elf\t1\t1\t1\t1\t1\t100\t9.5\r\n", RatingColumn::None},
        {"Name\tA\tD\tMin\tMax\tH\tK\r\n" + rows + "Elf\t1\t1\t1\t1\t1\t100\t9\tx\r\n", RatingColumn::None},
        {"Name\tA\tD\tMin\tMax\tH\tK\tRating\r\nImp\t10\t10\t1\t3\t10\t100\tx\r\n", RatingColumn::None},
        {"Name\tA\tD\tMin\tMax\tH\tK\t\tnote\r\n" + rows, RatingColumn::None},
    };
    for (const auto& [table, column] : cases) {
        EXPECT_EQ(table::RatingColumnOf(table, table::RulesFor(table, '.', '\0'), table::FieldSeparator::Tab), column)
            << table;
    }
    // The quoted name holds both a separator and a line end, so cutting the row at either would
    // leave no eighth field; the quoted "7" still counts as a whole number.
    const std::pair<std::string, RatingColumn> csv[] = {
        {"Name;A;D;Min;Max;H;K\r\nImp;10;10;1;3;10;100;98\r\n\"Orc;\r\nbig\";1;1;1;1;1;\"100\";\"7\"\r\n",
         RatingColumn::Earlier},
        {"Name;A;D;Min;Max;H;K;Rating\r\nImp;10;10;1;3;10;100;\r\n", RatingColumn::Named},
        {"Name;A;D;Min;Max;H;K\r\nImp;10;10;1;3;10;100;98;x\r\n", RatingColumn::None},
    };
    for (const auto& [table, column] : csv) {
        EXPECT_EQ(table::RatingColumnOf(table, table::RulesFor(table, '.', '\0'), table::FieldSeparator::Semicolon),
                  column)
            << table;
    }
}

TEST(IsWholeNumber, ReadsARatingAsTheTablesNumbersAreRead) {
    table::NumberRules rules(',');
    // The minus sign U+2212 and the no-break space U+00A0 take several bytes in the cases below,
    // so the rules must say the text is UTF-8.
    rules.Utf8 = true;
    // A digit group needs three digits: "1 180" is whole, "1 18" is not. The s suffix keeps the
    // NUL and the x after it in the string; a plain literal would end at the NUL.
    const std::pair<std::string, bool> cases[] = {
        {"98", true},      {" -7 ", true},   {"+12", true},     {"\u221230", true},  // a minus sign
        {"1\u00A0180", true}, {"1 180", true},  {"98\0x"s, true},  // the text ends at its NUL
        {"9.5", false},    {"9,5", false},   {"1 18", false},   {"", false},
        {"-", false},      {"x", false},     {"1e3", false},
    };
    for (const auto& [text, whole] : cases) EXPECT_EQ(table::IsWholeNumber(text, rules), whole) << text;
    EXPECT_FALSE(table::IsWholeNumber("1 180", '.'));  // digit groups in a comma locale only
}

TEST(IsRatingName, ReadsTheWordInEveryEncodingAndCase) {
    // No encoding is passed, so the bytes alone must give the word away. Blanks around it are
    // ignored, but the rest must match in full: one letter more, or just the first three letters
    // of the Russian word, is no match.
    const std::pair<std::string, bool> cases[] = {
        {"Rating", true},
        {" rATING ", true},
        {"\xD0\xA0\xD0\xB5\xD0\xB9\xD1\x82\xD0\xB8\xD0\xBD\xD0\xB3", true},  // UTF-8
        {"\xD0\xA0\xD0\x95\xD0\x99\xD0\xA2\xD0\x98\xD0\x9D\xD0\x93", true},  // UTF-8, capitals
        {"\xD0\xE5\xE9\xF2\xE8\xED\xE3", true},                              // windows-1251
        {"\xF2\xC5\xCA\xD4\xC9\xCE\xC7", true},                              // KOI8-R
        {"\x90\xA5\xA9\xE2\xA8\xAD\xA3", true},                              // CP866
        {"Ratings", false},
        {"", false},
        {"\xD0\xA0\xD0\xB5\xD0\xB9", false},
    };
    for (const auto& [text, name] : cases) EXPECT_EQ(table::IsRatingName(text), name) << text;
}
