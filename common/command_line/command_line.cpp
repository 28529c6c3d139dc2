#include "command_line.h"

namespace command_line {
namespace {

bool IsHelp(std::string_view argument, Syntax syntax) {
    return argument == "--help" || argument == "-h" || (syntax == Syntax::Windows && argument == "/?");
}

bool IsOption(std::string_view argument) { return argument.size() > 1 && argument.front() == '-'; }

}  // namespace

Command ReadArguments(std::span<const std::string> arguments, Operands operands, Syntax syntax) {
    Command command;
    std::optional<std::string> extra;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && IsHelp(argument, syntax)) {
            return Command{Action::ShowHelp, {}, {}, false};
        } else if (!optionsEnded && argument == "--version") {
            return Command{Action::ShowVersion, {}, {}, false};
        } else if (!optionsEnded && IsOption(argument)) {
            return Command{Action::UsageError, {}, argument, true};
        } else if (operands == Operands::OptionalTable && !command.Table) {
            command.Table = argument;
        } else if (!extra) {
            extra = argument;
        }
    }
    if (extra) return Command{Action::UsageError, {}, *extra, false};
    return command;
}

}  // namespace command_line
