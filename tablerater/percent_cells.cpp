/*
 * Folds coefficients one by one into three flags that only ever flip once, so no list of them is
 * kept.
 */
#include "tablerater/percent_cells.h"

#include <cmath>

namespace batch {

void Watch(CoefficientWatch& watch, const rating::Extended& coefficient) {
    using std::trunc;
    watch.Any = true;
    watch.AllBelowTen = watch.AllBelowTen && coefficient < rating::Extended(10);
    // 0.95 truncates to 0 and sets this; 1 does not.
    watch.AnyFraction = watch.AnyFraction || trunc(coefficient) != coefficient;
}

bool LooksLikeRawPercent(const CoefficientWatch& watch) { return watch.Any && watch.AllBelowTen && watch.AnyFraction; }

}  // namespace batch
