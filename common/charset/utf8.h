// UTF-8: where a character's bytes end and which character they spell, for
// every place that reads or writes UTF-8 (compile-time texts among them).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace charset {

// The length of the sequence a lead byte starts: 1 for ASCII, 2 to 4, or 0
// for a byte that starts none (a continuation byte, 0xC0, 0xC1, 0xF5-0xFF).
constexpr std::size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The sequence at the start of some bytes.
struct Utf8Sequence {
    std::size_t Length = 1;   // the bytes its lead byte announces (1 for a byte that starts none)
    std::size_t Taken = 1;    // the lead byte and the continuation bytes after it, at most Length
    char32_t Character = 0;   // what it spells, when Valid
    bool Valid = false;       // whole, in its shortest form, not a surrogate, at most U+10FFFF
};

// The first sequence of bytes (which must not be empty). Only continuation
// bytes are taken after the lead byte, so a broken sequence never takes the
// start of the next one.
constexpr Utf8Sequence FirstUtf8Sequence(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const std::size_t length = Utf8SequenceLength(lead);
    if (length == 0) return {};
    Utf8Sequence sequence{length, 1, length == 1 ? lead : static_cast<char32_t>(lead & (0x7F >> length)), false};
    while (sequence.Taken < length && sequence.Taken < bytes.size()) {
        const auto next = static_cast<unsigned char>(bytes[sequence.Taken]);
        if ((next & 0xC0) != 0x80) break;
        sequence.Character = (sequence.Character << 6) | (next & 0x3F);
        ++sequence.Taken;
    }
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const char32_t c = sequence.Character;
    sequence.Valid = sequence.Taken == length && c >= Smallest[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    return sequence;
}

// The bytes of a character (at most U+10FFFF) in UTF-8: 1 to 4.
constexpr std::size_t Utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }
// Writes the UTF-8 of a character (at most U+10FFFF; a surrogate's value
// gets the three bytes of its form) at into; the count of bytes written.
std::size_t PutUtf8(char32_t c, char* into);
// Appends the UTF-8 of a character (at most U+10FFFF).
void AppendUtf8(std::string& text, char32_t c);

// Whether text is valid UTF-8 and holds a character beyond ASCII: text that
// an editor saved in UTF-8 rather than in a single-byte encoding.
bool IsUtf8BeyondAscii(std::string_view text);

}  // namespace charset
