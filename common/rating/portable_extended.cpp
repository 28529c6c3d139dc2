/*
 * Does the arithmetic of the 80-bit extended format on top of MPFR, whose default exponent range
 * is far wider. An operation goes through Computed, which narrows the range, runs one MPFR call on
 * a fresh result and rounds that to the subnormal grid; the converting constructors and SetWhole
 * take the same steps in place. The order matters, and so does handing the call's ternary value on
 * to Subnormalize. Copies and comparisons round nothing and skip these steps.
 */
#include "rating/portable_extended.h"

#include <cstdio>

namespace rating {
namespace {

constexpr mpfr_exp_t Precision = std::numeric_limits<PortableExtended>::digits;
// MPFR's exponents count from a significand in [1/2, 1): the largest finite
// value is just below 2^16384, the smallest subnormal 2^-16445 = 1/2 * 2^-16444.
constexpr mpfr_exp_t Emax = std::numeric_limits<PortableExtended>::max_exponent;
// The subnormals reach 63 binary places below the smallest normal value: -16381 - 64 + 1 = -16444.
constexpr mpfr_exp_t Emin = std::numeric_limits<PortableExtended>::min_exponent - Precision + 1;

// The exponent range is MPFR's (per-thread) state: it is set before each
// operation, so that its overflow gives infinity and its underflow rounds as
// the format does.
void UseFormatRange() {
    // The range stays set afterwards, so other MPFR code on the same thread runs under it too.
    if (mpfr_get_emin() != Emin) mpfr_set_emin(Emin);
    if (mpfr_get_emax() != Emax) mpfr_set_emax(Emax);
}

// A result below the normal range is rounded once more to the subnormal
// grid; the ternary value of its operation keeps that from rounding twice.
void Subnormalize(mpfr_ptr result, int ternary) { mpfr_subnormalize(result, ternary, MPFR_RNDN); }

template <typename Operation>
PortableExtended Computed(Operation operation) {
    UseFormatRange();
    PortableExtended result;
    // The ternary value's sign tells whether the rounded result lies above or below the exact one,
    // which settles what looks like a tie on the coarser subnormal grid.
    Subnormalize(result.Get(), operation(result.Get()));
    return result;
}

}  // namespace

// value_ points at this object's own significand_, so the other constructors start from here; a
// memberwise copy would point into the source object.
PortableExtended::PortableExtended() {
    mpfr_custom_init(significand_, Bits);
    mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, Bits, significand_);
}

PortableExtended::PortableExtended(double value) : PortableExtended() {
    UseFormatRange();
    Subnormalize(value_, mpfr_set_d(value_, value, MPFR_RNDN));
}

PortableExtended::PortableExtended(long double value) : PortableExtended() {
    UseFormatRange();
    Subnormalize(value_, mpfr_set_ld(value_, value, MPFR_RNDN));
}

PortableExtended::PortableExtended(const PortableExtended& other) : PortableExtended() {
    mpfr_set(value_, other.value_, MPFR_RNDN);
}

// Copies the number only, leaving value_ on its own significand_. Both sides have 64 bits, so
// nothing is rounded.
PortableExtended& PortableExtended::operator=(const PortableExtended& other) {
    mpfr_set(value_, other.value_, MPFR_RNDN);
    return *this;
}

void PortableExtended::SetWhole(std::intmax_t value) {
    UseFormatRange();
    Subnormalize(value_, mpfr_set_sj(value_, value, MPFR_RNDN));
}

// Needs its own MPFR call: 2^64 - 1 fills the significand exactly, but would turn into -1 as an
// intmax_t.
void PortableExtended::SetWhole(std::uintmax_t value) {
    UseFormatRange();
    Subnormalize(value_, mpfr_set_uj(value_, value, MPFR_RNDN));
}

// MPFR clamps a value out of range to the nearest intmax_t limit and turns a NaN into 0, so the
// result alone doesn't show a failed conversion.
std::intmax_t PortableExtended::WholePart() const { return mpfr_get_sj(value_, MPFR_RNDZ); }

PortableExtended::operator long double() const { return mpfr_get_ld(value_, MPFR_RNDN); }

PortableExtended operator+(const PortableExtended& a, const PortableExtended& b) {
    return Computed([&](mpfr_ptr r) { return mpfr_add(r, a.value_, b.value_, MPFR_RNDN); });
}

PortableExtended operator-(const PortableExtended& a, const PortableExtended& b) {
    return Computed([&](mpfr_ptr r) { return mpfr_sub(r, a.value_, b.value_, MPFR_RNDN); });
}

