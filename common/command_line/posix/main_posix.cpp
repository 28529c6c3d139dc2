// The entry point on POSIX: the arguments as the bytes the shell passed.
#include <string>
#include <vector>

#include "../program.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argc > 1 ? argv + 1 : argv, argc > 1 ? argv + argc : argv);
    return command_line::Dispatch(command_line::ThisProgram, arguments, command_line::Syntax::Posix);
}
