// What a platform backend provides to the console helpers. Exactly one
// backend is compiled in (posix/ or win/), chosen by CMake; nothing outside
// the backend files knows which.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace console::backend {

// ratecalc: a console of the program's own, colours applied at once, text
// through the standard output stream, line input with the console's echo.
void OpenCalculator();
void ApplyAttribute(std::uint8_t attribute);
void SetBufferSize(std::int16_t width, std::int16_t height);
void MoveCursor(int x, int y);
// Blanks width x height cells from the top-left in attribute; cursor stays.
void FillArea(std::int16_t width, std::int16_t height, std::uint8_t attribute);
void WriteStream(std::string_view cp866);
// Blocks for one key press (key releases and other events are skipped).
int WaitKeyBlocking();

// tablerater: the screen set to width x height, painted cell by cell; the
// console's own colours are never changed.
void OpenBatch(std::int16_t width, std::int16_t height, std::uint8_t attribute);
// Paints text into the text area in attribute (CR, LF, backspace and bell
// move the cursor as a text area does). A failure goes where failures are
// reported when the output is not a console.
void Paint(std::string_view cp866, std::uint8_t attribute, bool failure);
// Polls about every millisecond for a key press other than a lone modifier.
int WaitKeyPolling();

// Appends what the standard input has (blocking); false at end of input.
bool ReadInput(std::string& into);

[[noreturn]] void Exit(int code);

// Shared by the backends (console.cpp): the key of redirected input is its
// next byte, taken from the line-input buffer; EndOfInput when it has ended.
int NextRedirectedKey();

}  // namespace console::backend
