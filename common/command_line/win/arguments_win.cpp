/*
 * Picks the byte form of an argument by testing whether the ANSI code page preserves it.
 */
#include "command_line/win/arguments_win.h"

#include <windows.h>

#include "charset/win/code_page.h"

namespace command_line::win {

std::string NarrowArgument(std::wstring_view wide) {
    using charset::win::CodePageFromWide;
    std::string ansi = CodePageFromWide(CP_ACP, wide);
    // A character replaced by the default or a similar one makes the round trip differ, which
    // selects UTF-8.
    if (charset::win::WideFromCodePage(CP_ACP, ansi) == wide) return ansi;
    return CodePageFromWide(CP_UTF8, wide);
}

}  // namespace command_line::win
