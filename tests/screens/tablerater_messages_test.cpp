// tablerater's messages on the console: each at the top-left of a cleared
// screen in its colour, the light grey hint to press a key right under it,
// and the key ending the run with the run's exit code. Where there is no
// screen (the output redirected) the message is a plain line and no key is
// waited for.
#include <gtest/gtest.h>

#include <filesystem>

#include "screens/golden_screen.h"
#include "screens/program_run.h"

namespace screens {
namespace {

using console::recording::Snapshot;
using console::recording::Snapshots;
using console::recording::Type;
using console::Stream;

// The rated table repeats this header unchanged, so the expected .out rows have one field more
// than it names: the rating, added at the end.
constexpr std::string_view Header = "Name\tAttack\tDefense\tDamageMin\tDamageMax\tHealth\tCoefficient\r\n";
// The ratings expected for these two rows are 98 and 46, appended after the coefficient 100.
constexpr std::string_view TwoCreatures = "Moss toad\t10\t10\t1\t3\t10\t100\r\nDune beetle\t0\t0\t3\t3\t3\t100\r\n";

// The output sent to a file, and with it (errorToo) the error stream.
console::recording::Setup Redirected(bool errorToo) {
    // Only the two output streams are changed; the rest of the setup keeps its defaults.
    // Redirected(false) leaves the error stream on the console, Redirected(true) takes both away.
    console::recording::Setup setup;
    setup.OutputIsConsole = false;
    setup.ErrorIsConsole = !errorToo;
    return setup;
}

// The tests write their input files first, then call RunToKey and compare the one snapshot it
// leaves. Tests with redirected output call RunTablerater directly, as there is no key wait to
// take a snapshot at.
class Tablerater : public ScreenTest {
protected:
    // Old lines on the screen, the program run to its key wait (the screen
    // kept), a key.
    ProgramEnd RunToKey(const std::optional<std::string>& table = std::nullopt) {
        // Forty lines overfill the 25 rows, so a screen the program did not clear would still show
        // old text below its message and fail the comparison.
        for (int i = 1; i <= 40; ++i) console::recording::Print("OLD LINE " + std::to_string(i) + "\r\n");
        // The snapshot and the key are both lined up before the run, because RunTablerater returns
        // only once the program has ended. The snapshot comes before the key, so it holds the
        // screen as it stood while the program was still waiting.
        Snapshot();
        Type("x");
        const ProgramEnd end = RunTablerater(table);
        // Exactly one key wait is expected. The tests then look at Snapshots().at(0), so a second
        // wait, or none, has to show up here.
        EXPECT_EQ(Snapshots().size(), 1u);
        return end;
    }
};

// Each row is its text and then one hexadecimal colour digit per cell, the last digit holding to
// the end of the row. The first text has 19 characters, so 19 times E (yellow) colour it and the F
// covers the blank rest. The cursor is column, then row: {0, 3} is the start of the line below the
// hint.
const Golden Success = {.Rows = {
     {"Всё прошло успешно!",
      "EEEEEEEEEEEEEEEEEEEF"},
     {"Существ с рейтингом: 2. Выходной файл: creatures.out",
      "7777777777777777777777777777777777777777777777777777F"},
     {"Нажмите любую клавишу...",
      "777777777777777777777777F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
 },
 .Cursor = {0, 3}};

// krv.ini names the table, and the result goes beside it under the same name with .out in place of
// .txt. Both the screen and the written file are checked, since a correct message alone would not
// prove the ratings.
TEST_F(Tablerater, Success) {
    Write("krv.ini", "creatures.txt\r\n");
    Write("creatures.txt", std::string(Header).append(TwoCreatures));
    EXPECT_EQ(RunToKey().Code, 0);
    EXPECT_SCREEN(Snapshots().at(0), Success);
    EXPECT_EQ(Read("creatures.out"),
              std::string(Header).append("Moss toad\t10\t10\t1\t3\t10\t100\t98\r\nDune beetle\t0\t0\t3\t3\t3\t100\t46\r\n"));
}

// The warning is one long line that the console wraps at 80 columns, which is why its rows break
// in the middle of words. The two full rows need just one E, as no blank cells follow the text;
// the third has 25 characters and then F. The hint moves down to row 5 and the cursor to row 6.
const Golden PercentWarning = {.Rows = {
     {"Всё прошло успешно!",
      "EEEEEEEEEEEEEEEEEEEF"},
     {"Существ с рейтингом: 2. Выходной файл: creatures.out",
      "7777777777777777777777777777777777777777777777777777F"},
     {"Внимание: все коэффициенты меньше 10, и есть дробные - похоже, это ячейки в проц",
      "E"},
     {"ентах, сохранённые как доли (1 = 100%): рейтинги занижены! Сохраните таблицу с ч",
      "E"},
     {"ислами, как они показаны.",
      "EEEEEEEEEEEEEEEEEEEEEEEEEF"},
     {"Нажмите любую клавишу...",
      "777777777777777777777777F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
 },
 .Cursor = {0, 6}};

// Coefficients 0.95 and 1 meet both conditions of the warning: all are below 10 and at least one
// has a fraction. It is only a warning, so the table is still rated and the exit code stays 0.
TEST_F(Tablerater, PercentCellsSavedAsFractions) {
    Write("krv.ini", "creatures.txt\r\n");
    Write("creatures.txt", std::string(Header).append("Moss toad\t10\t10\t1\t3\t10\t0.95\r\nDune beetle\t0\t0\t3\t3\t3\t1\r\n"));
    EXPECT_EQ(RunToKey().Code, 0);
    EXPECT_SCREEN(Snapshots().at(0), PercentWarning);
}

// Failures are shown in C (light red) where success has E; the hint keeps its 7.
const Golden NoConfig = {.Rows = {
     {"Не могу найти или открыть файл krv.ini!",
      "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCF"},
     {"Нажмите любую клавишу...",
      "777777777777777777777777F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
 },
 .Cursor = {0, 2}};

// Nothing is written to the test's folder and no table is named, so the run stops at the missing
// krv.ini. It still waits for a key before it ends with Failed.
TEST_F(Tablerater, NoConfig) {
    EXPECT_EQ(RunToKey().Code, Failed);
    EXPECT_SCREEN(Snapshots().at(0), NoConfig);
}

// The path is shown as it was given, folder and Cyrillic letters included, with only the extension
// changed.
const Golden NamedTable = {.Rows = {
     {"Всё прошло успешно!",
      "EEEEEEEEEEEEEEEEEEEF"},
     {"Существ с рейтингом: 1. Выходной файл: таблицы/звери.out",
      "77777777777777777777777777777777777777777777777777777777F"},
     {"Нажмите любую клавишу...",
      "777777777777777777777777F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
 },
 .Cursor = {0, 3}};

// A table named on the command line takes the place of krv.ini. The result must land in the
// table's own folder, not in the folder the program runs in.
TEST_F(Tablerater, NamedTable) {
    std::filesystem::create_directory(Folder.File("таблицы"));
    Write("таблицы/звери.txt", std::string(Header).append("Moss toad\t10\t10\t1\t3\t10\t100\r\n"));
    EXPECT_EQ(RunToKey("таблицы/звери.txt").Code, 0);
    EXPECT_SCREEN(Snapshots().at(0), NamedTable);
    EXPECT_EQ(Read("таблицы/звери.out"), std::string(Header).append("Moss toad\t10\t10\t1\t3\t10\t100\t98\r\n"));
    // The run succeeded without a krv.ini, and it must not have made one either.
    EXPECT_FALSE(std::filesystem::exists(Folder.File("krv.ini")));
}

// A path with control characters that would rename the terminal's window,
// clear it and turn it red: each shows as "?".
constexpr std::string_view ControlPath = "x \x1b]2;TITLE\a\x1b[2J\x1b[31m red\xc2\x9b\x7f.txt\r\n";

// One "?" stands for one character, not one byte: \xc2\x9b is the UTF-8 form of the single control
// U+009B, so with the DEL after it "red" is followed by two marks, not three. The CR LF that ends
// the line in krv.ini is not part of the name and leaves no mark.
const Golden ControlBytes = {.Rows = {
     {"Не могу найти или открыть файл, указанный в krv.ini!",
      "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCF"},
     {"Имя файла: x ?]2;TITLE??[2J?[31m red??.txt",
      "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCF"},
     {"Нажмите любую клавишу...",
      "777777777777777777777777F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
     {"", "F"},
 },
 .Cursor = {0, 3}};

// The file does not exist, so the program has to quote the name in its error. Had the sequences
// reached the terminal, the text, the colours or the cleared rows would differ from the golden
// screen.
TEST_F(Tablerater, ControlBytesInAPath) {
    Write("krv.ini", ControlPath);
    EXPECT_EQ(RunToKey().Code, Failed);
    EXPECT_SCREEN(Snapshots().at(0), ControlBytes);
}

// The same two lines as on a full screen, but in the console's default 7, with no hint, and the
// cursor right below them. The control characters are still replaced.
const Golden ControlBytesOnTheErrorStream = {.Rows = {
     {"Не могу найти или открыть файл, указанный в krv.ini!",
      "7"},
     {"Имя файла: x ?]2;TITLE??[2J?[31m red??.txt",
      "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
 },
 .Cursor = {0, 2}};

// The output redirected: the message goes to the error stream, here the
// console, as plain lines; no key is waited for.
TEST_F(Tablerater, ControlBytesInAPathOnTheErrorStream) {
    // This starts the recording anew with the changed streams, so it has to come before the run.
    console::recording::Start(Redirected(false));
    Write("krv.ini", ControlPath);
    EXPECT_EQ(RunTablerater().Code, Failed);
    // No key wait took a snapshot, so the screen is read as the finished program left it.
    EXPECT_SCREEN(console::recording::Screen(), ControlBytesOnTheErrorStream);
    EXPECT_EQ(console::recording::Written(Stream::Output), "");
}

// A console nothing was written to: the empty cells have the default 7, while a screen cleared by
// the program has F, so even a bare clearing would be noticed.
const Golden Blank = {.Rows = {
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
 },
 .Cursor = {0, 0}};

// No screen: the output and the error stream sent to a file, the input the
// console. Nothing is waited for, nothing shows.
TEST_F(Tablerater, NoScreenFailure) {
    console::recording::Start(Redirected(true));
    EXPECT_EQ(RunTablerater().Code, Failed);
    EXPECT_EQ(console::recording::Written(Stream::Error), "Не могу найти или открыть файл krv.ini!\r\n");
    EXPECT_EQ(console::recording::Written(Stream::Output), "");
    EXPECT_SCREEN(console::recording::Screen(), Blank);
}

// Only the first line of the message goes to the redirected output; the creature count, the file
// name and the hint are left out. The error stream is still the console here, so the blank screen
// also shows that nothing was sent there.
TEST_F(Tablerater, NoScreenSuccess) {
    console::recording::Start(Redirected(false));
    Write("krv.ini", "creatures.txt\r\n");
    Write("creatures.txt", std::string(Header).append("Moss toad\t10\t10\t1\t3\t10\t100\r\n"));
    EXPECT_EQ(RunTablerater().Code, 0);
    EXPECT_EQ(console::recording::Written(Stream::Output), "Всё прошло успешно!\r\n");
    EXPECT_SCREEN(console::recording::Screen(), Blank);
    EXPECT_EQ(Read("creatures.out"), std::string(Header).append("Moss toad\t10\t10\t1\t3\t10\t100\t98\r\n"));
}

// Every cell is 7, the cleared ones too, but the layout is that of the coloured screen: the old
// lines are gone, the hint is there and the cursor is on row 3.
const Golden SuccessWithoutColors = {.Rows = {
     {"Всё прошло успешно!",
      "7"},
     {"Существ с рейтингом: 2. Выходной файл: creatures.out",
      "7"},
     {"Нажмите любую клавишу...",
      "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
     {"", "7"},
 },
 .Cursor = {0, 3}};

TEST_F(Tablerater, SuccessWithoutColors) {
    WithoutColors();
    Write("krv.ini", "creatures.txt\r\n");
    Write("creatures.txt", std::string(Header).append(TwoCreatures));
    EXPECT_EQ(RunToKey().Code, 0);
    EXPECT_SCREEN(Snapshots().at(0), SuccessWithoutColors);
}

}  // namespace
}  // namespace screens
