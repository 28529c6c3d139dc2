#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "rating/number_text.h"

namespace rating {

// The C library's strtold rounds correctly (glibc, and mingw-w64's own
// stdio). The point is written as its locale expects, so the process locale
// plays no part in what a number means.
template <>
long double DecimalValue<long double>(const std::string& plainNumber) {
    std::string text = plainNumber;
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text[point] = *std::localeconv()->decimal_point;
    }
    return std::strtold(text.c_str(), nullptr);
}

template <>
std::string DecimalText<long double>(const long double& value, int significantDigits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*Le", significantDigits - 1, value);
    return text;
}

}  // namespace rating
