/*
 * Checks when coefficients, fed one at a time, are taken for percentages saved as fractions, 0.95
 * for 95%.
 */
#include "tablerater/percent_cells.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

TEST(LooksLikeRawPercent, WantsEveryCoefficientBelowTenAndAFraction) {
    const std::pair<std::vector<long double>, bool> cases[] = {
        {{1, 0.95L, 1.5L}, true},   // 100%, 95%, 150% saved as fractions
        {{0.5L}, true},
        {{1, 1, 1}, false},         // no fraction: 1% is possible
        {{1, 0.95L, 100}, false},
        {{100, 95.5L}, false},
        {{9.99L, 10}, false},
        {{}, false},
    };
    for (const auto& [coefficients, raw] : cases) {
        // The watch gathers over calls, so each case needs a fresh one. The limit excludes 10
        // itself: 9.99 and 10 give false.
        batch::CoefficientWatch watch;
        for (const long double c : coefficients) batch::Watch(watch, c);
        EXPECT_EQ(batch::LooksLikeRawPercent(watch), raw);
    }
}
