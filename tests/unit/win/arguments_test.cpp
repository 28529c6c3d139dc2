#include "command_line/win/arguments_win.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

using command_line::win::NarrowArgument;

TEST(WinArguments, AnsiWhenItRoundTripsOtherwiseUtf8) {
    EXPECT_EQ(NarrowArgument(L"tables\\creatures.txt"), "tables\\creatures.txt");
    EXPECT_EQ(NarrowArgument(L""), "");
    // A grinning face (outside the Basic Multilingual Plane) is in no ANSI
    // code page but UTF-8.
    EXPECT_EQ(NarrowArgument(L"a\U0001F600.txt"), "a\xF0\x9F\x98\x80.txt");
    // "таблица.txt": in CP1251 where that is the ANSI code page, UTF-8 where
    // the code page has no Cyrillic.
    const std::wstring cyrillic = L"\u0442\u0430\u0431\u043B\u0438\u0446\u0430.txt";
    if (GetACP() == 1251) {
        EXPECT_EQ(NarrowArgument(cyrillic), "\xF2\xE0\xE1\xEB\xE8\xF6\xE0.txt");
    } else if (GetACP() == 1252) {
        EXPECT_EQ(NarrowArgument(cyrillic), "\xD1\x82\xD0\xB0\xD0\xB1\xD0\xBB\xD0\xB8\xD1\x86\xD0\xB0.txt");
    }
    // Best-fit mappings (é to e where the code page lacks é) do not count as
    // round trips.
    if (GetACP() == 1251) {
        EXPECT_EQ(NarrowArgument(L"caf\u00E9"), "caf\xC3\xA9");
    }
}
