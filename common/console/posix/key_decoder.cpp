#include "console/posix/key_decoder.h"

#include "charset/cp866.h"
#include "charset/utf8.h"

namespace console {
namespace {

constexpr unsigned char Escape = 0x1B;
// A sequence that has run this long without its final byte is taken as it is.
constexpr std::size_t MaxSequenceBytes = 32;

unsigned char At(std::string_view bytes, std::size_t i) { return static_cast<unsigned char>(bytes[i]); }

DecodedKey Key(int character, std::size_t consumed) { return {false, character, consumed, KeyName::Character}; }
DecodedKey Named(KeyName name, std::size_t consumed) { return {false, 0, consumed, name}; }
DecodedKey More() { return {true, 0, 0, KeyName::Character}; }

// The key that a final byte names (ESC [ or ESC O, then the final byte),
// also with modifiers (ESC [ 1 ; 5 C).
KeyName NameOfFinal(unsigned char last) {
    switch (last) {
    case 'A': return KeyName::Up;
    case 'B': return KeyName::Down;
    case 'C': return KeyName::Right;
    case 'D': return KeyName::Left;
    case 'H': return KeyName::Home;
    case 'F': return KeyName::End;
    default: return KeyName::Character;
    }
}

// ESC [ n ~: 1 and 7 are Home, 4 and 8 End, 3 Delete; 200 and 201 mark the
// start and the end of pasted text.
KeyName NameOfTilde(std::string_view parameters) {
    const std::string_view number = parameters.substr(0, parameters.find(';'));
    if (number == "200") return KeyName::PasteStart;
    if (number == "201") return KeyName::PasteEnd;
    if (number == "1" || number == "7") return KeyName::Home;
    if (number == "4" || number == "8") return KeyName::End;
    if (number == "3") return KeyName::Delete;
    return KeyName::Character;
}

// A UTF-8 character starting at from, as its CP866 byte (0 when CP866 lacks
// it); continuation bytes only, so a broken character never swallows the
// next key.
DecodedKey Utf8Key(std::string_view bytes, std::size_t from, bool moreMayFollow, bool withAlt) {
    const charset::Utf8Sequence sequence = charset::FirstUtf8Sequence(bytes.substr(from));
    const std::size_t end = from + sequence.Taken;
    if (sequence.Taken < sequence.Length && end == bytes.size() && moreMayFollow) return More();
    const bool whole = sequence.Valid && sequence.Length > 1;
    return Key(whole && !withAlt ? charset::Cp866ByteOf(sequence.Character).value_or(0) : 0, end);
}

// A character starting at from: one byte from a terminal of single-byte
// characters, otherwise UTF-8.
DecodedKey CharacterKey(std::string_view bytes, std::size_t from, bool moreMayFollow, bool withAlt,
                        const Cp866OfByte* singleBytes) {
    if (singleBytes == nullptr) return Utf8Key(bytes, from, moreMayFollow, withAlt);
    return Key(withAlt ? 0 : (*singleBytes)[At(bytes, from)], from + 1);
}

// CSI: ESC [ parameters and intermediates (0x20-0x3F) then a final byte
// (0x40-0x7E).
DecodedKey ControlSequence(std::string_view bytes, bool moreMayFollow) {
    for (std::size_t i = 2; i < bytes.size(); ++i) {
        const unsigned char b = At(bytes, i);
        if (b >= 0x40 && b <= 0x7E) {
            return Named(b == '~' ? NameOfTilde(bytes.substr(2, i - 2)) : NameOfFinal(b), i + 1);
        }
        if (b < 0x20 || b > 0x3F || i + 1 >= MaxSequenceBytes) return Key(0, i);  // broken: cut before it
    }
    return moreMayFollow ? More() : Key(0, bytes.size());
}

DecodedKey EscapeKey(std::string_view bytes, bool moreMayFollow, const Cp866OfByte* singleBytes) {
    if (bytes.size() == 1) return moreMayFollow ? More() : Key(Escape, 1);
    const unsigned char next = At(bytes, 1);
    if (next == '[') return ControlSequence(bytes, moreMayFollow);
    if (next == 'O') {  // SS3: ESC O and one more byte (F1-F4, keypad)
        if (bytes.size() == 2) return moreMayFollow ? More() : Key(0, 2);
        return Named(NameOfFinal(At(bytes, 2)), 3);
    }
    if (next == Escape || next < 0x20) return Key(Escape, 1);  // ESC then another key
    return CharacterKey(bytes, 1, moreMayFollow, true, singleBytes);  // Alt combination
}

}  // namespace

DecodedKey DecodeKey(std::string_view bytes, bool moreMayFollow, const Cp866OfByte* singleBytes) {
    if (bytes.empty()) return More();
    const unsigned char first = At(bytes, 0);
    if (first == Escape) return EscapeKey(bytes, moreMayFollow, singleBytes);
    if (first == 0x7F) return Key('\b', 1);
    if (first < 0x80) return Key(first, 1);
    return CharacterKey(bytes, 0, moreMayFollow, false, singleBytes);
}

}  // namespace console
