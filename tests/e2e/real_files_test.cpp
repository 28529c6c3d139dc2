// tablerater with the files that editors and spreadsheets really write:
// krv.ini with a byte-order mark, an LF line end or trailing blanks; tables
// with LF or mixed line ends, footers, empty spreadsheet rows, and rows that
// cannot be read; spreadsheets' CSV and UTF-16 exports; links under the
// output name; Cyrillic paths. No creature row may be dropped without a
// message.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/tablerater_fixture.h"
#include "support/ci_skip.h"
#include "support/utf16_text.h"

using namespace e2e;
using namespace testsupport;

namespace {

const std::string Imp = "Imp\t10\t10\t1\t3\t10\t100";    // rated 98
const std::string Golem = "Golem\t0\t0\t3\t3\t3\t100";   // rated 46
const std::string Wyrm = "Wyrm\t5\t56\t1\t1\t9\t100";    // rated 173
// Near-halves, rated as the extended format rounds them (a wider format
// gives 791 and 1907).
const std::string Wisp = "Wisp\t31\t16\t4\t47\t16\t150";     // rated 790
const std::string Ghoul = "\x83\xE3\xAB\xEC\t10.3e1\t+1\t19\t+98\t41\t100";  // rated 1906
const std::string Rated = Header + "\r\n" + Imp + "\t98\r\n";  // the header and Imp, rated

const std::string NotRead = "Строка 3 таблицы не прочитана: ";
const std::string Cyrillic = "\xD0\xA2\xD0\xB0\xD0\xB1\xD0\xBB\xD0\xB8\xD1\x86\xD0\xB0";  // "Таблица" in UTF-8
const std::string Cyrillic1251 = "\xD2\xE0\xE1\xEB\xE8\xF6\xE0";  // the same in Windows-1251

// Which build a case is for: symbolic links are tried on POSIX only, the
// ANSI code page on Windows only.
enum class Build { Both, Posix, Windows };

struct Case {
    const char* What;
    std::string Config;                                     // krv.ini
    std::vector<std::pair<std::string, std::string>> Files;  // written before the run
    int ExitCode;
    std::string Message;  // UTF-8: the success message, a failure, or "" for none
    std::string OutputName;
    std::string Output;   // what the rated table holds afterwards
    Build For = Build::Both;
    std::function<void(const TempDir&)> Prepare = nullptr;  // links, after the files
    // The point as decimal separator, and file names in UTF-8 (Wine spells
    // them in the locale's encoding; a Russian one has the ANSI code page
    // Windows-1251).
    std::string Locale = "C.UTF-8";
    std::string Notes = {};  // UTF-8: the lines under the final message
};

// The same case in another locale.
Case Localised(Case c, const std::string& locale) {
    c.Locale = locale;
    return c;
}

// A folder and a name in it that make a path of 256 bytes with ".txt".
const std::string LongFolder(120, 'd');
const std::string LongName = LongFolder + "/" + std::string(131, 'p');

// A table as creatures.txt, named in krv.ini with CR LF.
std::vector<std::pair<std::string, std::string>> Table(const std::string& bytes) {
    return {{"creatures.txt", bytes}};
}

// A table of a header, Imp and then lines: the run stops at line 3 with a
// message, and only the header and Imp are rated.
Case StopsAtLine3(const char* what, const std::string& lines, const std::string& why) {
    return {what, "creatures.txt\r\n", Table(Header + "\r\n" + Imp + "\r\n" + lines), Failed, NotRead + why,
            "creatures.out", Rated};
}

// Spreadsheet exports of the creatures above under Russian names, rated as
// they are: Бес is Imp (98), Голем is Golem (46), Змей is Wyrm (173).
const std::string RuHeader = "Имя\tАтака\tЗащита\tМин. урон\tМакс. урон\tЗдоровье\tКоэффициент";
const std::string Bes = "Бес\t10\t10\t1\t3\t10\t100";
const std::string Golem1 = "Голем\t0\t0\t3\t3\t3\t100";
const std::string Zmey = "Змей\t5\t56\t1\t1\t9\t100";
const std::string CommaHeader = "Name,Attack,Defense,Min,Max,Health,Coef";
const std::string SemicolonHeader = "Имя;Атака;Защита;Мин. урон;Макс. урон;Здоровье;Коэффициент";
const std::string CommaLocale = "ru_RU.UTF-8";

// A table of UTF-8 text in UTF-16: little-endian with its byte-order mark
// (a spreadsheet's "Unicode text"), big-endian with its mark, or
// little-endian without one.
enum class Utf16Form { LeMarked, BeMarked, LeBare };
std::string InUtf16(Utf16Form form, const std::string& utf8) {
    switch (form) {
        case Utf16Form::LeMarked: return "\xFF\xFE" + Utf16(utf8);
        case Utf16Form::BeMarked: return "\xFE\xFF" + Utf16(utf8, true);
        default: return Utf16(utf8);
    }
}

// A table rated whole: it and its rated copy in UTF-16.
Case RatedUtf16(const char* what, Utf16Form form, const std::string& table, const std::string& rated,
                const std::string& locale = "C.UTF-8", const std::string& notes = {}) {
    return {what, "creatures.txt\r\n", Table(InUtf16(form, table)), 0, Success, "creatures.out",
            InUtf16(form, rated), Build::Both, nullptr, locale, notes};
}
const std::string BesValues = "Бес\t10\t10\t1\t3\t10";           // Imp's values, the coefficient to follow
const std::string Golem1000 = "Голем\t10\t10\t1\t3\t1000";  // the same with health 1000
const std::string NoGroups = "Уберите в формате ячеек разделитель групп разрядов и сохраните таблицу снова!";

std::string Rows(std::size_t count, std::size_t typoAt) {
    std::string rows;
    for (std::size_t i = 1; i <= count; ++i) {
        rows += "Imp" + std::to_string(i) + (i == typoAt ? "\t1O\t10\t1\t3\t10\t100\r\n" : "\t10\t10\t1\t3\t10\t100\r\n");
    }
    return rows;
}

const Case Cases[] = {
    // krv.ini as editors save it
    {"krv.ini with an LF line end", "creatures.txt\n", Table(Header + "\r\n" + Imp + "\r\n"), 0, Success,
     "creatures.out", Rated},
    {"krv.ini saved as UTF-8 with a byte-order mark", "\xEF\xBB\xBF" "creatures.txt\r\n",
     Table(Header + "\r\n" + Imp + "\r\n"), 0, Success, "creatures.out", Rated},
    {"krv.ini with blanks and TABs after the path", "creatures.txt \t \r\n", Table(Header + "\r\n" + Imp + "\r\n"),
     0, Success, "creatures.out", Rated},
    {"krv.ini with the path in quotes and blanks before it", " \t\"creatures.txt\"\r\n",
     Table(Header + "\r\n" + Imp + "\r\n"), 0, Success, "creatures.out", Rated},
    {"krv.ini with a comment that makes it longer than 256 bytes", "creatures.txt\r\n; " + std::string(400, '-'),
     Table(Header + "\r\n" + Imp + "\r\n"), 0, Success, "creatures.out", Rated},
    {"krv.ini saved as UTF-16", std::string("\xFF\xFE" "c\0r\0e\0a\0t\0u\0r\0e\0s\0.\0t\0x\0t\0\r\0\n\0", 32),
     Table(Header + "\r\n" + Imp + "\r\n"), 0, Success, "creatures.out", Rated},
    {"krv.ini saved as UTF-16 with a Cyrillic path",
     std::string("\xFF\xFE\x22\x04\x30\x04\x31\x04\x3B\x04\x38\x04\x46\x04\x30\x04.\0t\0x\0t\0", 24),
     {{Cyrillic + ".txt", Header + "\r\n" + Imp + "\r\n"}}, 0, Success, Cyrillic + ".out", Rated},
    {"krv.ini of 256 bytes", "creatures.txt\r\n" + std::string(256 - 15, ';'), Table(Header + "\r\n" + Imp + "\r\n"), 0,
     Success, "creatures.out", Rated},
    {"a path of 256 bytes in quotes with blanks around", "  \"" + LongName + ".txt\" \r\n; the table",
     {{LongName + ".txt", Header + "\r\n" + Imp + "\r\n"}}, 0, Success, LongName + ".out", Rated},
    {"krv.ini of blanks and a line end", " \t\r\n", Table(Header + "\r\n" + Imp + "\r\n"), Failed,
     "Файл krv.ini не содержит пути к таблице!", "creatures.out", ""},

    // line ends
    {"a table with LF line ends", "creatures.txt\r\n", Table(Header + "\n" + Imp + "\n" + Golem + "\n"), 0, Success,
     "creatures.out", Header + "\n" + Imp + "\t98\n" + Golem + "\t46\n"},
    {"a table with CR line ends", "creatures.txt\r\n", Table(Header + "\r" + Imp + "\r" + Cyrillic + Golem + "\r"), 0,
     Success, "creatures.out", Header + "\r" + Imp + "\t98\r" + Cyrillic + Golem + "\t46\r"},
    {"a table with CR CR LF line ends", "creatures.txt\r\n", Table(Header + "\r\r\n" + Imp + "\r\r\n" + Golem), 0,
     Success, "creatures.out", Header + "\r\r\n" + Imp + "\t98\r\r\n" + Golem + "\t46\r\n"},
    // a DOS end mark (Ctrl+Z) as the very last byte ends the table; it is not copied
    {"a DOS end mark after the last line end", "creatures.txt\r\n", Table(Header + "\r\n" + Imp + "\r\n\x1A"), 0,
     Success, "creatures.out", Rated},
    {"a DOS end mark right after the last row", "creatures.txt\r\n", Table(Header + "\r\n" + Imp + "\x1A"), 0,
     Success, "creatures.out", Rated},
    {"a last line of one byte", "creatures.txt\r\n", Table(Header + "\r\n" + Imp + "\r\nZ"), 0, "", "creatures.out",
     Rated + "Z"},
    {"a lone CR ending a line, the next byte kept", "creatures.txt\r\n", Table(Header + "\r\n" + Imp + "\rX" + Wyrm + "\r\n"),
     0, Success, "creatures.out", Header + "\r\n" + Imp + "\t98\rX" + Wyrm + "\t173\r\n"},
    {"a table with mixed line ends", "creatures.txt\r\n",
     Table(Header + "\r\n" + Imp + "\n" + Golem + "\r\n" + Wyrm), 0, Success, "creatures.out",
     Header + "\r\n" + Imp + "\t98\n" + Golem + "\t46\r\n" + Wyrm + "\t173\r\n"},

    // quoted fields: Python's csv module (excel-tab), a quote-all export
    {"a quoted name with a TAB inside", "creatures.txt\r\n",
     Table(Header + "\r\n\"Tab\there\"\t10\t10\t1\t3\t10\t100\r\n"), 0, Success, "creatures.out",
     Header + "\r\n\"Tab\there\"\t10\t10\t1\t3\t10\t100\t98\r\n"},
    {"every field quoted", "creatures.txt\r\n",
     Table("\"Name\"\t\"Attack\"\r\n\"Imp \"\"Big\"\"\"\t\"10\"\t\"10\"\t\"1\"\t\"3\"\t\"10\"\t\"100\"\r\n"), 0, Success,
     "creatures.out", "\"Name\"\t\"Attack\"\r\n\"Imp \"\"Big\"\"\"\t\"10\"\t\"10\"\t\"1\"\t\"3\"\t\"10\"\t\"100\"\t98\r\n"},

    // tables that hold no creature row at all
    {"a comma-separated table", "creatures.txt\r\n", Table("Name,Attack\r\nImp,10,10,1,3,10,100\r\n"), Failed,
     "Строка 2 таблицы - не строка существа: таблица похожа на разделённую запятыми или точками с запятой, "
     "сохраните её как текст с разделителями-табуляциями!",
     "creatures.out", "Name,Attack\r\n"},
    {"a semicolon-separated table", "creatures.txt\r\n", Table("Name;Attack\nImp;10;10;1;3;10;100\n"), Failed,
     "Строка 2 таблицы - не строка существа: таблица похожа на разделённую запятыми или точками с запятой, "
     "сохраните её как текст с разделителями-табуляциями!",
     "creatures.out", "Name;Attack\n"},
    {"a note with a TAB on line 2", "creatures.txt\r\n", Table(Header + "\r\nNote: v2\tdraft\r\n" + Imp + "\r\n"),
     Failed,
     "Строка 2 таблицы - не строка существа: строка существа - это имя и шесть чисел (атака, защита, мин. урон, "
     "макс. урон, здоровье, коэффициент), разделённые знаками табуляции (TAB)!",
     "creatures.out", Header + "\r\n"},
    {"a table separated by blanks", "creatures.txt\r\n", Table(Header + "\r\nImp 10 10 1 3 10 100\r\n"), Failed,
     "Строка 2 таблицы - не строка существа: столбцы таблицы разделяются знаками табуляции (TAB)!", "creatures.out",
     Header + "\r\n"},

    // spreadsheets' CSV exports: comma or semicolon, decided from the header
    // and line 2; each rated line is followed by that separator and its rating
    {"a CSV export with commas", "creatures.txt\r\n",
     Table(CommaHeader + "\r\nБес,10,10,1,3,10,100\r\n\"Змей, \"\"Старый\"\"\",5,56,1,1,9,100\r\nГолем,0,0,3,3,3,100\r\n"),
     0, Success, "creatures.out",
     CommaHeader + "\r\nБес,10,10,1,3,10,100,98\r\n\"Змей, \"\"Старый\"\"\",5,56,1,1,9,100,173\r\n"
                   "Голем,0,0,3,3,3,100,46\r\n"},
    {"a CSV export with semicolons and decimal commas", "creatures.txt\r\n",
     Table(SemicolonHeader + "\nБес;10,0;10;1;3;10;100\nГолем;0;0;3,0;3;3;100\n"), 0, Success, "creatures.out",
     SemicolonHeader + "\nБес;10,0;10;1;3;10;100;98\nГолем;0;0;3,0;3;3;100;46\n", Build::Both, nullptr, CommaLocale},
    {"a CSV export with every field quoted and CR line ends", "creatures.txt\r\n",
     Table("\"Имя\",\"Атака\",\"Защита\",\"Мин\",\"Макс\",\"Здоровье\",\"Коэф\"\r"
           "\"Бес\",\"10,0\",\"10\",\"1\",\"3\",\"10\",\"100,0\"\r"),
     0, Success, "creatures.out",
     "\"Имя\",\"Атака\",\"Защита\",\"Мин\",\"Макс\",\"Здоровье\",\"Коэф\"\r"
     "\"Бес\",\"10,0\",\"10\",\"1\",\"3\",\"10\",\"100,0\",98\r",
     Build::Both, nullptr, CommaLocale},
    // as LibreOffice writes it in a Russian locale: text cells in quotes,
    // decimal commas quoted too (Виверна and Шаман are rated 541 and 148 in a
    // tab-separated table)
    {"a CSV export of LibreOffice in a Russian locale", "creatures.txt\r\n",
     Table("\"Имя\",\"Атака\",\"Защита\",\"Мин. урон\",\"Макс. урон\",\"Здоровье\",\"Коэффициент\"\n"
           "\"Виверна\",\"14,5\",12,6,9,60,110\n\"Шаман\",7,9,\"1,5\",\"3,5\",22,95\n"),
     0, Success, "creatures.out",
     "\"Имя\",\"Атака\",\"Защита\",\"Мин. урон\",\"Макс. урон\",\"Здоровье\",\"Коэффициент\"\n"
     "\"Виверна\",\"14,5\",12,6,9,60,110,541\n\"Шаман\",7,9,\"1,5\",\"3,5\",22,95,148\n",
     Build::Both, nullptr, CommaLocale},
    {"a CSV export with line ends inside quotes", "creatures.txt\r\n",
     Table(SemicolonHeader + "\r\n\"Змей\r\nстарый; злой\";5;56;1;1;9;100\r\n\"Бес\nмалый\";10;10;1;3;10;100"), 0, Success,
     "creatures.out",
     SemicolonHeader + "\r\n\"Змей\r\nстарый; злой\";5;56;1;1;9;100;173\r\n\"Бес\nмалый\";10;10;1;3;10;100;98\r\n"},
    {"a CSV export with empty columns and an empty row", "creatures.txt\r\n",
     Table(CommaHeader + ",,\r\nБес,10,10,1,3,10,100,,\r\n,,,,,,,,\r\n"), 0, "", "creatures.out",
     CommaHeader + ",,\r\nБес,10,10,1,3,10,100,,,98\r\n,,,,,,,,"},
    {"a CSV row that cannot be read", "creatures.txt\r\n",
     Table(SemicolonHeader + "\r\nБес;10;10;1;3;10;100\r\nГолем;0;пять;3;3;3;100\r\n"), Failed,
     NotRead + "в столбце 3 (Защита) не число: \"пять\"", "creatures.out",
     SemicolonHeader + "\r\nБес;10;10;1;3;10;100;98\r\n"},
    {"a quoted decimal comma with the point as separator", "creatures.txt\r\n",
     Table(CommaHeader + "\r\nБес,\"10,5\",10,1,3,10,100\r\n"), Failed,
     "Строка 2 таблицы не прочитана: в столбце 2 (Атака) десятичная запятая, а разделитель в настройках системы - "
     "точка: \"10,5\"",
     "creatures.out", CommaHeader + "\r\n"},

    // spreadsheets' "Unicode text": UTF-16, rated in UTF-16
    {"a UTF-16 table of only a header", "creatures.txt\r\n", Table(std::string("\xFF\xFEN\0a\0m\0e\0\r\0\n\0", 14)), 0,
     "", "creatures.out", std::string("\xFF\xFEN\0a\0m\0e\0\r\0\n\0", 14)},
    {"a big-endian UTF-16 header without a line end", "creatures.txt\r\n", Table(std::string("\xFE\xFF\0N\0a", 6)), 0,
     "", "creatures.out", std::string("\xFE\xFF\0N\0a\0\r\0\n", 10)},
    RatedUtf16("a UTF-16 table with its byte-order mark", Utf16Form::LeMarked,
               RuHeader + "\r\n" + Bes + "\r\n" + Golem1 + "\r\n",
               RuHeader + "\r\n" + Bes + "\t98\r\n" + Golem1 + "\t46\r\n"),
    RatedUtf16("a big-endian UTF-16 table", Utf16Form::BeMarked, RuHeader + "\n" + Zmey + "\n" + Bes,
               RuHeader + "\n" + Zmey + "\t173\n" + Bes + "\t98\r\n"),
    RatedUtf16("a UTF-16 table without a byte-order mark", Utf16Form::LeBare,
               Header + "\n" + Golem1 + "\n" + "Бес\t10,0\t10\t1\t3\t10\t100\n",
               Header + "\n" + Golem1 + "\t46\n" + "Бес\t10,0\t10\t1\t3\t10\t100\t98\n", CommaLocale),
    RatedUtf16("a UTF-16 table without a byte-order mark and with a Cyrillic header", Utf16Form::LeBare,
               RuHeader + "\r\n" + Bes + "\r\n" + Golem1 + "\r\n",
               RuHeader + "\r\n" + Bes + "\t98\r\n" + Golem1 + "\t46\r\n"),
    RatedUtf16("a UTF-16 export of LibreOffice, text cells quoted", Utf16Form::LeMarked,
               "\"Имя\"\t\"Атака\"\t\"Защита\"\t\"Мин\"\t\"Макс\"\t\"Здоровье\"\t\"Коэф\"\n"
               "\"Змей \"\"Старый\"\"\"\t5\t56\t1\t1\t9\t100\n\"Шаман\"\t7\t9\t1.5\t3.5\t22\t95\n",
               "\"Имя\"\t\"Атака\"\t\"Защита\"\t\"Мин\"\t\"Макс\"\t\"Здоровье\"\t\"Коэф\"\n"
               "\"Змей \"\"Старый\"\"\"\t5\t56\t1\t1\t9\t100\t173\n\"Шаман\"\t7\t9\t1.5\t3.5\t22\t95\t148\n"),
    RatedUtf16("a UTF-16 CSV export", Utf16Form::LeMarked,
               SemicolonHeader + "\r\"Змей\rстарый\";5;56;1;1;9;100\r\"Бес\";\"10,0\";10;1;3;10;100\r",
               SemicolonHeader + "\r\"Змей\rстарый\";5;56;1;1;9;100;173\r\"Бес\";\"10,0\";10;1;3;10;100;98\r",
               CommaLocale),
    // names wider in UTF-8 than in UTF-16: the table is not read in place
    RatedUtf16("a UTF-16 table of long CJK names", Utf16Form::LeMarked,
               Header + "\r\n" + Bes + "\r\n" + "龍龍龍龍龍龍龍龍龍龍龍龍龍龍龍龍龍龍龍龍\t5\t56\t1\t1\t9\t100",
               Header + "\r\n" + Bes + "\t98\r\n" + "龍龍龍龍龍龍龍龍龍龍龍龍龍龍龍龍龍龍龍龍\t5\t56\t1\t1\t9\t100\t173\r\n"),
    {"a UTF-16 row that cannot be read", "creatures.txt\r\n",
     Table(InUtf16(Utf16Form::LeMarked, Header + "\r\nБес\tпять\t10\t1\t3\t10\t100\r\n")), Failed,
     "Строка 2 таблицы не прочитана: в столбце 2 (Атака) не число: \"пять\"", "creatures.out",
     InUtf16(Utf16Form::LeMarked, Header + "\r\n")},

    // lines that end the run quietly, as before: nothing is lost
    {"a footer after the last row", "creatures.txt\r\n", Table(Header + "\r\n" + Imp + "\r\nTotal: 1\r\n"), 0, "",
     "creatures.out", Rated + "Total: 1"},
    {"the empty rows a spreadsheet writes", "creatures.txt\r\n",
     Table(Header + "\r\n" + Imp + "\r\n\t\t\t\t\t\t\r\n\t\t\t\t\t\t\r\n"), 0, "", "creatures.out",
     Rated + "\t\t\t\t\t\t"},
    {"LF lines of TABs", "creatures.txt\r\n", Table(Header + "\n" + Imp + "\n\t\t\t\t\t\t\n\t\t\t\t\t\t\n"), 0, "",
     "creatures.out", Header + "\n" + Imp + "\t98\n\t\t\t\t\t\t"},

    // rows that cannot be read stop the run with a message naming them
    StopsAtLine3("a broken last creature row", "Bat\t1\tx\t1\t1\t1\t1", "в столбце 3 (Защита) не число: \"x\""),
    StopsAtLine3("a last row without its coefficient", "Dragon\t20\t20\t10\t20\t200",
                 "нет столбца 7 (Коэффициент)!"),
    StopsAtLine3("a field in UTF-8", "Elf\tпять\t10\t1\t3\t10\t100\r\n", "в столбце 2 (Атака) не число: \"пять\""),
    StopsAtLine3("an eighth field", Golem + "\tfast\r\n", "лишнее поле в столбце 8, после седьмого: \"fast\""),
    StopsAtLine3("12,5 with the point as separator", "Elf\t12,5\t10\t1\t3\t10\t100\r\n",
                 "в столбце 2 (Атака) десятичная запятая, а разделитель в настройках системы - точка: \"12,5\""),
    StopsAtLine3("an empty field", "Elf\t12\t10\t\t3\t10\t100\r\n" + Wyrm + "\r\n", "столбец 4 (Мин. урон) пуст!"),
    // control characters (ESC, DEL, the C1 CSI in UTF-8) never reach the terminal
    StopsAtLine3("control bytes in a field", "Elf\t1\x1b[2J\x7f\xC2\x9B\t10\t1\t3\t10\t100\r\n",
                 "в столбце 2 (Атака) не число: \"1?[2J??\""),
    StopsAtLine3("-777", "Elf\t12\t10\t1\t3\t-777\t100\r\n",
                 "в столбце 6 (Здоровье) значение -777, зарезервированное для нечитаемых полей: \"-777\""),
    {"an empty line with creature rows after it", "creatures.txt\r\n",
     Table(Header + "\r\n" + Imp + "\r\n\r\n" + Golem + "\r\n"), Failed,
     "Строка 3 таблицы - не строка существа, а после неё есть строки существ: они не обработаны!", "creatures.out",
     Rated},
    {"a typo in row 3 of 300", "creatures.txt\r\n", Table(Header + "\r\n" + Rows(300, 3)), Failed,
     "Строка 4 таблицы не прочитана: в столбце 2 (Атака) не число: \"1O\"", "creatures.out",
     Header + "\r\nImp1\t10\t10\t1\t3\t10\t100\t98\r\nImp2\t10\t10\t1\t3\t10\t100\t98\r\n"},

    {"near halves, rated as the extended format rounds them", "creatures.txt\r\n",
     Table(Header + "\r\n" + Wisp + "\r\n" + Ghoul + "\r\n"), 0, Success, "creatures.out",
     Header + "\r\n" + Wisp + "\t790\r\n" + Ghoul + "\t1906\r\n"},

    // the lowest 64-bit Defense
    {"Defense -9223372036854775808", "creatures.txt\r\n",
     Table(Header + "\r\nLich\t10\t-9223372036854775808\t1\t3\t10\t100\r\n"), 0, Success, "creatures.out",
     Header + "\r\nLich\t10\t-9223372036854775808\t1\t3\t10\t100\t78\r\n"},

    {"an existing rated table, replaced", "creatures.txt\r\n",
     {{"creatures.txt", Header + "\r\n" + Imp + "\r\n"}, {"creatures.out", std::string(1000, 'o')}}, 0, Success,
     "creatures.out", Rated},

    // links: only a name that is the table's one and only is kept
    {"the output name as a hard link to the table", "creatures.txt\r\n", Table(Header + "\r\n" + Imp + "\r\n"), 0,
     Success, "creatures.out", Rated, Build::Both,
     [](const TempDir& dir) { ASSERT_EQ(link(dir.File("creatures.txt").c_str(), dir.File("creatures.out").c_str()), 0); }},
    {"the output name as a symbolic link to the table", "creatures.txt\r\n", Table(Header + "\r\n" + Imp + "\r\n"),
     0, Success, "creatures.out", Rated, Build::Posix,
     [](const TempDir& dir) { ASSERT_EQ(symlink("creatures.txt", dir.File("creatures.out").c_str()), 0); }},
    {"a table path that is a symbolic link to the output name", "creatures.txt\r\n",
     {{"creatures.out", Header + "\r\n" + Imp + "\r\n"}}, Failed,
     "Таблица уже имеет расширение .out: выходной файл заменил бы её!", "creatures.out",
     Header + "\r\n" + Imp + "\r\n", Build::Posix,
     [](const TempDir& dir) { ASSERT_EQ(symlink("creatures.out", dir.File("creatures.txt").c_str()), 0); }},

    // a path that would rename the terminal's window, clear it and turn it red
    {"control bytes in the path", "x \x1b]2;TITLE\a\x1b[2J\x1b[31m red\xC2\x9B\x7F.txt\r\n", {}, Failed,
     NoTable + "x ?]2;TITLE??[2J?[31m red??.txt", "creatures.out", ""},
    // spreadsheet exports: numbers as shown, with Russian names. The ratings
    // are worked out by hand: these creatures are Imp (attack 10, defence
    // 10, damage 1-3) with another health or coefficient, and Imp's raw value
    // 40 grows with health and coefficient alike: health 1000 gives 4000,
    // 15.5 * sqrt(4000) = 980.3, rated 980; 1180 gives 1064.9, 1065; 12000
    // gives 3395.9, 3396; 1.18 gives 33.7, 34; coefficient 1 gives 9.8, 10;
    // 0.95 gives 9.6, 10; 1.5 gives 12.0, 12. Defence -30 rates Imp 83.
    {"LibreOffice as shown in a Russian locale", "creatures.txt\r\n",
     Table(RuHeader + "\r\n" + BesValues + "\t100%\r\n" + "Лич\t10\t\u221230\t1\t3\t10\t100%\r\n" + Golem1000 +
           "\t100%\r\n" + "Гидра\t10\t10\t1\t3\t1\u00A0180\t100%\r\n"),
     0, Success, "creatures.out",
     RuHeader + "\r\n" + BesValues + "\t100%\t98\r\n" + "Лич\t10\t\u221230\t1\t3\t10\t100%\t83\r\n" + Golem1000 +
         "\t100%\t980\r\n" + "Гидра\t10\t10\t1\t3\t1\u00A0180\t100%\t1065\r\n",
     Build::Both, nullptr, "ru_RU.UTF-8"},
    {"gnumeric as shown in a Russian locale", "creatures.txt\r\n",
     Table(RuHeader + "\n\"Дракон\"\t10\t10\t1\t3\t12\u202F000\t100\n" + "Гидра\t10\t10\t1\t3\t1\u202F180\t100\n"),
     0, Success, "creatures.out",
     RuHeader + "\n\"Дракон\"\t10\t10\t1\t3\t12\u202F000\t100\t3396\n" +
         "Гидра\t10\t10\t1\t3\t1\u202F180\t100\t1065\n",
     Build::Both, nullptr, "ru_RU.UTF-8"},
    {"windows-1251 as shown in a Russian locale", "creatures.txt\r\n",
     Table(Header + "\r\n\xC3\xEE\xEB\xE5\xEC\t10\t10\t1\t3\t1\xA0" "000\t100\r\n"), 0, Success,
     "creatures.out", Header + "\r\n\xC3\xEE\xEB\xE5\xEC\t10\t10\t1\t3\t1\xA0" "000\t100\t980\r\n", Build::Both,
     nullptr, "ru_RU.CP1251"},
    {"windows-1251 as shown in a UTF-8 locale", "creatures.txt\r\n",
     Table(Header + "\r\n" + Imp + "\r\n\xC3\xEE\xEB\xE5\xEC\t10\t10\t1\t3\t1\xA0" "000\t100\r\n"), Failed,
     NotRead + "в столбце 6 (Здоровье) разряды разделены байтом A0, а кодировка таблицы неизвестна: сохраните её в "
               "UTF-8 или без разделителей групп разрядов! \"1\u00A0" "000\"",
     "creatures.out", Rated, Build::Posix, nullptr, "ru_RU.UTF-8"},
    {"1,180 settled by another number with a decimal comma", "creatures.txt\r\n",
     Table(Header + "\r\nГидра\t10\t10\t1\t3\t1,180\t100\r\n" + "Бес\t10\t10\t1\t3\t10,00\t100\r\n"), 0,
     Success, "creatures.out",
     Header + "\r\nГидра\t10\t10\t1\t3\t1,180\t100\t34\r\n" + "Бес\t10\t10\t1\t3\t10,00\t100\t98\r\n",
     Build::Both, nullptr, "ru_RU.UTF-8"},
    {"1.180 settled by another number with a decimal point", "creatures.txt\r\n",
     Table(Header + "\r\nГидра\t10\t10\t1\t3\t1.180\t100\r\n" + BesValues + "\t100.0\r\n"), 0, Success,
     "creatures.out", Header + "\r\nГидра\t10\t10\t1\t3\t1.180\t100\t34\r\n" + BesValues + "\t100.0\t98\r\n"},
    {"a rated table rated again", "creatures.txt\r\n",
     Table(Header + "\r\n" + BesValues + "\t100\t5\r\n" + Golem1000 + "\t100\t-7\t\r\n"), 0, Success, "creatures.out",
     Header + "\r\n" + BesValues + "\t100\t98\r\n" + Golem1000 + "\t100\t980\t\r\n"},
    {"a rated table quoted by a spreadsheet", "creatures.txt\r\n",
     Table(Header + "\r\n\"Бес\"\t\"10\"\t\"10\"\t\"1\"\t\"3\"\t\"10\"\t\"100\"\t\"12\"\r\n"), 0, Success,
     "creatures.out", Header + "\r\n\"Бес\"\t\"10\"\t\"10\"\t\"1\"\t\"3\"\t\"10\"\t\"100\"\t98\r\n"},
    {"a column named Рейтинг", "creatures.txt\r\n",
     Table(Header + "\tРейтинг\r\n" + BesValues + "\t100\t\r\n" + Golem1000 + "\t100\r\n" + "Лич\t10\t-30\t1\t3\t10\t100\t1\r\n"),
     0, Success, "creatures.out",
     Header + "\tРейтинг\r\n" + BesValues + "\t100\t98\r\n" + Golem1000 + "\t100\t980\r\n" +
         "Лич\t10\t-30\t1\t3\t10\t100\t83\r\n"},
    {"section headings between creature rows", "creatures.txt\r\n",
     Table(Header + "\r\n\u2014 Нежить \u2014\r\n" + "Лич\t10\t-30\t1\t3\t10\t100\r\n" + "Големы\t\t\t\t\t\t\n" +
           Golem1000 + "\t100\r\nИтого"),
     0, "", "creatures.out",
     Header + "\r\n\u2014 Нежить \u2014\r\n" + "Лич\t10\t-30\t1\t3\t10\t100\t83\r\n" + "Големы\t\t\t\t\t\t\n" +
         Golem1000 + "\t100\t980\r\nИтого",
     Build::Both, nullptr, "C.UTF-8", "Без рейтинга (заголовки разделов): строки 2, 4"},
    // spreadsheet exports in CSV and UTF-16 with numbers as shown, rated again
    {"a semicolon CSV in a comma locale with digit groups and a Рейтинг column", "creatures.txt\r\n",
     Table(SemicolonHeader + ";Рейтинг\r\n" + "Бес;10;10;1;3;10;100%;\r\n" +
           "\"Гидра; старая\";10;10;1;3;1\u00A0180;100;\r\n" + "Лич;10;\u221230;1;3;10;\"100\";5\r\n" +
           "Голем;10;10;1;3;1\u202F000;100\r\n"),
     0, Success, "creatures.out",
     SemicolonHeader + ";Рейтинг\r\n" + "Бес;10;10;1;3;10;100%;98\r\n" +
         "\"Гидра; старая\";10;10;1;3;1\u00A0180;100;1065\r\n" + "Лич;10;\u221230;1;3;10;\"100\";83\r\n" +
         "Голем;10;10;1;3;1\u202F000;100;980\r\n",
     Build::Both, nullptr, CommaLocale},
    {"a rated semicolon CSV rated again after edits", "creatures.txt\r\n",
     Table(SemicolonHeader + "\r\nБес;10;10;1;3;10;100;98\r\nГолем;10;10;1;3;1\u00A0000;100;98\r\n"), 0, Success,
     "creatures.out", SemicolonHeader + "\r\nБес;10;10;1;3;10;100;98\r\nГолем;10;10;1;3;1\u00A0000;100;980\r\n",
     Build::Both, nullptr, CommaLocale},
    {"a rated comma CSV with its column named, rated again", "creatures.txt\r\n",
     Table(CommaHeader + ",Rating\nImp,10,10,1,3,10,100,98\nGolem,10,10,1,3,1000,100,\n"), 0, Success,
     "creatures.out", CommaHeader + ",Rating\nImp,10,10,1,3,10,100,98\nGolem,10,10,1,3,1000,100,980\n"},
    {"a rated comma CSV saved again by a spreadsheet, rated again", "creatures.txt\r\n",
     Table(CommaHeader + ",\r\nImp,10,10,1,3,10,100,7\r\nGolem,10,10,1,3,1000,100,98\r\n"), 0, Success,
     "creatures.out", CommaHeader + ",\r\nImp,10,10,1,3,10,100,98\r\nGolem,10,10,1,3,1000,100,980\r\n"},
    // seven fields with a decimal comma not quoted, or a rating: never guessed
    {"a rated comma CSV under a header of seven fields", "creatures.txt\r\n",
     Table(CommaHeader + "\r\nImp,10,12,5,1,3,10,100\r\n"), Failed,
     "Строка 2 таблицы - не строка существа: таблица похожа на разделённую запятыми или точками с запятой, "
     "сохраните её как текст с разделителями-табуляциями!",
     "creatures.out", CommaHeader + "\r\n"},
    RatedUtf16("a UTF-16 table with section headings, rated before", Utf16Form::LeMarked,
               RuHeader + "\r\n\u2014 Нежить \u2014\r\nЛич\t10\t\u221230\t1\t3\t10\t100%\t7\r\n" +
                   "Звери\t\t\t\t\t\t\r\n" + Zmey + "\t1\u00A0000\r\n",
               RuHeader + "\r\n\u2014 Нежить \u2014\r\nЛич\t10\t\u221230\t1\t3\t10\t100%\t83\r\n" +
                   "Звери\t\t\t\t\t\t\r\n" + Zmey + "\t173\r\n",
               CommaLocale, "Без рейтинга (заголовки разделов): строки 2, 4"),
    {"percent cells saved as fractions", "creatures.txt\r\n",
     Table(Header + "\r\n" + BesValues + "\t1\r\n" + BesValues + "\t0.95\r\n" + BesValues + "\t1.5\r\n"), 0, Success,
     "creatures.out", Header + "\r\n" + BesValues + "\t1\t10\r\n" + BesValues + "\t0.95\t10\r\n" + BesValues + "\t1.5\t12\r\n",
     Build::Both, nullptr, "C.UTF-8",
     "Внимание: все коэффициенты меньше 10, и есть дробные - похоже, это ячейки в процентах, сохранённые как доли "
     "(1 = 100%): рейтинги занижены! Сохраните таблицу с числами, как они показаны."},
    Localised(StopsAtLine3("1,180 in a comma locale", "Гидра\t10\t10\t1\t3\t1,180\t100\r\n",
                           "в столбце 6 (Здоровье) \"1,180\" - это 1,18 или 1180? " + NoGroups),
              "ru_RU.UTF-8"),
    StopsAtLine3("1,180 in a point locale", "Гидра\t10\t10\t1\t3\t1,180\t100\r\n",
                 "в столбце 6 (Здоровье) \"1,180\" - это 1,18 или 1180? " + NoGroups),
    Localised(StopsAtLine3("1 2 in a comma locale", "Гидра\t10\t10\t1\t3\t1\u00A02\t100\r\n",
                           "в столбце 6 (Здоровье) не число: \"1\u00A02\""),
              "ru_RU.UTF-8"),
    StopsAtLine3("an eighth field of text under a header without it", Golem + "\t98\r\nЛич\t1\t1\t1\t1\t1\t100\tбыстрый\r\n",
                 "лишнее поле в столбце 8, после седьмого: \"98\""),

    // Cyrillic paths, in UTF-8
    {"a Cyrillic path that is missing", Cyrillic + ".txt\r\n", {}, Failed, NoTable + Cyrillic + ".txt",
     Cyrillic + ".out", ""},
    {"a Cyrillic path", Cyrillic + ".txt\r\n", {{Cyrillic + ".txt", Header + "\r\n" + Imp + "\r\n"}}, 0, Success,
     Cyrillic + ".out", Rated},
    // ... and in the ANSI code page, which Windows tries first
    {"a Cyrillic path in the ANSI code page", Cyrillic1251 + ".txt\r\n",
     {{Cyrillic + ".txt", Header + "\r\n" + Imp + "\r\n"}}, 0, Success, Cyrillic + ".out", Rated, Build::Windows,
     nullptr, "ru_RU.UTF-8"},
    {"a Cyrillic path in the ANSI code page that is missing", Cyrillic1251 + ".txt\r\n", {}, Failed,
     NoTable + Cyrillic + ".txt", Cyrillic + ".out", "", Build::Windows, nullptr, "ru_RU.UTF-8"},
};

// The text as the program shows it on plain output in the case's locale.
std::string Shown(const Case& c, const std::string& utf8) {
    if (utf8.empty()) return "";
    const std::string cp866 = Cp866Bytes(utf8) + "\r\n";
    if (!TestingWindowsBuild() && c.Locale.ends_with(".CP1251")) return ShownIn(cp866, "CP1251");
    return testsupport::Shown(cp866);
}

class RealFiles : public ::testing::TestWithParam<Case> {};

void PrintTo(const Case& c, std::ostream* out) { *out << c.What; }

}  // namespace

