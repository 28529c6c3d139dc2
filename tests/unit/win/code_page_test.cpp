/*
 * Checks conversion between code page bytes and UTF-16: the round trip, the empty result for
 * malformed bytes, and the substitute for a character the page lacks.
 */
#include "charset/win/code_page.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

using charset::win::CodePageFromWide;
using charset::win::WideFromCodePage;

TEST(WinCodePage, Utf8GoesToUtf16AndBackWhateverItsLength) {
    const std::string utf8 = "\xD0\x92\xD1\x81\xD1\x91 \xE2\x84\x96 \xF0\x9F\x90\x89";  // "Всё № " and a dragon
    const std::wstring wide = L"\u0412\u0441\u0451 \u2116 \U0001F409";
    EXPECT_EQ(WideFromCodePage(CP_UTF8, utf8), wide);
    EXPECT_EQ(CodePageFromWide(CP_UTF8, wide), utf8);
    // 5000 copies of the 15-byte sample make 75,000 bytes, enough to expose a fixed buffer or a
    // 16-bit length.
    std::string longUtf8;
    for (int i = 0; i < 5000; ++i) longUtf8 += utf8;
    EXPECT_EQ(CodePageFromWide(CP_UTF8, WideFromCodePage(CP_UTF8, longUtf8)), longUtf8);
    EXPECT_EQ(WideFromCodePage(CP_UTF8, ""), L"");
    EXPECT_EQ(CodePageFromWide(CP_UTF8, L""), "");
}

TEST(WinCodePage, BytesThatAreNoUtf8GiveNothingWhenAskedToBeStrict) {
    // A lead byte with nothing after it: the valid "a" before it is dropped too, not returned as a
    // partial result.
    EXPECT_EQ(WideFromCodePage(CP_UTF8, "a\xD0", MB_ERR_INVALID_CHARS), L"");
    EXPECT_EQ(WideFromCodePage(CP_UTF8, "\xC0\xAF", MB_ERR_INVALID_CHARS), L"");
}

TEST(WinCodePage, ACharacterThePageLacksBecomesTheOneGiven) {
    EXPECT_EQ(CodePageFromWide(866, L"\u0416\u20AC", "?"), "\x86?");  // Ж and the euro sign
}
