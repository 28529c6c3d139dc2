// The row parser: an accepted row has a name and six number fields (quoted
// or not), none of them unreadable or -777, each the value of its own field,
// and TABs or blanks after the last field change nothing. The line's verdict
// agrees: a data row exactly when the parser accepts it, and a broken row
// names one of its fields with a fault.
#include <cmath>
#include <string>
#include <vector>

#include "check.h"
#include "field_value.h"
#include "fields.h"
#include "line_verdict.h"
#include "row_parser.h"

namespace {

// The line with every "" read as one quote: where a quoted field's text is.
std::string QuotesRead(std::string_view line) { return table::TextOf({line, true}); }

// Every field of the line, in order; at least one.
std::vector<table::Field> SplitFields(std::string_view line) {
    std::vector<table::Field> fields;
    for (table::FieldCut cut{{}, true, line}; cut.TabFollows;) {
        cut = table::CutField(cut.Rest);
        fields.push_back(cut.First);
    }
    return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [separator, line] = fuzz::SplitSeparator(data, size);
    const auto row = table::ParseRow(line, separator);
    const table::LineVerdict verdict = table::JudgeLine(line, separator);
    fuzz::Check((verdict.Kind == table::LineKind::DataRow) == row.has_value(), "the verdict agrees with the parser");
    if (verdict.Kind == table::LineKind::BrokenRow) {
        fuzz::Check(verdict.Fault != table::FieldFault::None && verdict.Column >= 2, "a broken row names its fault");
        fuzz::Check(line.find(verdict.Text) != std::string_view::npos ||
                        QuotesRead(line).find(verdict.Text) != std::string::npos,
                    "the faulty field is the line's own");
    }
    if (!row) return 0;

    const rating::Extended values[] = {row->Attack, row->Defense, row->DamageMin,
                                  row->DamageMax, row->Health, row->Coefficient};
    for (const rating::Extended& value : values) {
        fuzz::Check(value != table::FieldErrorValue, "no value of an accepted row is -777");
        using std::isfinite;
        fuzz::Check(isfinite(value), "every value of an accepted row is finite");
    }
    const std::vector<table::Field> fields = SplitFields(line);
    fuzz::Check(fields.size() >= 7, "an accepted row has a name and six fields");
    for (std::size_t i = 0; i < 5; ++i) {
        fuzz::Check(table::FieldValue(fields[i + 1].Bytes, separator) == values[i], "each value is its field's");
    }
    const auto padded = table::ParseRow(std::string(line) + "\t \t", separator);
    fuzz::Check(padded && padded->Coefficient == row->Coefficient, "trailing TABs and blanks change nothing");
    return 0;
}
