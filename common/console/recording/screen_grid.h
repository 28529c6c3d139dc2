// A console's screen as the tests see it: a grid of cells, each one
// character and its colour attribute, with a cursor, written to as a
// terminal or a console window shows text.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace console::recording {

// The console's own colours: light grey on black.
inline constexpr std::uint8_t OwnAttribute = 0x07;

struct GridCell {
    char32_t Character = U' ';
    std::uint8_t Attribute = OwnAttribute;

    bool operator==(const GridCell&) const = default;
};

struct ScreenGrid {
    int Width = 0;
    int Height = 0;
    std::vector<GridCell> Cells;  // row by row
    int CursorX = 0;
    int CursorY = 0;
    // A character went into the last column: the cursor waits there, and
    // the next character starts the next row.
    bool WrapPending = false;
    // Rows that went off the top so far, so a place on the screen can be
    // followed while the screen scrolls.
    int Scrolled = 0;
};

// Width x height blanks in the console's own colours, the cursor at the
// top-left.
void ResetGrid(ScreenGrid& grid, int width, int height);

GridCell& CellAt(ScreenGrid& grid, int x, int y);
const GridCell& CellAt(const ScreenGrid& grid, int x, int y);

// Writes UTF-8 text at the cursor in attribute: CR goes to the left edge,
// LF to the start of the next row, backspace one column left, bell does
// nothing, TAB writes blanks up to the next column that is a multiple of 8;
// every other character takes a cell (a control character or a byte that is
// not UTF-8 shows as "?"). Past the bottom row the screen scrolls up.
void WriteUtf8(ScreenGrid& grid, std::string_view utf8, std::uint8_t attribute);

// The cursor to column x, row y, within the screen.
void MoveCursor(ScreenGrid& grid, int x, int y);
// The cursor to the start of the next row, scrolling past the bottom row.
void NextRow(ScreenGrid& grid);
// The screen up by one row; the new bottom row blank in the console's own
// colours. The cursor stays in its cell of the screen.
void ScrollUp(ScreenGrid& grid);

// Blanks in attribute over the cells from (x, y) up to (x + width, y +
// height), as far as the screen reaches; the cursor stays.
void Fill(ScreenGrid& grid, int x, int y, int width, int height, std::uint8_t attribute);
// Blanks in attribute from (x, y) to the end of the screen.
void FillToEnd(ScreenGrid& grid, int x, int y, std::uint8_t attribute);

}  // namespace console::recording
