// What a platform backend provides to the console layer: the raw reads and
// writes of its console and of redirected streams, and the encoding of texts.
// Exactly one backend is compiled in (posix/ or win/), chosen by CMake. What
// to do when a stream is not the console is decided once, above the backend.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console_text.h"
#include "key_press.h"
#include "standard_text.h"
#include "text_area.h"

namespace console::backend {

struct Streams {
    bool InputIsConsole = false;
    bool OutputIsConsole = false;
};

// Takes the standard streams. ownConsole: the streamed console, which on
// Windows gets a console window of the program's own and on a terminal ends
// its last line at exit. Without colours nothing sent to the console changes
// its colours: every attribute shows as the console's own colours.
Streams Take(bool ownConsole, bool colours);

// Plain output, for a file or a pipe: the text's bytes as that output wants
// them, and the bytes written as they are.
std::string EncodePlain(const Text& text);
void WritePlain(Stream stream, std::string_view bytes);
// The backend also writes console::WriteStandardText (standard_text.h), also
// before (or without) Take: to a console as the console shows text, to a
// file or a pipe as plain output.

// The streamed console.
void ApplyAttribute(std::uint8_t attribute);
void SetBufferSize(std::int16_t width, std::int16_t height);
void MoveCursor(int x, int y);
// Blanks width x height cells from the top-left in attribute; the cursor stays.
void FillArea(std::int16_t width, std::int16_t height, std::uint8_t attribute);
void WriteToConsole(const Text& text);

// The painted screen: the console set to width x height cells and cleared in
// its own colours, then the rows of the area that changed shown.
// SetScreenSize answers the cells the screen really shows: a terminal that is
// narrower or lower than asked keeps its size, and text is to wrap at its
// real right edge and scroll within its real height, so none is lost.
struct ScreenSize {
    int Width = 0;
    int Height = 0;
};
ScreenSize SetScreenSize(std::int16_t width, std::int16_t height);
void ShowChangedRows(TextArea& area);
// The length of the first character of bytes already in the output's encoding.
std::size_t AsIsCharacterLength(std::string_view bytes);

// Input. From a redirected stream: what it has, appended (blocking); from the
// console: one line typed with echo and editing. False at end of input.
bool ReadRedirected(std::string& into);
bool ReadConsoleLine(std::string& into);

// A reply is being typed at the console, from before its prompt shows until
// the next output: where the program edits the line itself (a POSIX
// terminal) the terminal stays in raw mode for that span, so no key typed as
// soon as the prompt shows is echoed by the terminal too.
void StartReply();
void EndReply();

enum class KeyFilter { AnyKey, NoLoneModifiers };
// One key press from the console (key releases and other events are skipped),
// or EndOfInput when the console's input has gone.
int ReadKeyPress(KeyFilter filter);

// showAgain draws the screen again from the program's own state where the
// console's screen may no longer show it (a POSIX terminal resized, or the
// program continued after a stop); it is called during waits for a reply or
// a key, before the wait goes on. A Windows console keeps its screen.
void OnScreenLost(void (*showAgain)());

[[noreturn]] void Exit(int code);

}  // namespace console::backend
