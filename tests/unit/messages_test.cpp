/*
 * Checks the wording of the messages about a table's rows and the closing summary, compared in
 * CP866. The expected sentences are written in UTF-8 and go through the reference conversion, so
 * the code under test does not supply its own answers. Faults are built by hand instead of by
 * reading a table, which lets a case pair any column with any text. Where single bytes matter, the
 * expected text spells them as escapes.
 */
#include "tablerater/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "reference/reference_charset.h"

using batch::BrokenRowMessage;
using table::FieldFault;

namespace {

// The messages' Russian written here in UTF-8, in CP866 by the system's own
// conversion.
std::string Cp866(const std::string& utf8) { return reference::Cp866FromUtf8(utf8); }

// Takes a view so that literals and strings both fit, and copies it, so the fault owns its text
// after the argument is gone.
table::BrokenField Fault(FieldFault fault, std::size_t column, std::string_view text) {
    return {fault, column, std::string(text)};
}

}  // namespace

// The line number stays 7 while the fault, column and decimal separator vary. Columns count from
// 1, and columns 2 to 7 carry a name in brackets. Empty and Missing quote no text, having none to
// show.
TEST(BrokenRowMessage, NamesTheLineTheFieldItsTextAndWhy) {
    struct Case {
        table::BrokenField Broken;
        char Separator;
        std::string Message;
    };
    // The separator matters only to the DecimalComma rows: a point is named by a word, an
    // apostrophe is shown in double quotes. ErrorValue names -777 but still quotes the field as
    // typed, "-777.0". The control bytes 01 and 7F become one "?" each, so they never reach the
    // console.
    const Case cases[] = {
        {Fault(FieldFault::Empty, 3, ""), '.', "Строка 7 таблицы не прочитана: столбец 3 (Защита) пуст!"},
        {Fault(FieldFault::NotANumber, 2, "abc"), '.',
         "Строка 7 таблицы не прочитана: в столбце 2 (Атака) не число: \"abc\""},
        {Fault(FieldFault::DecimalComma, 4, "12,5"), '.',
         "Строка 7 таблицы не прочитана: в столбце 4 (Мин. урон) десятичная запятая, а разделитель в настройках "
         "системы - точка: \"12,5\""},
        {Fault(FieldFault::DecimalComma, 5, "12,5"), '\'',
         "Строка 7 таблицы не прочитана: в столбце 5 (Макс. урон) десятичная запятая, а разделитель в настройках "
         "системы - \"'\": \"12,5\""},
        {Fault(FieldFault::ErrorValue, 6, "-777.0"), '.',
         "Строка 7 таблицы не прочитана: в столбце 6 (Здоровье) значение -777, зарезервированное для нечитаемых "
         "полей: \"-777.0\""},
        {Fault(FieldFault::NotANumber, 7, "1\x01\x7F"), '.',
         "Строка 7 таблицы не прочитана: в столбце 7 (Коэффициент) не число: \"1??\""},
        {Fault(FieldFault::ExtraField, 9, "note"), '.',
         "Строка 7 таблицы не прочитана: лишнее поле в столбце 9, после седьмого: \"note\""},
        {Fault(FieldFault::Missing, 7, ""), '.', "Строка 7 таблицы не прочитана: нет столбца 7 (Коэффициент)!"},
        {Fault(FieldFault::Missing, 3, ""), '.', "Строка 7 таблицы не прочитана: нет столбца 3 (Защита)!"},
    };
    for (const Case& c : cases) EXPECT_EQ(BrokenRowMessage(7, c.Broken, c.Separator), Cp866(c.Message));
}

