// The terminal under a POSIX console: whether input and output are one, its
// original mode (saved once, given back on every way out: normal end, exit
// with a code, SIGINT, SIGQUIT, SIGTERM, SIGHUP) and raw single-key reads.
#pragma once

#include <string_view>

#include "key_decoder.h"

namespace console::terminal {

// Notes which of standard input and output are terminals, saves the
// terminal's mode and installs the handlers that give it and the terminal's
// own colours back: at exit() and on SIGINT, SIGQUIT, SIGTERM and SIGHUP, and while
// the program is suspended (Ctrl+Z).
// lineAfterExit: end the last line on exit so the shell prompt starts on a
// fresh one. colours: false when the program sends no colours, so none are
// reset either.
void Take(bool lineAfterExit, bool colours);
bool InputIsTerminal();
bool OutputIsTerminal();

void WriteAll(int fd, std::string_view bytes);
// Sends a colour sequence to standard output and keeps it, so the colours
// come back when the program is resumed after Ctrl+Z.
void WriteColours(std::string_view sgr);

// Raw mode: no line editing and no echo by the terminal, one byte at a time
// (Ctrl+C, Ctrl+Z and the like still send their signals). Given back on
// every way out, and taken again when the program is resumed.
void EnterRawMode();
void LeaveRawMode();

// The next key from the terminal (in raw mode), blocking in the read; bytes
// read past it are kept for the next. False when the terminal is gone.
bool NextKey(DecodedKey& key);

// One key press in raw mode (the mode before is back when it returns): its
// character byte, or -1 when the terminal is gone.
int ReadKeyPress();

}  // namespace console::terminal
