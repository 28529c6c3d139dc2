#include "tablerater/table_format.h"

#include <optional>

#include "tablerater/table_reader.h"
#include "tablerater/table_survey.h"

namespace table {
namespace {

constexpr std::size_t RowFields = 7;

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Whether the first line of text reads as UTF-16 whose high byte is at
// highAt (1: little-endian, 0: big-endian): it ends in a CR or LF code unit,
// holds at least one character and no NUL character, and either every
// character is ASCII (a NUL in every second byte) or a TAB, semicolon or
// comma parts its fields (a header in another script, such as Cyrillic).
// A text of bytes has no NUL in its header.
bool FirstLineIsUtf16(std::string_view text, std::size_t highAt) {
    bool ascii = true;
    bool separated = false;
    for (std::size_t unit = 0; unit + 1 < text.size(); unit += 2) {
        const char high = text[unit + highAt];
        const char low = text[unit + 1 - highAt];
        if (high != '\0') {
            ascii = false;
            continue;
        }
        if (low == '\0') return false;
        if (IsLineEnd(low)) return unit > 0 && (ascii || separated);
        if (low == '\t' || low == ';' || low == ',') separated = true;
    }
    return false;
}

// Whether a field of the line that is not quoted holds a TAB: a line of a
// tab-separated table, whatever else it holds.
bool HasTabOutsideQuotes(std::string_view line, FieldSeparator separator) {
    for (FieldCut cut{{}, true, line}; cut.SeparatorFollows;) {
        cut = CutField(cut.Rest, separator);
        if (!cut.First.Quoted && cut.First.Bytes.find('\t') != std::string_view::npos) return true;
    }
    return false;
}

// The eighth field of a line that splits into seven fields or more at
// separator, with no TAB outside its quoted fields and nothing but blanks
// after the eighth: its text, and whether the line has it at all (an empty
// cell after the seventh, as a spreadsheet writes a column with no heading);
// nothing for any other line.
struct EighthField {
    std::string_view Text;
    bool Present = false;
};

std::optional<EighthField> EighthOfSevenFields(std::string_view line, FieldSeparator separator) {
    if (HasTabOutsideQuotes(line, separator)) return std::nullopt;
    const LeadingFields fields = LeadingFieldsOf(line, separator, RowFields + 1);
    if (fields.Count < RowFields || TextFollows(fields.After, separator)) return std::nullopt;
    if (fields.Count == RowFields) return EighthField{};
    return EighthField{fields.Fields[RowFields].Bytes, true};
}

// Whether a CSV table with this header and line 2 is read with separator.
// Line 2 may have an eighth field, an earlier rating, that is a whole
// number as the table's numbers are read. With commas the header must have that column too, named or as
// the empty cell a spreadsheet writes for a rated table saved again: under
// a header of seven fields "Imp,10,12,5,1,3,10,100" may as well be seven
// fields with an unquoted decimal comma, which must never be rated as eight.
bool IsCsvWith(std::string_view header, std::string_view second, FieldSeparator separator, const NumberRules& rules) {
    const auto headerEighth = EighthOfSevenFields(header, separator);
    const auto secondEighth = EighthOfSevenFields(second, separator);
    if (!headerEighth || !secondEighth) return false;
    const bool named = IsRatingName(headerEighth->Text);
    if (!named && !IsBlank(headerEighth->Text)) return false;
    if (IsBlank(secondEighth->Text)) return true;
    return IsWholeNumber(secondEighth->Text, rules) && (headerEighth->Present || separator == FieldSeparator::Semicolon);
}

}  // namespace

bool HasUtf16Mark(std::string_view text) { return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"); }

Encoding EncodingOf(std::string_view table) {
    if (HasUtf16Mark(table)) return table.starts_with('\xFF') ? Encoding::Utf16Le : Encoding::Utf16Be;
    if (FirstLineIsUtf16(table, 1)) return Encoding::Utf16Le;
    if (FirstLineIsUtf16(table, 0)) return Encoding::Utf16Be;
    return Encoding::Bytes;
}

FieldSeparator SeparatorOf(std::string_view table, const NumberRules& rules) {
    for (const FieldSeparator separator : {FieldSeparator::Semicolon, FieldSeparator::Comma}) {
        TablePosition position = StartOf(table);
        std::string_view header = ReadLine(table, position, separator).Bytes;
        // A byte-order mark (UTF-8, or UTF-16 read as UTF-8) is no part of
        // the first field, which may then be quoted.
        if (header.starts_with("\xEF\xBB\xBF")) header.remove_prefix(3);
        const std::string_view second = ReadLine(table, position, separator).Bytes;
        if (IsCsvWith(header, second, separator, rules)) return separator;
    }
    return FieldSeparator::Tab;
}

Separators SeparatorsOf(std::string_view line) {
    if (line.find('\t') != std::string_view::npos) return Separators::Tabs;
    return line.find_first_of(",;") != std::string_view::npos ? Separators::Commas : Separators::None;
}

}  // namespace table
