#include "plain_output.h"

namespace console::plain {
namespace {

bool g_lineOpen = false;  // the last text did not end its line

}  // namespace

void Write(Stream stream, const Text& text) {
    if (text.Empty()) return;
    backend::WritePlain(stream, backend::EncodePlain(text));
    g_lineOpen = !text.EndsLine();
}

void StartNewLine() {
    if (g_lineOpen) Write(Stream::Output, "\r\n");
}

}  // namespace console::plain
