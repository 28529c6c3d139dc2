// The command line of both programs, read as a pure function: the arguments
// in, what to do out (run, run with a named table, show the help or the
// version, or refuse the line). Nothing here touches a file or the console.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace command_line {

// What a program takes besides its options.
enum class Operands {
    None,           // ratecalc
    OptionalTable,  // tablerater [TABLE]
};

// Windows also takes "/?" for the help.
enum class Syntax { Posix, Windows };

enum class Action { Run, ShowHelp, ShowVersion, UsageError };

struct Command {
    Action What = Action::Run;
    std::optional<std::string> Table;  // Run: the table named, if any
    std::string Offending;             // UsageError: the argument refused
    bool UnknownOption = false;        // UsageError: an option, not an extra argument
};

// Reads the arguments after the program's name. Options count wherever they
// stand, up to a "--" after which every argument is an operand; the first of
// --help, -h (/? on Windows), --version and an unknown option decides, and
// any argument after the help or version option is refused; a lone "-" is an
// operand. Without such an option, an operand more than the program takes is
// refused.
Command ReadArguments(std::span<const std::string> arguments, Operands operands, Syntax syntax);

}  // namespace command_line
