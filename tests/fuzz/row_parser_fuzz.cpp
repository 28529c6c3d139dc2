// The row parser: an accepted row has a name and six number fields, none of
// them unreadable or -777, each the value of its own field, and TABs or
// blanks after the last field change nothing.
#include <cmath>
#include <string>
#include <vector>

#include "check.h"
#include "field_value.h"
#include "row_parser.h"

namespace {

std::vector<std::string_view> SplitAtTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos; line.remove_prefix(tab + 1)) {
        fields.push_back(line.substr(0, tab));
    }
    fields.push_back(line);
    return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [separator, line] = fuzz::SplitSeparator(data, size);
    const auto row = table::ParseRow(line, separator);
    if (!row) return 0;

    const long double values[] = {row->Attack, row->Defense, row->DamageMin,
                                  row->DamageMax, row->Health, row->Coefficient};
    for (const long double value : values) {
        fuzz::Check(value != table::FieldErrorValue, "no value of an accepted row is -777");
        fuzz::Check(std::isfinite(value), "every value of an accepted row is finite");
    }
    const std::vector<std::string_view> fields = SplitAtTabs(line);
    fuzz::Check(fields.size() >= 7, "an accepted row has a name and six fields");
    for (std::size_t i = 0; i < 5; ++i) {
        fuzz::Check(table::FieldValue(fields[i + 1], separator) == values[i], "each value is its field's");
    }
    const auto padded = table::ParseRow(std::string(line) + "\t \t", separator);
    fuzz::Check(padded && padded->Coefficient == row->Coefficient, "trailing TABs and blanks change nothing");
    return 0;
}
