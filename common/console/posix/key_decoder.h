// Turns the bytes a terminal sends for key presses into keys: one key per
// call, an escape sequence (arrows, Home, function keys) taken whole.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace console {

// The keys that edit a line, and the marks a terminal in bracketed paste
// mode puts around pasted text; every other key is a Character (0 when it
// has none).
enum class KeyName { Character, Left, Right, Up, Down, Home, End, Delete, PasteStart, PasteEnd };

struct DecodedKey {
    bool NeedMore = false;   // the bytes so far may be the start of a longer key
    int Character = 0;       // the key's character byte; 0 for keys without one
    std::size_t Consumed = 0;
    KeyName Name = KeyName::Character;
};

// For a terminal whose characters are single bytes (KOI8-R, CP1251...): the
// CP866 byte of each byte it sends, 0 where CP866 lacks the character.
using Cp866OfByte = std::array<std::uint8_t, 256>;

// Decodes the first key in bytes. moreMayFollow says whether further bytes
// may still arrive for it; when it is false (the short wait after an ESC has
// passed) a non-empty input always yields a key. A lone ESC is 27; an escape
// sequence or an Alt combination is one key with character 0; DEL is
// backspace (8); arrows, Home, End and Delete are named, and so are the
// marks before and after pasted text (ESC [ 200 ~, ESC [ 201 ~). Without
// singleBytes the terminal sends UTF-8: a character that CP866 has gives its
// CP866 byte, any other non-ASCII character 0. With it, a byte past ASCII is one
// character, which gives the CP866 byte the table has for it.
DecodedKey DecodeKey(std::string_view bytes, bool moreMayFollow, const Cp866OfByte* singleBytes = nullptr);

}  // namespace console
