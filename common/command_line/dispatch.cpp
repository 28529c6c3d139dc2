#include "program.h"
#include "text_output.h"

namespace command_line {

int Dispatch(const Program& program, std::span<const std::string> arguments, Syntax syntax) {
    const Command command = ReadArguments(arguments, program.Takes, syntax);
    switch (command.What) {
        case Action::ShowHelp:
            WriteText(Stream::Output, HelpText(program, syntax));
            return 0;
        case Action::ShowVersion:
            WriteText(Stream::Output, VersionText(program));
            return 0;
        case Action::UsageError:
            WriteText(Stream::Error, UsageText(program, command));
            return ExitUsage;
        case Action::Run:
            break;
    }
    RunProgram(command.Table);
}

}  // namespace command_line
