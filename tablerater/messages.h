// tablerater's console messages, in CP866.
#pragma once

#include <cstdint>
#include <string>

#include "line_verdict.h"

namespace batch {

// "Не могу найти или открыть файл krv.ini!"
inline constexpr char NoConfigMessage[] =
    "\x8D\xA5 \xAC\xAE\xA3\xE3 \xAD\xA0\xA9\xE2\xA8 \xA8\xAB\xA8 \xAE\xE2\xAA\xE0\xEB\xE2\xEC \xE4\xA0\xA9\xAB krv.ini!";
// "Файл krv.ini не содержит пути к таблице!"
inline constexpr char EmptyConfigMessage[] =
    "\x94\xA0\xA9\xAB krv.ini \xAD\xA5 \xE1\xAE\xA4\xA5\xE0\xA6\xA8\xE2 \xAF\xE3\xE2\xA8 \xAA \xE2\xA0\xA1\xAB\xA8\xE6\xA5!";
// "Длинна пути, указанная в файле krv.ini превышает допустимые значения (мах=256 символов)!"
inline constexpr char LongConfigMessage[] =
    "\x84\xAB\xA8\xAD\xAD\xA0 \xAF\xE3\xE2\xA8, \xE3\xAA\xA0\xA7\xA0\xAD\xAD\xA0\xEF \xA2 \xE4\xA0\xA9\xAB\xA5 krv.ini "
    "\xAF\xE0\xA5\xA2\xEB\xE8\xA0\xA5\xE2 \xA4\xAE\xAF\xE3\xE1\xE2\xA8\xAC\xEB\xA5 \xA7\xAD\xA0\xE7\xA5\xAD\xA8\xEF "
    "(\xAC\xA0\xE5=256 \xE1\xA8\xAC\xA2\xAE\xAB\xAE\xA2)!";
// "Не могу найти или открыть файл, указанный в krv.ini!", CR LF, "Имя файла: "
inline constexpr char NoTableMessage[] =
    "\x8D\xA5 \xAC\xAE\xA3\xE3 \xAD\xA0\xA9\xE2\xA8 \xA8\xAB\xA8 \xAE\xE2\xAA\xE0\xEB\xE2\xEC \xE4\xA0\xA9\xAB, "
    "\xE3\xAA\xA0\xA7\xA0\xAD\xAD\xEB\xA9 \xA2 krv.ini!\r\n\x88\xAC\xEF \xE4\xA0\xA9\xAB\xA0: ";
// "Не могу загрузить файл в память. Файл слишком велик"
inline constexpr char NoMemoryMessage[] =
    "\x8D\xA5 \xAC\xAE\xA3\xE3 \xA7\xA0\xA3\xE0\xE3\xA7\xA8\xE2\xEC \xE4\xA0\xA9\xAB \xA2 \xAF\xA0\xAC\xEF\xE2\xEC. "
    "\x94\xA0\xA9\xAB \xE1\xAB\xA8\xE8\xAA\xAE\xAC \xA2\xA5\xAB\xA8\xAA";
// "Произошла ошибка при создании выходного файла!"
inline constexpr char NoOutputMessage[] =
    "\x8F\xE0\xAE\xA8\xA7\xAE\xE8\xAB\xA0 \xAE\xE8\xA8\xA1\xAA\xA0 \xAF\xE0\xA8 \xE1\xAE\xA7\xA4\xA0\xAD\xA8\xA8 "
    "\xA2\xEB\xE5\xAE\xA4\xAD\xAE\xA3\xAE \xE4\xA0\xA9\xAB\xA0!";
// "Всё прошло успешно!"
inline constexpr char SuccessMessage[] = "\x82\xE1\xF1 \xAF\xE0\xAE\xE8\xAB\xAE \xE3\xE1\xAF\xA5\xE8\xAD\xAE!";
// "Таблица уже имеет расширение .out: выходной файл заменил бы её!"
inline constexpr char OutputIsTableMessage[] =
    "\x92\xA0\xA1\xAB\xA8\xE6\xA0 \xE3\xA6\xA5 \xA8\xAC\xA5\xA5\xE2 \xE0\xA0\xE1\xE8\xA8\xE0\xA5\xAD\xA8\xA5 .out: "
    "\xA2\xEB\xE5\xAE\xA4\xAD\xAE\xA9 \xE4\xA0\xA9\xAB \xA7\xA0\xAC\xA5\xAD\xA8\xAB \xA1\xEB \xA5\xF1!";

// "Не могу найти или открыть таблицу!", CR LF, "Имя файла: ": for a table
// named on the command line.
std::string NoNamedTableMessage();
// "Имя файла: " on a line of its own, after a message about a file.
std::string FileNameLine();
// "Строка 2 таблицы - не строка существа: ..." when the table has no
// creature row at all: the columns must be separated by TABs, or (commaLike)
// the table looks comma- or semicolon-separated and must be saved as
// tab-separated text.
std::string NoRowsMessage(bool commaLike);
// "Таблица сохранена в кодировке UTF-16: ..." with how to save it.
std::string Utf16TableMessage();
// "Внимание: строка 1 таблицы похожа на строку существа ..." under the final
// message when the header itself reads as a creature row.
std::string HeaderIsRowMessage();

// "Рейтинг не вычисляется для строки N таблицы!"
std::string UnrateableRowMessage(std::uint64_t lineNumber);
// "Ошибка записи в выходной файл, строка N!"
std::string WriteFailedMessage(std::uint64_t lineNumber);

// Why line N, a broken creature row, is not read, naming the field and
// showing its text as far as it fits (control bytes as "?", a text in
// UTF-8 by its letters):
// "Строка N таблицы не прочитана: " and then
//   "столбец K (Атака) пуст!"
//   "в столбце K (Атака) не число: "abc""
//   "в столбце K (Атака) десятичная запятая, а разделитель в настройках
//    системы - точка: "12,5"" (the separator in quotes when not a point)
//   "в столбце K (Атака) значение -777, зарезервированное для нечитаемых
//    полей: "-777.0""
//   "лишнее поле в столбце 8, после седьмого: "x""
//   "нет столбца K (Коэффициент)!" (the row ends before it).
// At most 255 bytes.
std::string BrokenRowMessage(std::uint64_t lineNumber, const table::LineVerdict& verdict, char decimalSeparator);
// "Строка N таблицы - не строка существа, а после неё есть строки существ:
// они не обработаны!"
std::string RowsFollowMessage(std::uint64_t lineNumber);

}  // namespace batch
