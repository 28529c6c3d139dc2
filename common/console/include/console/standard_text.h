// Text written to a standard stream outside any console the program opened
// (help, version, a usage error): shown as the console layer shows texts
// there, whether the stream is a console or a file or a pipe. The console
// backend writes it, before or without a console being opened.
#pragma once

#include "console/console_text.h"

namespace console {

// The standard streams the programs write to, in the whole program.
enum class Stream { Output, Error };

void WriteStandardText(Stream stream, const Text& text);

}  // namespace console
