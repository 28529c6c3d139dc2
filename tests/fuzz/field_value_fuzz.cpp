// The number reader: whatever the text, an accepted number is finite and
// keeps its value when blanks surround it or when its point is written as
// the locale's comma; and every finite long double, printed with enough
// digits, reads back as exactly itself.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "check.h"
#include "field_value.h"

namespace {

using table::FieldErrorValue;
using table::FieldValue;

bool Same(long double a, long double b) { return a == b && std::signbit(a) == std::signbit(b); }

void CheckText(char separator, std::string_view text) {
    const long double value = FieldValue(text, separator);
    if (value == FieldErrorValue) return;
    fuzz::Check(std::isfinite(value), "an accepted number is finite");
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

void CheckRoundTrip(long double value) {
    if (!std::isfinite(value) || value == FieldErrorValue) return;
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg", value);
    fuzz::Check(Same(FieldValue(text, '.'), value), "%.21Lg reads back as the same long double");
    std::snprintf(text, sizeof text, "%.20Le", value);
    fuzz::Check(Same(FieldValue(text, '.'), value), "%.20Le reads back as the same long double");
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    fuzz::Check(error == std::errc(), "to_chars prints every finite long double");
    fuzz::Check(Same(FieldValue(std::string_view(text, static_cast<std::size_t>(end - text)), ','), value),
                "the shortest form reads back as the same long double");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [separator, text] = fuzz::SplitSeparator(data, size);
    CheckText(separator, text);
    // The first ten bytes as the bits of an 80-bit long double: 64 bits of
    // mantissa, then sign and exponent. The mantissa's explicit integer bit
    // is set as a normal number (or cleared as a subnormal) has it.
    constexpr std::size_t bits = 10;
    if (text.size() >= bits) {
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, text.data(), bits);
        const bool subnormal = bytes[8] == 0 && (bytes[9] & 0x7F) == 0;
        bytes[7] = static_cast<unsigned char>(subnormal ? bytes[7] & 0x7F : bytes[7] | 0x80);
        long double value = 0;
        std::memcpy(&value, bytes, sizeof value);
        CheckRoundTrip(value);
    }
    return 0;
}
