// POSIX file names are bytes; today's systems spell them in UTF-8.
#include "../path_text.h"

namespace batch {

std::string PathAsConsoleText(std::string_view path) { return Cp866FromUtf8(path); }

}  // namespace batch
