#include <gtest/gtest.h>

#include "console_text.h"
#include "palette.h"

TEST(ConsoleState, AttributeIsBackgroundTimesSixteenPlusForeground) {
    console::ColorState state;
    console::SetColors(state, 15, 0);
    EXPECT_EQ(state.Attribute, 15);
    console::SetColors(state, 14, 1);
    EXPECT_EQ(state.Attribute, 30);
    EXPECT_EQ(state.PreviousForeground, 15);
    EXPECT_EQ(state.PreviousBackground, 0);
    EXPECT_EQ(console::MakeAttribute(12, 7), 0x7C);
}

TEST(ConsoleState, AColouredWriteRestoresTheForeground) {
    console::ColorState state;
    console::SetColors(state, 15, 0);
    // A coloured write: its colour, then the previous foreground again.
    console::SetTextColor(state, 12);
    console::SetTextColor(state, state.PreviousForeground);
    EXPECT_EQ(state.Foreground, 15);
    EXPECT_EQ(state.PreviousForeground, 12);
    EXPECT_EQ(state.Attribute, 15);
}

TEST(ConsoleState, TextsAreCutAtTwoHundredFiftyFiveBytes) {
    const std::string text(300, 'x');
    EXPECT_EQ(console::CutText(text).Size(), 255u);
    EXPECT_EQ(console::CutText("short").Size(), 5u);
    // The cut runs across parts and keeps which are already in the output's encoding.
    const std::string path(200, 'p');
    const console::Text cut = console::CutText(console::Text(std::string(100, 'm')).AddAsIs(path));
    ASSERT_EQ(cut.Parts().size(), 2u);
    EXPECT_TRUE(cut.Parts()[1].AsIs);
    EXPECT_EQ(cut.Parts()[1].Bytes.size(), 155u);
}
