// Control characters in text that comes from outside the program (file
// paths, a table's fields, a script's lines): never sent to a console, a
// terminal or a plain output as controls, where they could move the cursor,
// clear the screen, recolour it or rename its window. Each shows as "?".
#pragma once

#include <string>
#include <string_view>

namespace charset {

inline constexpr char ControlShownAs = '?';

// C0 (U+0000-U+001F), DEL (U+007F) and C1 (U+0080-U+009F).
constexpr bool IsControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Text of one byte a character (CP866, an ANSI code page) with every control
// byte, C0 or DEL, as "?". (In CP866 and the ANSI code pages the bytes
// 0x80-0x9F are letters and signs, not C1 controls.)
std::string ControlBytesShown(std::string_view text);

}  // namespace charset
