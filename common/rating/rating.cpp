#include "rating.h"

#include <cmath>
#include <limits>

namespace rating {
namespace {

// What the two input kinds have done before the shared part of the formula:
// whole defence steps, the defence left over, and the average damage.
struct DefenseAndDamage {
    long double Steps;
    long double Remainder;
    long double Average;
};

// multiplier: x 10 then / 3 for every whole defence step; nothing when it
// leaves the range of long double.
std::optional<long double> StepMultiplier(long double steps) {
    long double multiplier = 1;
    for (long double step = 0; step < steps; step += 1) {
        multiplier = multiplier * StepGainNumerator;
        if (std::isinf(multiplier)) return std::nullopt;
        multiplier = multiplier / StepGainDenominator;
    }
    return multiplier;
}

std::optional<std::int32_t> RoundRating(long double value, RoundingRule rule) {
    if (!std::isfinite(value)) return std::nullopt;
    long double rounded;
    if (rule == RoundingRule::HalfToEven) {
        rounded = std::nearbyint(value);  // default mode: nearest, ties to even
    } else {
        rounded = std::trunc(value > 0 ? value + 0.5L : value - 0.5L);
    }
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(rounded);
}

template <typename Value>
std::optional<std::int32_t> Rate(const RatingInputsOf<Value>& in, const DefenseAndDamage& dd,
                                 RoundingRule rule) {
    const std::optional<long double> multiplier = StepMultiplier(dd.Steps);
    if (!multiplier) return std::nullopt;

    const long double health = in.Health;
    const long double coefficient = in.Coefficient;
    long double t = static_cast<long double>(in.Attack) / AttackDivisor;
    t = t * dd.Average;
    t = t + dd.Average;
    t = t * health;
    const long double u = (DefenseBase - dd.Remainder) / DefenseBase;
    t = t / u;
    t = t * *multiplier;
    t = t * coefficient;
    t = t / CoefficientScale;

    // A negative (or NaN) raw value has no real square root.
    if (!(t >= 0)) return std::nullopt;
    return RoundRating(std::sqrt(t) * RatingScale, rule);
}

}  // namespace

std::optional<std::int32_t> ComputeRating(const RatingInputs& in, RoundingRule rule) {
    for (long double v : {in.Attack, in.Defense, in.DamageMin, in.DamageMax, in.Health, in.Coefficient}) {
        if (!std::isfinite(v)) return std::nullopt;
    }
    // Real division truncated toward zero: 27.9 gives 0 steps, 56 gives 2.
    const long double steps = std::trunc(in.Defense / DefenseStep);
    // The remainder comes from the 64-bit whole part of Defense; a Defense
    // beyond 64 bits has no whole part to take it from.
    const long double whole = std::trunc(in.Defense);
    if (whole < -9223372036854775808.0L || whole >= 9223372036854775808.0L) return std::nullopt;
    const std::int64_t remainder = static_cast<std::int64_t>(whole) % DefenseStep;
    const long double average = (in.DamageMin + in.DamageMax) / DamageDivisor;
    return Rate(in, {steps, static_cast<long double>(remainder), average}, rule);
}

std::optional<std::int32_t> ComputeRating(const WholeRatingInputs& in, RoundingRule rule) {
    // Whole-number division and remainder, both truncating toward zero.
    const std::int32_t steps = in.Defense / DefenseStep;
    const std::int32_t remainder = in.Defense % DefenseStep;
    // The damage sum is a 32-bit whole number and wraps around on overflow.
    const auto sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(in.DamageMin) +
                                               static_cast<std::uint32_t>(in.DamageMax));
    const long double average = static_cast<long double>(sum) / DamageDivisor;
    return Rate(in, {static_cast<long double>(steps), static_cast<long double>(remainder), average}, rule);
}

}  // namespace rating
