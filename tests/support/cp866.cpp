/*
 * Converts test text between CP866 and other character sets through the system's iconv. All
 * conversions go through one helper that throws on failure; text meant for comparison with a
 * program's output also has its CR LF line ends reduced to LF, unless the Windows build is tested.
 */
#include "cp866.h"

#include <iconv.h>

#include <stdexcept>

#include "test_environment.h"

namespace testsupport {
namespace {

std::string Convert(const std::string& text, const char* to, const char* from) {
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open");
    std::string in = text;
    // Four bytes for each input byte leave ample room: a CP866 character takes at most three in
    // UTF-8.
    std::string out(text.size() * 4 + 4, '\0');
    char* source = in.data();
    size_t sourceLeft = in.size();
    char* target = out.data();
    size_t targetLeft = out.size();
    const size_t done = iconv(converter, &source, &sourceLeft, &target, &targetLeft);
    iconv_close(converter);
    // Checked after iconv_close, so the converter is released on failure too.
    if (done == static_cast<size_t>(-1)) throw std::runtime_error("iconv");
    out.resize(out.size() - targetLeft);
    return out;
}

}  // namespace

std::string Shown(const std::string& cp866) {
    if (TestingWindowsBuild()) return cp866;
    return ShownIn(cp866, "UTF-8");
}

std::string ShownIn(const std::string& cp866, const std::string& codeset) {
    std::string converted = Convert(cp866, codeset.c_str(), "CP866");
    std::string plain;
    for (std::size_t i = 0; i < converted.size(); ++i) {
        // Only a CR directly before LF is dropped: "a\r\nb\rc" becomes "a\nb\rc".
        if (converted[i] == '\r' && i + 1 < converted.size() && converted[i + 1] == '\n') continue;
        plain += converted[i];
    }
    return plain;
}

std::string Cp866(const std::string& utf8) { return Convert(utf8, "CP866", "UTF-8"); }

}  // namespace testsupport
