#include "field_value.h"

#include <cmath>
#include <string>

#include "fields.h"

namespace table {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i;
}

// [+|-] digits [. digits] [(e|E) [+|-] digits], at least one digit before
// the exponent, nothing else: no "inf", "nan", hexadecimal or blanks inside.
bool IsNumber(std::string_view text) {
    std::size_t i = !text.empty() && IsSign(text[0]) ? 1 : 0;
    std::size_t end = SkipDigits(text, i);
    std::size_t digits = end - i;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        digits += fractionEnd - end - 1;
        end = fractionEnd;
    }
    if (digits == 0) return false;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t e = end + 1;
        if (e < text.size() && IsSign(text[e])) ++e;
        end = SkipDigits(text, e);
        if (end == e) return false;
    }
    return end == text.size();
}

}  // namespace

std::optional<rating::Extended> NumberIn(std::string_view text, char decimalSeparator) {
    const std::string_view field = TrimBlanks(BeforeNul(text));
    if (field.size() > MaxFieldBytes) return std::nullopt;
    std::string number(field);
    if (const std::size_t at = number.find(decimalSeparator); at != std::string::npos) number[at] = '.';
    if (!IsNumber(number)) return std::nullopt;

    // Beyond the format's range the value is an infinity; below it, 0 (or
    // the nearest subnormal value).
    const rating::Extended value = rating::DecimalValue<rating::Extended>(number);
    using std::isinf;
    if (isinf(value)) return std::nullopt;
    return value;
}

rating::Extended FieldValue(std::string_view text, char decimalSeparator) {
    return NumberIn(text, decimalSeparator).value_or(FieldErrorValue);
}

}  // namespace table
