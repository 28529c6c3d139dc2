// Turns the bytes a terminal sends for key presses into keys: one key per
// call, an escape sequence (arrows, Home, function keys) taken whole.
#pragma once

#include <cstddef>
#include <string_view>

namespace console {

// The keys that edit a line; every other key is a Character (0 when it has
// none).
enum class KeyName { Character, Left, Right, Up, Down, Home, End, Delete };

struct DecodedKey {
    bool NeedMore = false;   // the bytes so far may be the start of a longer key
    int Character = 0;       // the key's character byte; 0 for keys without one
    std::size_t Consumed = 0;
    KeyName Name = KeyName::Character;
};

// Decodes the first key in bytes. moreMayFollow says whether further bytes
// may still arrive for it; when it is false (the short wait after an ESC has
// passed) a non-empty input always yields a key. A lone ESC is 27; an escape
// sequence or an Alt combination is one key with character 0; DEL is
// backspace (8); arrows, Home, End and Delete are named; a UTF-8 Cyrillic letter gives its CP866 byte, any other
// non-ASCII character 0.
DecodedKey DecodeKey(std::string_view bytes, bool moreMayFollow);

}  // namespace console
