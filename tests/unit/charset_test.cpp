#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "charset/controls.h"
#include "charset/cp866.h"
#include "charset/cp866_literal.h"
#include "charset/utf8.h"
#include "reference/reference_charset.h"

namespace {

// Every CP866 character past ASCII, in the order of its bytes.
constexpr char UpperHalf[] =
    "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмноп"
    "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    "рстуфхцчшщъыьэюяЁёЄєЇїЎў°∙·√№¤■\u00A0";

std::string UpperBytes() {
    std::string bytes;
    for (int byte = 0x80; byte <= 0xFF; ++byte) bytes += static_cast<char>(byte);
    return bytes;
}

}  // namespace

TEST(Cp866FromUtf8, KeepsAsciiAndCyrillicAndMarksTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"tables/creatures.txt", "tables/creatures.txt"},
        {"\xD0\x90\xD0\xAF\xD0\xB0\xD0\xBF\xD1\x80\xD1\x8F", "\x80\x9F\xA0\xAF\xE0\xEF"},  // АЯапря
        {"\xD0\x81\xD1\x91\xE2\x84\x96", "\xF0\xF1\xFC"},                                // Ёё№
        {"\xE2\x94\x80\xE2\x96\x91\xC2\xA0", "\xC4\xB0\xFF"},                            // ─░ and a no-break space
        {"caf\xC3\xA9", "caf?"},                        // é: not in CP866
        {"\xF0\x9F\x90\x89!", "?!"},                     // a four-byte character
        {"\xD1\x82\xFF\xD1", "\xE2??"},                  // bytes that are no UTF-8
        {"\xC0\xAF", "??"},                              // an overlong "/"
        {"\xED\xA0\x80", "???"},                         // a surrogate
    };
    for (const auto& [utf8, cp866] : cases) EXPECT_EQ(charset::Cp866FromUtf8(utf8), cp866) << utf8;
}

TEST(ControlBytesShown, MarksC0AndDelAndKeepsEveryOtherByte) {
    const std::pair<std::string, std::string> cases[] = {
        {"x \x1B]2;T\a\x1B[2J\r\n\t\x7F.txt", "x ?]2;T??[2J????.txt"},
        {std::string("a\0b", 3), "a?b"},
        {"\x80\x9B\x9F\xA0\xFF", "\x80\x9B\x9F\xA0\xFF"},  // CP866 letters, not C1 controls
        {"", ""},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(charset::ControlBytesShown(text), shown) << text;
}

TEST(IsControlCharacter, IsC0DelAndC1) {
    for (const char32_t c : {U'\0', U'\x1B', U'\x1F', U'\x7F', U'\x80', U'\x9B', U'\x9F'}) {
        EXPECT_TRUE(charset::IsControlCharacter(c)) << static_cast<unsigned>(c);
    }
    for (const char32_t c : {U' ', U'~', U'\xA0', U'\x410', U'\x2028'}) {
        EXPECT_FALSE(charset::IsControlCharacter(c)) << static_cast<unsigned>(c);
    }
}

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
    for (const auto& [text, utf8] : cases) EXPECT_EQ(charset::IsUtf8BeyondAscii(text), utf8) << text;
}

TEST(FirstUtf8Sequence, TakesTheLeadByteAndItsContinuationBytesOnly) {
    struct Case {
        std::string Bytes;
        std::size_t Length;
        std::size_t Taken;
        bool Valid;
        char32_t Character = 0;  // when valid
    };
    const Case cases[] = {
        {"a\xD0", 1, 1, true, U'a'},
        {"\xD0\x96x", 2, 2, true, U'Ж'},
        {"\xE2\x84\x96", 3, 3, true, U'№'},
        {"\xF0\x9F\x90\x89", 4, 4, true, U'\U0001F409'},
        {"\xD0", 2, 1, false},              // cut short
        {"\xE2\x84x", 3, 2, false},          // broken: the x is not taken
        {"\x96\x96", 1, 1, false},           // a continuation byte starts nothing
        {"\xC1\xBF", 1, 1, false},           // never a lead byte
        {"\xE0\x90\x90", 3, 3, false},       // overlong "А"
        {"\xED\xB0\x80", 3, 3, false},       // a surrogate
        {"\xF4\x90\x80\x80", 4, 4, false},   // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        const charset::Utf8Sequence sequence = charset::FirstUtf8Sequence(c.Bytes);
        EXPECT_EQ(sequence.Length, c.Length) << c.Bytes;
        EXPECT_EQ(sequence.Taken, c.Taken) << c.Bytes;
        EXPECT_EQ(sequence.Valid, c.Valid) << c.Bytes;
        if (c.Valid) {
            EXPECT_EQ(sequence.Character, c.Character) << c.Bytes;
        }
    }
}

// Every byte, converted to UTF-8 as the system converts it, comes back as
// itself: the table agrees with the system's CP866 on all 256 bytes.
TEST(Cp866, EveryByteGoesToTheSystemsCharacterAndBack) {
    for (int value = 0; value <= 0xFF; ++value) {
        const std::string byte(1, static_cast<char>(value));
        const std::string utf8 = charset::Utf8FromCp866(byte);
        EXPECT_EQ(utf8, reference::Utf8FromCp866(byte)) << value;
        EXPECT_EQ(charset::Cp866FromUtf8(utf8), byte) << value;
        const charset::Utf8Sequence sequence = charset::FirstUtf8Sequence(utf8);
        ASSERT_TRUE(sequence.Valid) << value;
        EXPECT_EQ(charset::CharacterOfCp866(static_cast<unsigned char>(value)), sequence.Character) << value;
        EXPECT_EQ(charset::Cp866ByteOf(sequence.Character), value) << value;
    }
    EXPECT_EQ(charset::Cp866ByteOf(U'é'), std::nullopt);
}

static_assert(charset::Cp866<"Всё №1"> == "\x82\xE1\xF1 \xFC\x31");
static_assert(charset::Cp866<"">.empty());
static_assert(charset::Cp866<"\r\n"> == "\r\n");
static_assert(charset::Cp866<"Пять", 4>.size() == 4);  // a text as long as its limit

TEST(Cp866Literal, IsWhatTheSystemMakesOfTheText) {
    constexpr std::string_view upper = charset::Cp866<UpperHalf>;
    EXPECT_EQ(upper, UpperBytes());
    EXPECT_EQ(upper, reference::Cp866FromUtf8(UpperHalf));
    EXPECT_EQ(upper.data()[upper.size()], '\0');  // usable where a C string is taken
    constexpr std::string_view message = charset::Cp866<"Строка 2: лишнее поле \"x\"!\r\n">;
    EXPECT_EQ(message, reference::Cp866FromUtf8("Строка 2: лишнее поле \"x\"!\r\n"));
}
