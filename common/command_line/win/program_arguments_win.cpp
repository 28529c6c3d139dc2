// The arguments on Windows: read from the wide-character command line rather
// than from main's ANSI ones, so a path in any script (a table dropped onto
// the program in Explorer, say) arrives whole.
#include <windows.h>
#include <shellapi.h>

#include "command_line/program.h"
#include "command_line/win/arguments_win.h"

namespace command_line {

std::vector<std::string> ProgramArguments(MainArguments) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide != nullptr && i < count; ++i) arguments.push_back(win::NarrowArgument(wide[i]));
    LocalFree(wide);
    return arguments;
}

Syntax PlatformSyntax() { return Syntax::Windows; }

}  // namespace command_line
