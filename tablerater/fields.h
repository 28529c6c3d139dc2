// Cuts a table line into its fields: separated by TABs, or in a CSV table by
// commas or semicolons.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace table {

// What separates the fields of a table's lines. A table is tab-separated
// unless its first lines show it to be a CSV table (table_format.h).
enum class FieldSeparator : char { Tab = '\t', Semicolon = ';', Comma = ',' };

constexpr char ByteOf(FieldSeparator separator) { return static_cast<char>(separator); }

// A field that starts with a double quote and has its closing quote right
// before the separator, or before nothing but blanks (bytes 0x00-0x20) to the
// end of the line, is a quoted field, as spreadsheets and Python's csv module
// write them: it is read without its quotes, "" inside it stands for one
// quote, and a separator (in a CSV table a TAB or a line end too) inside it
// belongs to it. Any other quote is an ordinary byte.
struct Field {
    std::string_view Bytes;  // without the quotes of a quoted field
    bool Quoted = false;
};

struct FieldCut {
    Field First;
    bool SeparatorFollows = false;  // another field follows
    std::string_view Rest;          // the line after that separator
};

// The first field of line and what follows it.
FieldCut CutField(std::string_view line, FieldSeparator separator);

// The first fields of a line, at most `most` (up to eight: a creature row's
// seven and a rating), or all of a shorter line, cut without a copy: a line
// of thousands of separators makes no thousands of fields.
struct LeadingFields {
    std::array<Field, 8> Fields{};
    std::size_t Count = 0;
    FieldCut After;  // the cut of the last field read: whether more follow, and what
};
LeadingFields LeadingFieldsOf(std::string_view line, FieldSeparator separator, std::size_t most);

// Whether a field after cut holds more than blanks.
bool TextFollows(const FieldCut& cut, FieldSeparator separator);

// The field's text: for a quoted field with each "" read as one quote.
std::string TextOf(const Field& field);

// Bytes 0x00-0x20 are blanks: a field's value is read without those around
// it, and a line of nothing else holds no text.

// Whether text holds nothing but blanks.
bool IsBlank(std::string_view text);
// Whether text holds nothing but blanks and separators: the empty fields a
// spreadsheet writes after a row's last one, or a whole row of empty fields.
bool IsBlankOrSeparators(std::string_view text, FieldSeparator separator);
// text without the blanks at its start and its end.
std::string_view TrimBlanks(std::string_view text);
// text up to its first NUL: what a reader of C strings sees of it.
std::string_view BeforeNul(std::string_view text);

}  // namespace table
