#include "arguments_win.h"

#include <windows.h>

namespace command_line::win {
namespace {

std::string ToCodePage(UINT codePage, std::wstring_view wide) {
    const int size = static_cast<int>(wide.size());
    const int bytes = WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0) WideCharToMultiByte(codePage, 0, wide.data(), size, narrow.data(), bytes, nullptr, nullptr);
    return narrow;
}

std::wstring FromCodePage(UINT codePage, std::string_view narrow) {
    const int size = static_cast<int>(narrow.size());
    const int chars = MultiByteToWideChar(codePage, 0, narrow.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(chars > 0 ? chars : 0), L'\0');
    if (chars > 0) MultiByteToWideChar(codePage, 0, narrow.data(), size, wide.data(), chars);
    return wide;
}

}  // namespace

std::string NarrowArgument(std::wstring_view wide) {
    std::string ansi = ToCodePage(CP_ACP, wide);
    if (FromCodePage(CP_ACP, ansi) == wide) return ansi;
    return ToCodePage(CP_UTF8, wide);
}

}  // namespace command_line::win
