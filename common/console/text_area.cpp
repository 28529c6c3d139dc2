/*
 * Text is painted into one row-by-row vector of cells at a moving cursor. Printable bytes and
 * as-is characters both go through Put, which stores the cell, marks its row in RowChanged and,
 * past the right edge, goes on to NextRow and perhaps ScrollUp. Rows are only marked here; the
 * code that shows them clears the marks. ResetTextArea must run first, because painting indexes
 * both vectors without a range check.
 */
#include "console/text_area.h"

#include <algorithm>
#include <utility>

namespace console {
namespace {

void ScrollUp(TextArea& area, std::uint8_t attribute) {
    const auto width = static_cast<std::ptrdiff_t>(area.Width);
    std::move(area.Cells.begin() + width, area.Cells.end(), area.Cells.begin());
    // The move leaves the bottom row's cells with unspecified AsIs strings, so each is overwritten
    // whole.
    std::fill(area.Cells.end() - width, area.Cells.end(), Cell{' ', attribute, {}});
    // Each row now holds what was below it, so all of them need showing again.
    std::fill(area.RowChanged.begin(), area.RowChanged.end(), true);
}

void NextRow(TextArea& area, std::uint8_t attribute) {
    // On the bottom row CursorY stays and the contents move up instead; CursorX is kept in both
    // cases.
    if (area.CursorY + 1 < area.Height) {
        ++area.CursorY;
    } else {
        ScrollUp(area, attribute);
    }
}

// Puts cell at the cursor and moves the cursor right, to the next row after
// the right edge.
void Put(TextArea& area, Cell cell, std::uint8_t attribute) {
    const std::size_t at = static_cast<std::size_t>(area.CursorY) * static_cast<std::size_t>(area.Width) +
                           static_cast<std::size_t>(area.CursorX);
    area.Cells[at] = std::move(cell);
    area.RowChanged[static_cast<std::size_t>(area.CursorY)] = true;
    // The wrap happens at once, so CursorX stays below Width between calls. At width 80, the 80th
    // character leaves the cursor at column 0 of the next row, and a line feed after it skips a
    // blank row.
    if (++area.CursorX == area.Width) {
        area.CursorX = 0;
        NextRow(area, attribute);
    }
}

}  // namespace

void ResetTextArea(TextArea& area, int width, int height, std::uint8_t attribute) {
    // At least one cell, so the cursor at 0,0 has a place to paint.
    area.Width = std::max(width, 1);
    area.Height = std::max(height, 1);
    area.CursorX = 0;
    area.CursorY = 0;
    area.Cells.assign(static_cast<std::size_t>(area.Width) * static_cast<std::size_t>(area.Height),
                      Cell{' ', attribute, {}});
    area.RowChanged.assign(static_cast<std::size_t>(area.Height), true);
}

const Cell& CellAt(const TextArea& area, int x, int y) {
    return area.Cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(area.Width) +
                      static_cast<std::size_t>(x)];
}

void BlankCursorRow(TextArea& area, std::uint8_t attribute) {
    const auto row = static_cast<std::size_t>(area.CursorY);
    const auto width = static_cast<std::size_t>(area.Width);
    std::fill(area.Cells.begin() + static_cast<std::ptrdiff_t>(row * width),
              area.Cells.begin() + static_cast<std::ptrdiff_t>((row + 1) * width), Cell{' ', attribute, {}});
    area.RowChanged[row] = true;
}

void PaintBytes(TextArea& area, std::string_view bytes, std::uint8_t attribute) {
    for (const char byte : bytes) {
        switch (byte) {
        case '\r': area.CursorX = 0; break;
        case '\n': NextRow(area, attribute); break;
        case '\b': if (area.CursorX > 0) --area.CursorX; break;
        case '\a': break;
        default: Put(area, Cell{byte, attribute, {}}, attribute);
        }
    }
}

void PaintText(TextArea& area, const Text& text, std::uint8_t attribute, CharacterLength asIsLength) {
    for (const Text::Part& part : text.Parts()) {
        if (!part.AsIs) {
            PaintBytes(area, part.Bytes, attribute);
            continue;
        }
        std::string_view rest = part.Bytes;
        while (!rest.empty()) {
            // At least 1, so the loop advances, and at most what is left: a length of 2 with one
            // byte remaining becomes 1.
            const std::size_t length = std::min(std::max<std::size_t>(asIsLength(rest), 1), rest.size());
            // Without the cast, bytes from 0x80 up would be negative where char is signed and pass
            // for control bytes.
            const bool control = static_cast<unsigned char>(rest.front()) < 0x20 || rest.front() == 0x7F;
            Put(area, Cell{'?', attribute, control ? std::string() : std::string(rest.substr(0, length))}, attribute);
            rest.remove_prefix(length);
        }
    }
}

}  // namespace console
