// The ANSI code page, which a spreadsheet's text export without a named
// encoding is written in.
#include <windows.h>

#include <string>

#include "charset/win/code_page.h"
#include "tablerater/no_break_space.h"

namespace table {

char LocaleNoBreakSpace() {
    const UINT codePage = GetACP();
    CPINFO info{};
    if (GetCPInfo(codePage, &info) == 0 || info.MaxCharSize != 1) return 0;
    // The byte of U+00A0, taken only when it reads back as U+00A0 (a page
    // without the character gives its best fit, a plain space, or "?").
    const std::string byte = charset::win::CodePageFromWide(codePage, L"\u00A0");
    if (byte.size() != 1 || static_cast<unsigned char>(byte[0]) < 0x80) return 0;
    if (charset::win::WideFromCodePage(codePage, byte) != L"\u00A0") return 0;
    return byte[0];
}

}  // namespace table
