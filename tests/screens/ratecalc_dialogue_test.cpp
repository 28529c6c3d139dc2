// ratecalc's dialogue on the console: the prompts in their colours, the
// replies echoed in white, the rating in light red, a key (an escape
// sequence too) starting a new pass on a cleared screen with nothing of it
// left for the next reply, ESC ending the program with exit code 0.
#include <gtest/gtest.h>

#include "screens/golden_screen.h"
#include "screens/program_run.h"
#include "screens/ratecalc_screens.h"

namespace screens {
namespace {

using console::recording::Snapshot;
using console::recording::Snapshots;
using console::recording::Type;

const Golden RatedPass = Rated("10", "98");
const Golden FirstPrompt = ReplyTyped("", 0);

using Ratecalc = ScreenTest;

class RatecalcNewPass : public ScreenTest, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(RatecalcNewPass, StartsOnAClearedScreen) {
    console::recording::Print("$ ratecalc\r\n");
    Answer({"10", "10", "1", "3", "10", "100"});
    Snapshot();
    Type(GetParam());
    Snapshot();
    Answer({"10", "10", "1", "3", "10", "100"});
    Snapshot();
    Type(keys::Escape);
    EXPECT_EQ(RunRatecalc().Code, 0);
    ASSERT_EQ(Snapshots().size(), 3u);
    EXPECT_SCREEN(Snapshots()[0], RatedPass);
    EXPECT_SCREEN(Snapshots()[1], FirstPrompt);
    EXPECT_SCREEN(Snapshots()[2], RatedPass);
}

INSTANTIATE_TEST_SUITE_P(Keys, RatecalcNewPass, ::testing::Values("x", keys::Left, keys::F5));

const Golden RatedPassWithoutColors = {.Rows = {
     {"Брантиль v2.0 2B",
      "7"},
     {"------------------------------------------------",
      "7"},
     {"Атака: 10",
      "7"},
     {"Защита: 10",
      "7"},
     {"Уpон мин: 1",
      "7"},
     {"Уpон мах: 3",
      "7"},
     {"Жизнь: 10",
      "7"},
     {"Коэффициент (умноженный на 100): 100",
      "7"},
     {"------------------------------------------------",
      "7"},
     {"Брантиль = 98",
      "7"},
     {"Нажмите ESC для выхода или любую другую клавишу для повтора",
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
 },
 .Cursor = {59, 10}};

// NO_COLOR: the same texts in the same places, all in the console's own
// colours.
TEST_F(Ratecalc, WithoutColors) {
    WithoutColors();
    Answer({"10", "10", "1", "3", "10", "100"});
    Snapshot();
    Type(keys::Escape);
    EXPECT_EQ(RunRatecalc().Code, 0);
    ASSERT_EQ(Snapshots().size(), 1u);
    EXPECT_SCREEN(Snapshots()[0], RatedPassWithoutColors);
}

const Golden InterruptedReply = {.Rows = {
     {"Брантиль v2.0 2B",
      "7777777777777777F"},
     {"------------------------------------------------",
      "F"},
     {"Атака: 12",
      "F"},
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
 .Cursor = {9, 2}};

// Ctrl+C in the middle of a reply ends the program where it stands.
TEST_F(Ratecalc, CtrlCEndsIt) {
    Type("12");
    Type(keys::CtrlC);
    const ProgramEnd end = RunRatecalc();
    EXPECT_TRUE(end.Interrupted);
    EXPECT_SCREEN(console::recording::Screen(), InterruptedReply);
}

}  // namespace
}  // namespace screens
