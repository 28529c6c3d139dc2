// tablerater's text area: a grid of cells that text is painted into at a
// cursor of its own, as a console's screen buffer holds it. Backends show the
// rows that changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/console_text.h"

namespace console {

struct Cell {
    char Char = ' ';  // a CP866 byte
    std::uint8_t Attribute = 0;
    std::string AsIs;  // when not empty: one character already in the output's encoding, shown instead
};

struct TextArea {
    int Width = 0;
    int Height = 0;
    int CursorX = 0;
    int CursorY = 0;
    std::vector<Cell> Cells;       // row by row
    std::vector<bool> RowChanged;  // rows to show again
};

// Every cell a blank in attribute, the cursor at the top-left, every row to
// be shown.
void ResetTextArea(TextArea& area, int width, int height, std::uint8_t attribute);

// Paints bytes at the cursor in attribute. CR goes to the left edge, LF one
// row down in the same column, backspace one column left (unless at the left
// edge; nothing is erased), bell does nothing; any other byte is painted and
// the cursor moves right, wrapping to the next row after the right edge. When
// the cursor passes the bottom row the area scrolls up by one row.
void PaintBytes(TextArea& area, std::string_view bytes, std::uint8_t attribute);

// Paints a text: its CP866 parts as PaintBytes does, each character of its
// parts already in the output's encoding into one cell (a control byte among
// them becomes "?" and moves nothing).
void PaintText(TextArea& area, const Text& text, std::uint8_t attribute, CharacterLength asIsLength);

const Cell& CellAt(const TextArea& area, int x, int y);

// Blanks the cursor's row in attribute; the cursor stays.
void BlankCursorRow(TextArea& area, std::uint8_t attribute);

}  // namespace console
