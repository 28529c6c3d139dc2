#pragma once

namespace calc {

// The whole of ratecalc: asks for a creature's six values, shows its combat
// rating and starts over until ESC or the end of the input.
[[noreturn]] void RunCalculator();

}  // namespace calc
