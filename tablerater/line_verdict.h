// What a table line that is not rated is, and why it is not: told from the
// line's bytes alone, so that no creature row is dropped in silence.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "field_value.h"
#include "fields.h"
#include "table_reader.h"

namespace table {

enum class LineKind {
    DataRow,    // a creature row that is rated
    NotARow,    // no creature row: an empty line, a footer or note, a line
                // of separators that a spreadsheet writes for an empty row
    BrokenRow,  // at least six separators and something in the fields 2-7, but a
                // field that cannot be read; or two to six fields, the
                // second a number: a row with fields missing
};

// Why the field of a broken row is not read.
enum class FieldFault {
    None,
    Empty,         // nothing but blanks
    NotANumber,
    DecimalComma,  // a comma that would read as the decimal separator, while
                   // the user's separator is something else
    Ambiguous,     // "1,180": a decimal or digit groups, and the table does
                   // not tell which
    GroupByte,     // digit groups parted by a byte of a single-byte table
                   // whose encoding is not known ("1", 0xA0, "180")
    ErrorValue,    // -777 in any form: the value that unreadable fields get
    ExtraField,    // something after the seventh field
    Missing,       // the row ends before this field
};

struct LineVerdict {
    LineKind Kind = LineKind::NotARow;
    FieldFault Fault = FieldFault::None;
    std::size_t Column = 0;  // 1 for the name; the broken row's first faulty field
    std::string Text;        // that field, without the blanks around it (and its quotes)
};

LineVerdict JudgeLine(std::string_view line, const NumberRules& rules, FieldSeparator separator);

// Whether a line after position is a creature row, rated or broken: rows that
// a run ending at the line before position would leave out.
bool CreatureRowsFollow(std::string_view table, TablePosition position, const NumberRules& rules,
                        FieldSeparator separator);

// A section heading ("- Undead -"): text in the first field, and the other
// fields, if any, blank.
bool IsSectionHeading(std::string_view line, FieldSeparator separator);

}  // namespace table
