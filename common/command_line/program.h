// What a program's main does with its command line: each program's main
// calls Main with the arguments it got, which program it is and its run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "command_line/command_line.h"
#include "command_line/texts.h"

namespace command_line {

// main's arguments, as it got them.
struct MainArguments {
    int Count = 0;
    char** Values = nullptr;
};

// A program's run, with the table named on the command line if any. It
// ends the process.
using Run = void (*)(const std::optional<std::string>& table);

// Shows the help or the version (exit code 0), refuses the command line
// (the usage to the error stream, exit code 2) or runs the program. Nothing
// but the text is written before the run.
int Main(MainArguments arguments, const Program& program, Run run);

inline constexpr int ExitUsage = 2;

// One implementation per platform (posix/ or win/): the arguments after the
// program's name, as byte strings, and the syntax of its options.
std::vector<std::string> ProgramArguments(MainArguments arguments);
Syntax PlatformSyntax();

}  // namespace command_line
