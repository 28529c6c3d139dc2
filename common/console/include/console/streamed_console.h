// The streamed console (ratecalc): text goes out in order at the cursor,
// colour changes apply to the console at once, replies are read as lines
// with echo and editing, and the program waits for single keys.
//
// On a console window or a terminal the texts show in their colours (in the
// console's own where the environment variable NO_COLOR is set); where
// the output is a file or a pipe they are written as plain lines, and where
// the input is one its bytes are the replies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/console_text.h"
#include "console/key_press.h"
#include "console/palette.h"

namespace console::streamed {

// WaitKey's answer where the input is not a console (a script): no key is
// waited for and nothing is taken.
inline constexpr int NoKeyFromScript = -2;

// Takes the console (on Windows a console window of the program's own), sets
// white on black and an 80x25 screen. The first call of the program.
void Open();

// Blanks the 80x25 screen in the current colours; the cursor goes to the
// top-left. Plain output has no screen: the next text starts on a new line.
void ClearScreen();
// Writes text (cut at MaxTextBytes) in color; the colour before the call is
// current again afterwards.
void WriteColored(std::uint8_t color, const Text& text);
// Writes text in the current colour.
void WriteText(const Text& text);

// Writes a prompt as WriteColored does; the reply to it is typed after it.
// Where the program edits the line itself, the editing starts before the
// prompt shows, so keys typed as soon as it shows are taken as they come.
void WritePrompt(std::uint8_t color, const Text& text);

// Line input. The bytes read so far and not yet consumed stay here, so input
// typed ahead is kept for the next reply. What a script (input that is not a
// console) gives is shown as consumed, as a terminal shows typing, and the
// reply's line is ended before anything else is written.
std::string_view PendingInput();
// Reads more input, blocking: from a console one line as the user typed it,
// with echo and editing (characters, Left/Right, Home/End, Delete,
// Backspace, ESC clearing the line, Up/Down recalling earlier lines, Enter);
// false at end of input (also Ctrl+D on an empty line of a terminal).
bool FetchInput();
void ConsumeInput(std::size_t count);
// Consumes count bytes of input that hold one reply which is to show as
// shown, not as it came or was typed (its line end is shown after it): a
// script's bytes are not shown, and a line typed at the console shows as
// shown in place of its echo.
void ConsumeInputShownAs(std::size_t count, const Text& shown);

// Writes a prompt as WriteColored does and, after it, its reply as if it
// had been typed there (a reply given before the prompt was asked).
void WriteAnswered(std::uint8_t color, const Text& prompt, const Text& reply);

// Whether replies are typed at the console (and can be asked for again),
// rather than read from a script.
bool RepliesAreTyped();

// Blocks until one key press and returns its character byte (0 for a key
// without one), or EndOfInput when the input has ended; NoKeyFromScript at
// once where the input is not a console.
int WaitKey();

// Gives the console back as it was found and ends the process with code;
// plain output ends with a line end.
[[noreturn]] void ExitProgram(int code);

}  // namespace console::streamed
