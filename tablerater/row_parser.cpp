#include "row_parser.h"

#include "field_value.h"

namespace table {

std::optional<rating::RatingInputs> ParseRow(std::string_view line, char decimalSeparator) {
    std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    std::string_view rest = line.substr(tab + 1);  // the name is not looked at

    rating::RatingInputs inputs{};
    rating::Extended* const fields[] = {&inputs.Attack, &inputs.Defense,
                                   &inputs.DamageMin, &inputs.DamageMax, &inputs.Health};
    for (rating::Extended* field : fields) {
        tab = rest.find('\t');
        if (tab == std::string_view::npos) return std::nullopt;
        *field = FieldValue(rest.substr(0, tab), decimalSeparator);
        if (*field == FieldErrorValue) return std::nullopt;
        rest = rest.substr(tab + 1);
    }
    inputs.Coefficient = FieldValue(rest, decimalSeparator);
    if (inputs.Coefficient == FieldErrorValue) return std::nullopt;
    return inputs;
}

}  // namespace table
