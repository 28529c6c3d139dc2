// The terminal under a POSIX console: whether input and output are one, its
// original mode (saved once, given back on every way out: normal end, exit
// with a code, SIGINT, SIGTERM, SIGHUP) and raw single-key reads.
#pragma once

#include <string_view>

namespace console::terminal {

// Notes which of standard input and output are terminals, saves the
// terminal's mode and installs the handlers that give it and the terminal's
// own colours back: at exit() and on SIGINT, SIGTERM and SIGHUP, and while
// the program is suspended (Ctrl+Z).
// lineAfterExit: end the last line on exit so the shell prompt starts on a
// fresh one.
void Take(bool lineAfterExit);
bool InputIsTerminal();
bool OutputIsTerminal();

void WriteAll(int fd, std::string_view bytes);
// Sends a colour sequence to standard output and keeps it, so the colours
// come back when the program is resumed after Ctrl+Z.
void WriteColours(std::string_view sgr);

// One key press from the terminal in raw mode (the original mode is back
// before it returns). polling: check about every millisecond instead of
// blocking in the read.
int ReadKey(bool polling);

}  // namespace console::terminal
