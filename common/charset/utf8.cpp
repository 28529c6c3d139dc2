#include "utf8.h"

namespace charset {

std::size_t PutUtf8(char32_t c, char* into) {
    const std::size_t length = Utf8Length(c);
    if (length == 1) {
        into[0] = static_cast<char>(c);
        return 1;
    }
    // The lead byte: as many high bits as the sequence has bytes, then the
    // character's highest bits; each continuation byte 10 and six bits.
    constexpr unsigned char Leads[] = {0, 0, 0xC0, 0xE0, 0xF0};
    for (std::size_t i = length - 1; i > 0; --i, c >>= 6) into[i] = static_cast<char>(0x80 | (c & 0x3F));
    into[0] = static_cast<char>(Leads[length] | c);
    return length;
}

void AppendUtf8(std::string& text, char32_t c) {
    char bytes[4];
    text.append(bytes, PutUtf8(c, bytes));
}

bool IsUtf8BeyondAscii(std::string_view text) {
    bool beyondAscii = false;
    while (!text.empty()) {
        const Utf8Sequence sequence = FirstUtf8Sequence(text);
        if (!sequence.Valid) return false;
        beyondAscii = beyondAscii || sequence.Length > 1;
        text.remove_prefix(sequence.Length);
    }
    return beyondAscii;
}

}  // namespace charset
