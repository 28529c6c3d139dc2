// The texts of the command line, in CP866 with CR LF line ends: the help,
// the version and the usage shown for a refused command line.
#pragma once

#include <string>
#include <string_view>

#include "command_line/command_line.h"

namespace command_line {

struct Program {
    std::string_view Name;   // as typed at the prompt
    Operands Takes;
    std::string_view About;  // what the program does, in whole lines
};

extern const Program Tablerater;
extern const Program Ratecalc;

std::string HelpText(const Program& program, Syntax syntax);
// The program's name and the project's version.
std::string VersionText(const Program& program);
// What was refused (an argument shown only when it is printable ASCII, as
// its bytes could not be shown right otherwise), the usage line and where
// the help is.
std::string UsageText(const Program& program, const Command& refused);

}  // namespace command_line
