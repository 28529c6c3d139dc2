/*
 * Turns CP866 expectations into what a program prints on the tested platform, and UTF-8 into
 * CP866, leaving the conversions to the reference code.
 */
#include "support/cp866_bytes.h"

#include "reference/posix/iconv_text.h"
#include "reference/reference_charset.h"
#include "support/test_environment.h"

namespace testsupport {

std::string Shown(const std::string& cp866) {
    if (TestingWindowsBuild()) return cp866;
    return ShownIn(cp866, "UTF-8");
}

std::string ShownIn(const std::string& cp866, const std::string& codeset) {
    std::string converted = reference::IconvText(cp866, codeset.c_str(), "CP866");
    std::string plain;
    for (std::size_t i = 0; i < converted.size(); ++i) {
        // A CR goes only when LF follows; a lone one, even at the very end, stays.
        if (converted[i] == '\r' && i + 1 < converted.size() && converted[i + 1] == '\n') continue;
        plain += converted[i];
    }
    return plain;
}

std::string Cp866Bytes(const std::string& utf8) { return reference::Cp866FromUtf8(utf8); }

}  // namespace testsupport
