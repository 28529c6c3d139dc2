#pragma once

#include <cstdint>
#include <optional>

namespace calc {

// The whole of ratecalc: asks for a creature's six values, shows its combat
// rating and starts over until ESC (or the end of redirected input).
[[noreturn]] void RunCalculator();

// One reply from the console's line input; nothing when it is not a whole
// number.
std::optional<std::int32_t> ReadWholeNumber();

}  // namespace calc
