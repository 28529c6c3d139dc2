// Turns one table line into a creature's values.
#pragma once

#include <optional>
#include <string_view>

#include "field_value.h"
#include "fields.h"
#include "rating.h"

namespace table {

// A creature row is a name and six number fields, separated by the table's
// separator (a field may be quoted, see fields.h). In a tab-separated table
// the last field runs to the end of the line; in a CSV table it ends at the
// next separator, and only separators and blanks may follow it (up to a NUL,
// where its text ends); when quoted, only those may follow its closing quote.
// Nothing when the line is not a data row: no name field, fewer than six
// number fields, or a field that reads as FieldErrorValue (unreadable, or
// really -777). The coefficient may be followed by "%".
//
// In a table with a rating column (ratingColumn) the coefficient ends at
// the next field, and the eighth field, the rating, is not read.
std::optional<rating::RatingInputs> ParseRow(std::string_view line, const NumberRules& rules,
                                             FieldSeparator separator, bool ratingColumn = false);

}  // namespace table
