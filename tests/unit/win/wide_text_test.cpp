/*
 * Checks conversion between CP866 bytes and UTF-16 with a Cyrillic sentence, the 256 byte values
 * and a character the page lacks. The flag of WideFromCp866 chooses whether control bytes stay
 * controls or become visible glyphs.
 */
#include "console/win/wide_text.h"

#include <gtest/gtest.h>

#include <string>

using console::win::Cp866FromWide;
using console::win::WideFromCp866;

namespace {

// "Всё прошло успешно!" in CP866 (ё is 0xF1).
const std::string SuccessCp866 = "\x82\xE1\xF1 \xAF\xE0\xAE\xE8\xAB\xAE \xE3\xE1\xAF\xA5\xE8\xAD\xAE!";
const std::wstring SuccessWide = L"\u0412\u0441\u0451 \u043F\u0440\u043E\u0448\u043B\u043E "
                                 L"\u0443\u0441\u043F\u0435\u0448\u043D\u043E!";

}  // namespace

TEST(WinWideText, CyrillicConvertsByCodePage866WhateverTheConsoleUses) {
    EXPECT_EQ(WideFromCp866(SuccessCp866, false), SuccessWide);
    EXPECT_EQ(Cp866FromWide(SuccessWide), SuccessCp866);
    EXPECT_EQ(WideFromCp866("", false), L"");
}

TEST(WinWideText, EveryByteGivesOneCellAndControlsCanShowAsGlyphs) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    const std::wstring plain = WideFromCp866(all, false);
    const std::wstring glyphs = WideFromCp866(all, true);
    // A wrong size ends the test here, before the indexing below could read past the end.
    ASSERT_EQ(plain.size(), 256u);
    ASSERT_EQ(glyphs.size(), 256u);
    EXPECT_EQ(plain[0x0D], L'\r');
    EXPECT_NE(glyphs[0x01], L'\x01');  // a face, not the control
    // Getting the 256 bytes back also proves that no two of them share a wide character in the
    // plain form.
    EXPECT_EQ(Cp866FromWide(plain), all);
}

TEST(WinWideText, CharactersOutsideCp866BecomeQuestionMarks) {
    EXPECT_EQ(Cp866FromWide(L"a\u20ACb"), "a?b");  // the euro sign
}
