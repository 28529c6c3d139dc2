// How a table is written, told from its bytes before any row is read: its
// encoding, and what separates its fields.
#pragma once

#include <string_view>

#include "tablerater/field_value.h"
#include "tablerater/fields.h"

namespace table {

enum class Encoding {
    Bytes,    // read as they are: UTF-8 or any single-byte encoding
    Utf16Le,  // UTF-16 (a spreadsheet's "Unicode text"), little-endian
    Utf16Be,  // ... big-endian
};

// Whether text starts with a UTF-16 byte-order mark, FF FE (little-endian)
// or FE FF (big-endian).
bool HasUtf16Mark(std::string_view text);

// A table in UTF-16 starts with its byte-order mark (FF FE, FE FF), or its
// first line, ended by a CR or LF code unit, holds at least one character,
// no NUL character, and either only ASCII (a NUL in every second byte) or
// a TAB, semicolon or comma code unit: UTF-16 text without the mark.
// Anything else is read as it is.
Encoding EncodingOf(std::string_view table);

// A CSV table: its header and line 2 hold no TAB (outside quoted fields) and
// both split into seven fields (any after the seventh empty) at semicolons,
// or else at commas. A rated table's line 2 may have an eighth field, a
// whole number as rules read it (an earlier rating), where the header's
// eighth is empty or absent, or names the rating column ("Рейтинг",
// "Rating"); in a comma-separated table only where the header has that
// column, named or empty. Tab-separated (FieldSeparator::Tab) otherwise.
FieldSeparator SeparatorOf(std::string_view table, const NumberRules& rules);

// What separates the columns of a line that is not a creature row, as far
// as its bytes tell: TABs (it holds one), commas or semicolons and no TAB (a
// comma- or semicolon-separated (CSV) export), or none of them.
enum class Separators { Tabs, Commas, None };
Separators SeparatorsOf(std::string_view line);

}  // namespace table
