/*
 * Binds each ComputeRating overload to its formula template, for real or whole inputs, with
 * Extended as the number type.
 */
#include "rating/rating.h"

#include "rating/formula.h"

namespace rating {

std::optional<std::int32_t> ComputeRating(const RatingInputs& in, RoundingRule rule) {
    return formula::RateReal<Extended>(in, rule);
}

std::optional<std::int32_t> ComputeRating(const WholeRatingInputs& in, RoundingRule rule) {
    return formula::RateWhole<Extended>(in, rule);
}

}  // namespace rating
