#include "tablerater/table_format.h"

#include "tablerater/table_survey.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace std::string_literals;
using table::Encoding;
using table::FieldSeparator;

TEST(EncodingOf, TellsUtf16ByItsByteOrderMarkOrItsNulBytes) {
    const std::pair<std::string, Encoding> cases[] = {
        {"\xFF\xFEN\0a\0"s, Encoding::Utf16Le},           // a spreadsheet's "Unicode text"
        {"\xFE\xFF\0N\0a"s, Encoding::Utf16Be},
        {"\xFF\xFE"s, Encoding::Utf16Le},
        {"N\0a\0m\0e\0\t\0A\0\r\0\n\0I\0"s, Encoding::Utf16Le},  // no mark, an ASCII first line
        {"N\0\n\0"s, Encoding::Utf16Le},
        {"\0N\0a\0\n\0I"s, Encoding::Utf16Be},
        {"N\0a\0m\0e\0"s, Encoding::Bytes},                // no line end: nothing to tell by
        {"\r\0\n\0I\0"s, Encoding::Bytes},                 // an empty first line
        {"\x18\x04\x3C\x04\n\0"s, Encoding::Bytes},        // a first line beyond ASCII
        // no mark, a Cyrillic header parted by TABs or semicolons ("Имя", "Атака")
        {"\x18\x04\x3C\x04\x4F\x04\t\0\x10\x04\r\0\n\0"s, Encoding::Utf16Le},
        {"\x04\x18\x04\x3C\x04\x4F\0;\x04\x10\0\n"s, Encoding::Utf16Be},
        {"\x18\x04\0\0\t\0\n\0"s, Encoding::Bytes},    // a NUL character
        {"N\0a\0m\0e\0x\t\0\n\0"s, Encoding::Bytes},       // one byte that is no NUL
        {"\xEF\xBB\xBFName\tAttack", Encoding::Bytes},     // UTF-8 with its mark: read as it is
        {"Name\tAttack\r\nImp\t10", Encoding::Bytes},
        {"\xFF", Encoding::Bytes},
        {"", Encoding::Bytes},
    };
    for (const auto& [table, encoding] : cases) EXPECT_EQ(table::EncodingOf(table), encoding) << table;
}

TEST(SeparatorOf, ReadsACsvTableWhenItsFirstTwoLinesHaveSevenFields) {
    const std::string header = "Name,Attack,Defense,Min,Max,Health,Coef\r\n";
    const std::pair<std::string, FieldSeparator> cases[] = {
        {header + "Imp,10,10,1,3,10,100\r\n", FieldSeparator::Comma},
        {"Name;Attack;Defense;Min;Max;Health;Coef\nImp;10;12,5;1;3;10;100\n", FieldSeparator::Semicolon},
        {header + "Imp,10,\"12,5\",1,3,10,100", FieldSeparator::Comma},
        {header + "\"Imp,\r\n\"\"Big\"\"\",10,10,1,3,10,100", FieldSeparator::Comma},  // quotes hold a line end
        {header + "\"Tab\there\",10,10,1,3,10,100", FieldSeparator::Comma},            // and a TAB
        {"Name,Attack,Defense,Min,Max,Health,Coef,,\rImp,10,10,1,3,10,100, \r", FieldSeparator::Comma},
        {header + ",,,,,,", FieldSeparator::Comma},
        {"\xEF\xBB\xBF\"Name, first\",A,B,C,D,E,F\nImp,10,10,1,3,10,100", FieldSeparator::Comma},  // after a mark
        // rated before: an eighth field, a whole number, or a column named for the rating
        {"Name;A;D;Min;Max;H;K\nImp;10;12,5;1;3;10;100;98\n", FieldSeparator::Semicolon},
        {"Name;A;D;Min;Max;H;K;\nImp;10;10;1;3;10;100; -7 \n", FieldSeparator::Semicolon},
        {"Name;A;D;Min;Max;H;K;\xD0\xA0\xD0\xB5\xD0\xB9\xD1\x82\xD0\xB8\xD0\xBD\xD0\xB3\nImp;10;10;1;3;10;100;\n",
         FieldSeparator::Semicolon},
        {"Name,A,D,Min,Max,H,K,Rating\r\nImp,10,10,1,3,10,100,98\r\n", FieldSeparator::Comma},
        {"Name,A,D,Min,Max,H,K,rating\r\nImp,10,10,1,3,10,100,\r\n", FieldSeparator::Comma},
        {"Name,A,D,Min,Max,H,K,\nImp,10,10,1,3,10,100,98\n", FieldSeparator::Comma},  // a rated table saved again
        // the earlier rating read as the table's numbers are: a minus sign, digit groups
        {"Name;A;D;Min;Max;H;K\nImp;10;10;1;3;10;100;\u221298\n", FieldSeparator::Semicolon},
        {"Name;A;D;Min;Max;H;K\nTitan;90;80;10;30;900;100;1\u00A0180\n", FieldSeparator::Semicolon},
        // tab-separated, or no table of seven fields
        {"Name\tAttack\tDefense\tMin\tMax\tHealth\tCoef\r\nImp\t10\t10\t1\t3\t10\t100", FieldSeparator::Tab},
        {"Name,Attack\r\nImp,10,10,1,3,10,100\r\n", FieldSeparator::Tab},   // a header of two fields
        {header + "Imp,10,12,5,1,3,10,100\r\n", FieldSeparator::Tab},      // a decimal comma not quoted
        {header + "Imp,10,10,1,3,10,100,98\r\n", FieldSeparator::Tab},    // as well seven with one decimal comma
        {"Name,A,D,Min,Max,H,K,Rating\r\nImp,10,12,5,1,3,10,100,98\r\n", FieldSeparator::Tab},  // nine
        {"Name;A;D;Min;Max;H;K\nImp;10;10;1;3;10;100;9.5\n", FieldSeparator::Tab},
        {"Name;A;D;Min;Max;H;K;Level\nImp;10;10;1;3;10;100;9\n", FieldSeparator::Tab},
        {header + "Imp,10,10,1,3,10\r\n", FieldSeparator::Tab},
        {header + "Imp,10,10,1,3,10,100,x\r\n", FieldSeparator::Tab},
        {header + "Imp\t10,10,1,3,10,100,7\r\n", FieldSeparator::Tab},    // a TAB outside quotes
        {header, FieldSeparator::Tab},
        {"", FieldSeparator::Tab},
    };
    for (const auto& [table, separator] : cases) {
        EXPECT_EQ(table::SeparatorOf(table, table::RulesFor(table, ',', '\0')), separator) << table;
    }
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
