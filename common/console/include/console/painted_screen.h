// The painted screen (tablerater): a text area of width x height cells that
// lines are painted into in the current colours, shown on the console without
// ever changing the console's own colours, and a wait for any key.
//
// Where the environment variable NO_COLOR is set the cells show in the
// console's own colours. Where the output is a file or a pipe there is no
// screen: the lines are written as plain lines instead.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/console_text.h"
#include "console/key_press.h"
#include "console/palette.h"

namespace console::painted {

// Sets the screen to width x height cells in white on black and clears it.
// The first call of the program.
void Open(std::int16_t width, std::int16_t height);

// Paints text (cut at MaxTextBytes) and a line end in color; the colour
// before the call is current again afterwards.
void WriteLineColored(std::uint8_t color, const Text& text);
// The same for a failure, which plain output sends to the error stream.
void WriteFailureLine(std::uint8_t color, const Text& text);

// The same on the screen only: where the output is a file or a pipe
// nothing is written, so plain output stays as it was.
void WriteScreenLine(std::uint8_t color, const Text& text);

// Shows a CP866 text of printable bytes (one row at most) in light grey on the row at the cursor
// without moving the cursor: a status that the next ShowStatus replaces and
// the next line painted blanks and takes the row of. No way out of the
// program leaves it on the screen. Without a screen nothing is shown.
void ShowStatus(std::string_view cp866);

// Blocks until a key press other than a lone Shift, Ctrl, Alt or lock key
// and returns its character byte, or EndOfInput when the input has ended.
// On a screen a light grey line under the text says to press any key first.
// Without a screen (the output is a file or a pipe) nothing is waited for,
// whatever the input: EndOfInput at once.
int WaitKey();

// Gives the console back as it was found and ends the process with code;
// a status still shown is blanked first.
[[noreturn]] void ExitProgram(int code);

}  // namespace console::painted
