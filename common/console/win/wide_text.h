// CP866 texts and the UTF-16 of the wide-character console functions. The
// conversion names code page 866 itself, so Cyrillic shows correctly
// whatever code page the console is left at; the console's code page is
// never changed.
#pragma once

#include <string>
#include <string_view>

#include "console/console_text.h"

namespace console::win {

// glyphs: control bytes become the symbols a text screen shows for them
// (for cells painted one by one) instead of control characters.
std::wstring WideFromCp866(std::string_view cp866, bool glyphs);
// A text as the console shows it: its CP866 parts as above, its parts
// already in the output's encoding (the ANSI code page, as file paths are
// spelled) from that code page, each control character of theirs as "?".
// The one place where the console's text encoding is chosen.
std::wstring WideFromText(const Text& text, bool glyphs);
// Characters that CP866 lacks become "?".
std::string Cp866FromWide(std::wstring_view wide);

}  // namespace console::win
