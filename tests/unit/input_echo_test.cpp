#include "console/input_echo.h"

#include <gtest/gtest.h>

#include <string>

TEST(InputEcho, ShowsInputAsATerminalShowsTyping) {
    struct Case {
        std::string Input;
        std::string Echo;
    };
    const Case cases[] = {
        {"10\n", "10\r\n"},
        {"$a\r\n", "$a\r\n"},
        {"12\r34\n", "12\r\n34\r\n"},            // a lone CR ends a line too
        {"\n\n   10\n", "\r\n\r\n   10\r\n"},    // empty lines stay
        {"1\t2\x01\x1b\x7f" "3\n", "1\t23\r\n"},  // control bytes are left out
        {"\xd0\x96\n", "\xd0\x96\r\n"},          // other bytes go as they are
    };
    for (const Case& c : cases) {
        bool afterCr = false;
        EXPECT_EQ(console::EchoOfInput(c.Input, afterCr), c.Echo) << c.Input;
    }
}

TEST(InputEcho, ACrLfSplitBetweenTwoReadsIsOneLineEnd) {
    bool afterCr = false;
    EXPECT_EQ(console::EchoOfInput("7\r", afterCr), "7\r\n");
    EXPECT_TRUE(afterCr);
    EXPECT_EQ(console::EchoOfInput("\n8\n", afterCr), "8\r\n");
    EXPECT_FALSE(afterCr);
}
