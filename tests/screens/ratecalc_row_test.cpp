// A spreadsheet's row of six cells (values separated by TABs) at the first
// prompt fills the six prompts, each shown as if typed there, and the
// creature is rated: pasted (as a spreadsheet copies it, a TAB and CR LF
// after the last cell, between the paste marks; rating 98) and typed (47).
// A TAB typed between two values is kept: 4, Tab, 3 is refused, not read as
// 43, and so is a row at another prompt than the first; both are asked
// again.
#include <gtest/gtest.h>

#include "screens/golden_screen.h"
#include "screens/program_run.h"
#include "screens/ratecalc_screens.h"

namespace screens {
namespace {

using console::recording::Paste;
using console::recording::Snapshot;
using console::recording::Snapshots;
using console::recording::Type;

constexpr std::string_view CopiedRow = "10\t10\t1\t3\t10\t100\t\r\n";

const Golden PastedRow = Rated({"10", "10", "1", "3", "10", "100"}, "98");
const Golden TypedRow = Rated({"0", "0", "3", "3", "3", "100"}, "47");
const Golden TabInAReply = ReplyTyped("4 3", 3);
const Golden TabInAReplyAskedAgain = {.Rows = {
     {"Брантиль v2.0 2B",
      "7777777777777777F"},
     {"------------------------------------------------",
      "F"},
     {"Атака: 4 3",
      "F"},
     {"Введите целое число!",
      "CCCCCCCCCCCCCCCCCCCCF"},
     {"Атака: 10",
      "F"},
     {"Защита: 10",
      "EEEEEEEEF"},
     {"Уpон мин: 1",
      "AAAAAAAAAAF"},
     {"Уpон мах: 3",
      "AAAAAAAAAAF"},
     {"Жизнь: 10",
      "CCCCCCCF"},
     {"Коэффициент (умноженный на 100): 100",
      "F"},
     {"------------------------------------------------",
      "F"},
     {"Брантиль = 98",
      "FFFFFFFFFFFCCF"},
     {"Нажмите ESC для выхода или любую другую клавишу для повтора",
      "77777777777777777777777777777777777777777777777777777777777F"},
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
 .Cursor = {59, 12}};
const Golden RowAtTheSecondPrompt = {.Rows = {
     {"Брантиль v2.0 2B",
      "7777777777777777F"},
     {"------------------------------------------------",
      "F"},
     {"Атака: 10",
      "F"},
     {"Защита: 10 10 1 3 10 100",
      "EEEEEEEEF"},
     {"Введите целое число!",
      "CCCCCCCCCCCCCCCCCCCCF"},
     {"Защита: 10",
      "EEEEEEEEF"},
     {"Уpон мин: 1",
      "AAAAAAAAAAF"},
     {"Уpон мах: 3",
      "AAAAAAAAAAF"},
     {"Жизнь: 10",
      "CCCCCCCF"},
     {"Коэффициент (умноженный на 100): 100",
      "F"},
     {"------------------------------------------------",
      "F"},
     {"Брантиль = 98",
      "FFFFFFFFFFFCCF"},
     {"Нажмите ESC для выхода или любую другую клавишу для повтора",
      "77777777777777777777777777777777777777777777777777777777777F"},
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
 .Cursor = {59, 12}};

using RatecalcRow = ScreenTest;

TEST_F(RatecalcRow, FillsThePromptsAtTheFirstOnly) {
    Paste(CopiedRow);
    Snapshot();
    // The pasted LF of the CR LF belongs to the row's line end: the next
    // pass starts at its first prompt, nothing taken.
    Type("x");
    for (const std::string_view key : {"0", "\t", "0", "\t", "3", "\t", "3", "\t", "3", "\t", "100", "\r"}) Type(key);
    Snapshot();
    Type("x");
    Type("4");
    Type(keys::Tab);
    Type("3");
    Snapshot();
    Type(keys::Enter);
    Answer({"10", "10", "1", "3", "10", "100"});
    Snapshot();
    Type("x");
    TypeLine("10");
    Paste(CopiedRow);
    Answer({"10", "1", "3", "10", "100"});
    Snapshot();
    Type(keys::Escape);
    EXPECT_EQ(RunRatecalc().Code, 0);
    ASSERT_EQ(Snapshots().size(), 5u);
    EXPECT_SCREEN(Snapshots()[0], PastedRow);
    EXPECT_SCREEN(Snapshots()[1], TypedRow);
    EXPECT_SCREEN(Snapshots()[2], TabInAReply);
    EXPECT_SCREEN(Snapshots()[3], TabInAReplyAskedAgain);
    EXPECT_SCREEN(Snapshots()[4], RowAtTheSecondPrompt);
}

}  // namespace
}  // namespace screens
