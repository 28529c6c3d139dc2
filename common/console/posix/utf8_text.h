// CP866 texts as the UTF-8 a terminal shows.
#pragma once

#include <string>
#include <string_view>

namespace console {

// Converts CP866 bytes to UTF-8 (with iconv). A byte that has no printable
// character (control codes other than CR, LF, TAB, backspace and bell) shows
// as "?". Where the system has no CP866 converter the bytes pass unchanged.
std::string Utf8FromCp866(std::string_view cp866);

// CR LF line ends as LF, for plain (redirected) output.
std::string PlainLineEnds(std::string_view text);

}  // namespace console
