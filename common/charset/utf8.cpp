#include "utf8.h"

namespace charset {

void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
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
