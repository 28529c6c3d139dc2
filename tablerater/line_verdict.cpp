#include "line_verdict.h"

#include <string>
#include <vector>

#include "field_value.h"
#include "fields.h"
#include "row_parser.h"

namespace table {
namespace {

constexpr std::size_t RowFields = 7;

bool HoldsText(const Field& field) { return !IsBlank(field.Bytes); }

FieldFault FaultOf(const Field& field, char decimalSeparator) {
    if (const auto value = NumberIn(field.Bytes, decimalSeparator)) {
        return *value == FieldErrorValue ? FieldFault::ErrorValue : FieldFault::None;
    }
    const std::string_view read = BeforeNul(field.Bytes);
    if (IsBlank(read)) return FieldFault::Empty;
    if (decimalSeparator != ',') {
        std::string pointed(read);
        if (const std::size_t comma = pointed.find(','); comma != std::string::npos) {
            pointed[comma] = '.';
            if (NumberIn(pointed, '.')) return FieldFault::DecimalComma;
        }
    }
    return FieldFault::NotANumber;
}

LineVerdict Broken(FieldFault fault, std::size_t column, const Field& field) {
    const std::string_view read = fault == FieldFault::ExtraField ? BeforeNul(field.Bytes) : field.Bytes;
    return {LineKind::BrokenRow, fault, column, TextOf({TrimBlanks(read), field.Quoted})};
}

// The row's seven fields read on their own; the fault is then in what
// follows the seventh, before any NUL (the last field ends at its NUL).
LineVerdict ExtraFieldOf(const std::vector<Field>& fields) {
    for (std::size_t i = RowFields; i < fields.size(); ++i) {
        if (fields[i - 1].Bytes.find('\0') != std::string_view::npos) break;
        if (!IsBlank(BeforeNul(fields[i].Bytes))) return Broken(FieldFault::ExtraField, i + 1, fields[i]);
    }
    return Broken(FieldFault::NotANumber, RowFields, fields[RowFields - 1]);
}

// A line of two to six fields whose second is a number is a creature row
// cut short: its first faulty field, or else the first that is missing.
LineVerdict MissingFieldOf(const std::vector<Field>& fields, char decimalSeparator) {
    if (fields.size() < 2 || !NumberIn(fields[1].Bytes, decimalSeparator)) return {};
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const FieldFault fault = FaultOf(fields[i], decimalSeparator);
        if (fault != FieldFault::None) return Broken(fault, i + 1, fields[i]);
    }
    return {LineKind::BrokenRow, FieldFault::Missing, fields.size() + 1, {}};
}

}  // namespace

LineVerdict JudgeLine(std::string_view line, char decimalSeparator) {
    if (ParseRow(line, decimalSeparator)) return {LineKind::DataRow, FieldFault::None, 0, {}};
    const std::vector<Field> fields = SplitFields(line);
    if (fields.size() < RowFields) return MissingFieldOf(fields, decimalSeparator);
    bool holdsText = false;
    for (std::size_t i = 1; i < RowFields; ++i) holdsText = holdsText || HoldsText(fields[i]);
    if (!holdsText) return {};
    for (std::size_t i = 1; i < RowFields; ++i) {
        const FieldFault fault = FaultOf(fields[i], decimalSeparator);
        if (fault != FieldFault::None) return Broken(fault, i + 1, fields[i]);
    }
    return ExtraFieldOf(fields);
}

bool CreatureRowsFollow(std::string_view table, TablePosition position, char decimalSeparator) {
    while (position.TableCursor <= position.TableLast) {
        if (JudgeLine(ReadLine(table, position).Bytes, decimalSeparator).Kind != LineKind::NotARow) return true;
    }
    return false;
}

}  // namespace table
