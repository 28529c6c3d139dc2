#include "messages.h"

#include <string_view>

#include "cp866.h"
#include "utf8.h"

namespace batch {
namespace {

constexpr std::size_t MaxMessageBytes = 255;

// The columns' names, from the second (Attack) to the seventh.
constexpr const char* ColumnNames[] = {
    "\x80\xE2\xA0\xAA\xA0",                                  // Атака
    "\x87\xA0\xE9\xA8\xE2\xA0",                              // Защита
    "\x8C\xA8\xAD. \xE3\xE0\xAE\xAD",                        // Мин. урон
    "\x8C\xA0\xAA\xE1. \xE3\xE0\xAE\xAD",                    // Макс. урон
    "\x87\xA4\xAE\xE0\xAE\xA2\xEC\xA5",                      // Здоровье
    "\x8A\xAE\xED\xE4\xE4\xA8\xE6\xA8\xA5\xAD\xE2",          // Коэффициент
};

// "Строка N таблицы"
std::string TableLine(std::uint64_t lineNumber) {
    return "\x91\xE2\xE0\xAE\xAA\xA0 " + std::to_string(lineNumber) + " \xE2\xA0\xA1\xAB\xA8\xE6\xEB";
}

// " K (Name)": the column's number, and its name where it has one.
std::string Column(std::size_t column) {
    std::string text(1, ' ');
    text += std::to_string(column);
    if (column >= 2 && column <= 7) text += std::string(" (") + ColumnNames[column - 2] + ")";
    return text;
}

// "в столбце K (Name)"
std::string InColumn(std::size_t column) { return "\xA2 \xE1\xE2\xAE\xAB\xA1\xE6\xA5" + Column(column); }

// The field's text in quotes after message, cut (with "...") so that the
// whole stays within MaxMessageBytes; control bytes show as "?". A text in
// UTF-8 shows its letters (those CP866 has); any other is shown byte for
// byte.
std::string Quoted(std::string message, std::string_view field) {
    const std::string converted =
        charset::IsUtf8BeyondAscii(field) ? charset::Cp866FromUtf8(field) : std::string(field);
    std::string_view text = converted;
    const std::size_t room = MaxMessageBytes > message.size() + 2 ? MaxMessageBytes - message.size() - 2 : 0;
    const bool cut = text.size() > room;
    if (cut) text = text.substr(0, room >= 3 ? room - 3 : 0);
    message += '"';
    for (const char c : text) message += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    if (cut && room >= 3) message += "...";
    message += '"';
    return message.substr(0, MaxMessageBytes);
}

}  // namespace

std::string UnrateableRowMessage(std::uint64_t lineNumber) {
    return "\x90\xA5\xA9\xE2\xA8\xAD\xA3 \xAD\xA5 \xA2\xEB\xE7\xA8\xE1\xAB\xEF\xA5\xE2\xE1\xEF \xA4\xAB\xEF "
           "\xE1\xE2\xE0\xAE\xAA\xA8 " +
           std::to_string(lineNumber) + " \xE2\xA0\xA1\xAB\xA8\xE6\xEB!";
}

std::string WriteFailedMessage(std::uint64_t lineNumber) {
    return "\x8E\xE8\xA8\xA1\xAA\xA0 \xA7\xA0\xAF\xA8\xE1\xA8 \xA2 \xA2\xEB\xE5\xAE\xA4\xAD\xAE\xA9 \xE4\xA0\xA9\xAB, "
           "\xE1\xE2\xE0\xAE\xAA\xA0 " +
           std::to_string(lineNumber) + "!";
}

std::string BrokenRowMessage(std::uint64_t lineNumber, const table::LineVerdict& verdict, char decimalSeparator) {
    using table::FieldFault;
    // "Строка N таблицы не прочитана: "
    const std::string start = TableLine(lineNumber) + " \xAD\xA5 \xAF\xE0\xAE\xE7\xA8\xE2\xA0\xAD\xA0: ";
    switch (verdict.Fault) {
        case FieldFault::Empty:
            // "столбец K (Name) пуст!"
            return start + "\xE1\xE2\xAE\xAB\xA1\xA5\xE6" + Column(verdict.Column) + " \xAF\xE3\xE1\xE2!";
        case FieldFault::DecimalComma: {
            // " десятичная запятая, а разделитель в настройках системы - "
            std::string text = start + InColumn(verdict.Column) +
                               " \xA4\xA5\xE1\xEF\xE2\xA8\xE7\xAD\xA0\xEF \xA7\xA0\xAF\xEF\xE2\xA0\xEF, \xA0 "
                               "\xE0\xA0\xA7\xA4\xA5\xAB\xA8\xE2\xA5\xAB\xEC \xA2 \xAD\xA0\xE1\xE2\xE0\xAE\xA9\xAA\xA0\xE5 "
                               "\xE1\xA8\xE1\xE2\xA5\xAC\xEB - ";
            // "точка" or the separator in quotes
            text += decimalSeparator == '.' ? std::string("\xE2\xAE\xE7\xAA\xA0")
                                            : std::string("\"") + decimalSeparator + '"';
            return Quoted(text + ": ", verdict.Text);
        }
        case FieldFault::ErrorValue:
            // " значение -777, зарезервированное для нечитаемых полей: "
            return Quoted(start + InColumn(verdict.Column) +
                              " \xA7\xAD\xA0\xE7\xA5\xAD\xA8\xA5 -777, "
                              "\xA7\xA0\xE0\xA5\xA7\xA5\xE0\xA2\xA8\xE0\xAE\xA2\xA0\xAD\xAD\xAE\xA5 \xA4\xAB\xEF "
                              "\xAD\xA5\xE7\xA8\xE2\xA0\xA5\xAC\xEB\xE5 \xAF\xAE\xAB\xA5\xA9: ",
                          verdict.Text);
        case FieldFault::Missing:
            return start + charset::Cp866FromUtf8("нет столбца") + Column(verdict.Column) + "!";
        case FieldFault::ExtraField:
            // "лишнее поле " ... ", после седьмого: "
            return Quoted(start + "\xAB\xA8\xE8\xAD\xA5\xA5 \xAF\xAE\xAB\xA5 " + InColumn(verdict.Column) +
                              ", \xAF\xAE\xE1\xAB\xA5 \xE1\xA5\xA4\xEC\xAC\xAE\xA3\xAE: ",
                          verdict.Text);
        default:
            // " не число: "
            return Quoted(start + InColumn(verdict.Column) + " \xAD\xA5 \xE7\xA8\xE1\xAB\xAE: ", verdict.Text);
    }
}

std::string RowsFollowMessage(std::uint64_t lineNumber) {
    // " - не строка существа, а после неё есть строки существ: они не обработаны!"
    return TableLine(lineNumber) +
           " - \xAD\xA5 \xE1\xE2\xE0\xAE\xAA\xA0 \xE1\xE3\xE9\xA5\xE1\xE2\xA2\xA0, \xA0 \xAF\xAE\xE1\xAB\xA5 "
           "\xAD\xA5\xF1 \xA5\xE1\xE2\xEC \xE1\xE2\xE0\xAE\xAA\xA8 \xE1\xE3\xE9\xA5\xE1\xE2\xA2: "
           "\xAE\xAD\xA8 \xAD\xA5 \xAE\xA1\xE0\xA0\xA1\xAE\xE2\xA0\xAD\xEB!";
}

std::string NoNamedTableMessage() {
    return charset::Cp866FromUtf8("Не могу найти или открыть таблицу!") + FileNameLine();
}

std::string FileNameLine() { return charset::Cp866FromUtf8("\r\nИмя файла: "); }

std::string NoRowsMessage(bool commaLike) {
    return TableLine(2) +
           charset::Cp866FromUtf8(commaLike ? " - не строка существа: таблица похожа на разделённую запятыми или точками с "
                                     "запятой, сохраните её как текст с разделителями-табуляциями!"
                                   : " - не строка существа: столбцы таблицы разделяются знаками табуляции (TAB)!");
}

std::string Utf16TableMessage() {
    return charset::Cp866FromUtf8("Таблица сохранена в кодировке UTF-16 (\"Юникод\"): сохраните её как текст с "
                         "разделителями-табуляциями в кодировке ANSI или UTF-8!");
}

std::string HeaderIsRowMessage() {
    return charset::Cp866FromUtf8("Внимание: строка 1 таблицы похожа на строку существа, но взята как заголовок и не "
                         "обработана!");
}

}  // namespace batch
