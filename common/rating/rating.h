// Combat rating: one whole number that sums up how strong a creature is in a
// fight, worked out from its six values.
#pragma once

#include <cstdint>
#include <optional>

#include "rating/extended.h"

namespace rating {

// The six creature values in their fixed order (the order of the table
// columns and of the calculator's prompts).
template <typename Value>
struct RatingInputsOf {
    Value Attack;
    Value Defense;
    Value DamageMin;
    Value DamageMax;
    Value Health;
    Value Coefficient;  // in percent; 100 leaves the rating unchanged
};

// tablerater reads real numbers that may hold fractions ...
using RatingInputs = RatingInputsOf<Extended>;
// ... ratecalc reads 32-bit signed whole numbers.
using WholeRatingInputs = RatingInputsOf<std::int32_t>;

enum class RoundingRule {
    HalfToEven,        // tablerater: 46.5 -> 46, 47.5 -> 48
    HalfAwayFromZero,  // ratecalc:   46.5 -> 47, -2.5 -> -3
};

inline constexpr int DefenseStep = 28;
inline constexpr int StepGainNumerator = 10;
inline constexpr int StepGainDenominator = 3;
inline constexpr int DamageDivisor = 2;
inline constexpr int AttackDivisor = 20;
inline constexpr int DefenseBase = 40;
inline constexpr int CoefficientScale = 100;
inline constexpr double RatingScale = 15.5;  // exact in every format

// The combat rating, or nothing when these values have none: a negative raw
// value (no real square root), a defence multiplier beyond the range of
// the extended format, or a rating that does not fit in 32 bits.
std::optional<std::int32_t> ComputeRating(const RatingInputs& inputs, RoundingRule rule);
std::optional<std::int32_t> ComputeRating(const WholeRatingInputs& inputs, RoundingRule rule);

}  // namespace rating
