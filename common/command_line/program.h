// What a program's main does with its command line. The entry point itself
// (main, or wmain on Windows) is part of this module; each program says
// which it is and what its run is.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "command_line.h"
#include "texts.h"

namespace command_line {

// Defined by each program.
extern const Program& ThisProgram;
// The program's run, with the table named on the command line if any.
[[noreturn]] void RunProgram(const std::optional<std::string>& table);

// Shows the help or the version (exit code 0), refuses the command line
// (the usage to the error stream, exit code 2) or runs the program. Nothing
// but the text is written before the run.
int Dispatch(const Program& program, std::span<const std::string> arguments, Syntax syntax);

inline constexpr int ExitUsage = 2;

}  // namespace command_line
