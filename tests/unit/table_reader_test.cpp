#include "table_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using table::LineEnd;

namespace {

using Lines = std::vector<std::pair<std::string, LineEnd>>;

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

constexpr LineEnd Cr = LineEnd::Cr;
constexpr LineEnd Lf = LineEnd::Lf;
constexpr LineEnd None = LineEnd::None;

}  // namespace

TEST(ReadLine, SplitsAtCrOrLfAndSkipsTheByteAfterACr) {
    const std::pair<std::string, Lines> cases[] = {
        {"H\r\nsecond\r\n", {{"H", Cr}, {"second", Cr}}},
        {"H\r\nlast without end", {{"H", Cr}, {"last without end", None}}},
        {"H\rXnext\r\n", {{"H", Cr}, {"next", Cr}}},                  // a lone CR eats the next byte
        {"H\r\rnext\r\n", {{"H", Cr}, {"next", Cr}}},                 // whatever it is
        {"one\ntwo\nthree\n", {{"one", Lf}, {"two", Lf}, {"three", Lf}}},  // LF-only
        {"H\r\nmixed\nends\r\nlast", {{"H", Cr}, {"mixed", Lf}, {"ends", Cr}, {"last", None}}},
        {"H\n\nX", {{"H", Lf}, {"", Lf}, {"X", None}}},
        {"", {{"", None}}},                                            // an empty table: an empty header
        {"H\r\n\r\nX\r\n", {{"H", Cr}, {"", Cr}, {"X", Cr}}},
    };
    for (const auto& [table, lines] : cases) EXPECT_EQ(Read(table), lines) << table;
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
    for (const std::string_view block : {"abc\rdef", "abc\ndef"}) {
        table::TablePosition position{0, 1};
        const table::TableLine line = table::ReadLine(block, position);
        EXPECT_EQ(line.Bytes, "ab");
        EXPECT_EQ(line.End, None);
        EXPECT_EQ(position.TableCursor, 2);
    }
}

TEST(OutputLineEnd, IsLfAfterAnLfAndCrLfOtherwise) {
    EXPECT_EQ(table::OutputLineEnd(Lf), "\n");
    EXPECT_EQ(table::OutputLineEnd(Cr), "\r\n");
    EXPECT_EQ(table::OutputLineEnd(None), "\r\n");
}
