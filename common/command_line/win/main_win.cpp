// The entry point on Windows (linked with -municode): the arguments as the
// wide-character command line has them, so a path in any script (a table
// dropped onto the program in Explorer, say) arrives whole.
#include <string>
#include <vector>

#include "../program.h"
#include "arguments_win.h"

extern "C" int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(command_line::win::NarrowArgument(argv[i]));
    return command_line::Dispatch(command_line::ThisProgram, arguments, command_line::Syntax::Windows);
}
