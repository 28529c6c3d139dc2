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

TablePosition StartOf(std::string_view table);

// The bytes from the cursor up to the next CR (or to the end of the table);
// the byte after the CR is skipped unseen, whatever it is. Past the end the
// line is empty and the cursor stays.
std::string_view ReadLine(std::string_view table, TablePosition& position);

}  // namespace table
