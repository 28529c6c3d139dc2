#include "paths.h"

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

TEST(TablePathFromConfig, TakesTheFirstLineWithoutMarkOrTrailingBlanks) {
    const std::pair<std::string, std::string> cases[] = {
        {"table.txt\r\n; a comment\r\n", "table.txt"},
        {"table.txt", "table.txt"},
        {"table.txt\n", "table.txt"},                          // an LF line end
        {"table.txt\n; a comment\r\n", "table.txt"},
        {"\xEF\xBB\xBFtable.txt\r\n", "table.txt"},            // saved as UTF-8 with a byte-order mark
        {" my table.txt \t \r\n", " my table.txt"},            // blanks inside and before stay
        {"\xEF\xBB\xBF\xD1\x82.txt \n", "\xD1\x82.txt"},
        {"x\xEF\xBB\xBF.txt", "x\xEF\xBB\xBF.txt"},            // a mark counts only at the start
        {" \t\r\n", ""},
        {"\xEF\xBB\xBF", ""},
    };
    for (const auto& [config, path] : cases) EXPECT_EQ(batch::TablePathFromConfig(config), path) << config;
}
