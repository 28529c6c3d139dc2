#include "text_encoding.h"

#include <iconv.h>

namespace console::posix {
namespace {

bool Shown(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return (b >= 0x20 && b != 0x7F) || byte == '\r' || byte == '\n' || byte == '\t' || byte == '\b' || byte == '\a';
}

// Where the system has no CP866 converter the bytes pass unchanged.
std::string Utf8FromCp866(std::string_view cp866) {
    std::string source;
    source.reserve(cp866.size());
    for (const char byte : cp866) source += Shown(byte) ? byte : '?';

    static const iconv_t converter = iconv_open("UTF-8", "CP866");
    if (converter == reinterpret_cast<iconv_t>(-1)) return source;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);

    std::string out(source.size() * 3, '\0');  // a CP866 byte is at most 3 UTF-8 bytes
    char* in = source.data();
    std::size_t inLeft = source.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    if (iconv(converter, &in, &inLeft, &to, &outLeft) == static_cast<std::size_t>(-1)) return source;
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace

std::string EncodeText(const Text& text) {
    std::string out;
    for (const Text::Part& part : text.Parts()) out += part.AsIs ? std::string(part.Bytes) : Utf8FromCp866(part.Bytes);
    return out;
}

std::size_t CharacterLength(std::string_view bytes) {
    if (bytes.empty()) return 0;
    const auto lead = static_cast<unsigned char>(bytes.front());
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    std::size_t end = 1;
    while (end < length && end < bytes.size() && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) ++end;
    return end;
}

std::string PlainLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

}  // namespace console::posix
