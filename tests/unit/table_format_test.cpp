#include "table_format.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace std::string_literals;

TEST(IsUtf16, TellsATableByItsByteOrderMark) {
    const std::pair<std::string, bool> cases[] = {
        {"\xFF\xFEN\0a\0"s, true},               // little-endian, a spreadsheet's "Unicode text"
        {"\xFE\xFF\0N\0a"s, true},               // big-endian
        {"\xEF\xBB\xBFName\tAttack", false},     // UTF-8 with its mark: read as it is
        {"Name\tAttack", false},
        {"\xFF", false},
        {"", false},
    };
    for (const auto& [table, utf16] : cases) EXPECT_EQ(table::IsUtf16(table), utf16) << table;
}

TEST(SeparatorsOf, TellsTabsThenCommasOrSemicolons) {
    using table::Separators;
    const std::pair<std::string, Separators> cases[] = {
        {"Imp,10,10,1,3,10,100", Separators::Commas},
        {"Imp;10;10;1;3;10;100", Separators::Commas},
        {"Imp 10 10 1 3 10 100", Separators::None},
        {"Imp\t12,5\t10", Separators::Tabs},  // a decimal comma in a tab-separated row
        {"Note: v2\tdraft", Separators::Tabs},
        {"", Separators::None},
    };
    for (const auto& [line, separators] : cases) EXPECT_EQ(table::SeparatorsOf(line), separators) << line;
}
