#include "messages.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "controls.h"
#include "cp866.h"
#include "utf8.h"

namespace batch {
namespace {

// The columns' names, from the second (Attack) to the seventh.
constexpr std::string_view ColumnNames[] = {
    Message<"Атака">,      Message<"Защита">,   Message<"Мин. урон">,
    Message<"Макс. урон">, Message<"Здоровье">, Message<"Коэффициент">,
};

// The parts joined into one text.
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text += part;
    return text;
}

// "Строка N таблицы"
std::string TableLine(std::uint64_t lineNumber) {
    return Joined({Message<"Строка ">, std::to_string(lineNumber), Message<" таблицы">});
}

// " K (Name)": the column's number, and its name where it has one.
std::string Column(std::size_t column) {
    std::string text(1, ' ');
    text += std::to_string(column);
    if (column >= 2 && column <= 7) text += Joined({" (", ColumnNames[column - 2], ")"});
    return text;
}

// "в столбце K (Name)"
std::string InColumn(std::size_t column) { return Joined({Message<"в столбце">, Column(column)}); }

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
    message += charset::ControlBytesShown(text);
    if (cut && room >= 3) message += "...";
    message += '"';
    return message.substr(0, MaxMessageBytes);
}

}  // namespace

std::string UnrateableRowMessage(std::uint64_t lineNumber) {
    return Joined({Message<"Рейтинг не вычисляется для строки ">, std::to_string(lineNumber), Message<" таблицы!">});
}

std::string WriteFailedMessage(std::uint64_t lineNumber) {
    return Joined({Message<"Ошибка записи в выходной файл, строка ">, std::to_string(lineNumber), "!"});
}

std::string BrokenRowMessage(std::uint64_t lineNumber, const table::LineVerdict& verdict, char decimalSeparator) {
    using table::FieldFault;
    const std::string start = Joined({TableLine(lineNumber), Message<" не прочитана: ">});
    switch (verdict.Fault) {
        case FieldFault::Empty:
            return Joined({start, Message<"столбец">, Column(verdict.Column), Message<" пуст!">});
        case FieldFault::DecimalComma: {
            std::string text = Joined({start, InColumn(verdict.Column),
                                       Message<" десятичная запятая, а разделитель в настройках системы - ">});
            // "точка" or the separator in quotes
            text += decimalSeparator == '.' ? std::string(Message<"точка">)
                                            : std::string("\"") + decimalSeparator + '"';
            return Quoted(text + ": ", verdict.Text);
        }
        case FieldFault::ErrorValue:
            return Quoted(Joined({start, InColumn(verdict.Column),
                                  Message<" значение -777, зарезервированное для нечитаемых полей: ">}),
                          verdict.Text);
        case FieldFault::Missing:
            return Joined({start, Message<"нет столбца">, Column(verdict.Column), "!"});
        case FieldFault::ExtraField:
            return Quoted(Joined({start, Message<"лишнее поле ">, InColumn(verdict.Column),
                                  Message<", после седьмого: ">}),
                          verdict.Text);
        default:
            return Quoted(Joined({start, InColumn(verdict.Column), Message<" не число: ">}), verdict.Text);
    }
}

std::string RowsFollowMessage(std::uint64_t lineNumber) {
    return Joined({TableLine(lineNumber),
                   Message<" - не строка существа, а после неё есть строки существ: они не обработаны!">});
}

std::string NoNamedTableMessage() { return Joined({Message<"Не могу найти или открыть таблицу!">, FileNameLine()}); }

std::string FileNameLine() { return std::string(Message<"\r\nИмя файла: ">); }

std::string NoRowsMessage(table::Separators separators) {
    using table::Separators;
    switch (separators) {
        case Separators::Tabs:
            return Joined({TableLine(2), Message<" - не строка существа: строка существа - это имя и шесть чисел "
                                                 "(атака, защита, мин. урон, макс. урон, здоровье, коэффициент), "
                                                 "разделённые знаками табуляции (TAB)!">});
        case Separators::Commas:
            return Joined({TableLine(2), Message<" - не строка существа: таблица похожа на разделённую запятыми "
                                                 "или точками с запятой, сохраните её как текст с "
                                                 "разделителями-табуляциями!">});
        default:
            return Joined({TableLine(2),
                           Message<" - не строка существа: столбцы таблицы разделяются знаками табуляции (TAB)!">});
    }
}

std::string HeaderIsRowMessage() {
    return std::string(
        Message<"Внимание: строка 1 таблицы похожа на строку существа, но взята как заголовок и не обработана!">);
}

}  // namespace batch
