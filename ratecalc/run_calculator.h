#pragma once

#include <cstdint>
#include <optional>

#include "whole_number.h"

namespace calc {

// The whole of ratecalc: asks for a creature's six values, shows its combat
// rating and starts over until ESC or the end of the input.
[[noreturn]] void RunCalculator();

// One reply from the console's line input: a whole number, not a whole
// number, or no reply at all (the input ended, or an ESC came instead).
Reply ReadWholeNumber();

// Whether a script's replies have ended where the next pass would start (an
// ESC, a Ctrl+Z or the end of input after blanks and empty lines); nothing is
// taken.
bool RepliesHaveEnded();

}  // namespace calc
