/*
 * Builds the help, version and usage texts by joining CP866 pieces, encoded at compile time, with
 * the name and description held in a Program. UsageLine serves both the help and the refusal, so
 * the two show the same syntax.
 */
#include "command_line/texts.h"

#include <algorithm>

#include "charset/cp866_literal.h"

#ifndef RATING_VERSION
#error "RATING_VERSION: the project version, set by CMake"
#endif

namespace command_line {
namespace {

using charset::Cp866;

// These pieces are joined without separators, so each carries its own: a trailing space before a
// name, or a leading colon after one.
constexpr std::string_view UsageWord = Cp866<"Использование: ">;
constexpr std::string_view TableWord = Cp866<"ТАБЛИЦА">;
constexpr std::string_view HelpWord = Cp866<"Справка: ">;
constexpr std::string_view UnknownOptionWords = Cp866<": неизвестный параметр">;
constexpr std::string_view ExtraArgumentWords = Cp866<": лишний аргумент">;
constexpr std::string_view HelpOptionWords = Cp866<"показать эту справку и выйти">;
constexpr std::string_view VersionOptionWords = Cp866<"показать версию и выйти">;

std::string UsageLine(const Program& program) {
    std::string line = std::string(UsageWord) + std::string(program.Name);
    if (program.Takes == Operands::OptionalTable) line += " [" + std::string(TableWord) + "]";
    return line + "\r\n";
}

bool PrintableAscii(std::string_view text) {
    // Bytes from 0x80 up fail whether char is signed or not: they are either negative or above
    // 0x7E.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

}  // namespace

// The description breaks its own lines and must end in CR LF, since HelpText adds just one more to
// make the blank line before the options.
const Program Tablerater{"tablerater", Operands::OptionalTable,
                         Cp866<"Вычисляет боевой рейтинг каждого существа таблицы ТАБЛИЦА и пишет рядом\r\n"
                               "с ней её копию с рейтингами, с расширением .out. Без аргумента путь\r\n"
                               "к таблице берётся из первой строки файла krv.ini в текущей папке.\r\n">};

const Program Ratecalc{"ratecalc", Operands::None,
                       Cp866<"Спрашивает шесть значений существа (атака, защита, наименьший и наибольший\r\n"
                             "урон, здоровье, коэффициент в процентах), показывает его боевой рейтинг\r\n"
                             "и начинает снова; ESC завершает работу.\r\n">};

std::string HelpText(const Program& program, Syntax syntax) {
    // Both variants are 19 characters wide, as is the --version column below, so the descriptions
    // line up; a change to one width needs the same in the others.
    const std::string_view helpOptions = syntax == Syntax::Windows ? "  -h, --help, /?   " : "  -h, --help       ";
    return UsageLine(program) + std::string(program.About) + "\r\n" + std::string(helpOptions) +
           std::string(HelpOptionWords) + "\r\n      --version    " + std::string(VersionOptionWords) + "\r\n";
}

// RATING_VERSION is joined to the literals beside it, so the macro must expand to a quoted string.
std::string VersionText(const Program& program) { return std::string(program.Name) + " " RATING_VERSION "\r\n"; }

std::string UsageText(const Program& program, const Command& refused) {
    std::string problem = std::string(program.Name);
    problem += refused.UnknownOption ? UnknownOptionWords : ExtraArgumentWords;
    // An empty argument would pass PrintableAscii and leave a trailing space, hence the separate
    // test. Printable ASCII has the same bytes in CP866, so the argument is appended unconverted.
    if (!refused.Offending.empty() && PrintableAscii(refused.Offending)) problem += " " + refused.Offending;
    return problem + "\r\n" + UsageLine(program) + std::string(HelpWord) + std::string(program.Name) + " --help\r\n";
}

}  // namespace command_line
