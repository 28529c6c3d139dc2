// CP866 text, the programs' own character set, for expectations.
#pragma once

#include <string>

namespace testsupport {

// CP866 text as the program shows it on plain output: UTF-8 with LF line
// ends on POSIX, the CP866 bytes with CR LF on Windows.
std::string Shown(const std::string& cp866);
// The same on POSIX in a locale of another character set (KOI8-R...); every
// character must be in it.
std::string ShownIn(const std::string& cp866, const std::string& codeset);
// UTF-8 text to CP866 bytes (for writing expectations in Russian).
std::string Cp866Bytes(const std::string& utf8);

}  // namespace testsupport
