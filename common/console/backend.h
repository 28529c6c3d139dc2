// What a platform backend provides to the console layer: the console's state,
// the raw reads and writes of its console and of redirected streams, and the
// encoding of texts. Exactly one backend is compiled in (posix/ or win/),
// chosen by CMake. What to do when a stream is not the console is decided
// once, above the backend.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/console_state.h"
#include "console/console_text.h"
#include "console/key_press.h"
#include "console/standard_text.h"
#include "console/text_area.h"

namespace console::backend {

// The console's state: one record in the whole program, kept by the backend
// beside what only its platform needs (handles, the terminal's saved mode).
ConsoleState& State();

// What the program takes the console for:
// - Dialogue (the streamed console): on Windows the program gets a console
//   window of its own (standard streams sent to a file or a pipe stay
//   there); on a terminal, pasted text comes marked while the program runs,
//   and the last line is ended at exit so the shell's prompt starts on a
//   fresh one.
//   A standard stream sent to a pipe whose reader has gone ends the
//   program as the end of its input does (exit code 0): nobody reads the
//   dialogue any more.
// - Report (the painted screen): the console or terminal the program was
//   started in, as it is. What is written to a pipe whose reader has gone
//   is lost; the program ends with its own exit code.
enum class ConsoleUse { Dialogue, Report };

// Takes the standard streams and notes in State() which are the console.
// Without colours nothing sent to the console changes its colours: every
// attribute shows as the console's own colours.
void Take(ConsoleUse use, bool colors);

// Plain output, for a file or a pipe: the text's bytes as that output wants
// them, and the bytes written as they are.
std::string EncodePlain(const Text& text);
void WritePlain(Stream stream, std::string_view bytes);
// The backend also writes console::WriteStandardText (standard_text.h), also
// before (or without) Take: to a console as the console shows text, to a
// file or a pipe as plain output.

// The streamed console.
// Without colours (State().ShowColors false) the console's own stay current.
void ApplyAttribute(std::uint8_t attribute);
// Asks for a screen buffer of width x height cells: a Windows console sets
// its buffer to that size and leaves its window as it is (a size it refuses
// changes nothing); a terminal's size is its user's, so nothing is sent to
// it.
void RequestBufferSize(std::int16_t width, std::int16_t height);
void MoveCursor(int x, int y);
// Blanks width x height cells from the top-left in attribute; the cursor stays.
void FillArea(std::int16_t width, std::int16_t height, std::uint8_t attribute);
void WriteToConsole(const Text& text);

// The painted screen. PrepareScreen readies the console for an area of
// width x height cells: a Windows console gets a screen buffer and a window
// of that size (the area's rows then cover it); a terminal keeps its size
// and is cleared whole in its own colours, so nothing of what was there
// shows beside the area. It answers the cells the screen really shows: a
// terminal narrower or lower than asked keeps its size, and text is to wrap
// at its real right edge and scroll within its real height, so none is
// lost. ShowChangedRows then shows the rows of the area that changed.
struct ScreenSize {
    int Width = 0;
    int Height = 0;
};
ScreenSize PrepareScreen(std::int16_t width, std::int16_t height);
void ShowChangedRows(TextArea& area);
// A status shows on the row of the area's cursor (shown true) or not: a way
// out that the program does not paint (a signal, a console closed) blanks
// that row, so no stale status stays on the screen.
void NoteStatusShown(bool shown);
// The length of the first character of bytes already in the output's encoding.
std::size_t AsIsCharacterLength(std::string_view bytes);

// Input. From a redirected stream: what it has, appended (blocking); from the
// console: one line typed with echo and editing, where the cursor stands
// column cells after the start of its row (a reply that wraps at the right
// edge of a terminal is shown, and edited, across its rows). False at end of
// input.
bool ReadRedirected(std::string& into);
bool ReadConsoleLine(std::string& into, std::size_t column);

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
