/*
 * Reads the command line, then either writes one text and returns its exit code, or leaves the
 * switch and hands control to the run.
 */
#include "command_line/program.h"
#include "console/standard_text.h"

namespace command_line {

int Main(MainArguments arguments, const Program& program, Run run) {
    const Syntax syntax = PlatformSyntax();
    // The argument vector is a temporary that lives until this statement ends; Command holds
    // strings of its own, so it can be used afterwards.
    const Command command = ReadArguments(ProgramArguments(arguments), program.Takes, syntax);
    switch (command.What) {
        case Action::ShowHelp:
            console::WriteStandardText(console::Stream::Output, HelpText(program, syntax));
            return 0;
        case Action::ShowVersion:
            console::WriteStandardText(console::Stream::Output, VersionText(program));
            return 0;
        case Action::UsageError:
            console::WriteStandardText(console::Stream::Error, UsageText(program, command));
            return ExitUsage;
        case Action::Run:
            break;
    }
    run(command.Table);
    return 0;  // not reached: the run ends the process
}

}  // namespace command_line
