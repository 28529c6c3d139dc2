#include "tablerater/table_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;  // each line and its end

constexpr auto Tab = table::FieldSeparator::Tab;

// Every line ReadLine gives until the cursor passes the end, with its end.
Lines Read(std::string_view table, table::FieldSeparator separator = Tab) {
    table::TablePosition position = table::StartOf(table);
    Lines lines;
    do {
        const table::TableLine line = table::ReadLine(table, position, separator);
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

TEST(ReadLine, KeepsTheLineEndsInsideTheQuotesOfACsvTable) {
    struct Case {
        table::FieldSeparator Separator;
        std::string Table;
        Lines Read;
    };
    constexpr auto Comma = table::FieldSeparator::Comma;
    const Case cases[] = {
        {Comma, "H\r\n\"a\r\nb\",1\r\nX", {{"H", "\r\n"}, {"\"a\r\nb\",1", "\r\n"}, {"X", ""}}},
        {table::FieldSeparator::Semicolon, "\"a;\nb\";\"c\rd\"\nX", {{"\"a;\nb\";\"c\rd\"", "\n"}, {"X", ""}}},
        {Comma, "x,\"a\"\"\r\n\"\"b\"\r\nX", {{"x,\"a\"\"\r\n\"\"b\"", "\r\n"}, {"X", ""}}},  // "" inside
        {Comma, "\"a\r\nb\" \t\r\r\nX", {{"\"a\r\nb\" \t", "\r\r\n"}, {"X", ""}}},  // blanks after the quote
        {Comma, "\"a\r\nb\"", {{"\"a\r\nb\"", ""}}},                               // closed at the table's end
        // no quoted field: a first quote followed by more than blanks, a
        // quote never closed, a quote that is not the field's first byte
        {Comma, "\"a\r\nb\"c,1\r\nX", {{"\"a", "\r\n"}, {"b\"c,1", "\r\n"}, {"X", ""}}},
        {Comma, "\"open\r\nX\r\n", {{"\"open", "\r\n"}, {"X", "\r\n"}}},
        {Comma, "a\"b\r\nc\",1\r\n", {{"a\"b", "\r\n"}, {"c\",1", "\r\n"}}},
        // in a tab-separated table every line end ends a line
        {Tab, "\"a\r\nb\"\t1\r\n", {{"\"a", "\r\n"}, {"b\"\t1", "\r\n"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Read(c.Table, c.Separator), c.Read) << c.Table;
}

TEST(ReadLine, FindsTheQuotesOfACsvTableWhateverLineItStartsAt) {
    // Many lines whose quote opens no quoted field, then one that closes
    // across a line end: every line is read as on its own.
    std::string table;
    Lines lines;
    for (int i = 0; i < 1000; ++i) {
        table += "\"open,1\r\n";
        lines.emplace_back("\"open,1", "\r\n");
    }
    table += "\"two\nlines\",1\n\"x";
    lines.emplace_back("\"two\nlines\",1", "\n");
    lines.emplace_back("\"x", "");
    EXPECT_EQ(Read(table, table::FieldSeparator::Comma), lines);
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
    EXPECT_EQ(table::ReadLine(table, position, Tab).Bytes, "H");
    EXPECT_EQ(table::ReadLine(table, position, Tab).Bytes, "row");
    EXPECT_GT(position.TableCursor, position.TableLast);
    EXPECT_EQ(table::ReadLine(table, position, Tab).Bytes, "");
    EXPECT_EQ(position.TableCursor, 8);
}

TEST(ReadLine, NeverLooksPastTableLast) {
    // The block may hold more than the table; only TableLast counts.
    for (const std::string_view block : {"abc\rdef", "abc\ndef", "ab\r\n"}) {
        table::TablePosition position{0, 1};
        const table::TableLine line = table::ReadLine(block, position, Tab);
        EXPECT_EQ(line.Bytes, "ab");
        EXPECT_EQ(line.End, "");
        EXPECT_EQ(position.TableCursor, 2);
    }
    const std::string_view crs = "a\r\r\n";
    table::TablePosition position{0, 2};
    EXPECT_EQ(table::ReadLine(crs, position, Tab).End, "\r");  // the LF past TableLast does not count
}

TEST(OutputLineEnd, IsTheLinesOwnOrCrLfForNone) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\n", "\n"}, {"\r", "\r"}, {"\r\n", "\r\n"}, {"\r\r\n", "\r\r\n"}, {"", "\r\n"}};
    for (const auto& [end, output] : cases) EXPECT_EQ(table::OutputLineEnd({"x", end}), output);
}
