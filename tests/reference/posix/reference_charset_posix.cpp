/*
 * Converts between UTF-8 and CP866 through iconv: both named conversions pass through IconvText,
 * which opens a converter for each call and throws when iconv reports failure.
 */
#include <iconv.h>

#include <stdexcept>

#include "reference/posix/iconv_text.h"
#include "reference/reference_charset.h"

namespace reference {

std::string IconvText(const std::string& text, const char* to, const char* from) {
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open");
    std::string in = text;
    // Four bytes for each input byte, and four more so that empty text still has a buffer: 2 bytes
    // get 12.
    std::string out(text.size() * 4 + 4, '\0');
    char* source = in.data();
    size_t sourceLeft = in.size();
    char* target = out.data();
    size_t targetLeft = out.size();
    const size_t done = iconv(converter, &source, &sourceLeft, &target, &targetLeft);
    // Closed before the result is tested, so the throw below leaves no converter open.
    iconv_close(converter);
    if (done == static_cast<size_t>(-1)) throw std::runtime_error("iconv");
    out.resize(out.size() - targetLeft);
    return out;
}

std::string Cp866FromUtf8(const std::string& utf8) { return IconvText(utf8, "CP866", "UTF-8"); }

std::string Utf8FromCp866(const std::string& cp866) { return IconvText(cp866, "UTF-8", "CP866"); }

}  // namespace reference
