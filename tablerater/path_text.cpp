#include "path_text.h"

#include <cstdint>

namespace batch {
namespace {

// CP866 bytes 0xF0-0xFF and the characters they stand for.
constexpr char32_t HighCharacters[] = {0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
                                       0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0};

char Cp866Of(char32_t c) {
    if (c < 0x80) return static_cast<char>(c);
    if (c >= 0x0410 && c <= 0x043F) return static_cast<char>(0x80 + (c - 0x0410));
    if (c >= 0x0440 && c <= 0x044F) return static_cast<char>(0xE0 + (c - 0x0440));
    for (std::size_t i = 0; i < std::size(HighCharacters); ++i) {
        if (HighCharacters[i] == c) return static_cast<char>(0xF0 + i);
    }
    return '?';
}

// The length of the UTF-8 sequence that a lead byte starts, 0 for a byte
// that starts none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The character of the sequence at the start of text, or nothing (0xFFFFFFFF)
// when the sequence is not valid UTF-8: cut short, overlong, a surrogate or
// beyond U+10FFFF.
char32_t Decode(std::string_view text, std::size_t length) {
    constexpr char32_t Invalid = 0xFFFFFFFF;
    if (length == 0 || text.size() < length) return Invalid;
    const auto lead = static_cast<unsigned char>(text[0]);
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return Invalid;
        c = (c << 6) | (next & 0x3F);
    }
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < Smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return Invalid;
    return c;
}

}  // namespace

bool IsUtf8BeyondAscii(std::string_view text) {
    bool beyondAscii = false;
    while (!text.empty()) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(text[0]));
        if (Decode(text, length) == 0xFFFFFFFF) return false;
        beyondAscii = beyondAscii || length > 1;
        text.remove_prefix(length);
    }
    return beyondAscii;
}

std::string Cp866FromUtf8(std::string_view utf8) {
    std::string cp866;
    while (!utf8.empty()) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(utf8[0]));
        const char32_t c = Decode(utf8, length);
        if (c == 0xFFFFFFFF) {
            cp866 += '?';
            utf8.remove_prefix(1);
            continue;
        }
        cp866 += Cp866Of(c);
        utf8.remove_prefix(length);
    }
    return cp866;
}

}  // namespace batch
