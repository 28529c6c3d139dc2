// Reads one table line: a creature's values, or why the line is not a
// creature row that is rated, told from the line's bytes alone, so that no
// creature row is dropped in silence.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "rating/rating.h"
#include "tablerater/field_value.h"
#include "tablerater/fields.h"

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

// A broken row's first field that cannot be read, or the first missing.
struct BrokenField {
    FieldFault Fault = FieldFault::None;
    std::size_t Column = 0;  // 2 to 7, or beyond for an extra field
    std::string Text;        // that field, without the blanks around it (and its quotes)
};

// Where a field lies in its line, its quotes included.
struct FieldSpan {
    std::size_t Begin = 0;
    std::size_t End = 0;
};

// A creature row: its name (not interpreted) and its six values; read with
// a rating column, where its eighth field lies, the bytes a new rating
// replaces (nothing when the line has seven fields).
struct CreatureRow {
    Field Name;
    rating::RatingInputs Values{};
    std::optional<FieldSpan> RatingField;
};

// What a line is. Row is set for a DataRow, Broken for a BrokenRow.
struct RowReading {
    LineKind Kind = LineKind::NotARow;
    CreatureRow Row;
    BrokenField Broken;
};

// A creature row is a name and six number fields, separated by the table's
// separator (a field may be quoted, see fields.h); the coefficient, the
// last, may be followed by "%". Each value is read as FieldValue reads it;
// one that is unreadable, or really -777, makes the line no data row. After
// the seventh field only empty fields may follow (blanks, or the empty
// quotes of a quoted export), up to a NUL outside quotes, where the line's
// text ends as a reader of C strings sees it.
//
// In a table with a rating column (ratingColumn) the eighth field is the
// earlier rating: it is not read, and nothing after it is looked at.
//
// A line that is not a data row is a broken row when it has two to six
// fields and its second is a number (in either reading, should it have
// two), or seven fields or more with something in the fields 2-7: its
// first field that cannot be read, or the first missing, or the first
// extra field that holds text. Any other line is no row.
RowReading ReadRow(std::string_view line, const NumberRules& rules, FieldSeparator separator,
                   bool ratingColumn = false);

}  // namespace table
