// What the waits for a key press answer: a key's character byte (0 for a key
// without one), or one of these.
#pragma once

namespace console {

inline constexpr int KeyEscape = 27;
// The input has ended: the console has gone, or a redirected input is at its
// end. The one value for it in the whole program.
inline constexpr int EndOfInput = -1;

}  // namespace console
