// Reads a whole-number reply from the bytes of the console's line input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace calc {

enum class ReplyStatus {
    Number,      // Value holds the reply
    NotANumber,  // the reply is not a whole number; its line is consumed
    NeedMore,    // read more input first; Consumed bytes may be dropped
    Ended,       // no reply comes: the input ended, or an ESC stands where it would start
};

struct Reply {
    ReplyStatus Status = ReplyStatus::NeedMore;
    std::int32_t Value = 0;
    std::size_t Consumed = 0;
};

inline constexpr std::size_t MaxReplyBytes = 32;
inline constexpr char CtrlZ = 0x1A;
inline constexpr char Escape = 0x1B;

// Takes one reply from bytes: blanks, control bytes and empty lines are
// passed over; the reply is the following run of bytes above 0x20 (at most
// 32 bytes), and only blanks may follow it on its line, which is consumed
// with its line end. A Ctrl+Z met before the reply gives 0 and stays unread.
// The end of input, or an ESC, met before the reply ends the replies (Ended;
// the ESC stays unread). A reply is an optional sign and the decimal digits
// of a value in -2147483648...2147483647, or "$" and at most eight
// significant hexadecimal digits, the value's 32 bits ($FFFFFFFF is -1).
// Anything else is NotANumber: a typed value is never read as another one.
Reply ParseWholeNumber(std::string_view bytes, bool endOfInput);

// Whether the replies have ended before the next one would start (only
// blanks and empty lines, then an ESC, a Ctrl+Z, which would give 0 for
// every reply from there on, or the end of input); nothing while only blanks
// have come and the input goes on.
std::optional<bool> RepliesEnded(std::string_view bytes, bool endOfInput);

}  // namespace calc
