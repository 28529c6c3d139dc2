// The arguments on POSIX: the bytes the shell passed.
#include "command_line/program.h"

namespace command_line {

std::vector<std::string> ProgramArguments(MainArguments arguments) {
    if (arguments.Count < 2) return {};
    return {arguments.Values + 1, arguments.Values + arguments.Count};
}

Syntax PlatformSyntax() { return Syntax::Posix; }

}  // namespace command_line
