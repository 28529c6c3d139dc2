// Decimal text to number and back, for each of the number types that can
// carry the arithmetic of the 80-bit extended format.
#pragma once

#include <string>

namespace rating {

// The value of a plain decimal number ([+|-] digits [. digits] [(e|E)
// [+|-] digits], the point always '.'), correctly rounded to nearest-even;
// beyond the type's range it is an infinity, below it 0 (or the nearest
// subnormal value), keeping the sign.
template <typename Number>
Number DecimalValue(const std::string& plainNumber);

// The value written as d.ddd...e±x with significantDigits digits.
template <typename Number>
std::string DecimalText(const Number& value, int significantDigits);

template <>
long double DecimalValue<long double>(const std::string& plainNumber);
template <>
std::string DecimalText<long double>(const long double& value, int significantDigits);

}  // namespace rating