PortableExtended operator*(const PortableExtended& a, const PortableExtended& b) {
    return Computed([&](mpfr_ptr r) { return mpfr_mul(r, a.value_, b.value_, MPFR_RNDN); });
}

PortableExtended operator/(const PortableExtended& a, const PortableExtended& b) {
    return Computed([&](mpfr_ptr r) { return mpfr_div(r, a.value_, b.value_, MPFR_RNDN); });
}

// Flips the sign of a zero as well, which 0 - a would not: 0 - 0 is +0.
PortableExtended operator-(const PortableExtended& a) {
    return Computed([&](mpfr_ptr r) { return mpfr_neg(r, a.value_, MPFR_RNDN); });
}

// The predicate is false for a NaN, where mpfr_cmp would return 0 as for equal values. +0 and -0
// are equal.
bool operator==(const PortableExtended& a, const PortableExtended& b) { return mpfr_equal_p(a.value_, b.value_); }
bool operator<(const PortableExtended& a, const PortableExtended& b) { return mpfr_less_p(a.value_, b.value_); }
bool operator<=(const PortableExtended& a, const PortableExtended& b) { return mpfr_lessequal_p(a.value_, b.value_); }
bool operator>(const PortableExtended& a, const PortableExtended& b) { return mpfr_greater_p(a.value_, b.value_); }
bool operator>=(const PortableExtended& a, const PortableExtended& b) {
    return mpfr_greaterequal_p(a.value_, b.value_);
}

// A negative value gives a NaN, but -0 gives -0.
PortableExtended sqrt(const PortableExtended& a) {
    return Computed([&](mpfr_ptr r) { return mpfr_sqrt(r, a.value_, MPFR_RNDN); });
}

PortableExtended trunc(const PortableExtended& a) {
    return Computed([&](mpfr_ptr r) { return mpfr_trunc(r, a.value_); });
}

// mpfr_rint with MPFR_RNDN sends ties to the even whole number: 46.5 to 46, 47.5 to 48.
PortableExtended nearbyint(const PortableExtended& a) {
    return Computed([&](mpfr_ptr r) { return mpfr_rint(r, a.value_, MPFR_RNDN); });
}

// Exact while the result stays in the normal range; further down, Subnormalize rounds off the low
// bits that no longer fit.
PortableExtended ldexp(const PortableExtended& a, int exponent) {
    return Computed([&](mpfr_ptr r) { return mpfr_mul_2si(r, a.value_, exponent, MPFR_RNDN); });
}

bool isinf(const PortableExtended& a) { return mpfr_inf_p(a.value_) != 0; }
bool isnan(const PortableExtended& a) { return mpfr_nan_p(a.value_) != 0; }
bool isfinite(const PortableExtended& a) { return mpfr_number_p(a.value_) != 0; }
bool signbit(const PortableExtended& a) { return mpfr_signbit(a.value_) != 0; }

// mpfr_strtofr reads the point '.' whatever the locale, and rounds the
// decimal value once, correctly; the subnormal range is rounded as above.
template <>
PortableExtended DecimalValue<PortableExtended>(const std::string& plainNumber) {
    // With no end pointer, text after the number goes unnoticed, so the caller must pass a plain
    // number.
    return Computed([&](mpfr_ptr r) { return mpfr_strtofr(r, plainNumber.c_str(), nullptr, 10, MPFR_RNDN); });
}

template <>
std::string DecimalText<PortableExtended>(const PortableExtended& value, int significantDigits) {
    // The precision counts the digits after the point, hence the - 1: 21 digits are one before it
    // and 20 after.
    char text[64];
    mpfr_snprintf(text, sizeof text, "%.*Re", significantDigits - 1, value.Get());
    return text;
}

}  // namespace rating

using rating::PortableExtended;

PortableExtended std::numeric_limits<PortableExtended>::min() { return ldexp(PortableExtended(1), -16382); }
// All 64 significand bits set, scaled by 16384 - 64 = 16320.
PortableExtended std::numeric_limits<PortableExtended>::max() {
    return ldexp(PortableExtended(~std::uint64_t{0}), max_exponent - digits);
}
PortableExtended std::numeric_limits<PortableExtended>::lowest() { return -max(); }
// The exponent is -16381 - 64 = -16445, the lowest that Emin admits.
PortableExtended std::numeric_limits<PortableExtended>::denorm_min() {
    return ldexp(PortableExtended(1), min_exponent - digits);
}
PortableExtended std::numeric_limits<PortableExtended>::epsilon() { return ldexp(PortableExtended(1), 1 - digits); }
// Doubling the largest value passes Emax, which MPFR rounds to infinity.
PortableExtended std::numeric_limits<PortableExtended>::infinity() { return ldexp(max(), 1); }
