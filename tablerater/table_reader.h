// Cuts the loaded table into lines.
#pragma once

#include <cstddef>
#include <string_view>

namespace table {

// Read position in the loaded table: TableCursor is the next unread byte,
// TableLast the last byte of the table (-1 for an empty table).
struct TablePosition {
    std::ptrdiff_t TableCursor = 0;
    std::ptrdiff_t TableLast = -1;
};

// How a line ended in the table: at a CR (the byte after it skipped), at an
// LF that follows no CR, or at the end of the table.
enum class LineEnd { None, Cr, Lf };

struct TableLine {
    std::string_view Bytes;
    LineEnd End = LineEnd::None;
};

TablePosition StartOf(std::string_view table);

// The bytes from the cursor up to the next CR or LF (or to the end of the
// table). After a CR the byte that follows is skipped unseen, whatever it
// is, so CR LF is one line end; an LF alone is one too. Past the end the
// line is empty and the cursor stays.
TableLine ReadLine(std::string_view table, TablePosition& position);

// The line end a line gets in the rated table: LF after an LF-ended line,
// CR LF after any other.
std::string_view OutputLineEnd(LineEnd end);

}  // namespace table
