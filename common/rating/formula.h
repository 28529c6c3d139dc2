// The steps of the combat rating formula over a number type with the
// arithmetic of the 80-bit extended format: long double where it is that
// format, PortableExtended anywhere. rating.cpp rates with Extended; the
// tests run the same steps with both types and compare them.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "rating/rating.h"

namespace rating::formula {

// The <cmath> functions for long double, and PortableExtended's own by
// argument lookup.
using std::isfinite;
using std::isinf;
using std::ldexp;
using std::nearbyint;
using std::sqrt;
using std::trunc;

// What the two input kinds have done before the shared part of the formula:
// whole defence steps, the defence left over, and the average damage.
template <typename Number>
struct DefenseAndDamage {
    Number Steps;
    Number Remainder;
    Number Average;
};

// multiplier: x 10 then / 3 for every whole defence step; nothing when it
// leaves the range of the format. Every row with as many steps gets the same
// multiplier, so each one is worked out once, from the one before it, and
// kept (the programs run on one thread).
template <typename Number>
std::optional<Number> StepMultiplier(const Number& steps) {
    static std::vector<Number> known{Number(1)};  // known[n]: after n steps
    static bool rangeLeft = false;                // the next step overflows
    while (!rangeLeft && Number(known.size() - 1) < steps) {
        const Number multiplied = known.back() * StepGainNumerator;
        rangeLeft = isinf(multiplied);
        if (!rangeLeft) known.push_back(multiplied / StepGainDenominator);
    }
    if (Number(known.size() - 1) < steps) return std::nullopt;
    if (!(steps > 0)) return known.front();  // no step: 1
    return known[static_cast<std::size_t>(steps)];
}

template <typename Number>
std::optional<std::int32_t> RoundRating(const Number& value, RoundingRule rule) {
    if (!isfinite(value)) return std::nullopt;
    Number rounded;
    if (rule == RoundingRule::HalfToEven) {
        rounded = nearbyint(value);  // nearest, ties to even
    } else {
        const Number half = 0.5;
        rounded = trunc(value > 0 ? value + half : value - half);
    }
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(rounded);
}

template <typename Number, typename Value>
std::optional<std::int32_t> Rate(const RatingInputsOf<Value>& in, const DefenseAndDamage<Number>& dd,
                                 RoundingRule rule) {
    const std::optional<Number> multiplier = StepMultiplier(dd.Steps);
    if (!multiplier) return std::nullopt;

    const Number attack = in.Attack;
    const Number health = in.Health;
    const Number coefficient = in.Coefficient;
    Number t = attack / AttackDivisor;
    t = t * dd.Average;
    t = t + dd.Average;
    t = t * health;
    const Number u = (DefenseBase - dd.Remainder) / DefenseBase;
    t = t / u;
    t = t * *multiplier;
    t = t * coefficient;
    t = t / CoefficientScale;

    // A negative (or NaN) raw value has no real square root.
    if (!(t >= 0)) return std::nullopt;
    const Number ratingScale = RatingScale;
    return RoundRating(sqrt(t) * ratingScale, rule);
}

// tablerater: real inputs.
template <typename Number>
std::optional<std::int32_t> RateReal(const RatingInputsOf<Number>& in, RoundingRule rule) {
    for (const Number* v : {&in.Attack, &in.Defense, &in.DamageMin, &in.DamageMax, &in.Health, &in.Coefficient}) {
        if (!isfinite(*v)) return std::nullopt;
    }
    // Real division truncated toward zero: 27.9 gives 0 steps, 56 gives 2.
    const Number steps = trunc(in.Defense / DefenseStep);
    // The remainder comes from the 64-bit whole part of Defense; a Defense
    // beyond 64 bits has no whole part to take it from.
    const Number whole = trunc(in.Defense);
    const Number twoTo63 = ldexp(Number(1), 63);
    if (whole < -twoTo63 || whole >= twoTo63) return std::nullopt;
    const std::int64_t remainder = static_cast<std::int64_t>(whole) % DefenseStep;
    const Number average = (in.DamageMin + in.DamageMax) / DamageDivisor;
    return Rate(in, DefenseAndDamage<Number>{steps, Number(remainder), average}, rule);
}

// ratecalc: 32-bit whole inputs.
template <typename Number>
std::optional<std::int32_t> RateWhole(const WholeRatingInputs& in, RoundingRule rule) {
    // Whole-number division and remainder, both truncating toward zero.
    const std::int32_t steps = in.Defense / DefenseStep;
    const std::int32_t remainder = in.Defense % DefenseStep;
    // The damage sum is a 32-bit whole number and wraps around on overflow.
    const auto sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(in.DamageMin) +
                                               static_cast<std::uint32_t>(in.DamageMax));
    const Number average = Number(sum) / DamageDivisor;
    return Rate(in, DefenseAndDamage<Number>{Number(steps), Number(remainder), average}, rule);
}

}  // namespace rating::formula
