// Reads a whole-number reply from the bytes of the console's line input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace calc {

enum class ReplyStatus {
    Number,      // Value holds the reply
    NotANumber,  // the reply is not a whole number; its line is consumed
    NeedMore,    // read more input first; Consumed bytes may be dropped
};

struct Reply {
    ReplyStatus Status = ReplyStatus::NeedMore;
    std::int32_t Value = 0;
    std::size_t Consumed = 0;
};

inline constexpr std::size_t MaxReplyBytes = 32;
inline constexpr char CtrlZ = 0x1A;

// Takes one reply from bytes: blanks, control bytes and empty lines are
// passed over; the reply is the following run of bytes above 0x20 (its first
// 32 bytes count); the rest of its line is consumed with the line end. A
// Ctrl+Z met before the reply gives 0 and stays unread; so does the end of
// input. A reply is an optional sign and decimal digits, or "$" and at most
// eight significant hexadecimal digits; decimal digits are gathered in 32
// bits, the multiplication by ten wrapping round and a carry out of the
// addition of a digit making the reply not a number.
Reply ParseWholeNumber(std::string_view bytes, bool endOfInput);

}  // namespace calc
