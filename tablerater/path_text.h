// Paths in messages, shown as the user wrote them.
#pragma once

#include <string>
#include <string_view>

namespace batch {

// A path as a message shows it (one implementation per platform, in posix/
// or win/): on POSIX the path's own bytes, passed to the terminal as they
// are (AsIs), since the file system spells names in the terminal's
// encoding; on Windows its CP866 letters, the path taken as UTF-8 when it is
// valid UTF-8 with non-ASCII bytes and in the ANSI code page otherwise.
// Either way its control characters show as "?" (on POSIX the console layer
// sees to that for every text AsIs).
struct ShownPath {
    std::string Bytes;
    bool AsIs = false;  // in the output's encoding, not CP866
};
ShownPath PathForMessage(std::string_view path);

}  // namespace batch
