// What the run learns of a whole table before it trusts a row: the table's
// encoding, which separators its numbers show to be decimal ones, and
// whether it already has a rating column.
#pragma once

#include <string_view>

#include "tablerater/field_value.h"
#include "tablerater/fields.h"

namespace table {

// The rules for a table's numbers: UTF-8 when the table is valid UTF-8
// beyond ASCII; else a single-byte text whose no-break space is the byte
// noBreakSpace (0 when its encoding is not known). No separator is settled
// yet: a "1,180" reads as no number until Settled says otherwise.
NumberRules RulesFor(std::string_view table, char decimalSeparator, char noBreakSpace);

// The rules with "," and "." settled as decimal separators when a number
// in the fields 2-7 of any line after the header shows them as such
// (ShowsDecimal: "13,25", "0,125", "1180,5").
NumberRules Settled(std::string_view table, NumberRules rules, FieldSeparator separator);

enum class RatingColumn {
    None,     // seven fields: the rating is added after them
    Earlier,  // the header has no eighth field (or an empty one) and every
              // creature row's eighth is a whole number: an earlier rating
    Named,    // the header's eighth field is "Рейтинг" or "Rating" (any case)
              // and every creature row's eighth is empty or a whole number
};

// The table's rating column. A creature row here is a line after the
// header whose second field is a number; nothing but blanks may follow
// the eighth field, in the header and in every creature row.
RatingColumn RatingColumnOf(std::string_view table, const NumberRules& rules, FieldSeparator separator);

// Whether a header field's text is "Рейтинг" (in UTF-8, windows-1251,
// CP866 or KOI8-R) or "Rating", in any case, blanks around it allowed.
bool IsRatingName(std::string_view text);

// Whether a field holds a whole number, read as the table's numbers are:
// blanks around it, a sign, digit groups and a minus sign allowed ("98",
// " -7 ", "1 180"): an earlier rating.
bool IsWholeNumber(std::string_view text, const NumberRules& rules);

}  // namespace table
