/*
 * Checks the conversion of UTF-8 text to CP866 and the test that tells UTF-8 from single-byte
 * text. Both must refuse malformed sequences, though the first still returns a text for them.
 */
#include "path_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

TEST(Cp866FromUtf8, KeepsAsciiAndCyrillicAndMarksTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"tables/creatures.txt", "tables/creatures.txt"},
        {"\xD0\x90\xD0\xAF\xD0\xB0\xD0\xBF\xD1\x80\xD1\x8F", "\x80\x9F\xA0\xAF\xE0\xEF"},  // АЯапря
        {"\xD0\x81\xD1\x91\xE2\x84\x96", "\xF0\xF1\xFC"},                                // Ёё№
        {"caf\xC3\xA9", "caf?"},                        // é: not in CP866
        {"\xF0\x9F\x90\x89!", "?!"},                     // a four-byte character
        {"\xD1\x82\xFF\xD1", "\xE2??"},                  // bytes that are no UTF-8
        {"\xC0\xAF", "??"},                              // an overlong "/"
        {"\xED\xA0\x80", "???"},                         // a surrogate
    };
    for (const auto& [utf8, cp866] : cases) EXPECT_EQ(batch::Cp866FromUtf8(utf8), cp866) << utf8;
}

// One bad sequence makes the whole text count as not UTF-8, even after a good letter.
TEST(IsUtf8BeyondAscii, TellsUtf8TextFromSingleByteText) {
    const std::pair<std::string, bool> cases[] = {
        {"\xD0\xBF\xD1\x8F\xD1\x82\xD1\x8C", true},  // "пять"
        {"\xF0\x9F\x90\x89", true},
        {"plain", false},                     // ASCII only
        {"", false},
        {"\xAF\xEF\xE2\xEC", false},          // CP866
        {"\xD0\xBF\xD1", false},               // cut short
        {"\xC0\xAF", false},                    // overlong
    };
    for (const auto& [text, utf8] : cases) EXPECT_EQ(batch::IsUtf8BeyondAscii(text), utf8) << text;
}
