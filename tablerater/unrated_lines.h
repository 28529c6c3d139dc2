// What a run does with a line that is not rated: whether it is a section
// heading, and whether creature rows follow it, which a run ending there
// would leave out.
#pragma once

#include <string_view>

#include "tablerater/field_value.h"
#include "tablerater/fields.h"
#include "tablerater/table_reader.h"

namespace table {

// Whether a line after position is a creature row, rated or broken: rows that
// a run ending at the line before position would leave out.
bool CreatureRowsFollow(std::string_view table, TablePosition position, const NumberRules& rules,
                        FieldSeparator separator);

// A section heading ("- Undead -"): text in the first field, and the other
// fields, if any, blank.
bool IsSectionHeading(std::string_view line, FieldSeparator separator);

}  // namespace table
