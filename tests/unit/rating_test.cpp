#include "rating/rating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

using rating::ComputeRating;
using rating::RatingInputs;
using rating::RoundingRule;
using rating::WholeRatingInputs;

namespace {

struct Case {
    long double Attack, Defense, DamageMin, DamageMax, Health, Coefficient;
    std::optional<int> Batch;       // HalfToEven over real inputs
    std::optional<int> Calculator;  // HalfAwayFromZero over whole inputs
};

RatingInputs Real(const Case& c) {
    return {c.Attack, c.Defense, c.DamageMin, c.DamageMax, c.Health, c.Coefficient};
}

WholeRatingInputs Whole(const Case& c) {
    return {static_cast<std::int32_t>(c.Attack),    static_cast<std::int32_t>(c.Defense),
            static_cast<std::int32_t>(c.DamageMin), static_cast<std::int32_t>(c.DamageMax),
            static_cast<std::int32_t>(c.Health),    static_cast<std::int32_t>(c.Coefficient)};
}

class RatingCases : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(RatingCases, BothProgramsRateAsTheFormulaSays) {
    const Case& c = GetParam();
    EXPECT_EQ(ComputeRating(Real(c), RoundingRule::HalfToEven), c.Batch);
    EXPECT_EQ(ComputeRating(Whole(c), RoundingRule::HalfAwayFromZero), c.Calculator);
}

INSTANTIATE_TEST_SUITE_P(
    Formula, RatingCases,
    ::testing::Values(
        Case{10, 10, 1, 3, 10, 100, 98, 98},      // raw value 40
        Case{0, 0, 3, 3, 3, 100, 46, 47},         // raw value 9: 46.5 rounds two ways
        Case{0, 0, 5, 5, 5, 100, 78, 78},         // raw value 25: 77.5 goes to the even 78
        Case{20, 28, 2, 2, 1, 100, 57, 57},       // one defence step, remainder 0
        Case{5, 56, 1, 1, 9, 100, 173, 173},      // two defence steps
        Case{1, 1, 1, 1, 1, 100, 16, 16},         // remainder 1
        Case{10, -30, 1, 3, 10, 100, 83, 83},     // no step, remainder -2
        Case{10, 10, 1, 3, 10, 0, 0, 0},          // coefficient 0
        Case{10, 10, 1, 3, 0, 100, 0, 0},         // health 0
        Case{-30, 10, 1, 3, 10, 100, {}, {}},     // negative raw value
        Case{10, 797, 1, 3, 10, 100, {}, {}},     // rating beyond 32 bits
        Case{10, 264095, 1, 3, 0, 100, 0, 0},     // the last defence whose multiplier fits
        Case{10, 264096, 1, 3, 0, 100, {}, {}},   // the multiplier overflows, even with health 0
        // A near-half: 790.5 less a hair in the extended format; a wider
        // format (aarch64's 113-bit long double) rounds it up to 791.
        Case{31, 16, 4, 47, 16, 150, 790, 790}
        ));

TEST(Rating, RealDefenseDropsItsFractionInStepsAndRemainder) {
    // 27.9: no step, remainder 27, so u = 13/40.
    const RatingInputs fractional{10, 27.9, 1, 3, 10, 100};
    const RatingInputs whole{10, 27, 1, 3, 10, 100};
    EXPECT_EQ(ComputeRating(fractional, RoundingRule::HalfToEven), ComputeRating(whole, RoundingRule::HalfToEven));
    EXPECT_EQ(ComputeRating(whole, RoundingRule::HalfToEven), 149);  // sqrt(30 * 40 / 13) * 15.5 = 148.9
}

TEST(Rating, CalculatorDamageSumWrapsInThirtyTwoBits) {
    // 2000000000 + 2000000000 wraps to a negative sum: no real square root.
    const WholeRatingInputs in{10, 10, 2000000000, 2000000000, 10, 100};
    EXPECT_EQ(ComputeRating(in, RoundingRule::HalfAwayFromZero), std::nullopt);
    // The real path has no such wrap.
    const RatingInputs real{10, 10, 2000000000, 2000000000, 10, 100};
    EXPECT_NE(ComputeRating(real, RoundingRule::HalfToEven), std::nullopt);
}

TEST(Rating, NegativeRatingsRoundAwayFromZeroInTheCalculator) {
    // Attack below -20 and a negative coefficient: a positive raw value again.
    const WholeRatingInputs in{-40, 0, 3, 3, 3, -100};
    EXPECT_EQ(ComputeRating(in, RoundingRule::HalfAwayFromZero), 47);
}

TEST(Rating, EveryDefenseWithASixtyFourBitWholePartIsRated) {
    // -2^63 % 28 = -8, and no defence step below zero: sqrt(30 * 40 / 48) * 15.5 = 77.5, to even 78.
    const RatingInputs lowest{10, -9223372036854775808.0L, 1, 3, 10, 100};
    EXPECT_EQ(ComputeRating(lowest, RoundingRule::HalfToEven), 78);
    const RatingInputs below{10, -rating::Extended(std::uint64_t{9223372036854775809u}), 1, 3, 10, 100};  // 2^63 + 1: 64 bits
    EXPECT_EQ(ComputeRating(below, RoundingRule::HalfToEven), std::nullopt);
}

TEST(Rating, HugeRealDefenseIsNoRating) {
    EXPECT_EQ(ComputeRating(RatingInputs{10, 1e30, 1, 3, 10, 100}, RoundingRule::HalfToEven), std::nullopt);
    EXPECT_EQ(ComputeRating(RatingInputs{10, -1e30, 1, 3, 10, 100}, RoundingRule::HalfToEven), std::nullopt);
    const rating::Extended largest = std::numeric_limits<rating::Extended>::max();
    EXPECT_EQ(ComputeRating(RatingInputs{10, largest, 1, 3, 10, 100}, RoundingRule::HalfToEven), std::nullopt);
}
