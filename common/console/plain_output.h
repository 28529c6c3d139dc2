// Output to a file or a pipe: plain lines, no colours and no screen.
#pragma once

#include "console/backend.h"
#include "console/console_text.h"

namespace console::plain {

void Write(Stream stream, const Text& text);
// Plain output has no screen: a new screen starts on a new line.
void StartNewLine();

}  // namespace console::plain
