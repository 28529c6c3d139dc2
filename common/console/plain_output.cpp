/*
 * Writes encoded text and notes how it ended; StartNewLine breaks the line only where LineOpen is
 * set.
 */
#include "console/plain_output.h"

#include "console/console_state.h"

namespace console::plain {

void Write(Stream stream, const Text& text) {
    if (text.Empty()) return;
    backend::WritePlain(stream, backend::EncodePlain(text));
    NoteLineEnd(text);
}

void StartNewLine() {
    if (backend::State().LineOpen) Write(Stream::Output, "\r\n");
}

}  // namespace console::plain
