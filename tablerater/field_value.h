// Reads one number field of the creature table.
#pragma once

#include <optional>
#include <string_view>

#include "extended.h"

namespace table {

// What an unreadable field reads as; a field of this value makes its line
// not a data row.
inline constexpr int FieldErrorValue = -777;
// Longer fields (after trimming) are unreadable.
inline constexpr std::size_t MaxFieldBytes = 255;

// The field's value: the text ends at its first NUL; the first
// decimalSeparator becomes "."; bytes 0x00-0x20 are trimmed at both ends;
// the rest must be [+|-] digits [. digits] [(e|E) [+|-] digits] with at
// least one digit before the exponent. Read locale-independently and
// correctly rounded into the extended format; a value beyond its range is
// unreadable, one too small for it reads as 0.
rating::Extended FieldValue(std::string_view text, char decimalSeparator);

// The same reading, with nothing for an unreadable field, so that a field
// that really holds -777 can be told from one that cannot be read.
std::optional<rating::Extended> NumberIn(std::string_view text, char decimalSeparator);

}  // namespace table
