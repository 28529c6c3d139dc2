#include "field_value.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <string>

namespace table {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }
bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 0x20; }

std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i;
}

// Where the number's digits and exponent are, once the syntax is known good.
struct NumberShape {
    std::size_t Mantissa = 0;      // first byte after the sign
    std::size_t Exponent = 0;      // first byte after "e", or the end
};

bool Shape(std::string_view text, NumberShape& shape) {
    std::size_t i = IsSign(text.empty() ? ' ' : text[0]) ? 1 : 0;
    shape.Mantissa = i;
    const std::size_t integerEnd = SkipDigits(text, i);
    std::size_t end = integerEnd;
    std::size_t digits = integerEnd - i;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        digits += fractionEnd - end - 1;
        end = fractionEnd;
    }
    if (digits == 0) return false;
    shape.Exponent = text.size();
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t e = end + 1;
        if (e < text.size() && IsSign(text[e])) ++e;
        const std::size_t exponentEnd = SkipDigits(text, e);
        if (exponentEnd == e) return false;
        shape.Exponent = end + 1;
        end = exponentEnd;
    }
    return end == text.size();
}

// Decimal order of magnitude of a number whose conversion left the range:
// positive when it is too large, negative when it is too small.
long long Magnitude(std::string_view text, const NumberShape& shape) {
    long long exponent = 0;
    std::size_t mantissaEnd = text.size();
    if (shape.Exponent < text.size()) {
        mantissaEnd = shape.Exponent - 1;
        std::size_t i = shape.Exponent;
        const bool negative = text[i] == '-';
        if (IsSign(text[i])) ++i;
        for (; i < text.size(); ++i) exponent = std::min(exponent * 10 + (text[i] - '0'), 1'000'000'000LL);
        if (negative) exponent = -exponent;
    }
    const std::string_view mantissa = text.substr(shape.Mantissa, mantissaEnd - shape.Mantissa);
    const std::size_t point = mantissa.find('.');
    const std::size_t integerDigits = point == std::string_view::npos ? mantissa.size() : point;
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] == '.' || mantissa[i] == '0') continue;
        const auto place = i < integerDigits ? static_cast<long long>(integerDigits - 1 - i)
                                             : -static_cast<long long>(i - integerDigits);
        return exponent + place;
    }
    return 0;
}

// from_chars gives up on a value below the normal range of long double, but
// it may still be a subnormal one: strtold reads that, correctly rounded (the
// point written as the C library's locale expects it).
long double BelowNormalRange(std::string_view number) {
    std::string text(number);
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text[point] = *std::localeconv()->decimal_point;
    }
    return std::strtold(text.c_str(), nullptr);
}

}  // namespace

long double FieldValue(std::string_view text, char decimalSeparator) {
    text = text.substr(0, text.find('\0'));
    std::string field(text);
    if (const std::size_t at = field.find(decimalSeparator); at != std::string::npos) field[at] = '.';

    std::size_t first = 0;
    std::size_t last = field.size();
    while (first < last && IsTrimmed(field[first])) ++first;
    while (last > first && IsTrimmed(field[last - 1])) --last;
    const std::string_view number = std::string_view(field).substr(first, last - first);

    NumberShape shape;
    if (number.size() > MaxFieldBytes || !Shape(number, shape)) return FieldErrorValue;

    // from_chars takes no "+" sign.
    const bool plus = number[0] == '+';
    const char* begin = number.data() + (plus ? 1 : 0);
    long double value = 0;
    const auto [end, error] = std::from_chars(begin, number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        return Magnitude(number, shape) > 0 ? FieldErrorValue : BelowNormalRange(number);
    }
    if (error != std::errc() || end != number.data() + number.size()) return FieldErrorValue;
    return value;
}

}  // namespace table
