// Paths in messages: the console shows CP866 text, so a path is shown in
// the CP866 letters of the characters its bytes stand for where the file
// system spells it.
#pragma once

#include <string>
#include <string_view>

namespace batch {

// UTF-8 text in CP866: Cyrillic letters and the other characters CP866 has
// outside its box drawing; every other character, and every byte that is
// not part of a valid UTF-8 sequence, becomes "?". ASCII stays as it is.
std::string Cp866FromUtf8(std::string_view utf8);

// The path as the console shows it (one implementation per platform, in
// posix/ or win/): a POSIX path is taken as UTF-8; a Windows path as UTF-8
// when it is valid UTF-8 with non-ASCII bytes, otherwise in the ANSI code
// page.
std::string PathAsConsoleText(std::string_view path);

}  // namespace batch
