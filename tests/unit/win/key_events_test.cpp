#include "key_events.h"

#include <gtest/gtest.h>

using console::win::IsLoneModifier;
using console::win::KeyCharacter;

TEST(WinKeyEvents, TheSixLockAndModifierKeysAloneDoNotCount) {
    for (const int key : {16, 17, 18, 20, 144, 145}) EXPECT_TRUE(IsLoneModifier(key)) << key;
    // Enter, ESC, Space, A, an arrow, F1, the Windows key
    for (const int key : {13, 27, 32, 65, 37, 112, 91}) EXPECT_FALSE(IsLoneModifier(key)) << key;
}

TEST(WinKeyEvents, EscapeCountsByItsVirtualKeyEvenWithoutCharacter) {
    EXPECT_EQ(KeyCharacter(0x1B, 0), 27);
    EXPECT_EQ(KeyCharacter(0x1B, 27), 27);
    EXPECT_EQ(KeyCharacter(0x41, 'a'), 'a');
    EXPECT_EQ(KeyCharacter(0x10, 0), 0);     // Shift: no character
    EXPECT_EQ(KeyCharacter(0x26, 0), 0);     // an arrow
    EXPECT_EQ(KeyCharacter(0x46, 0xA0), 0xA0);  // Cyrillic а keeps its CP866 byte
}
