#include "line_verdict.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>

#include "field_value.h"
#include "fields.h"
#include "row_parser.h"

namespace table {
namespace {

constexpr std::size_t RowFields = 7;

bool HoldsText(const Field& field) { return !IsBlank(field.Bytes); }

// The field in column (2 to 7) read as that column is read.
std::optional<rating::Extended> ValueIn(const Field& field, std::size_t column, const NumberRules& rules) {
    return column == RowFields ? CoefficientIn(field.Bytes, rules) : NumberIn(field.Bytes, rules);
}

// A number that reads as a decimal and as digit groups, in a table that does
// not tell which.
bool IsAmbiguous(std::string_view text, const NumberRules& rules) {
    const auto plain = PlainNumberText(text, rules);
    const auto readings = plain ? ReadingsOf(*plain) : std::nullopt;
    return readings && !(readings->Separator == ',' ? rules.CommaSettled : rules.PointSettled);
}

// A number whose digit groups are parted by a byte beyond ASCII, in a
// single-byte table whose encoding does not tell whether that byte is a
// no-break space.
bool HasGroupByte(const Field& field, std::size_t column, const NumberRules& rules) {
    if (rules.Utf8 || rules.NoBreakSpace != 0) return false;
    const auto high = std::find_if(field.Bytes.begin(), field.Bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (high == field.Bytes.end()) return false;
    NumberRules spaced = rules;
    spaced.NoBreakSpace = *high;
    return ValueIn(field, column, spaced).has_value();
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

LineVerdict Broken(FieldFault fault, std::size_t column, const Field& field) {
    const std::string_view read = fault == FieldFault::ExtraField ? BeforeNul(field.Bytes) : field.Bytes;
    return {LineKind::BrokenRow, fault, column, TextOf({TrimBlanks(read), field.Quoted})};
}

// The first seven fields of a line, or all of a shorter one, read without a
// copy: a line with thousands of TABs is judged without making thousands of
// fields.
struct FirstFields {
    std::array<Field, RowFields> Fields{};
    std::size_t Count = 0;
    FieldCut After;  // the cut of the last field read: what follows it
    std::span<const Field> Read() const { return {Fields.data(), Count}; }
};

FirstFields FirstFieldsOf(std::string_view line, FieldSeparator separator) {
    FirstFields first;
    first.After = {{}, true, line};
    while (first.Count < RowFields && first.After.SeparatorFollows) {
        first.After = CutField(first.After.Rest, separator);
        first.Fields[first.Count++] = first.After.First;
    }
    return first;
}

// The row's seven fields read on their own; the fault is then in what
// follows the seventh, before any NUL (the last field ends at its NUL).
LineVerdict ExtraFieldOf(const FirstFields& first, FieldSeparator separator) {
    Field before = first.Fields[RowFields - 1];
    std::size_t column = RowFields;
    for (FieldCut cut = first.After; cut.SeparatorFollows; before = cut.First) {
        if (before.Bytes.find('\0') != std::string_view::npos) break;
        cut = CutField(cut.Rest, separator);
        ++column;
        if (!IsBlank(BeforeNul(cut.First.Bytes))) return Broken(FieldFault::ExtraField, column, cut.First);
    }
    return Broken(FieldFault::NotANumber, RowFields, first.Fields[RowFields - 1]);
}

// A line of two to six fields whose second is a number (in either reading,
// should it have two) is a creature row cut short: its first faulty field,
// or else the first that is missing.
LineVerdict MissingFieldOf(std::span<const Field> fields, const NumberRules& rules) {
    NumberRules eitherReading = rules;
    eitherReading.CommaSettled = true;
    eitherReading.PointSettled = true;
    if (fields.size() < 2 || !NumberIn(fields[1].Bytes, eitherReading)) return {};
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const FieldFault fault = FaultOf(fields[i], i + 1, rules);
        if (fault != FieldFault::None) return Broken(fault, i + 1, fields[i]);
    }
    return {LineKind::BrokenRow, FieldFault::Missing, fields.size() + 1, {}};
}

}  // namespace

LineVerdict JudgeLine(std::string_view line, const NumberRules& rules, FieldSeparator separator) {
    if (ParseRow(line, rules, separator)) return {LineKind::DataRow, FieldFault::None, 0, {}};
    const FirstFields first = FirstFieldsOf(line, separator);
    if (first.Count < RowFields) return MissingFieldOf(first.Read(), rules);
    const std::array<Field, RowFields>& fields = first.Fields;
    bool holdsText = false;
    for (std::size_t i = 1; i < RowFields; ++i) holdsText = holdsText || HoldsText(fields[i]);
    if (!holdsText) return {};
    for (std::size_t i = 1; i < RowFields; ++i) {
        const FieldFault fault = FaultOf(fields[i], i + 1, rules);
        if (fault != FieldFault::None) return Broken(fault, i + 1, fields[i]);
    }
    return ExtraFieldOf(first, separator);
}

bool CreatureRowsFollow(std::string_view table, TablePosition position, const NumberRules& rules,
                        FieldSeparator separator) {
    while (position.TableCursor <= position.TableLast) {
        const std::string_view line = ReadLine(table, position, separator).Bytes;
        if (JudgeLine(line, rules, separator).Kind != LineKind::NotARow) return true;
    }
    return false;
}

bool IsSectionHeading(std::string_view line, FieldSeparator separator) {
    FieldCut cut = CutField(line, separator);
    if (IsBlank(cut.First.Bytes)) return false;
    while (cut.SeparatorFollows) {
        cut = CutField(cut.Rest, separator);
        if (!IsBlank(cut.First.Bytes)) return false;
    }
    return true;
}

}  // namespace table
