// Extended: the number type of every step that decides a rating, with the
// results of the 80-bit extended format (64-bit significand, 15-bit
// exponent, subnormals, round-to-nearest-even after every operation) on
// every CPU. Where long double is that format it is long double; elsewhere
// (or with RATING_PORTABLE_ARITHMETIC) it is PortableExtended, computed by
// MPFR.
#pragma once

#include <cfloat>

#include "rating/number_text.h"

#if RATING_PORTABLE_ARITHMETIC
#include "rating/portable_extended.h"
namespace rating {
using Extended = PortableExtended;
}  // namespace rating
#else
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381,
              "long double is not the 80-bit extended format: configure with RATING_PORTABLE_ARITHMETIC");
namespace rating {
using Extended = long double;
}  // namespace rating
#endif
