// Whole numbers read from the console's line input, and the end of a
// script's replies.
#pragma once

#include "whole_number.h"

namespace calc {

// One reply from the console's line input: a whole number, not a whole
// number, or no reply at all (the input ended, or an ESC came instead).
Reply ReadWholeNumber();

// Whether a script's replies have ended where the next pass would start (an
// ESC, a Ctrl+Z or the end of input after blanks and empty lines); nothing is
// taken.
bool RepliesHaveEnded();

}  // namespace calc
