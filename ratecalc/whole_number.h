// Reads a whole-number reply from the bytes of the console's line input.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace calc {

enum class ReplyStatus {
    Number,      // Value holds the reply
    Row,         // a row of six values, one for each prompt from the first (Values)
    NotANumber,  // the reply is not a whole number; its line is consumed
    NeedMore,    // read more input first; Consumed bytes may be dropped
    Ended,       // no reply comes: the input ended, or an ESC stands where it would start
};

// Where a text stands in the bytes given.
struct Span {
    std::size_t Start = 0;
    std::size_t Length = 0;
};

inline constexpr std::size_t RowValues = 6;

struct Reply {
    ReplyStatus Status = ReplyStatus::NeedMore;
    std::int32_t Value = 0;
    std::size_t Consumed = 0;
    // Number, Row and NotANumber: the reply as written, from its first byte
    // to the last one that is not a blank on its line.
    Span Written;
    // Row: the values and each one as written.
    std::array<std::int32_t, RowValues> Values{};
    std::array<Span, RowValues> Cells{};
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
// With rowAllowed, a reply of six such values separated by TABs (a row of
// cells copied from a spreadsheet; blanks around each value, and a TAB after
// the last, allowed) is a Row; any other reply with a TAB between two values
// is NotANumber.
Reply ParseWholeNumber(std::string_view bytes, bool endOfInput, bool rowAllowed = false);

// The line ends in bytes: CR LF, a lone CR and a lone LF count one each.
// afterCr says whether the bytes before ended with a CR, so that a LF
// starting these belongs to it; it is updated.
std::size_t CountLineEnds(std::string_view bytes, bool& afterCr);

// Whether the replies have ended before the next one would start (only
// blanks and empty lines, then an ESC, a Ctrl+Z, which would give 0 for
// every reply from there on, or the end of input); nothing while only blanks
// have come and the input goes on.
std::optional<bool> RepliesEnded(std::string_view bytes, bool endOfInput);

}  // namespace calc
