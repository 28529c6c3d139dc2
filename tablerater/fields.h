// Cuts a table line into its TAB-separated fields.
#pragma once

#include <string>
#include <string_view>

namespace table {

// A field that starts with a double quote and has its closing quote right
// before a TAB, or before nothing but blanks (bytes 0x00-0x20) to the end of
// the line, is a quoted field, as spreadsheets and Python's csv module write
// them: it is read without its quotes, "" inside it stands for one quote,
// and a TAB inside it belongs to it. Any other quote is an ordinary byte.
struct Field {
    std::string_view Bytes;  // without the quotes of a quoted field
    bool Quoted = false;
};

struct FieldCut {
    Field First;
    bool TabFollows = false;  // another field follows
    std::string_view Rest;    // the line after that TAB
};

// The first field of line and what follows it.
FieldCut CutField(std::string_view line);

// The field's text: for a quoted field with each "" read as one quote.
std::string TextOf(const Field& field);

// Bytes 0x00-0x20 are blanks: a field's value is read without those around
// it, and a line of nothing else holds no text.

// Whether text holds nothing but blanks.
bool IsBlank(std::string_view text);
// text without the blanks at its start and its end.
std::string_view TrimBlanks(std::string_view text);
// text up to its first NUL: what a reader of C strings sees of it.
std::string_view BeforeNul(std::string_view text);

}  // namespace table
