// Paths in messages, shown as the user wrote them.
#pragma once

#include <string>
#include <string_view>

namespace batch {

// UTF-8 text in CP866: Cyrillic letters and the other characters CP866 has
// outside its box drawing; every other character, and every byte that is
// not part of a valid UTF-8 sequence, becomes "?". ASCII stays as it is.
std::string Cp866FromUtf8(std::string_view utf8);

// Whether text is valid UTF-8 and holds a character beyond ASCII: text that
// an editor saved in UTF-8 rather than in a single-byte encoding.
bool IsUtf8BeyondAscii(std::string_view text);

// A path as a message shows it (one implementation per platform, in posix/
// or win/): on POSIX the path's own bytes, passed to the terminal as they
// are (AsIs), since the file system spells names in the terminal's
// encoding; on Windows its CP866 letters, the path taken as UTF-8 when it is
// valid UTF-8 with non-ASCII bytes and in the ANSI code page otherwise.
struct ShownPath {
    std::string Bytes;
    bool AsIs = false;  // in the output's encoding, not CP866
};
ShownPath PathForMessage(std::string_view path);

}  // namespace batch
