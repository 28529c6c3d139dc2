// Percent cells saved as their values (100% as 1, 95% as 0.95) give
// ratings about ten times too small: told from the table's coefficients.
#pragma once

#include "rating/extended.h"

namespace batch {

struct CoefficientWatch {
    bool Any = false;
    bool AllBelowTen = true;
    bool AnyFraction = false;
};

// Called with every rated row's coefficient.
void Watch(CoefficientWatch& watch, const rating::Extended& coefficient);

// Every coefficient below 10 and at least one a fraction.
bool LooksLikeRawPercent(const CoefficientWatch& watch);

}  // namespace batch
