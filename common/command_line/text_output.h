// Plain text from the command line (help, version, usage) to the standard
// output or error stream, as the console layer shows CP866 texts there.
#pragma once

#include <string_view>

namespace command_line {

enum class Stream { Output, Error };

void WriteText(Stream stream, std::string_view cp866);

}  // namespace command_line
