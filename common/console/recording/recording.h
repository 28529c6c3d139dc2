// The recording console, for tests: a console backend that keeps the screen
// in memory (see screen_grid.h) and reads its input from a script, so both
// programs run in-process and a test reads every screen they show.
//
// What the programs write to the console goes to the grid; what they write
// to a standard stream that is not the console is kept as its bytes. Texts
// show in UTF-8, as on a UTF-8 terminal; plain output is UTF-8 with the
// line ends the program wrote (CR LF). Typed replies are edited as a
// terminal's line editor edits them, and a resize asks the program for its
// screen again, as on a terminal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/recording/screen_grid.h"
#include "console/standard_text.h"

namespace console::recording {

// The console a program finds.
struct Setup {
    // Which standard streams are the console; the others are redirected.
    bool InputIsConsole = true;
    bool OutputIsConsole = true;
    bool ErrorIsConsole = true;
    int Width = 80;
    int Height = 25;
    // What a redirected standard input holds.
    std::string RedirectedInput;
};

// A fresh console: the screen blank in the console's own colours, nothing
// scripted, nothing written. Every run starts here.
void Start(const Setup& setup);

// Text on the screen before the program starts, at the cursor in the
// console's own colours, as an earlier program left it.
void Print(std::string_view utf8);

// The script of the console's input, read in order as the program waits for
// input. The program is to end before the script does: a wait for input the
// script does not hold throws ScriptRanOut.
//
// Bytes as a terminal sends them at once: characters in UTF-8, "\r" for
// Enter, "\x7f" for Backspace, "\x1b" for ESC, escape sequences for the
// other keys ("\x1b[D" Left), "\x04" for Ctrl+D. "\x03" (Ctrl+C) interrupts
// the program where it stands, as the signal does.
void Type(std::string_view bytes);
// Text pasted into the console: between the marks of a bracketed paste.
void Paste(std::string_view text);
// The console becomes width x height cells, wiped blank: what shows
// afterwards is drawn anew by the program.
void Resize(int width, int height);
// The console's input ends (the terminal has gone).
void EndInput();
// The screen as it stands when the program reaches this point of the
// script, kept for Snapshots().
void Snapshot();

const ScreenGrid& Screen();
const std::vector<ScreenGrid>& Snapshots();
// The bytes written to a stream that is not the console.
const std::string& Written(Stream stream);
// Thrown where the program ends: Exit(code) never ends the test's process.
// Interrupted: Ctrl+C ended it (code 130, as a shell reports SIGINT).
struct ProgramExit {
    int Code = 0;
    bool Interrupted = false;
};

// Thrown where the program waits for input the script does not hold.
struct ScriptRanOut {};

}  // namespace console::recording
