// Texts as the bytes a terminal or a plain output on POSIX gets: the one
// place where the output's encoding is chosen (UTF-8).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console_text.h"

namespace console::posix {

// CP866 parts converted to UTF-8 (a byte with no printable character, a
// control code other than CR, LF, TAB, backspace and bell, shows as "?");
// parts already in the output's encoding unchanged.
std::string EncodeText(const Text& text);

// The length of the UTF-8 character that bytes start with (1 for a stray
// byte).
std::size_t CharacterLength(std::string_view bytes);

// CR LF line ends as LF, for plain (redirected) output.
std::string PlainLineEnds(std::string_view text);

}  // namespace console::posix
