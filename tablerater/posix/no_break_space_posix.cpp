// The character set of the locale the environment names (LC_ALL, LC_CTYPE,
// LANG); the program's own LC_CTYPE is put back as it was.
#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "tablerater/no_break_space.h"

namespace table {

char LocaleNoBreakSpace() {
    const char* const current = std::setlocale(LC_CTYPE, nullptr);
    const std::string before = current != nullptr ? current : "C";
    char found = 0;
    // btowc gives the character a single byte spells; in glibc and the BSDs
    // a wide character is its Unicode code point.
    if (std::setlocale(LC_CTYPE, "") != nullptr && MB_CUR_MAX == 1) {
        for (int byte = 0x80; byte <= 0xFF && found == 0; ++byte) {
            if (std::btowc(byte) == static_cast<std::wint_t>(0x00A0)) found = static_cast<char>(byte);
        }
    }
    std::setlocale(LC_CTYPE, before.c_str());
    return found;
}

}  // namespace table
