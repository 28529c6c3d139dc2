// Conversions between the code pages of Windows (the ANSI code page, CP866,
// UTF-8) and UTF-16, by the system's own tables: the one place that makes
// the two calls (measure, then convert) they take.
#pragma once

#include <string>
#include <string_view>

namespace charset::win {

// Bytes in a code page as UTF-16; flags as MultiByteToWideChar takes them
// (MB_USEGLYPHCHARS, MB_ERR_INVALID_CHARS). Nothing when the bytes do not
// convert.
std::wstring WideFromCodePage(unsigned codePage, std::string_view bytes, unsigned long flags = 0);

// UTF-16 in a code page; a character the page lacks becomes unknown, or the
// system's own default character when unknown is null.
std::string CodePageFromWide(unsigned codePage, std::wstring_view wide, const char* unknown = nullptr);

}  // namespace charset::win
