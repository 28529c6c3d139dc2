// The row reader: an accepted row has a name and six number fields (quoted
// or not), none of them unreadable or -777, each the value of its own field,
// and separators or blanks after the last field change nothing. A broken
// row names one of its fields with a fault, and the field is the line's own.
// Read with a rating column, a row stays the same row, and a line that is
// no row is told the same, so the run's message does not depend on the
// column. The first input byte picks how the rest is read: bit 0 the
// decimal separator (see check.h), bits 6 and 7 the field separator (1:
// semicolon, 2: comma, else TAB), and bit 4 a line of a UTF-16 table
// (little-endian), read as UTF-8 first as such a table is.
#include <cmath>
#include <string>
#include <vector>

#include "fuzz/check.h"
#include "fuzz/utf16_input.h"
#include "tablerater/field_value.h"
#include "tablerater/fields.h"
#include "tablerater/row_reader.h"

namespace {

// The line with every "" read as one quote: where a quoted field's text is.
std::string QuotesRead(std::string_view line) { return table::TextOf({line, true}); }

// Every field of the line, in order; at least one.
std::vector<table::Field> SplitFields(std::string_view line, table::FieldSeparator separator) {
    std::vector<table::Field> fields;
    for (table::FieldCut cut{{}, true, line}; cut.SeparatorFollows;) {
        cut = table::CutField(cut.Rest, separator);
        fields.push_back(cut.First);
    }
    return fields;
}

std::string_view WithoutBlanksAtTheEnd(std::string_view line) {
    while (!line.empty() && static_cast<unsigned char>(line.back()) <= 0x20) line.remove_suffix(1);
    return line;
}

table::FieldSeparator FieldSeparatorOf(std::uint8_t first) {
    switch (first >> 6) {
        case 1: return table::FieldSeparator::Semicolon;
        case 2: return table::FieldSeparator::Comma;
        default: return table::FieldSeparator::Tab;
    }
}

bool SameValues(const rating::RatingInputs& a, const rating::RatingInputs& b) {
    return a.Attack == b.Attack && a.Defense == b.Defense && a.DamageMin == b.DamageMin &&
           a.DamageMax == b.DamageMax && a.Health == b.Health && a.Coefficient == b.Coefficient;
}

// The line read with a rating column.
void CheckWithRatingColumn(std::string_view line, const table::RowReading& read, char separator,
                           table::FieldSeparator fields) {
    const table::RowReading rated = table::ReadRow(line, separator, fields, true);
    if (read.Kind == table::LineKind::DataRow) {
        fuzz::Check(rated.Kind == table::LineKind::DataRow && SameValues(rated.Row.Values, read.Row.Values),
                    "a row is the same row read with a rating column");
    }
    if (rated.Kind == table::LineKind::DataRow) {
        if (const auto& span = rated.Row.RatingField) {
            fuzz::Check(span->Begin <= span->End && span->End <= line.size(), "the rating field lies in the line");
        }
        return;
    }
    fuzz::Check(rated.Kind == read.Kind && rated.Broken.Fault == read.Broken.Fault &&
                    rated.Broken.Column == read.Broken.Column && rated.Broken.Text == read.Broken.Text,
                "a line that is no row is told the same with a rating column");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [separator, bytes] = fuzz::SplitSeparator(data, size);
    const table::FieldSeparator fields = size == 0 ? table::FieldSeparator::Tab : FieldSeparatorOf(data[0]);
    const std::string utf16 = size > 0 && (data[0] & 0x10) != 0 ? fuzz::ReadUtf16(bytes, false) : std::string();
    const std::string_view line = size > 0 && (data[0] & 0x10) != 0 ? std::string_view(utf16) : bytes;

    const table::RowReading read = table::ReadRow(line, separator, fields);
    CheckWithRatingColumn(line, read, separator, fields);
    if (read.Kind == table::LineKind::BrokenRow) {
        fuzz::Check(read.Broken.Fault != table::FieldFault::None && read.Broken.Column >= 2,
                    "a broken row names its fault");
        fuzz::Check(line.find(read.Broken.Text) != std::string_view::npos ||
                        QuotesRead(line).find(read.Broken.Text) != std::string::npos,
                    "the faulty field is the line's own");
    }
    if (read.Kind != table::LineKind::DataRow) return 0;

    const rating::RatingInputs& row = read.Row.Values;
    const rating::Extended values[] = {row.Attack, row.Defense, row.DamageMin, row.DamageMax, row.Health, row.Coefficient};
    for (const rating::Extended& value : values) {
        fuzz::Check(value != table::FieldErrorValue, "no value of an accepted row is -777");
        using std::isfinite;
        fuzz::Check(isfinite(value), "every value of an accepted row is finite");
    }
    const std::vector<table::Field> split = SplitFields(line, fields);
    fuzz::Check(split.size() >= 7, "an accepted row has a name and six fields");
    fuzz::Check(read.Row.Name.Bytes.data() == split[0].Bytes.data() && read.Row.Name.Bytes == split[0].Bytes,
                "the name is the line's first field");
    for (std::size_t i = 0; i < 5; ++i) {
        fuzz::Check(table::FieldValue(split[i + 1].Bytes, separator) == values[i], "each value is its field's");
    }
    // The last field is a coefficient, which may end in "%".
    fuzz::Check(table::CoefficientIn(split[6].Bytes, separator) == values[5], "the last value is its field's");
    // In a CSV table blanks may follow a closing quote only at the end of the
    // line: they go before the separators are added.
    const std::string_view kept = fields == table::FieldSeparator::Tab ? line : WithoutBlanksAtTheEnd(line);
    const char after[] = {table::ByteOf(fields), ' ', table::ByteOf(fields), '\0'};
    const table::RowReading padded = table::ReadRow(std::string(kept) + after, separator, fields);
    fuzz::Check(padded.Kind == table::LineKind::DataRow && padded.Row.Values.Coefficient == row.Coefficient,
                "trailing separators and blanks change nothing");
    return 0;
}
