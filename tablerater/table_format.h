// Tables that are no tab-separated text: told from their bytes before any
// row is read, so that a whole table is never left unrated in silence.
#pragma once

#include <string_view>

namespace table {

// A table saved as UTF-16 (a spreadsheet's "Unicode text"): it starts with
// the byte-order mark FF FE or FE FF.
bool IsUtf16(std::string_view table);

// A line with commas or semicolons and no TAB: a comma- or
// semicolon-separated (CSV) export.
bool LooksCommaSeparated(std::string_view line);

}  // namespace table
