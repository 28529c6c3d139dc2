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

TEST(TablePathFromConfig, TakesEveryByteBeforeTheFirstCr) {
    EXPECT_EQ(batch::TablePathFromConfig("table.txt\r\n; a comment\r\n"), "table.txt");
    EXPECT_EQ(batch::TablePathFromConfig(" my table.txt \r\n"), " my table.txt ");
    EXPECT_EQ(batch::TablePathFromConfig("table.txt\n"), "table.txt\n");
    EXPECT_EQ(batch::TablePathFromConfig("table.txt"), "table.txt");
}
