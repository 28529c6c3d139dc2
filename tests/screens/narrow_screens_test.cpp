// Consoles narrower than the programs' 80 columns. ratecalc: a reply that
// wraps at the right edge of 40 columns (after the coefficient's prompt of
// 33 cells its 8th byte starts the next row) shows, after every editing
// key, exactly the reply being read, the cursor where it stands in it; in
// the middle of a reply the console narrowed to 36 columns shows it wrapped
// there and edits it as it shows it. tablerater on 60x20: a message longer
// than a row wraps at the real right edge, so every character shows, the
// key hint under it; narrowed while the message waits for its key, the
// message is painted again wrapped at the new edge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/golden_screen.h"
#include "screens/program_run.h"

namespace screens {
namespace {

using console::recording::Resize;
using console::recording::Snapshot;
using console::recording::Snapshots;
using console::recording::Type;

// Only the size is set; everything else in the setup keeps its default.
console::recording::Setup Console(int width, int height) {
    console::recording::Setup setup;
    setup.Width = width;
    setup.Height = height;
    return setup;
}

// Each key sent at once, the screen kept after it.
void TypeEach(std::initializer_list<std::string_view> keys) {
    // The script is only recorded here and is played when the program runs, so each key adds one
    // snapshot, in order. A multi-byte key such as Delete is one entry and so gives one snapshot.
    for (const std::string_view key : keys) {
        Type(key);
        Snapshot();
    }
}

// A pass at width columns with the first five replies 1: its rows down to
// the fifth reply (the 48-character rule wrapped at the width), then rows,
// then blank rows to the screen's end.
Golden NarrowPass(int width, std::vector<Row> rows, Place cursor) {
    // The width has to lie between 24 and 47: the rule then takes exactly two rows, 40 + 8 at 40
    // columns and 36 + 12 at 36. With the title and five replies that makes eight rows, so the
    // caller's first row is screen row 8, and the cursor is given in whole-screen coordinates, not
    // relative to those rows.
    const std::string rule(48, '-');
    const auto cut = static_cast<std::size_t>(width);
    Golden pass = {.Rows = {
                       {"Брантиль v2.0 2B",
                        "7777777777777777F"},
                       {rule.substr(0, cut),
                        "F"},
                       {rule.substr(cut),
                        "F"},
                       {"Атака: 1",
                        "F"},
                       {"Защита: 1",
                        "EEEEEEEEF"},
                       {"Уpон мин: 1",
                        "AAAAAAAAAAF"},
                       {"Уpон мах: 1",
                        "AAAAAAAAAAF"},
                       {"Жизнь: 1",
                        "CCCCCCCF"},
                   },
                   .Cursor = cursor};
    // The caller's rows go in before the padding; the resize then brings the table to 25 rows, the
    // height these tests give the console, since a golden screen lists every row.
    pass.Rows.insert(pass.Rows.end(), rows.begin(), rows.end());
    pass.Rows.resize(25, {"", "F"});
    return pass;
}

using RatecalcNarrow = ScreenTest;
using TableraterNarrow = ScreenTest;

// The prompt takes columns 0 to 32, so seven digits fit in columns 33 to 39 and the eighth is
// alone on row 9, the cursor behind it at column 1.
const Golden Typed91234567 = NarrowPass(40, {
     {"Коэффициент (умноженный на 100): 9123456",
      "F"},
     {"7",
      "F"},
 }, {1, 9});
// Seven digits fill row 8 exactly (33 + 7 = 40). The cursor behind the last one therefore stands
// at the start of row 9, although that row is blank again.
const Golden FirstBackspace = NarrowPass(40, {
     {"Коэффициент (умноженный на 100): 9123456",
      "F"},
 }, {0, 9});
// With six digits the text ends at column 38, so the cursor is back on row 8, in its last column.
const Golden SecondBackspace = NarrowPass(40, {
     {"Коэффициент (умноженный на 100): 912345",
      "F"},
 }, {39, 8});
// The reply is on row 8, so the new pass output starts on row 9: the rule on two rows, the rating
// on row 11, the key hint on rows 12 and 13. The hint's first 39 characters and the blank after
// them fill row 12 in light grey, hence the single 7, and its last 19 leave the cursor at column
// 19.
const Golden Rated912345 = NarrowPass(40, {
     {"Коэффициент (умноженный на 100): 912345",
      "F"},
     {"----------------------------------------",
      "F"},
     {"--------",
      "F"},
     {"Брантиль = 1536",
      "FFFFFFFFFFFCCCCF"},
     {"Нажмите ESC для выхода или любую другую",
      "7"},
     {"клавишу для повтора",
      "7777777777777777777F"},
 }, {19, 13});

// Two Backspaces take the reply from 8 digits to 7 to 6, crossing the row's edge in both text and
// cursor. The rating after Enter shows that 912345 was the number read, so the screen and the
// reply agree.
TEST_F(RatecalcNarrow, ReplyWrapsAndIsEditedAtTheEdge) {
    console::recording::Start(Console(40, 25));
    // These answer the five prompts before the coefficient, so the keys that follow edit the
    // coefficient's reply.
    Answer({"1", "1", "1", "1", "1"});
    TypeEach({"91234567", keys::Backspace, keys::Backspace, keys::Enter});
    Type(keys::Escape);
    EXPECT_EQ(RunRatecalc().Code, 0);
    // ASSERT stops the test here when a snapshot is missing, so the indexing below stays within
    // the list.
    ASSERT_EQ(Snapshots().size(), 4u);
    EXPECT_SCREEN(Snapshots()[0], Typed91234567);
    EXPECT_SCREEN(Snapshots()[1], FirstBackspace);
    EXPECT_SCREEN(Snapshots()[2], SecondBackspace);
    EXPECT_SCREEN(Snapshots()[3], Rated912345);
}

// Home moves the cursor up a row, from the wrapped digit to the first one behind the prompt; the
// text is unchanged.
const Golden Home = NarrowPass(40, {
     {"Коэффициент (умноженный на 100): 9123456",
      "F"},
     {"7",
      "F"},
 }, {33, 8});
// Deleting the leading 9 pulls the wrapped 7 back to row 8 and leaves row 9 blank, while the
// cursor stays on the first digit.
const Golden DeletedAtHome = NarrowPass(40, {
     {"Коэффициент (умноженный на 100): 1234567",
      "F"},
 }, {33, 8});
// The reply fills row 8 to its last column, yet the rule follows directly on row 9: ending a full
// row must not add a blank one. Enter is pressed with the cursor at the reply's start, and still
// the whole reply is kept and read.
const Golden Rated1234567 = NarrowPass(40, {
     {"Коэффициент (умноженный на 100): 1234567",
      "F"},
     {"----------------------------------------",
      "F"},
     {"--------",
      "F"},
     {"Брантиль = 1787",
      "FFFFFFFFFFFCCCCF"},
     {"Нажмите ESC для выхода или любую другую",
      "7"},
     {"клавишу для повтора",
      "7777777777777777777F"},
 }, {19, 13});

// Unlike the test above, the reply reaches the full row by losing its first digit, with the cursor
// away from its end.
TEST_F(RatecalcNarrow, ReplyThatFillsItsRow) {
    console::recording::Start(Console(40, 25));
    Answer({"1", "1", "1", "1", "1"});
    TypeEach({"91234567", keys::Home, keys::Delete, keys::Enter});
    Type(keys::Escape);
    EXPECT_EQ(RunRatecalc().Code, 0);
    ASSERT_EQ(Snapshots().size(), 4u);
    EXPECT_SCREEN(Snapshots()[0], Typed91234567);
    EXPECT_SCREEN(Snapshots()[1], Home);
    EXPECT_SCREEN(Snapshots()[2], DeletedAtHome);
    EXPECT_SCREEN(Snapshots()[3], Rated1234567);
}

const Golden Typed912345678 = NarrowPass(40, {
     {"Коэффициент (умноженный на 100): 9123456",
      "F"},
     {"78",
      "F"},
 }, {2, 9});
// At 36 columns only three digits fit behind the prompt (33 + 3), so six of the nine move to row 9
// and the cursor follows to column 6. The rule above is wrapped anew as well, as 36 + 12, which
// keeps the prompt on row 8.
const Golden NarrowedTo36 = NarrowPass(36, {
     {"Коэффициент (умноженный на 100): 912",
      "F"},
     {"345678",
      "F"},
 }, {6, 9});
const Golden ThreeBackspaces = NarrowPass(36, {
     {"Коэффициент (умноженный на 100): 912",
      "F"},
     {"345",
      "F"},
 }, {3, 9});
const Golden HomeAt36 = NarrowPass(36, {
     {"Коэффициент (умноженный на 100): 912",
      "F"},
     {"345",
      "F"},
 }, {33, 8});
// Deleting the 9 shifts each later digit one cell back across the row break: 912|345 becomes
// 123|45.
const Golden DeletedAt36 = NarrowPass(36, {
     {"Коэффициент (умноженный на 100): 123",
      "F"},
     {"45",
      "F"},
 }, {33, 8});
// The reply still takes two rows here, so the rule starts on row 10 and the hint ends on row 14.
// The hint breaks inside a word after 36 characters, leaving 23 on its last row.
const Golden Rated12345 = NarrowPass(36, {
     {"Коэффициент (умноженный на 100): 123",
      "F"},
     {"45",
      "F"},
     {"------------------------------------",
      "F"},
     {"------------",
      "F"},
     {"Брантиль = 179",
      "FFFFFFFFFFFCCCF"},
     {"Нажмите ESC для выхода или любую дру",
      "7"},
     {"гую клавишу для повтора",
      "77777777777777777777777F"},
 }, {23, 14});

// The resize is part of the script, between typing and editing, so it reaches the program in the
// middle of the reply. The first two Backspaces take no snapshot; the one in TypeEach shows the
// result of all three, 912345678 cut to 912345.
TEST_F(RatecalcNarrow, ReplyNarrowedWhileTyped) {
    console::recording::Start(Console(40, 25));
    Answer({"1", "1", "1", "1", "1"});
    TypeEach({"912345678"});
    Resize(36, 25);
    Snapshot();
    Type(keys::Backspace);
    Type(keys::Backspace);
    TypeEach({keys::Backspace, keys::Home, keys::Delete, keys::Enter});
    Type(keys::Escape);
    EXPECT_EQ(RunRatecalc().Code, 0);
    ASSERT_EQ(Snapshots().size(), 6u);
    EXPECT_SCREEN(Snapshots()[0], Typed912345678);
    EXPECT_SCREEN(Snapshots()[1], NarrowedTo36);
    EXPECT_SCREEN(Snapshots()[2], ThreeBackspaces);
    EXPECT_SCREEN(Snapshots()[3], HomeAt36);
    EXPECT_SCREEN(Snapshots()[4], DeletedAt36);
    EXPECT_SCREEN(Snapshots()[5], Rated12345);
}

// A path of 300 bytes, past krv.ini's limit.
const Golden LongConfigAt60 = {.Rows = {
     {"Длинна пути, указанная в файле krv.ini превышает допустимые",
      "C"},
     {"значения (мах=256 символов)!",
      "CCCCCCCCCCCCCCCCCCCCCCCCCCCCF"},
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
 },
 .Cursor = {0, 3}};

TEST_F(TableraterNarrow, LongMessageWrapsAt60) {
    console::recording::Start(Console(60, 20));
    // Writing goes to the test's folder, which is also the working folder, so the program finds
    // krv.ini by its bare name.
    Write("krv.ini", std::string(300, 'x') + "\r\n");
    Snapshot();
    Type("x");
    EXPECT_EQ(RunTablerater().Code, Failed);
    ASSERT_EQ(Snapshots().size(), 1u);
    EXPECT_SCREEN(Snapshots()[0], LongConfigAt60);
}

// The path has 117 characters (8 + 60 + 1 + 40 + 8) but 177 bytes, since each Cyrillic letter
// takes two in UTF-8; wrapping by bytes would break the rows elsewhere. Both counts stay below the
// 256 of the length message, so the missing file is what gets reported. The -END.txt tail shows
// that nothing was cut off.
std::string MissingPath() {
    std::string path = "missing-";
    for (int i = 0; i < 60; ++i) path += "п";
    return path + "-" + std::string(40, 'x') + "-END.txt";
}

// The label's 11 cells and the path's 117 make 128, wrapped as 60 + 60 + 8.
const Golden MissingTableAt60 = {.Rows = {
     {"Не могу найти или открыть файл, указанный в krv.ini!",
      "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCF"},
     {"Имя файла: missing-ппппппппппппппппппппппппппппппппппппппппп",
      "C"},
     {"ппппппппппппппппппп-xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
      "C"},
     {"-END.txt",
      "CCCCCCCCF"},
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
 },
 .Cursor = {0, 5}};

TEST_F(TableraterNarrow, PathWrapsAt60) {
    console::recording::Start(Console(60, 20));
    Write("krv.ini", MissingPath() + "\r\n");
    Snapshot();
    Type("x");
    EXPECT_EQ(RunTablerater().Code, Failed);
    ASSERT_EQ(Snapshots().size(), 1u);
    EXPECT_SCREEN(Snapshots()[0], MissingTableAt60);
}

// The same 128 cells at 80 columns wrap as 80 + 48, one row fewer than at 60, so the hint and the
// cursor stand one row higher.
const Golden MissingTableAt80 = {.Rows = {
     {"Не могу найти или открыть файл, указанный в krv.ini!",
      "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCF"},
     {"Имя файла: missing-пппппппппппппппппппппппппппппппппппппппппппппппппппппппппппп-",
      "C"},
     {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx-END.txt",
      "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCF"},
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
 },
 .Cursor = {0, 4}};

// No Start call: the fixture's own 80x25 console is the wide one. After the resize the screen must
// equal the one PathWrapsAt60 expects from a console that was narrow from the start, with no
// leftovers of the wider layout.
TEST_F(TableraterNarrow, NarrowedAtItsKeyWait) {
    Write("krv.ini", MissingPath() + "\r\n");
    Snapshot();
    Resize(60, 20);
    Snapshot();
    Type("x");
    EXPECT_EQ(RunTablerater().Code, Failed);
    ASSERT_EQ(Snapshots().size(), 2u);
    EXPECT_SCREEN(Snapshots()[0], MissingTableAt80);
    EXPECT_SCREEN(Snapshots()[1], MissingTableAt60);
}

}  // namespace
}  // namespace screens
