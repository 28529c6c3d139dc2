#include "table_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every line ReadLine gives until the cursor passes the end.
std::vector<std::string> Lines(std::string_view table) {
    table::TablePosition position = table::StartOf(table);
    std::vector<std::string> lines;
    do {
        lines.emplace_back(table::ReadLine(table, position));
    } while (position.TableCursor <= position.TableLast);
    return lines;
}

}  // namespace

TEST(ReadLine, SplitsAtCrAndSkipsTheByteAfterIt) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Lines("H\r\nsecond\r\n"), (V{"H", "second"}));
    EXPECT_EQ(Lines("H\r\nlast without end"), (V{"H", "last without end"}));
    EXPECT_EQ(Lines("H\rXnext\r\n"), (V{"H", "next"}));         // a lone CR eats the next byte
    EXPECT_EQ(Lines("one\ntwo\nthree\n"), (V{"one\ntwo\nthree\n"}));  // LF-only: one line
    EXPECT_EQ(Lines(""), (V{""}));                              // an empty table: an empty header
    EXPECT_EQ(Lines("H\r\n\r\nX\r\n"), (V{"H", "", "X"}));
}

TEST(ReadLine, StopsAtTheEndAndStaysThere) {
    const std::string_view table = "H\r\nrow\r\n";
    table::TablePosition position = table::StartOf(table);
    EXPECT_EQ(table::ReadLine(table, position), "H");
    EXPECT_EQ(table::ReadLine(table, position), "row");
    EXPECT_GT(position.TableCursor, position.TableLast);
    EXPECT_EQ(table::ReadLine(table, position), "");
    EXPECT_EQ(position.TableCursor, 8);
}

TEST(ReadLine, NeverLooksPastTableLast) {
    // The block may hold more than the table; only TableLast counts.
    const std::string_view block = "abc\rdef";
    table::TablePosition position{0, 1};
    EXPECT_EQ(table::ReadLine(block, position), "ab");
    EXPECT_EQ(position.TableCursor, 2);
}
