/*
 * Checks that palette colours, whose red and blue bits are swapped against the terminal's order,
 * become the right SGR codes, singly and as a whole attribute.
 */
#include "console/posix/sgr.h"

#include <gtest/gtest.h>

TEST(Sgr, MapsEveryPaletteCode) {
    // Palette: bit 0 blue, bit 1 green, bit 2 red, bit 3 bright.
    const int foreground[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
    const int background[16] = {40, 44, 42, 46, 41, 45, 43, 47, 100, 104, 102, 106, 101, 105, 103, 107};
    for (std::uint8_t color = 0; color < 16; ++color) {
        EXPECT_EQ(console::SgrForeground(color), foreground[color]) << int(color);
        EXPECT_EQ(console::SgrBackground(color), background[color]) << int(color);
    }
}

TEST(Sgr, SetsBothColorsOfAnAttribute) {
    EXPECT_EQ(console::SgrForAttribute(15), "\x1b[0;97;40m");
    // 30 is 0x1E: the low nibble 14 gives foreground 93, the high nibble 1 background 44.
    EXPECT_EQ(console::SgrForAttribute(30), "\x1b[0;93;44m");  // yellow on blue
}
