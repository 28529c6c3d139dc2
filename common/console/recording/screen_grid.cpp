/*
 * Turns text into cells of a row-by-row grid, as a terminal would. WriteUtf8 takes one sequence at
 * a time and either moves the cursor or puts a character. Wrapping is delayed: at the right edge
 * Put only sets WrapPending, and the next Put starts the new row. MoveCursor, which NextRow also
 * goes through, drops that wait and keeps the cursor inside the grid.
 */
#include "console/recording/screen_grid.h"

#include <algorithm>

#include "charset/controls.h"
#include "charset/utf8.h"

namespace console::recording {
namespace {

constexpr int TabWidth = 8;

std::size_t IndexOf(const ScreenGrid& grid, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(grid.Width) + static_cast<std::size_t>(x);
}

// A character in the cell at the cursor; the cursor moves right, or waits
// at the right edge for the next character.
void Put(ScreenGrid& grid, char32_t character, std::uint8_t attribute) {
    if (grid.WrapPending) NextRow(grid);
    CellAt(grid, grid.CursorX, grid.CursorY) = {character, attribute};
    if (grid.CursorX + 1 < grid.Width) {
        ++grid.CursorX;
    } else {
        grid.WrapPending = true;
    }
}

// Writes at least one blank: three from column 5, eight from column 8. A pending wrap ends it, or
// the blanks would run on into the next row.
void Tab(ScreenGrid& grid, std::uint8_t attribute) {
    do {
        Put(grid, U' ', attribute);
    } while (!grid.WrapPending && grid.CursorX % TabWidth != 0);
}

}  // namespace

void ResetGrid(ScreenGrid& grid, int width, int height) {
    grid = ScreenGrid{};
    // At least 1 x 1, so the clamps in MoveCursor have a valid range and Put has a cell.
    grid.Width = std::max(width, 1);
    grid.Height = std::max(height, 1);
    grid.Cells.assign(static_cast<std::size_t>(grid.Width) * static_cast<std::size_t>(grid.Height), GridCell{});
}

GridCell& CellAt(ScreenGrid& grid, int x, int y) { return grid.Cells[IndexOf(grid, x, y)]; }
const GridCell& CellAt(const ScreenGrid& grid, int x, int y) { return grid.Cells[IndexOf(grid, x, y)]; }

void WriteUtf8(ScreenGrid& grid, std::string_view utf8, std::uint8_t attribute) {
    while (!utf8.empty()) {
        const charset::Utf8Sequence sequence = charset::FirstUtf8Sequence(utf8);
        utf8.remove_prefix(sequence.Taken);
        const char32_t c = sequence.Valid ? sequence.Character : U'?';
        switch (c) {
        case U'\r': MoveCursor(grid, 0, grid.CursorY); break;
        case U'\n': NextRow(grid); break;
        // With a wrap pending the cursor still stands on the last character, so only the wait is
        // dropped.
        case U'\b': MoveCursor(grid, grid.CursorX - (grid.WrapPending ? 0 : 1), grid.CursorY); break;
        case U'\a': break;
        case U'\t': Tab(grid, attribute); break;
        default: Put(grid, charset::IsControlCharacter(c) ? char32_t{charset::ControlShownAs} : c, attribute);
        }
    }
}

void MoveCursor(ScreenGrid& grid, int x, int y) {
    grid.CursorX = std::clamp(x, 0, grid.Width - 1);
    grid.CursorY = std::clamp(y, 0, grid.Height - 1);
    grid.WrapPending = false;
}

void NextRow(ScreenGrid& grid) {
    if (grid.CursorY + 1 == grid.Height) ScrollUp(grid);
    MoveCursor(grid, 0, grid.CursorY + 1);  // the bottom row, where it scrolled
}

void ScrollUp(ScreenGrid& grid) {
    const auto width = static_cast<std::ptrdiff_t>(grid.Width);
    // The ranges overlap, which a forward move allows as its target starts first; a grid of one
    // row moves nothing and is just blanked.
    std::move(grid.Cells.begin() + width, grid.Cells.end(), grid.Cells.begin());
    std::fill(grid.Cells.end() - width, grid.Cells.end(), GridCell{});
    ++grid.Scrolled;
}

void Fill(ScreenGrid& grid, int x, int y, int width, int height, std::uint8_t attribute) {
    for (int row = std::max(y, 0); row < std::min(y + height, grid.Height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + width, grid.Width); ++column) {
            CellAt(grid, column, row) = {U' ', attribute};
        }
    }
}

void FillToEnd(ScreenGrid& grid, int x, int y, std::uint8_t attribute) {
    Fill(grid, x, y, grid.Width - x, 1, attribute);
    // From the bottom row this height is 0, so nothing more is filled.
    Fill(grid, 0, y + 1, grid.Width, grid.Height - y - 1, attribute);
}

}  // namespace console::recording
