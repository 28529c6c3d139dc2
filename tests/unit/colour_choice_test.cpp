/*
 * Pins ColoursWanted to the presence of text, not its meaning: null and "" give true, while "0",
 * "false" and " " give false.
 */
#include "colour_choice.h"

#include <gtest/gtest.h>

TEST(ColourChoice, NoColorSetAndNotEmptyTurnsTheColoursOff) {
    struct Case {
        const char* NoColor;
        bool Colours;
    };
    const Case cases[] = {{nullptr, true}, {"", true}, {"1", false}, {"0", false}, {"false", false}, {" ", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(console::ColoursWanted(c.NoColor), c.Colours) << (c.NoColor ? c.NoColor : "(not set)");
    }
}
