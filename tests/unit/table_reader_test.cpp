#include "table_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;  // each line and its end

// Every line ReadLine gives until the cursor passes the end, with its end.
Lines Read(std::string_view table) {
    table::TablePosition position = table::StartOf(table);
    Lines lines;
    do {
        const table::TableLine line = table::ReadLine(table, position);
        lines.emplace_back(line.Bytes, line.End);
    } while (position.TableCursor <= position.TableLast);
    return lines;
}

}  // namespace

TEST(ReadLine, SplitsAtEveryKindOfLineEnd) {
    const std::pair<std::string, Lines> cases[] = {
        {"H\r\nsecond\r\n", {{"H", "\r\n"}, {"second", "\r\n"}}},
        {"H\r\nlast without end", {{"H", "\r\n"}, {"last without end", ""}}},
        {"one\ntwo\nthree\n", {{"one", "\n"}, {"two", "\n"}, {"three", "\n"}}},  // LF only
        {"H\r\nmixed\nends\r\nlast", {{"H", "\r\n"}, {"mixed", "\n"}, {"ends", "\r\n"}, {"last", ""}}},
        {"H\n\nX", {{"H", "\n"}, {"", "\n"}, {"X", ""}}},
        {"", {{"", ""}}},  // an empty table: an empty header
        {"H\r\n\r\nX\r\n", {{"H", "\r\n"}, {"", "\r\n"}, {"X", "\r\n"}}},
        // CR only, as a spreadsheet's "Mac" export writes: nothing after a CR is skipped
        {"Imp\r\xD0\x98mp\rOrc\r", {{"Imp", "\r"}, {"\xD0\x98mp", "\r"}, {"Orc", "\r"}}},
        {"H\rXnext\r\n", {{"H", "\r"}, {"Xnext", "\r\n"}}},
        {"H\r\rnext", {{"H", "\r"}, {"", "\r"}, {"next", ""}}},  // two CRs: an empty line between
        // CR CR LF (a CR LF written through a text-mode stream) is one line end
        {"H\r\r\nrow\r\r\nlast", {{"H", "\r\r\n"}, {"row", "\r\r\n"}, {"last", ""}}},
        {"H\r\r\r\n\rX", {{"H", "\r\r\r\n"}, {"", "\r"}, {"X", ""}}},
        // the last line is read whatever its length
        {"H\r\nZ", {{"H", "\r\n"}, {"Z", ""}}},
        {"H\rZ", {{"H", "\r"}, {"Z", ""}}},
        {"H\r\n\r", {{"H", "\r\n"}, {"", "\r"}}},
        // a DOS end mark (Ctrl+Z) as the very last byte is no line; anywhere else it is a byte
        {"H\r\nrow\r\n\x1A", {{"H", "\r\n"}, {"row", "\r\n"}}},
        {"H\r\nrow\x1A", {{"H", "\r\n"}, {"row", ""}}},
        {"\x1A", {{"", ""}}},
        {"H\r\n\x1A\r\n", {{"H", "\r\n"}, {"\x1A", "\r\n"}}},
        {"H\r\nrow\x1A\x1A", {{"H", "\r\n"}, {"row\x1A", ""}}},
    };
    for (const auto& [table, lines] : cases) EXPECT_EQ(Read(table), lines) << table;
}

TEST(ReadLine, ReadsALongRunOfLoneCrsOnce) {
    const std::string table = "H" + std::string(200000, '\r') + "X\r\n";
    const Lines lines = Read(table);
    ASSERT_EQ(lines.size(), 200001u);
    EXPECT_EQ(lines.back(), (std::pair<std::string, std::string>{"X", "\r\n"}));
}

TEST(ReadLine, StopsAtTheEndAndStaysThere) {
    const std::string_view table = "H\r\nrow\r\n";
    table::TablePosition position = table::StartOf(table);
    EXPECT_EQ(table::ReadLine(table, position).Bytes, "H");
    EXPECT_EQ(table::ReadLine(table, position).Bytes, "row");
    EXPECT_GT(position.TableCursor, position.TableLast);
    EXPECT_EQ(table::ReadLine(table, position).Bytes, "");
    EXPECT_EQ(position.TableCursor, 8);
}

TEST(ReadLine, NeverLooksPastTableLast) {
    // The block may hold more than the table; only TableLast counts.
    for (const std::string_view block : {"abc\rdef", "abc\ndef", "ab\r\n"}) {
        table::TablePosition position{0, 1};
        const table::TableLine line = table::ReadLine(block, position);
        EXPECT_EQ(line.Bytes, "ab");
        EXPECT_EQ(line.End, "");
        EXPECT_EQ(position.TableCursor, 2);
    }
    const std::string_view crs = "a\r\r\n";
    table::TablePosition position{0, 2};
    EXPECT_EQ(table::ReadLine(crs, position).End, "\r");  // the LF past TableLast does not count
}

TEST(OutputLineEnd, IsTheLinesOwnOrCrLfForNone) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\n", "\n"}, {"\r", "\r"}, {"\r\n", "\r\n"}, {"\r\r\n", "\r\r\n"}, {"", "\r\n"}};
    for (const auto& [end, output] : cases) EXPECT_EQ(table::OutputLineEnd({"x", end}), output);
}
