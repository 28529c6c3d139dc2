#include "tablerater/row_reader.h"

#include <algorithm>
#include <span>
#include <utility>

namespace table {
namespace {

constexpr std::size_t RowFields = 7;

// The field in column (2 to 7) read as that column is read.
std::optional<rating::Extended> ValueIn(const Field& field, std::size_t column, const NumberRules& rules) {
    return column == RowFields ? CoefficientIn(field.Bytes, rules) : NumberIn(field.Bytes, rules);
}

// A number that reads as a decimal and as digit groups, in a table that does
// not tell which.
bool IsAmbiguous(std::string_view text, const NumberRules& rules) {
    const auto plain = PlainNumberText(text, rules);
    const auto readings = plain ? ReadingsOf(*plain) : std::nullopt;
    return readings && !IsSettled(rules, readings->Separator);
}

// A number whose digit groups are parted by a byte beyond ASCII, in a
// single-byte table whose encoding does not tell whether that byte is a
// no-break space.
bool HasGroupByte(const Field& field, std::size_t column, const NumberRules& rules) {
    if (rules.Utf8 || rules.NoBreakSpace != 0) return false;
    const NumberRules spaced = WithGroupByteOf(field.Bytes, rules);
    return spaced.NoBreakSpace != 0 && ValueIn(field, column, spaced).has_value();
}

FieldFault FaultOf(const Field& field, std::size_t column, const NumberRules& rules) {
    if (const auto value = ValueIn(field, column, rules)) {
        return *value == FieldErrorValue ? FieldFault::ErrorValue : FieldFault::None;
    }
    const std::string_view read = BeforeNul(field.Bytes);
    if (IsBlank(read)) return FieldFault::Empty;
    if (IsAmbiguous(read, rules)) return FieldFault::Ambiguous;
    if (HasGroupByte(field, column, rules)) return FieldFault::GroupByte;
    if (rules.DecimalSeparator != ',') {
        std::string pointed(read);
        if (const std::size_t comma = pointed.find(','); comma != std::string::npos) {
            pointed[comma] = '.';
            NumberRules pointRules = rules;
            pointRules.DecimalSeparator = '.';
            pointRules.PointSettled = true;
            if (ValueIn({pointed, false}, column, pointRules)) return FieldFault::DecimalComma;
        }
    }
    return FieldFault::NotANumber;
}

RowReading Broken(FieldFault fault, std::size_t column, const Field& field) {
    const std::string_view read = fault == FieldFault::ExtraField ? BeforeNul(field.Bytes) : field.Bytes;
    return {LineKind::BrokenRow, {}, {fault, column, TextOf({TrimBlanks(read), field.Quoted})}};
}

// A line of two to six fields whose second is a number (in either reading,
// should it have two) is a creature row cut short: its first faulty field,
// or else the first that is missing.
RowReading ShortLine(std::span<const Field> fields, const NumberRules& rules) {
    if (fields.size() < 2 || !NumberIn(fields[1].Bytes, EitherReading(rules))) return {};
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const FieldFault fault = FaultOf(fields[i], i + 1, rules);
        if (fault != FieldFault::None) return Broken(fault, i + 1, fields[i]);
    }
    return {LineKind::BrokenRow, {}, {FieldFault::Missing, fields.size() + 1, {}}};
}

// A line of seven fields or more whose field in column is not read: no row
// when the fields 2-7 hold nothing but blanks, else a row broken there.
RowReading FaultyField(const LeadingFields& seven, std::size_t column, const NumberRules& rules) {
    const auto numbers = std::span(seven.Fields).subspan(1, RowFields - 1);
    if (std::all_of(numbers.begin(), numbers.end(), [](const Field& field) { return IsBlank(field.Bytes); })) {
        return {};
    }
    const Field& field = seven.Fields[column - 1];
    return Broken(FaultOf(field, column, rules), column, field);
}

// A field not quoted that holds a NUL ends the line's text there.
bool EndsTheText(const Field& field) { return !field.Quoted && field.Bytes.find('\0') != std::string_view::npos; }

// An empty field: blanks, or a quoted field of nothing but blanks; one not
// quoted is read up to its NUL.
bool IsEmptyField(const Field& field) { return IsBlank(field.Quoted ? field.Bytes : BeforeNul(field.Bytes)); }

// The first field after the seventh that holds text, up to the end of the
// line's text: a broken row; nothing when there is none.
std::optional<RowReading> ExtraField(const LeadingFields& seven, FieldSeparator separator) {
    std::size_t column = RowFields;
    Field before = seven.Fields[RowFields - 1];
    for (FieldCut cut = seven.After; cut.SeparatorFollows && !EndsTheText(before); before = cut.First) {
        cut = CutField(cut.Rest, separator);
        ++column;
        if (!IsEmptyField(cut.First)) return Broken(FieldFault::ExtraField, column, cut.First);
    }
    return std::nullopt;
}

// Where the field after the seventh lies, its quotes included.
std::optional<FieldSpan> RatingFieldOf(std::string_view line, const FieldCut& afterSeventh, FieldSeparator separator) {
    if (!afterSeventh.SeparatorFollows) return std::nullopt;
    const Field field = CutField(afterSeventh.Rest, separator).First;
    const auto begin = static_cast<std::size_t>(field.Bytes.data() - line.data());
    const std::size_t quotes = field.Quoted ? 1 : 0;
    return FieldSpan{begin - quotes, begin + field.Bytes.size() + quotes};
}

}  // namespace

RowReading ReadRow(std::string_view line, const NumberRules& rules, FieldSeparator separator, bool ratingColumn) {
    const LeadingFields seven = LeadingFieldsOf(line, separator, RowFields);
    if (seven.Count < RowFields) return ShortLine(std::span(seven.Fields).first(seven.Count), rules);

    RowReading reading{LineKind::DataRow, {seven.Fields[0], {}, std::nullopt}, {}};
    rating::RatingInputs& values = reading.Row.Values;
    rating::Extended* const fields[] = {&values.Attack,    &values.Defense, &values.DamageMin,
                                        &values.DamageMax, &values.Health,  &values.Coefficient};
    for (std::size_t column = 2; column <= RowFields; ++column) {
        const auto value = ValueIn(seven.Fields[column - 1], column, rules);
        if (!value || *value == FieldErrorValue) return FaultyField(seven, column, rules);
        *fields[column - 2] = *value;
    }
    if (ratingColumn) {
        reading.Row.RatingField = RatingFieldOf(line, seven.After, separator);
    } else if (auto extra = ExtraField(seven, separator)) {
        return std::move(*extra);
    }
    return reading;
}

}  // namespace table
