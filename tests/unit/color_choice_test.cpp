/*
 * Among the six values tried, only a null pointer and an empty string keep colours on; "0" and
 * "false" turn them off.
 */
#include "console/color_choice.h"

#include <gtest/gtest.h>

TEST(ColorChoice, NoColorSetAndNotEmptyTurnsTheColorsOff) {
    struct Case {
        const char* NoColor;
        bool Colors;
    };
    const Case cases[] = {{nullptr, true}, {"", true}, {"1", false}, {"0", false}, {"false", false}, {" ", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(console::ColorsWanted(c.NoColor), c.Colors) << (c.NoColor ? c.NoColor : "(not set)");
    }
}
