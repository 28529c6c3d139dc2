#include "row_parser.h"

#include "field_value.h"

namespace table {
namespace {

// The last field's text, or nothing when more than separators and blanks
// follow it. Quoted, it is the text between its quotes. Else in a
// tab-separated table it is all that is left of the line (its value is read
// without the TABs and blanks around it); in a CSV table what is left up to
// its NUL (where its text ends anyway) and the next separator.
std::optional<std::string_view> LastFieldText(std::string_view rest, FieldSeparator separator) {
    const FieldCut cut = CutField(rest, separator);
    if (cut.First.Quoted) {
        if (!IsBlankOrSeparators(cut.Rest, separator)) return std::nullopt;
        return cut.First.Bytes;
    }
    if (separator == FieldSeparator::Tab) return rest;
    const std::string_view text = BeforeNul(rest);
    const std::size_t at = text.find(ByteOf(separator));
    if (at == std::string_view::npos) return text;
    if (!IsBlankOrSeparators(text.substr(at), separator)) return std::nullopt;
    return text.substr(0, at);
}

}  // namespace

std::optional<rating::RatingInputs> ParseRow(std::string_view line, const NumberRules& rules,
                                             FieldSeparator separator, bool ratingColumn) {
    FieldCut cut = CutField(line, separator);  // the name is not looked at
    if (!cut.SeparatorFollows) return std::nullopt;

    rating::RatingInputs inputs{};
    rating::Extended* const fields[] = {&inputs.Attack, &inputs.Defense,
                                   &inputs.DamageMin, &inputs.DamageMax, &inputs.Health};
    for (rating::Extended* field : fields) {
        cut = CutField(cut.Rest, separator);
        if (!cut.SeparatorFollows) return std::nullopt;
        *field = FieldValue(cut.First.Bytes, rules);
        if (*field == FieldErrorValue) return std::nullopt;
    }
    // With a rating column the coefficient is the seventh field alone, the
    // rating after it is not read.
    const std::optional<std::string_view> last =
        ratingColumn ? std::optional<std::string_view>(CutField(cut.Rest, separator).First.Bytes)
                     : LastFieldText(cut.Rest, separator);
    if (!last) return std::nullopt;
    inputs.Coefficient = CoefficientIn(*last, rules).value_or(FieldErrorValue);
    if (inputs.Coefficient == FieldErrorValue) return std::nullopt;
    return inputs;
}

}  // namespace table
