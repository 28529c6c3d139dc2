// The programs' help and usage texts as the user reads them, written out in
// UTF-8 with CR LF line ends, for the tests to compare what the programs show
// with.
#pragma once

#include <string>

namespace e2e {

// The help's option lines; Windows takes /? too.
inline std::string HelpOptions(bool windows) {
    return std::string(windows ? "  -h, --help, /?   " : "  -h, --help       ") +
           "показать эту справку и выйти\r\n"
           "      --version    показать версию и выйти\r\n";
}

inline std::string TableraterHelp(bool windows) {
    return "Использование: tablerater [ТАБЛИЦА]\r\n"
           "Вычисляет боевой рейтинг каждого существа таблицы ТАБЛИЦА и пишет рядом\r\n"
           "с ней её копию с рейтингами, с расширением .out. Без аргумента путь\r\n"
           "к таблице берётся из первой строки файла krv.ini в текущей папке.\r\n"
           "\r\n" +
           HelpOptions(windows);
}

inline std::string RatecalcHelp(bool windows) {
    return "Использование: ratecalc\r\n"
           "Спрашивает шесть значений существа (атака, защита, наименьший и наибольший\r\n"
           "урон, здоровье, коэффициент в процентах), показывает его боевой рейтинг\r\n"
           "и начинает снова; ESC завершает работу.\r\n"
           "\r\n" +
           HelpOptions(windows);
}

// A refused command line: what was wrong ("неизвестный параметр --bogus"),
// then the usage line and where the help is.
inline std::string TableraterRefused(const std::string& problem) {
    return "tablerater: " + problem + "\r\nИспользование: tablerater [ТАБЛИЦА]\r\nСправка: tablerater --help\r\n";
}
inline std::string RatecalcRefused(const std::string& problem) {
    return "ratecalc: " + problem + "\r\nИспользование: ratecalc\r\nСправка: ratecalc --help\r\n";
}

}  // namespace e2e
