// Cuts the loaded table into lines.
#pragma once

#include <cstddef>
#include <string_view>

#include "tablerater/fields.h"

namespace table {

// Read position in the loaded table: TableCursor is the next unread byte,
// TableLast the last byte of the table (-1 for an empty table).
struct TablePosition {
    std::ptrdiff_t TableCursor = 0;
    std::ptrdiff_t TableLast = -1;
    // Every CR before this position is known to be followed by no LF after
    // its run of CRs, so a long run is looked through once, not per line.
    std::ptrdiff_t LoneCrsUntil = 0;
    // No double quote lies from QuotesSearchedFrom up to NextQuote (the
    // table's end when there is none), so that in a CSV table the quotes
    // that open no quoted field send no search over the same bytes per line.
    std::ptrdiff_t QuotesSearchedFrom = 0;
    std::ptrdiff_t NextQuote = -1;  // -1 before the first search
};

// A line and the bytes that ended it in the table: LF, CR, CR LF or a run of
// CRs and an LF; none for a last line without an end.
struct TableLine {
    std::string_view Bytes;
    std::string_view End;
};

// Ctrl+Z, the end mark that old editors and "copy /a" write after a text.
inline constexpr char DosEndMark = '\x1A';

// The position of the table's first line. An end mark as the table's very
// last byte ends the table before it: it is no line of the table.
TablePosition StartOf(std::string_view table);

// The bytes from the cursor up to the next line end (or to the end of the
// table). A line ends at an LF; or at a CR, where a CR followed by an LF, or
// a run of CRs followed by an LF, is one line end, and a CR followed by
// anything else ends the line alone. In a CSV table a line end inside a
// quoted field belongs to the field: a field that starts with a double quote
// is quoted up to its first quote that is not doubled, when that quote is
// followed by the separator, or by blanks up to a line end or the table's
// end; any other first quote makes the field's quote an ordinary byte. Past
// the end the line is empty and the cursor stays.
TableLine ReadLine(std::string_view table, TablePosition& position, FieldSeparator separator);

// The line end a line gets in the rated table: its own, or CR LF for a last
// line that had none.
std::string_view OutputLineEnd(const TableLine& line);

}  // namespace table
