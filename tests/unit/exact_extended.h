// Expected values of the extended format, built exactly on every CPU: a
// 64-bit significand times a power of two, or a whole number, is exact in
// the x87 format and in MPFR's alike, where a long double literal is rounded
// to double on a CPU whose long double is double (armhf).
#pragma once

#include <cmath>
#include <cstdint>

#include "rating/extended.h"

namespace exact {

// significand × 2^exponent.
inline rating::Extended Scaled(std::uint64_t significand, int exponent) {
    using std::ldexp;
    return ldexp(rating::Extended(significand), exponent);
}

}  // namespace exact
