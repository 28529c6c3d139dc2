#include <gtest/gtest.h>

#include "console.h"

TEST(ConsoleState, AttributeIsBackgroundTimesSixteenPlusForeground) {
    console::SetColors(15, 0);
    EXPECT_EQ(console::State().Attribute, 15);
    console::SetColors(14, 1);
    EXPECT_EQ(console::State().Attribute, 30);
    EXPECT_EQ(console::State().PreviousForeground, 15);
    EXPECT_EQ(console::State().PreviousBackground, 0);
    EXPECT_EQ(console::MakeAttribute(12, 7), 0x7C);
}

TEST(ConsoleState, AColouredWriteRestoresTheForeground) {
    console::SetColors(15, 0);
    console::WriteColored(12, "");
    EXPECT_EQ(console::State().Foreground, 15);
    EXPECT_EQ(console::State().PreviousForeground, 12);
    EXPECT_EQ(console::State().Attribute, 15);
}

TEST(ConsoleState, TextsAreCutAtTwoHundredFiftyFiveBytes) {
    const std::string text(300, 'x');
    EXPECT_EQ(console::CutText(text).size(), 255u);
    EXPECT_EQ(console::CutText("short"), "short");
}
