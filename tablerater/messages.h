// tablerater's console messages, in CP866.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "charset/cp866_literal.h"
#include "tablerater/field_value.h"
#include "tablerater/row_reader.h"
#include "tablerater/table_format.h"

namespace batch {

// The most a message shows (the coloured writes cut a text there).
inline constexpr std::size_t MaxMessageBytes = 255;

// A message in CP866, written in Russian: the compiler checks that every
// character has its CP866 byte and that the message fits.
template <charset::Literal Russian>
inline constexpr std::string_view Message = charset::Cp866<Russian, MaxMessageBytes>;

inline constexpr std::string_view NoConfigMessage = Message<"Не могу найти или открыть файл krv.ini!">;
inline constexpr std::string_view EmptyConfigMessage = Message<"Файл krv.ini не содержит пути к таблице!">;
// "мах" is written in Cyrillic letters.
inline constexpr std::string_view LongConfigMessage =
    Message<"Длинна пути, указанная в файле krv.ini превышает допустимые значения (мах=256 символов)!">;
inline constexpr std::string_view NoTableMessage =
    Message<"Не могу найти или открыть файл, указанный в krv.ini!\r\nИмя файла: ">;
inline constexpr std::string_view NoMemoryMessage = Message<"Не могу загрузить файл в память. Файл слишком велик">;
inline constexpr std::string_view NoOutputMessage = Message<"Произошла ошибка при создании выходного файла!">;
inline constexpr std::string_view SuccessMessage = Message<"Всё прошло успешно!">;
// Under the success message, when every coefficient is below 10 and some
// are fractions: percent cells saved as their values (100% as 1).
inline constexpr std::string_view RawPercentMessage =
    Message<"Внимание: все коэффициенты меньше 10, и есть дробные - похоже, это ячейки в процентах, сохранённые "
            "как доли (1 = 100%): рейтинги занижены! Сохраните таблицу с числами, как они показаны.">;
inline constexpr std::string_view OutputIsTableMessage =
    Message<"Таблица уже имеет расширение .out: выходной файл заменил бы её!">;

// "Не могу найти или открыть таблицу!", CR LF, "Имя файла: ": for a table
// named on the command line.
std::string NoNamedTableMessage();
// "Имя файла: " on a line of its own, after a message about a file.
std::string FileNameLine();
// "Строка 2 таблицы - не строка существа: ..." when line 2 holds text but
// no creature row, by what separates its columns: with TABs, what a creature
// row is; without, that the columns are separated by TABs; with commas or
// semicolons, that the table looks comma- or semicolon-separated and must be
// saved as tab-separated text.
std::string NoRowsMessage(table::Separators separators);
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
// At most MaxMessageBytes.
//   "в столбце 6 (Здоровье) "1,180" - это 1,18 или 1180? Уберите в формате
//    ячеек разделитель групп разрядов и сохраните таблицу снова!"
//   "в столбце 6 (Здоровье) разряды разделены байтом A0, а кодировка таблицы
//    неизвестна: сохраните её в UTF-8 или без разделителей групп разрядов!
//    "1 180"" (a single-byte table in an encoding not known)
// A minus sign shows as "-", a no-break space (UTF-8, or the byte of a
// single-byte table's known encoding) as CP866's no-break space.
std::string BrokenRowMessage(std::uint64_t lineNumber, const table::BrokenField& broken,
                             const table::NumberRules& rules);
// "Существ с рейтингом: N. Выходной файл: ", the .out's name to follow:
// the summary under the success message, on the screen only.
std::string SummaryMessage(std::uint64_t rated);
// "Без рейтинга (заголовки разделов): строки 5, 14": the section headings
// copied unrated, as many as fit in MaxMessageBytes, then ", ...".
std::string SectionRowsMessage(const std::vector<std::uint64_t>& lines);
// "Строка N таблицы - не строка существа, а после неё есть строки существ:
// они не обработаны!"
std::string RowsFollowMessage(std::uint64_t lineNumber);

}  // namespace batch
