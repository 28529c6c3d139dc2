// Tables that are no tab-separated text: told from their bytes before any
// row is read, so that a whole table is never left unrated in silence.
#pragma once

#include <string_view>

namespace table {

// A table saved as UTF-16 (a spreadsheet's "Unicode text"): it starts with
// the byte-order mark FF FE or FE FF.
bool IsUtf16(std::string_view table);

// What separates the columns of a line that is not a creature row, as far
// as its bytes tell: TABs (it holds one), commas or semicolons and no TAB (a
// comma- or semicolon-separated (CSV) export), or none of them.
enum class Separators { Tabs, Commas, None };
Separators SeparatorsOf(std::string_view line);

}  // namespace table
