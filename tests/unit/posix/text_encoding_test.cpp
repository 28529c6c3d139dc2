#include "text_encoding.h"

#include <gtest/gtest.h>

using console::Text;
using console::posix::EncodeText;

TEST(TextEncoding, CyrillicGoesOutAsUtf8AndBytesAlreadyEncodedAsTheyAre) {
    // "Имя: " in CP866, then a path as the file system spells it (not UTF-8).
    EXPECT_EQ(EncodeText(Text("\x88\xAC\xEF: ").AddAsIs("tab\xff\xfe.txt")), "\xD0\x98\xD0\xBC\xD1\x8F: tab\xff\xfe.txt");
    // A control byte of a CP866 text shows as "?"; line ends, TAB, backspace and bell stay.
    EXPECT_EQ(EncodeText(Text("a\x01\x1b\t\r\n\b\a")), "a??\t\r\n\b\a");
}

TEST(TextEncoding, AUtf8CharacterIsOneCell) {
    EXPECT_EQ(console::posix::CharacterLength("\xD0\x98x"), 2u);
    EXPECT_EQ(console::posix::CharacterLength("\xE2\x82\xAC"), 3u);
    EXPECT_EQ(console::posix::CharacterLength("\xD0x"), 1u);  // broken: the lead byte alone
    EXPECT_EQ(console::posix::CharacterLength("x"), 1u);
}
