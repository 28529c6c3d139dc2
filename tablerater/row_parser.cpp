#include "row_parser.h"

#include "field_value.h"
#include "fields.h"

namespace table {

std::optional<rating::RatingInputs> ParseRow(std::string_view line, const NumberRules& rules, bool ratingColumn) {
    FieldCut cut = CutField(line);  // the name is not looked at
    if (!cut.TabFollows) return std::nullopt;

    rating::RatingInputs inputs{};
    rating::Extended* const fields[] = {&inputs.Attack, &inputs.Defense,
                                   &inputs.DamageMin, &inputs.DamageMax, &inputs.Health};
    for (rating::Extended* field : fields) {
        cut = CutField(cut.Rest);
        if (!cut.TabFollows) return std::nullopt;
        *field = FieldValue(cut.First.Bytes, rules);
        if (*field == FieldErrorValue) return std::nullopt;
    }
    // The last field runs to the end of the line, unless it is quoted: then
    // only blanks may follow it; or it is followed by the rating column.
    const std::string_view rest = cut.Rest;
    cut = CutField(rest);
    if (cut.First.Quoted && !IsBlank(cut.Rest) && !ratingColumn) return std::nullopt;
    const bool alone = cut.First.Quoted || ratingColumn;
    inputs.Coefficient = CoefficientIn(alone ? cut.First.Bytes : rest, rules).value_or(FieldErrorValue);
    if (inputs.Coefficient == FieldErrorValue) return std::nullopt;
    return inputs;
}

}  // namespace table
