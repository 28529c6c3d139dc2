#include "console/win/wide_text.h"

#include <windows.h>

#include "charset/controls.h"
#include "charset/win/code_page.h"

namespace console::win {
namespace {

constexpr UINT Cp866 = 866;

}  // namespace

// A single-byte code page gives one UTF-16 unit for every byte.
std::wstring WideFromCp866(std::string_view cp866, bool glyphs) {
    return charset::win::WideFromCodePage(Cp866, cp866, glyphs ? MB_USEGLYPHCHARS : 0);
}

// A part from outside the program shows no control character as a control.
std::wstring WideFromText(const Text& text, bool glyphs) {
    std::wstring wide;
    for (const Text::Part& part : text.Parts()) {
        if (!part.AsIs) {
            wide += WideFromCp866(part.Bytes, glyphs);
            continue;
        }
        std::wstring asIs = charset::win::WideFromCodePage(CP_ACP, part.Bytes);
        for (wchar_t& c : asIs) {
            if (charset::IsControlCharacter(c)) c = static_cast<wchar_t>(charset::ControlShownAs);
        }
        wide += asIs;
    }
    return wide;
}

std::string Cp866FromWide(std::wstring_view wide) { return charset::win::CodePageFromWide(Cp866, wide, "?"); }

}  // namespace console::win
