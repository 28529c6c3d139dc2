#include "texts.h"

#include <algorithm>

#ifndef RATING_VERSION
#error "RATING_VERSION: the project version, set by CMake"
#endif

namespace command_line {
namespace {

// "Использование: "
constexpr std::string_view UsageWord = "\x88\xE1\xAF\xAE\xAB\xEC\xA7\xAE\xA2\xA0\xAD\xA8\xA5: ";
// "ТАБЛИЦА"
constexpr std::string_view TableWord = "\x92\x80\x81\x8B\x88\x96\x80";
// "Справка: "
constexpr std::string_view HelpWord = "\x91\xAF\xE0\xA0\xA2\xAA\xA0: ";
// ": неизвестный параметр"
constexpr std::string_view UnknownOptionWords =
    ": \xAD\xA5\xA8\xA7\xA2\xA5\xE1\xE2\xAD\xEB\xA9 \xAF\xA0\xE0\xA0\xAC\xA5\xE2\xE0";
// ": лишний аргумент"
constexpr std::string_view ExtraArgumentWords = ": \xAB\xA8\xE8\xAD\xA8\xA9 \xA0\xE0\xA3\xE3\xAC\xA5\xAD\xE2";
// "показать эту справку и выйти"
constexpr std::string_view HelpOptionWords =
    "\xAF\xAE\xAA\xA0\xA7\xA0\xE2\xEC \xED\xE2\xE3 \xE1\xAF\xE0\xA0\xA2\xAA\xE3 \xA8 \xA2\xEB\xA9\xE2\xA8";
// "показать версию и выйти"
constexpr std::string_view VersionOptionWords =
    "\xAF\xAE\xAA\xA0\xA7\xA0\xE2\xEC \xA2\xA5\xE0\xE1\xA8\xEE \xA8 \xA2\xEB\xA9\xE2\xA8";

std::string UsageLine(const Program& program) {
    std::string line = std::string(UsageWord) + std::string(program.Name);
    if (program.Takes == Operands::OptionalTable) line += " [" + std::string(TableWord) + "]";
    return line + "\r\n";
}

bool PrintableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

}  // namespace

// "Вычисляет боевой рейтинг каждого существа таблицы ТАБЛИЦА и пишет рядом
// с ней её копию с рейтингами, с расширением .out. Без аргумента путь
// к таблице берётся из первой строки файла krv.ini в текущей папке."
const Program Tablerater{
    "tablerater", Operands::OptionalTable,
    "\x82\xEB\xE7\xA8\xE1\xAB\xEF\xA5\xE2 \xA1\xAE\xA5\xA2\xAE\xA9 \xE0\xA5\xA9\xE2\xA8\xAD\xA3 \xAA\xA0\xA6\xA4\xAE\xA3\xAE "
    "\xE1\xE3\xE9\xA5\xE1\xE2\xA2\xA0 \xE2\xA0\xA1\xAB\xA8\xE6\xEB \x92\x80\x81\x8B\x88\x96\x80 \xA8 \xAF\xA8\xE8\xA5\xE2 "
    "\xE0\xEF\xA4\xAE\xAC\r\n\xE1 \xAD\xA5\xA9 \xA5\xF1 \xAA\xAE\xAF\xA8\xEE \xE1 \xE0\xA5\xA9\xE2\xA8\xAD\xA3\xA0\xAC\xA8, "
    "\xE1 \xE0\xA0\xE1\xE8\xA8\xE0\xA5\xAD\xA8\xA5\xAC .out. \x81\xA5\xA7 \xA0\xE0\xA3\xE3\xAC\xA5\xAD\xE2\xA0 "
    "\xAF\xE3\xE2\xEC\r\n\xAA \xE2\xA0\xA1\xAB\xA8\xE6\xA5 \xA1\xA5\xE0\xF1\xE2\xE1\xEF \xA8\xA7 \xAF\xA5\xE0\xA2\xAE\xA9 "
    "\xE1\xE2\xE0\xAE\xAA\xA8 \xE4\xA0\xA9\xAB\xA0 krv.ini \xA2 \xE2\xA5\xAA\xE3\xE9\xA5\xA9 \xAF\xA0\xAF\xAA\xA5.\r\n"};

// "Спрашивает шесть значений существа (атака, защита, наименьший и наибольший
// урон, здоровье, коэффициент в процентах), показывает его боевой рейтинг
// и начинает снова; ESC завершает работу."
const Program Ratecalc{
    "ratecalc", Operands::None,
    "\x91\xAF\xE0\xA0\xE8\xA8\xA2\xA0\xA5\xE2 \xE8\xA5\xE1\xE2\xEC \xA7\xAD\xA0\xE7\xA5\xAD\xA8\xA9 "
    "\xE1\xE3\xE9\xA5\xE1\xE2\xA2\xA0 (\xA0\xE2\xA0\xAA\xA0, \xA7\xA0\xE9\xA8\xE2\xA0, \xAD\xA0\xA8\xAC\xA5\xAD\xEC\xE8\xA8\xA9 "
    "\xA8 \xAD\xA0\xA8\xA1\xAE\xAB\xEC\xE8\xA8\xA9\r\n\xE3\xE0\xAE\xAD, \xA7\xA4\xAE\xE0\xAE\xA2\xEC\xA5, "
    "\xAA\xAE\xED\xE4\xE4\xA8\xE6\xA8\xA5\xAD\xE2 \xA2 \xAF\xE0\xAE\xE6\xA5\xAD\xE2\xA0\xE5), \xAF\xAE\xAA\xA0\xA7\xEB\xA2\xA0\xA5\xE2 "
    "\xA5\xA3\xAE \xA1\xAE\xA5\xA2\xAE\xA9 \xE0\xA5\xA9\xE2\xA8\xAD\xA3\r\n\xA8 \xAD\xA0\xE7\xA8\xAD\xA0\xA5\xE2 \xE1\xAD\xAE\xA2\xA0; "
    "ESC \xA7\xA0\xA2\xA5\xE0\xE8\xA0\xA5\xE2 \xE0\xA0\xA1\xAE\xE2\xE3.\r\n"};

std::string HelpText(const Program& program, Syntax syntax) {
    const std::string_view helpOptions = syntax == Syntax::Windows ? "  -h, --help, /?   " : "  -h, --help       ";
    return UsageLine(program) + std::string(program.About) + "\r\n" + std::string(helpOptions) +
           std::string(HelpOptionWords) + "\r\n      --version    " + std::string(VersionOptionWords) + "\r\n";
}

std::string VersionText(const Program& program) { return std::string(program.Name) + " " RATING_VERSION "\r\n"; }

std::string UsageText(const Program& program, const Command& refused) {
    std::string problem = std::string(program.Name);
    problem += refused.UnknownOption ? UnknownOptionWords : ExtraArgumentWords;
    if (!refused.Offending.empty() && PrintableAscii(refused.Offending)) problem += " " + refused.Offending;
    return problem + "\r\n" + UsageLine(program) + std::string(HelpWord) + std::string(program.Name) + " --help\r\n";
}

}  // namespace command_line
