// The number reader: whatever the text, an accepted number is finite and
// keeps its value when blanks surround it or when its point is written as
// the locale's comma; and every finite value of the extended format, printed
// with max_digits10 digits, reads back as exactly itself.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "fuzz/check.h"
#include "tablerater/field_value.h"

namespace {

using rating::Extended;
using std::isfinite;
using std::ldexp;
using std::signbit;
using table::FieldErrorValue;
using table::FieldValue;

bool Same(const Extended& a, const Extended& b) { return a == b && signbit(a) == signbit(b); }

void CheckText(char separator, std::string_view text) {
    const Extended value = FieldValue(text, separator);
    if (value == FieldErrorValue) return;
    fuzz::Check(isfinite(value), "an accepted number is finite");
    if (text.find('\0') != std::string_view::npos) return;
    fuzz::Check(Same(FieldValue(" \x01" + std::string(text) + "\t \x20", separator), value),
                "blanks around a number do not change it");
    const std::size_t point = text.find('.');
    if (separator == '.' && point != std::string_view::npos && text.find(',') == std::string_view::npos) {
        std::string comma(text);
        comma[point] = ',';
        fuzz::Check(Same(FieldValue(comma, ','), value), "a comma separator reads a comma as the point");
    }
}

// long double has a shortest form that reads back as itself (to_chars).
[[maybe_unused]] void CheckShortestForm(const long double& value) {
    char shortest[64];
    const auto [end, error] = std::to_chars(shortest, shortest + sizeof shortest, value);
    fuzz::Check(error == std::errc(), "to_chars prints every finite long double");
    fuzz::Check(Same(FieldValue(std::string_view(shortest, static_cast<std::size_t>(end - shortest)), ','), value),
                "the shortest form reads back as the same long double");
}
// Other number types have none.
template <typename Number>
void CheckShortestForm(const Number&) {}

void CheckRoundTrip(const Extended& value) {
    if (!isfinite(value) || value == FieldErrorValue) return;
    std::string text = rating::DecimalText(value, std::numeric_limits<Extended>::max_digits10);
    fuzz::Check(Same(FieldValue(text, '.'), value), "max_digits10 digits read back as the same value");
    if (const std::size_t point = text.find('.'); point != std::string::npos) text[point] = ',';
    fuzz::Check(Same(FieldValue(text, ','), value), "and so they do with a decimal comma");
    CheckShortestForm(value);
}

// The first ten bytes as a value of the format: a 64-bit significand, then
// the sign and a 15-bit exponent, scaled as the format's own bits would be
// (a value below the normal range is rounded to the subnormal one it falls on).
Extended ValueOfBytes(std::string_view bytes) {
    std::uint64_t significand = 0;
    for (std::size_t i = 0; i < 8; ++i) significand |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    const unsigned top = static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned>(static_cast<unsigned char>(bytes[9])) << 8);
    const int exponent = static_cast<int>(top & 0x7FFF) - 16383 - 63;
    const Extended magnitude = ldexp(Extended(significand), exponent);
    return (top & 0x8000) != 0 ? -magnitude : magnitude;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [separator, text] = fuzz::SplitSeparator(data, size);
    CheckText(separator, text);
    if (text.size() >= 10) CheckRoundTrip(ValueOfBytes(text));
    return 0;
}
