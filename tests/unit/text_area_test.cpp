/*
 * A blank grid of 4 by 3 cells is painted, then its cells and cursor are read back. Painting goes
 * on from where the cursor stands, so calls within a test build on each other and their order
 * matters.
 */
#include "console/text_area.h"

#include <gtest/gtest.h>

#include <string>

using console::PaintBytes;
using console::TextArea;

namespace {

// Joins Char alone; attributes and as-is bytes have to be checked cell by cell.
std::string Row(const TextArea& area, int y) {
    std::string row;
    for (int x = 0; x < area.Width; ++x) row += console::CellAt(area, x, y).Char;
    return row;
}

TextArea Small() {
    TextArea area;
    console::ResetTextArea(area, 4, 3, 15);
    return area;
}

}  // namespace

TEST(TextArea, StartsBlankInTheAttributeWithTheCursorHome) {
    const TextArea area = Small();
    for (int y = 0; y < 3; ++y) EXPECT_EQ(Row(area, y), "    ");
    EXPECT_EQ(console::CellAt(area, 3, 2).Attribute, 15);
    EXPECT_EQ(area.CursorX, 0);
    EXPECT_EQ(area.CursorY, 0);
}

TEST(TextArea, PaintsInTheGivenAttributeAndMovesAsAConsoleDoes) {
    TextArea area = Small();
    PaintBytes(area, "ab\r\nc\bd\a", 12);
    EXPECT_EQ(Row(area, 0), "ab  ");
    EXPECT_EQ(Row(area, 1), "d   ");  // backspace moved back; nothing erased, "d" over "c"
    EXPECT_EQ(console::CellAt(area, 0, 1).Attribute, 12);
    // The cursor passed over this cell's left edge but wrote nothing in it, so it keeps the
    // attribute of the reset.
    EXPECT_EQ(console::CellAt(area, 1, 1).Attribute, 15);
    EXPECT_EQ(area.CursorX, 1);

    // From column 1 the first backspace reaches column 0 and the second stays there; LF then leads
    // to row 2, still at column 0, where the X lands.
    PaintBytes(area, "\b\b\nX", 14);  // at the left edge backspace stays; LF keeps the column
    EXPECT_EQ(Row(area, 2), "X   ");
}

TEST(TextArea, WrapsAtTheRightEdgeAndScrollsAtTheBottom) {
    TextArea area = Small();
    PaintBytes(area, "abcdefgh", 7);
    EXPECT_EQ(Row(area, 0), "abcd");
    EXPECT_EQ(Row(area, 1), "efgh");
    // The wrap comes as soon as the last column is filled, not with the next byte: after eight
    // bytes the cursor is already on row 2.
    EXPECT_EQ(area.CursorY, 2);
    PaintBytes(area, "ijklm", 7);  // passes the bottom row: everything moves up one row
    EXPECT_EQ(Row(area, 0), "efgh");
    EXPECT_EQ(Row(area, 1), "ijkl");
    EXPECT_EQ(Row(area, 2), "m   ");
    EXPECT_TRUE(area.RowChanged[0]);
}

TEST(TextArea, ACharacterAlreadyInTheOutputsEncodingFillsOneCell) {
    TextArea area = Small();
    // Two-byte characters, as UTF-8 spells them; a control byte among them is
    // shown as "?" and moves nothing.
    const auto twoBytes = [](std::string_view bytes) -> std::size_t {
        // Gives the length of the character the bytes start with; front() needs at least one byte
        // left.
        return static_cast<unsigned char>(bytes.front()) >= 0x80 ? 2 : 1;
    };
    console::PaintText(area, console::Text("a").AddAsIs("\xd0\x96\n\xd0\x97"), 14, twoBytes);
    EXPECT_EQ(console::CellAt(area, 0, 0).Char, 'a');
    EXPECT_EQ(console::CellAt(area, 1, 0).AsIs, "\xd0\x96");
    EXPECT_EQ(console::CellAt(area, 2, 0).AsIs, "");
    EXPECT_EQ(console::CellAt(area, 2, 0).Char, '?');
    EXPECT_EQ(console::CellAt(area, 3, 0).AsIs, "\xd0\x97");
    EXPECT_EQ(console::CellAt(area, 3, 0).Attribute, 14);
    // The "a", two characters and the "?" fill the four cells of row 0, so the cursor wraps. Had
    // the LF been obeyed, the second character would stand on row 1.
    EXPECT_EQ(area.CursorX, 0);
    EXPECT_EQ(area.CursorY, 1);
}
