/*
 * Turns CP866 text into UTF-8 through iconv, control bytes masked first, and separately reduces CR
 * LF pairs to LF.
 */
#include "utf8_text.h"

#include <iconv.h>

namespace console {
namespace {

bool Shown(char byte) {
    // Unsigned, so that bytes from 0x80 up, negative where char is signed, pass the test.
    const auto b = static_cast<unsigned char>(byte);
    return b >= 0x20 || byte == '\r' || byte == '\n' || byte == '\t' || byte == '\b' || byte == '\a';
}

}  // namespace

std::string Utf8FromCp866(std::string_view cp866) {
    std::string source;
    source.reserve(cp866.size());
    for (const char byte : cp866) source += Shown(byte) && byte != 0x7F ? byte : '?';

    static const iconv_t converter = iconv_open("UTF-8", "CP866");
    if (converter == reinterpret_cast<iconv_t>(-1)) return source;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);

    std::string out(source.size() * 3, '\0');  // a CP866 byte is at most 3 UTF-8 bytes
    char* in = source.data();
    std::size_t inLeft = source.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    if (iconv(converter, &in, &inLeft, &to, &outLeft) == static_cast<std::size_t>(-1)) return source;
    // outLeft is the unused tail: two Cyrillic letters get 6 bytes, take 4 and leave 2, so 4 stay.
    out.resize(out.size() - outLeft);
    return out;
}

std::string PlainLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a CR right before a LF goes: CR CR LF gives CR LF, and a CR at the end stays.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

}  // namespace console
