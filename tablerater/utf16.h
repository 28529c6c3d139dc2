// Text saved as UTF-16 (Notepad's "Unicode"), read as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace batch {

// The UTF-16 code units in bytes (little- or big-endian, without the
// byte-order mark) as UTF-8. A surrogate without its pair becomes U+FFFD,
// and an odd last byte is dropped.
std::string Utf8FromUtf16(std::string_view bytes, bool bigEndian);

}  // namespace batch
