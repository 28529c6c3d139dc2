// POSIX file names are bytes in the user's own encoding, the terminal's.
#include "tablerater/path_text.h"

namespace batch {

ShownPath PathForMessage(std::string_view path) { return {std::string(path), true}; }

}  // namespace batch
