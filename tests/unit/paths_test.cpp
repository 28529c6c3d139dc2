#include "tablerater/paths.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

TEST(OutputPathFor, ReplacesTheExtensionOrAppendsOne) {
    const std::pair<std::string, std::string> cases[] = {
        {"creatures.txt", "creatures.out"},
        {"tables\\creatures", "tables\\creatures.out"},
        {"old.tables\\creatures", "old.tables\\creatures.out"},
        {"old.tables/creatures", "old.tables/creatures.out"},
        {"c:creatures", "c:creatures.out"},
        {"creatures.", "creatures.out"},
        {"a.b.c", "a.b.out"},
        {"creatures.out", "creatures.out"},
        {"", ".out"},
    };
    for (const auto& [table, output] : cases) EXPECT_EQ(batch::OutputPathFor(table), output) << table;
}

TEST(TablePathFromConfig, TakesTheFirstLineWithoutMarkBlanksOrQuotes) {
    const std::pair<std::string, std::string> cases[] = {
        {"table.txt\r\n; a comment\r\n", "table.txt"},
        {"table.txt", "table.txt"},
        {"table.txt\n", "table.txt"},                          // an LF line end
        {"table.txt\n; a comment\r\n", "table.txt"},
        {"\xEF\xBB\xBFtable.txt\r\n", "table.txt"},            // saved as UTF-8 with a byte-order mark
        {" \tmy table.txt \t \r\n", "my table.txt"},            // blanks inside stay
        {"\"C:\\tables\\my table.txt\"\r\n", "C:\\tables\\my table.txt"},  // Explorer's "Copy as path"
        {"  \" spaced \" \r\n", " spaced "},                    // blanks inside the quotes stay
        {"\"\"table.txt\"\"", "\"table.txt\""},                  // one pair only
        {"\"table.txt", "\"table.txt"},                          // a lone quote stays
        {"\"\"", ""},
        {"table.txt\r\n; " + std::string(300, '-'), "table.txt"},  // a long comment after the path
        // saved as UTF-16 (Notepad's "Unicode"), with its byte-order mark
        {std::string("\xFF\xFEt\0.\0t\0x\0t\0\r\0\n\0;\0", 18), "t.txt"},
        {std::string("\xFE\xFF\0t\0.\0t\0x\0t\0\n", 14), "t.txt"},
        {std::string("\xFF\xFE\x42\x04.\0t\0x\0t\0", 12), "\xD1\x82.txt"},  // т.txt
        {"\xEF\xBB\xBF\xD1\x82.txt \n", "\xD1\x82.txt"},
        {"x\xEF\xBB\xBF.txt", "x\xEF\xBB\xBF.txt"},            // a mark counts only at the start
        {" \t\r\n", ""},
        {"\xEF\xBB\xBF", ""},
    };
    for (const auto& [config, path] : cases) EXPECT_EQ(batch::TablePathFromConfig(config), path) << config;
}
