// Whole numbers read from the console's line input, and the end of a
// script's replies.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "ratecalc/whole_number.h"

namespace calc {

// One reply taken from the console's line input.
struct ReadReply {
    ReplyStatus Status = ReplyStatus::Ended;  // never NeedMore
    std::int32_t Value = 0;                   // Number
    std::array<std::int32_t, RowValues> Values{};  // Row: one value for each prompt from the first
    std::array<std::string, RowValues> Cells;      // Row: each value as written
    std::string Written;                           // NotANumber: the reply as written
    std::size_t Line = 0;                          // NotANumber: its line in the input, from 1
};

// One reply from the console's line input: a whole number, a row of six
// values where rowAllowed, not a whole number, or no reply at all (the
// input ended, or an ESC came instead). A row shows as its first value
// after the prompt; the others are the caller's to show.
ReadReply ReadWholeNumber(bool rowAllowed);

// Whether a script's replies have ended where the next pass would start (an
// ESC, a Ctrl+Z or the end of input after blanks and empty lines); nothing is
// taken.
bool RepliesHaveEnded();

}  // namespace calc
