/*
 * Turns the arguments into one Command in a single pass from left to right. A help, version or
 * unknown option returns at once, while a surplus operand is only remembered until the end, so an
 * option after it still decides.
 */
#include "command_line/command_line.h"

namespace command_line {
namespace {

bool IsHelp(std::string_view argument, Syntax syntax) {
    return argument == "--help" || argument == "-h" || (syntax == Syntax::Windows && argument == "/?");
}

// The size test comes first because front() needs a non-empty text; an empty argument is therefore
// an operand.
bool IsOption(std::string_view argument) { return argument.size() > 1 && argument.front() == '-'; }

// --help or --version stands alone: an argument after it is refused.
Command Alone(Action action, std::span<const std::string> after, Syntax syntax) {
    if (after.empty()) return Command{action, {}, {}, false};
    const std::string& next = after.front();
    // Chooses only the wording of the refusal: after --help, "-x" is reported as an unknown
    // option, but a second --help or a plain word as an extra argument.
    const bool known = IsHelp(next, syntax) || next == "--version" || next == "--";
    return Command{Action::UsageError, {}, next, IsOption(next) && !known};
}

}  // namespace

Command ReadArguments(std::span<const std::string> arguments, Operands operands, Syntax syntax) {
    Command command;
    std::optional<std::string> extra;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && IsHelp(argument, syntax)) {
            return Alone(Action::ShowHelp, arguments.subspan(i + 1), syntax);
        } else if (!optionsEnded && argument == "--version") {
            return Alone(Action::ShowVersion, arguments.subspan(i + 1), syntax);
        } else if (!optionsEnded && IsOption(argument)) {
            return Command{Action::UsageError, {}, argument, true};
        } else if (operands == Operands::OptionalTable && !command.Table) {
            command.Table = argument;
        } else if (!extra) {
            // The first surplus operand is the one reported: where a table is taken, "a b c"
            // refuses "b".
            extra = argument;
        }
    }
    if (extra) return Command{Action::UsageError, {}, *extra, false};
    return command;
}

}  // namespace command_line
