#include "charset/utf8.h"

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
    // ASCII bytes are stepped over one by one: a whole table is looked
    // through this way before it is rated.
    bool beyondAscii = false;
    std::size_t i = 0;
    while (i < text.size()) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const Utf8Sequence sequence = FirstUtf8Sequence(text.substr(i));
        if (!sequence.Valid) return false;
        beyondAscii = true;
        i += sequence.Length;
    }
    return beyondAscii;
}

}  // namespace charset
