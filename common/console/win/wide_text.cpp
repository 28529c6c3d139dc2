#include "wide_text.h"

#include <windows.h>

namespace console::win {
namespace {

constexpr UINT Cp866 = 866;

}  // namespace

std::wstring WideFromCp866(std::string_view cp866, bool glyphs) {
    if (cp866.empty()) return {};
    // One UTF-16 unit for every byte of a single-byte code page.
    std::wstring wide(cp866.size(), L'\0');
    const int made = MultiByteToWideChar(Cp866, glyphs ? MB_USEGLYPHCHARS : 0, cp866.data(),
                                         static_cast<int>(cp866.size()), wide.data(),
                                         static_cast<int>(wide.size()));
    wide.resize(made > 0 ? static_cast<std::size_t>(made) : 0);
    return wide;
}

std::wstring WideFromText(const Text& text, bool glyphs) {
    std::wstring wide;
    for (const Text::Part& part : text.Parts()) {
        if (!part.AsIs) {
            wide += WideFromCp866(part.Bytes, glyphs);
            continue;
        }
        std::wstring converted(part.Bytes.size(), L'\0');
        const int made = MultiByteToWideChar(CP_ACP, 0, part.Bytes.data(), static_cast<int>(part.Bytes.size()),
                                             converted.data(), static_cast<int>(converted.size()));
        converted.resize(made > 0 ? static_cast<std::size_t>(made) : 0);
        wide += converted;
    }
    return wide;
}

std::string Cp866FromWide(std::wstring_view wide) {
    if (wide.empty()) return {};
    std::string cp866(wide.size(), '\0');
    const int made = WideCharToMultiByte(Cp866, 0, wide.data(), static_cast<int>(wide.size()), cp866.data(),
                                         static_cast<int>(cp866.size()), "?", nullptr);
    cp866.resize(made > 0 ? static_cast<std::size_t>(made) : 0);
    return cp866;
}

}  // namespace console::win
