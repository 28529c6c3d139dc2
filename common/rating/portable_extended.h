// PortableExtended: a number of the 80-bit extended format computed with
// GNU MPFR, for CPUs whose long double is another format. Every operation
// gives exactly what the x87 unit gives in its default mode: the exact
// result rounded to nearest-even to a 64-bit significand, subnormal below
// 2^-16382 down to 2^-16445, infinity beyond the largest finite value.
#pragma once

#include <stdint.h>  // before mpfr.h: its intmax_t functions

#include <concepts>
#include <cstdint>
#include <limits>
#include <mpfr.h>
#include <string>
#include <type_traits>

#include "rating/number_text.h"

namespace rating {

class PortableExtended {
public:
    PortableExtended();  // 0
    template <std::integral Whole>
    PortableExtended(Whole value) : PortableExtended() {
        if constexpr (std::is_signed_v<Whole>) {
            SetWhole(static_cast<std::intmax_t>(value));
        } else {
            SetWhole(static_cast<std::uintmax_t>(value));
        }
    }
    PortableExtended(double value);       // exact: double fits in the format
    PortableExtended(long double value);  // rounded to the format
    PortableExtended(const PortableExtended& other);
    PortableExtended& operator=(const PortableExtended& other);

    // Truncated toward zero; the caller checks the range first.
    template <std::integral Whole>
    explicit operator Whole() const {
        return static_cast<Whole>(WholePart());
    }
    // Exact where long double holds the format (x86-64), else rounded.
    explicit operator long double() const;

    friend PortableExtended operator+(const PortableExtended& a, const PortableExtended& b);
    friend PortableExtended operator-(const PortableExtended& a, const PortableExtended& b);
    friend PortableExtended operator*(const PortableExtended& a, const PortableExtended& b);
    friend PortableExtended operator/(const PortableExtended& a, const PortableExtended& b);
    friend PortableExtended operator-(const PortableExtended& a);

    // As with floating-point types, every comparison with a NaN is false.
    friend bool operator==(const PortableExtended& a, const PortableExtended& b);
    friend bool operator<(const PortableExtended& a, const PortableExtended& b);
    friend bool operator<=(const PortableExtended& a, const PortableExtended& b);
    friend bool operator>(const PortableExtended& a, const PortableExtended& b);
    friend bool operator>=(const PortableExtended& a, const PortableExtended& b);

    // The <cmath> functions the formula uses, found by argument lookup.
    friend PortableExtended sqrt(const PortableExtended& a);
    friend PortableExtended trunc(const PortableExtended& a);
    friend PortableExtended nearbyint(const PortableExtended& a);  // ties to even
    friend PortableExtended ldexp(const PortableExtended& a, int exponent);
    friend bool isinf(const PortableExtended& a);
    friend bool isnan(const PortableExtended& a);
    friend bool isfinite(const PortableExtended& a);
    friend bool signbit(const PortableExtended& a);

    mpfr_srcptr Get() const { return value_; }
    mpfr_ptr Get() { return value_; }

private:
    void SetWhole(std::intmax_t value);
    void SetWhole(std::uintmax_t value);
    std::intmax_t WholePart() const;

    // The significand lives in the object itself (MPFR's custom interface):
    // no allocation per value, nothing to free.
    static constexpr int Bits = 64;
    mp_limb_t significand_[(Bits + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS];
    mpfr_t value_;
};

template <>
PortableExtended DecimalValue<PortableExtended>(const std::string& plainNumber);
template <>
std::string DecimalText<PortableExtended>(const PortableExtended& value, int significantDigits);

}  // namespace rating

template <>
class std::numeric_limits<rating::PortableExtended> {
public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr int radix = 2;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
    static rating::PortableExtended min();         // 2^-16382, the smallest normal value
    static rating::PortableExtended max();         // (2^64 - 1) * 2^16320
    static rating::PortableExtended lowest();      // -max()
    static rating::PortableExtended denorm_min();  // 2^-16445
    static rating::PortableExtended epsilon();     // 2^-63
    static rating::PortableExtended infinity();
};