// A field that is valid UTF-8 is converted, so D0 BF becomes AF. Bytes that do not form UTF-8 pass
// unchanged, since nothing tells CP866 from Windows-1251.
TEST(BrokenRowMessage, ShowsAFieldInUtf8ByItsLetters) {
    const std::pair<std::string, std::string> cases[] = {
        {"\xD0\xBF\xD1\x8F\xD1\x82\xD1\x8C", "\"\xAF\xEF\xE2\xEC\""},  // "пять" in UTF-8
        {"\xAF\xEF\xE2\xEC", "\"\xAF\xEF\xE2\xEC\""},                  // in CP866: byte for byte
        {"\xEF\xFF\xF2\xFC", "\"\xEF\xFF\xF2\xFC\""},                  // in Windows-1251: byte for byte
        {"caf\xC3\xA9", "\"caf?\""},                                     // UTF-8 beyond CP866
    };
    for (const auto& [field, shown] : cases) {
        const std::string message = BrokenRowMessage(2, Fault(FieldFault::NotANumber, 2, field), '.');
        // Only the ending is compared: the quoted field closes the message, and the words before
        // it are covered by the test above.
        EXPECT_TRUE(message.ends_with(": " + shown)) << field;
    }
}

// The greatest 64-bit line number gives the longest start, 20 digits, and so leaves the field the
// least room.
TEST(BrokenRowMessage, CutsTheFieldSoTheWholeFitsInTwoHundredFiftyFiveBytes) {
    const std::string field(300, '9');
    const std::string message = BrokenRowMessage(18446744073709551615u, Fault(FieldFault::ExtraField, 8, field), '.');
    const std::string start = Cp866("Строка 18446744073709551615 таблицы не прочитана: лишнее поле в столбце 8, после седьмого: \"");
    ASSERT_EQ(message.size(), 255u);
    // The 4 is the three dots and the closing quote, which must survive the cut. The start takes
    // 92 bytes in CP866, so 255 - 92 - 4 = 159 of the 300 nines remain.
    EXPECT_EQ(message, start + std::string(255 - start.size() - 4, '9') + "...\"");
}

// A number that reads as a decimal and as digit groups: both readings, and
// what to change in the spreadsheet.
TEST(BrokenRowMessage, GivesBothReadingsOfAnAmbiguousNumber) {
    // With a decimal comma "1,180" is 1,18 as a decimal, its last zero dropped, or 1180 as a
    // group. "3,000" loses its comma too and reads 3. A point in the field stays a point in the
    // reading, -2.5, whatever the separator.
    table::NumberRules rules(',');
    // Needed for the U+2212 minus below, which is three bytes in UTF-8 and shows as "-".
    rules.Utf8 = true;
    const std::string advice = "? Уберите в формате ячеек разделитель групп разрядов и сохраните таблицу снова!";
    const std::pair<std::string, std::string> cases[] = {
        {"1,180", "\"1,180\" - это 1,18 или 1180"},
        {"\u22122.500", "\"-2.500\" - это -2.5 или -2500"},
        {"3,000", "\"3,000\" - это 3 или 3000"},
    };
    for (const auto& [field, shown] : cases) {
        EXPECT_EQ(BrokenRowMessage(30, Fault(FieldFault::Ambiguous, 6, field), rules),
                  Cp866("Строка 30 таблицы не прочитана: в столбце 6 (Здоровье) " + shown + advice));
    }
    const std::string longest = BrokenRowMessage(18446744073709551615u, Fault(FieldFault::Ambiguous, 7, "-999,999"), rules);
    EXPECT_LE(longest.size(), batch::MaxMessageBytes);
    // The size limit alone would also pass for a message whose advice was cut off, so the ending
    // is checked as well.
    EXPECT_TRUE(longest.ends_with(Cp866(advice)));
}

// The signs of numbers that CP866 lacks show as what they look like, and a
// single-byte table's no-break space as CP866's, never as "?".
TEST(BrokenRowMessage, ShowsTheSignsOfNumbersAsTheyLook) {
    table::NumberRules utf8('.');
    utf8.Utf8 = true;
    table::NumberRules cp1251('.');
    // Here the no-break space is one byte, and the rules have to name it: A0 means something else
    // in other single-byte encodings.
    cp1251.NoBreakSpace = '\xA0';
    // FF is the no-break space of CP866. The literals are split after a hex escape because the
    // escape would otherwise take the following digit "2" as part of itself.
    const std::tuple<std::string, table::NumberRules, std::string> cases[] = {
        {"\u22121\u00A02", utf8, "\"-1\xFF" "2\""},
        {"1\u202F2", utf8, "\"1\xFF" "2\""},
        {"1\xA0" "2", cp1251, "\"1\xFF" "2\""},
    };
    for (const auto& [field, rules, shown] : cases) {
        const std::string message = BrokenRowMessage(2, Fault(FieldFault::NotANumber, 6, field), rules);
        EXPECT_TRUE(message.ends_with(": " + shown)) << field;
    }
}

