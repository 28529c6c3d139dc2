/*
 * Converts between UTF-8 and CP866 through the Windows API, with UTF-16 as the step between: Wide
 * decodes the source code page, then Narrow encodes the target one. Either step throws on failure.
 */
#include <windows.h>

#include <stdexcept>

#include "reference/reference_charset.h"

namespace reference {
namespace {

constexpr UINT Cp866 = 866;

std::wstring Wide(UINT codePage, const std::string& bytes) {
    // A byte makes at most one UTF-16 unit: a four-byte UTF-8 character makes two.
    std::wstring wide(bytes.size(), L'\0');
    const int made = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                                         wide.data(), static_cast<int>(wide.size()));
    // The call returns 0 for empty input too, so that is no failure.
    if (made <= 0 && !bytes.empty()) throw std::runtime_error("MultiByteToWideChar");
    wide.resize(static_cast<std::size_t>(made > 0 ? made : 0));
    return wide;
}

std::string Narrow(UINT codePage, const std::wstring& wide) {
    std::string bytes(wide.size() * 4, '\0');
    BOOL lacking = FALSE;
    // UTF-8 takes no default character and reports none missing.
    const bool utf8 = codePage == CP_UTF8;
    // Without WC_NO_BEST_FIT_CHARS a character CP866 lacks could become a similar one and leave
    // the lacking flag unset.
    const int made = WideCharToMultiByte(codePage, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, wide.data(),
                                         static_cast<int>(wide.size()), bytes.data(), static_cast<int>(bytes.size()),
                                         nullptr, utf8 ? nullptr : &lacking);
    if ((made <= 0 && !wide.empty()) || lacking) throw std::runtime_error("WideCharToMultiByte");
    bytes.resize(static_cast<std::size_t>(made > 0 ? made : 0));
    return bytes;
}

}  // namespace

std::string Cp866FromUtf8(const std::string& utf8) { return Narrow(Cp866, Wide(CP_UTF8, utf8)); }

std::string Utf8FromCp866(const std::string& cp866) { return Narrow(CP_UTF8, Wide(Cp866, cp866)); }

}  // namespace reference
