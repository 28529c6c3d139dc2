#include "program.h"
#include "text_output.h"

namespace command_line {

int Main(MainArguments arguments, const Program& program, Run run) {
    const Syntax syntax = PlatformSyntax();
    const Command command = ReadArguments(ProgramArguments(arguments), program.Takes, syntax);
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
    run(command.Table);
    return 0;  // not reached: the run ends the process
}

}  // namespace command_line