// A single-byte table's digit groups parted by a byte that its unknown
// encoding may not have as a no-break space: the byte by its code.
TEST(BrokenRowMessage, NamesTheByteThatPartsDigitGroups) {
    // The message names the byte by its code, A0, yet the quoted field at the end shows it as FF,
    // a blank. The advice stands before the field here, not after it.
    EXPECT_EQ(BrokenRowMessage(4, Fault(FieldFault::GroupByte, 6, "1\xA0" "180"), ','),
              Cp866("Строка 4 таблицы не прочитана: в столбце 6 (Здоровье) разряды разделены байтом A0, а кодировка "
                    "таблицы неизвестна: сохраните её в UTF-8 или без разделителей групп разрядов! \"1") +
                  "\xFF" "180\"");
}

// One heading takes the singular "строка", several the plural "строки".
TEST(SectionRowsMessage, ListsTheHeadingsAsFarAsTheyFit) {
    EXPECT_EQ(batch::SectionRowsMessage({5}), Cp866("Без рейтинга (заголовки разделов): строка 5"));
    EXPECT_EQ(batch::SectionRowsMessage({5, 14}), Cp866("Без рейтинга (заголовки разделов): строки 5, 14"));
    std::vector<std::uint64_t> many;
    // A hundred numbers of seven digits with ", " between them take 898 bytes, which forces the
    // list to be cut. It must then end in ", ..." to show that headings were left out.
    for (std::uint64_t line = 1000000; line < 1000100; ++line) many.push_back(line);
    const std::string message = batch::SectionRowsMessage(many);
    EXPECT_LE(message.size(), batch::MaxMessageBytes);
    EXPECT_TRUE(message.ends_with(", ...")) << message;
}

TEST(SummaryMessage, CountsTheRatedCreatures) {
    // The text stops after the colon and a blank, without a file name: the function gets only the
    // count.
    EXPECT_EQ(batch::SummaryMessage(30), Cp866("Существ с рейтингом: 30. Выходной файл: "));
}

// The number is that of the row that is no creature, not of the first creature row after it.
TEST(RowsFollowMessage, SaysThatCreatureRowsFollowUnrated) {
    EXPECT_EQ(batch::RowsFollowMessage(12),
              Cp866("Строка 12 таблицы - не строка существа, а после неё есть строки существ: они не обработаны!"));
}

// The line is fixed at 2, so only the separators found there choose the advice: the expected
// columns when tabs are present, the need for tabs when nothing separates, and saving in another
// format when commas or semicolons do.
TEST(NoRowsMessage, AdvisesByWhatSeparatesLineTwo) {
    using table::Separators;
    const std::pair<Separators, std::string> cases[] = {
        {Separators::Tabs,
         "Строка 2 таблицы - не строка существа: строка существа - это имя и шесть чисел (атака, защита, мин. урон, "
         "макс. урон, здоровье, коэффициент), разделённые знаками табуляции (TAB)!"},
        {Separators::None, "Строка 2 таблицы - не строка существа: столбцы таблицы разделяются знаками табуляции (TAB)!"},
        {Separators::Commas,
         "Строка 2 таблицы - не строка существа: таблица похожа на разделённую запятыми или точками с запятой, "
         "сохраните её как текст с разделителями-табуляциями!"},
    };
    for (const auto& [separators, message] : cases) EXPECT_EQ(batch::NoRowsMessage(separators), Cp866(message));
}
