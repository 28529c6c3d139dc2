/*
 * Wraps the Windows conversion calls in both directions: a first call measures, the string is
 * sized to that, and a second call fills it. A failure in either call gives an empty string.
 */
#include "charset/win/code_page.h"

#include <windows.h>

namespace charset::win {

std::wstring WideFromCodePage(unsigned codePage, std::string_view bytes, unsigned long flags) {
    // The system calls treat a length of zero as an error, so empty input is answered before them.
    if (bytes.empty()) return {};
    const auto size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
    if (length <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    const int made = MultiByteToWideChar(codePage, flags, bytes.data(), size, wide.data(), length);
    wide.resize(made > 0 ? static_cast<std::size_t>(made) : 0);
    return wide;
}

std::string CodePageFromWide(unsigned codePage, std::wstring_view wide, const char* unknown) {
    if (wide.empty()) return {};
    const auto size = static_cast<int>(wide.size());
    // The length is passed explicitly, so no terminating NUL is counted. For CP_UTF8 the system
    // requires unknown to be null, or the call fails.
    const int length = WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, unknown, nullptr);
    if (length <= 0) return {};
    std::string bytes(static_cast<std::size_t>(length), '\0');
    const int made = WideCharToMultiByte(codePage, 0, wide.data(), size, bytes.data(), length, unknown, nullptr);
    bytes.resize(made > 0 ? static_cast<std::size_t>(made) : 0);
    return bytes;
}

}  // namespace charset::win
