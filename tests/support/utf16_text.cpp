/*
 * Picks iconv's UTF-16BE or UTF-16LE, names that add no byte-order mark.
 */
#include "support/utf16_text.h"

#include "reference/posix/iconv_text.h"

namespace testsupport {

std::string Utf16(const std::string& utf8, bool bigEndian) {
    return reference::IconvText(utf8, bigEndian ? "UTF-16BE" : "UTF-16LE", "UTF-8");
}

}  // namespace testsupport
