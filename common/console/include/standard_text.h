// Text written to a standard stream outside any console the program opened
// (help, version, a usage error): shown as the console layer shows texts
// there, whether the stream is a console or a file or a pipe.
#pragma once

#include "console_text.h"

namespace console {

enum class StandardStream { Output, Error };

void WriteStandardText(StandardStream stream, const Text& text);

}  // namespace console