TEST_P(RealFiles, RatesOrSaysWhyNot) {
    const Case& c = GetParam();
    if (c.For == (TestingWindowsBuild() ? Build::Posix : Build::Windows)) GTEST_SKIP() << "not a case for this build";
    TempDir dir;
    WriteFile(dir.File("krv.ini"), c.Config);
    for (const auto& [name, bytes] : c.Files) {
        std::filesystem::create_directories(std::filesystem::path(dir.File(name)).parent_path());
        WriteFile(dir.File(name), bytes);
    }
    if (c.Prepare) c.Prepare(dir);

    RunOptions options;
    options.WorkDir = dir.Path;
    options.StdinFromDevNull = true;
    options.Env = {{"LC_ALL", c.Locale}};
    if (c.Locale.starts_with("ru_RU")) {
        // A Russian locale of the tests' own (Wine takes only its name).
        if (!TestingWindowsBuild() && !FileExists(TestLocales() + "/" + c.Locale)) {
            SKIP_OR_FAIL_IN_CI("localedef cannot make " + c.Locale);
        }
        options.Env["LOCPATH"] = TestLocales();
    }
    const RunResult result = testsupport::Run(ProgramCommand("tablerater"), options);

    EXPECT_EQ(result.ExitCode, c.ExitCode);
    const bool success = c.Message == Success;
    EXPECT_EQ(result.Stdout, success ? Shown(c, c.Message) : "");
    EXPECT_EQ(result.Stderr, (success ? "" : Shown(c, c.Message)) + Shown(c, c.Notes));
    EXPECT_EQ(ReadFile(dir.File(c.OutputName)), c.Output);
    // The table keeps its bytes, and the rated table is a file of its own.
    for (const auto& [name, bytes] : c.Files) {
        if (name != c.OutputName) {
            EXPECT_EQ(ReadFile(dir.File(name)), bytes) << name;
        }
    }
    struct stat info {};
    if (lstat(dir.File(c.OutputName).c_str(), &info) == 0) {
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_nlink, 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Tablerater, RealFiles, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             std::string name;
                             for (const char* c = param.param.What; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });
