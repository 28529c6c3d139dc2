#include "tablerater/messages.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "charset/controls.h"
#include "charset/cp866.h"
#include "charset/utf8.h"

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

// The field's characters that CP866 lacks but a spreadsheet writes in
// numbers, as the CP866 characters they look like: the minus sign as "-",
// the narrow no-break space as the no-break space; and a single-byte
// table's no-break space (in its encoding) as CP866's.
std::string Cp866Lookalikes(std::string_view field, const table::NumberRules& rules) {
    if (charset::IsUtf8BeyondAscii(field)) {
        std::string utf8(field);
        const std::pair<std::string_view, std::string_view> lookalikes[] = {{"\u2212", "-"}, {"\u202F", "\u00A0"}};
        for (const auto& [from, to] : lookalikes) {
            for (std::size_t at = utf8.find(from); at != std::string::npos; at = utf8.find(from, at)) {
                utf8.replace(at, from.size(), to);
            }
        }
        return charset::Cp866FromUtf8(utf8);
    }
    std::string bytes(field);
    if (rules.NoBreakSpace != 0 && !rules.Utf8) {
        for (char& c : bytes) c = c == rules.NoBreakSpace ? static_cast<char>(*charset::Cp866ByteOf(0x00A0)) : c;
    }
    return bytes;
}

// The field's text in quotes after message, cut (with "...") so that the
// whole stays within MaxMessageBytes; control bytes show as "?". A text in
// UTF-8 shows its letters (those CP866 has, and lookalikes of the signs of
// numbers); any other is shown byte for byte.
std::string Quoted(std::string message, std::string_view field, const table::NumberRules& rules = {}) {
    const std::string converted = Cp866Lookalikes(field, rules);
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

// The two readings of an ambiguous number, or the field itself when it has
// none (it always has: the row reader found them).
std::string BothReadings(std::string_view field, const table::NumberRules& rules) {
    const auto plain = table::PlainNumberText(field, rules);
    const auto readings = plain ? table::ReadingsOf(*plain) : std::nullopt;
    if (!readings) return std::string(field.substr(0, 32));
    return Joined({readings->Decimal, Message<" или ">, readings->Grouped});
}

// "строка 5" or "строки 5, 14, 20", as far as fits in room bytes ("..."
// after the last that fits).
std::string LineList(const std::vector<std::uint64_t>& lines, std::size_t room) {
    std::string text(lines.size() == 1 ? Message<"строка "> : Message<"строки ">);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string next = (i == 0 ? "" : ", ") + std::to_string(lines[i]);
        if (text.size() + next.size() + (i + 1 < lines.size() ? 5 : 0) > room) return text + ", ...";
        text += next;
    }
    return text;
}

}  // namespace

std::string UnrateableRowMessage(std::uint64_t lineNumber) {
    return Joined({Message<"Рейтинг не вычисляется для строки ">, std::to_string(lineNumber), Message<" таблицы!">});
}

std::string WriteFailedMessage(std::uint64_t lineNumber) {
    return Joined({Message<"Ошибка записи в выходной файл, строка ">, std::to_string(lineNumber), "!"});
}

std::string BrokenRowMessage(std::uint64_t lineNumber, const table::BrokenField& broken,
                             const table::NumberRules& rules) {
    const char decimalSeparator = rules.DecimalSeparator;
    using table::FieldFault;
    const std::string start = Joined({TableLine(lineNumber), Message<" не прочитана: ">});
    switch (broken.Fault) {
        case FieldFault::Empty:
            return Joined({start, Message<"столбец">, Column(broken.Column), Message<" пуст!">});
        case FieldFault::DecimalComma: {
            std::string text = Joined({start, InColumn(broken.Column),
                                       Message<" десятичная запятая, а разделитель в настройках системы - ">});
            // "точка" or the separator in quotes
            text += decimalSeparator == '.' ? std::string(Message<"точка">)
                                            : std::string("\"") + decimalSeparator + '"';
            return Quoted(text + ": ", broken.Text, rules);
        }
        case FieldFault::Ambiguous:
            return Joined({Quoted(Joined({start, InColumn(broken.Column), " "}), broken.Text, rules),
                           Message<" - это ">, BothReadings(broken.Text, rules),
                           Message<"? Уберите в формате ячеек разделитель групп разрядов и сохраните таблицу "
                                   "снова!">})
                .substr(0, MaxMessageBytes);
        case FieldFault::GroupByte: {
            // The byte by its code, and the field with it as a no-break space.
            const table::NumberRules spaced = table::WithGroupByteOf(broken.Text, rules);
            constexpr char Hex[] = "0123456789ABCDEF";
            const auto code = static_cast<unsigned char>(spaced.NoBreakSpace);
            const std::string hex{Hex[code >> 4], Hex[code & 0xF]};
            return Quoted(Joined({start, InColumn(broken.Column), Message<" разряды разделены байтом ">, hex,
                                  Message<", а кодировка таблицы неизвестна: сохраните её в UTF-8 или без "
                                          "разделителей групп разрядов! ">}),
                          broken.Text, spaced);
        }
        case FieldFault::ErrorValue:
            return Quoted(Joined({start, InColumn(broken.Column),
                                  Message<" значение -777, зарезервированное для нечитаемых полей: ">}),
                          broken.Text, rules);
        case FieldFault::Missing:
            return Joined({start, Message<"нет столбца">, Column(broken.Column), "!"});
        case FieldFault::ExtraField:
            return Quoted(Joined({start, Message<"лишнее поле ">, InColumn(broken.Column),
                                  Message<", после седьмого: ">}),
                          broken.Text);
        default:
            return Quoted(Joined({start, InColumn(broken.Column), Message<" не число: ">}), broken.Text, rules);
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

std::string SummaryMessage(std::uint64_t rated) {
    return Joined({Message<"Существ с рейтингом: ">, std::to_string(rated), Message<". Выходной файл: ">});
}

std::string SectionRowsMessage(const std::vector<std::uint64_t>& lines) {
    const std::string_view start = Message<"Без рейтинга (заголовки разделов): ">;
    return Joined({start, LineList(lines, MaxMessageBytes - start.size())});
}

}  // namespace batch
