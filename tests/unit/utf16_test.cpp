#include "utf16.h"

#include <gtest/gtest.h>

#include <string>

TEST(Utf8FromUtf16, ReadsBothByteOrdersAndSurrogatePairs) {
    struct Case {
        std::string Bytes;
        bool BigEndian;
        std::string Utf8;
    };
    const Case cases[] = {
        {std::string("a\0\x42\x04", 4), false, "a\xD1\x82"},               // "aт"
        {std::string("\0a\x04\x42", 4), true, "a\xD1\x82"},
        {std::string("\x3D\xD8\x09\xDC", 4), false, "\xF0\x9F\x90\x89"},  // a pair: U+1F409
        {std::string("\x3D\xD8" "a\0", 4), false, "\xEF\xBF\xBD" "a"},     // a high surrogate alone
        {std::string("\x09\xDC", 2), false, "\xEF\xBF\xBD"},               // a low one alone
        {std::string("\xAC\x20", 2), false, "\xE2\x82\xAC"},               // three bytes: the euro sign
        {std::string("a\0b", 3), false, "a"},                                // an odd last byte
        {"", false, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(batch::Utf8FromUtf16(c.Bytes, c.BigEndian), c.Utf8) << c.Utf8;
}
