// A Windows path from krv.ini is in the ANSI code page, or in UTF-8 where
// it is valid UTF-8 with non-ASCII bytes (it is then opened as UTF-8 too).
#include <windows.h>

#include "../path_text.h"

namespace batch {

ShownPath PathForMessage(std::string_view path) {
    const auto size = static_cast<int>(path.size());
    if (size == 0) return {};
    const bool utf8 = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0) > 0;
    if (utf8) return {Cp866FromUtf8(path)};
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, path.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_ACP, 0, path.data(), size, wide.data(), static_cast<int>(wide.size()));
    std::string cp866(wide.size() * 2, '\0');
    const int got = WideCharToMultiByte(866, 0, wide.data(), static_cast<int>(wide.size()), cp866.data(),
                                        static_cast<int>(cp866.size()), "?", nullptr);
    cp866.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return {cp866};
}

}  // namespace batch
