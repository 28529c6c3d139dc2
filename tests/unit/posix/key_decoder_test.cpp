/*
 * Checks how the bytes a terminal sends are turned into keys, one key a call. The decoder looks at
 * the start of the buffer and answers either that it needs more bytes or which key it found and
 * how many bytes that took; the rest stays for the next call. Characters come out as CP866 bytes,
 * from UTF-8 by default or through a table for a single-byte terminal.
 */
#include "console/posix/key_decoder.h"

#include <gtest/gtest.h>

#include <string>

#include "reference/reference_charset.h"

using console::DecodeKey;

namespace {

// When NeedMore is true the fields after it are only placeholders. Character 0 with the name
// Character stands for input that is consumed but types nothing.
struct Case {
    std::string Bytes;
    // False once the wait for further bytes has passed, so an unfinished sequence must be settled
    // as it stands.
    bool MoreMayFollow;
    bool NeedMore;
    int Character;
    std::size_t Consumed;
    console::KeyName Name = console::KeyName::Character;
};

using console::KeyName;

class KeyCases : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(KeyCases, DecodesOneKey) {
    const Case& c = GetParam();
    const console::DecodedKey key = DecodeKey(c.Bytes, c.MoreMayFollow);
    EXPECT_EQ(key.NeedMore, c.NeedMore);
    // An answer that asks for more bytes has no key yet, so its other fields are not compared.
    if (!c.NeedMore) {
        EXPECT_EQ(key.Character, c.Character);
        EXPECT_EQ(key.Consumed, c.Consumed);
        EXPECT_EQ(key.Name, c.Name);
    }
}

// Consumed shows where a key ends: "ESC[200~12\r" takes 6 bytes and leaves "12\r" for later calls.
// Unknown sequences such as ESC[15~ are swallowed whole, or their tail would appear as typed text.
// ESC[20 must wait, because both paste marks begin with it.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCases,
    ::testing::Values(Case{"a", true, false, 'a', 1}, Case{"\r", true, false, 13, 1},
                      Case{"\x7f", true, false, 8, 1},
                      Case{"\x1b", true, true, 0, 0},       // wait: a sequence may follow
                      Case{"\x1b", false, false, 27, 1},    // the wait passed: a lone ESC
                      Case{"\x1b\x1b", true, false, 27, 1}, // ESC, then another key
                      Case{"\x1b[", true, true, 0, 0}, Case{"\x1b[D", true, false, 0, 3, KeyName::Left},
                      Case{"\x1b[C", true, false, 0, 3, KeyName::Right}, Case{"\x1b[A", true, false, 0, 3, KeyName::Up},
                      Case{"\x1b[B", true, false, 0, 3, KeyName::Down}, Case{"\x1bOD", true, false, 0, 3, KeyName::Left},
                      Case{"\x1b[H", true, false, 0, 3, KeyName::Home}, Case{"\x1b[F", true, false, 0, 3, KeyName::End},
                      Case{"\x1b[1~", true, false, 0, 4, KeyName::Home}, Case{"\x1b[4~", true, false, 0, 4, KeyName::End},
                      Case{"\x1b[7~", true, false, 0, 4, KeyName::Home}, Case{"\x1b[8~", true, false, 0, 4, KeyName::End},
                      Case{"\x1bOH", true, false, 0, 3, KeyName::Home}, Case{"\x1bOF", true, false, 0, 3, KeyName::End},
                      Case{"\x1b[3~", true, false, 0, 4, KeyName::Delete},
                      Case{"\x1b[200~12\r", true, false, 0, 6, KeyName::PasteStart},
                      Case{"\x1b[201~", true, false, 0, 6, KeyName::PasteEnd},
                      Case{"\x1b[20", true, true, 0, 0},  // a paste mark may follow
                      Case{"\x1b[1;5C", true, false, 0, 6, KeyName::Right}, Case{"\x1b[15~x", true, false, 0, 5},
                      Case{"\x1bOP", true, false, 0, 3}, Case{"\x1bO", true, true, 0, 0},
                      Case{"\x1b[1;", false, false, 0, 4},  // cut short: taken as it is
                      Case{"\x1bx", true, false, 0, 2},     // Alt+x
                      Case{"\xd0\x96", true, false, 0x86, 2},  // Cyrillic Ж as its CP866 byte
                      Case{"\xd0", true, true, 0, 0}, Case{"\xd0", false, false, 0, 1},
                      Case{"\xe2\x82\xac", true, false, 0, 3},  // a character CP866 lacks
                      Case{"\x80z", true, false, 0, 1}));

// A terminal in UTF-8 sends each character as the system spells it: every
// character CP866 has ("№" and "─" as much as the letters) is its byte.
TEST(DecodeKey, EveryCp866CharacterTypedInUtf8IsItsByte) {
    // The counter is an int because a char could not pass 0xFF to end the loop.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const std::string typed = reference::Utf8FromCp866(std::string(1, static_cast<char>(byte)));
        // The "x" after the character proves that Consumed stops at the character's own bytes,
        // whether it takes two or three.
        const console::DecodedKey key = DecodeKey(typed + "x", true);
        EXPECT_FALSE(key.NeedMore) << byte;
        EXPECT_EQ(key.Character, byte) << byte;
        EXPECT_EQ(key.Consumed, typed.size()) << byte;
    }
}

// The bytes are kept and decoded again from the start each time, as a caller must do: ESC and ESC[
// ask for more, and only the third byte completes the key.
TEST(DecodeKey, ASequenceSplitAcrossReadsIsOneKey) {
    std::string bytes;
    for (const char byte : std::string("\x1b[A")) {
        bytes += byte;
        const console::DecodedKey key = DecodeKey(bytes, true);
        if (bytes.size() < 3) {
            EXPECT_TRUE(key.NeedMore);
        } else {
            EXPECT_FALSE(key.NeedMore);
            EXPECT_EQ(key.Consumed, 3u);
            EXPECT_EQ(key.Character, 0);
        }
    }
}

TEST(DecodeKey, ATerminalOfSingleByteCharactersSendsOneByteACharacter) {
    // Entries not set stay 0, which means no CP866 character, so byte 96 is consumed but types
    // nothing. ASCII does not depend on the table: "a" has no entry here and still decodes as
    // itself.
    console::Cp866OfByte koi8{};
    koi8[0xE9] = 0x88;  // И
    koi8[0xD0] = 0xAF;  // п
    const Case cases[] = {
        {"\xE9", true, false, 0x88, 1},
        {"\xD0\x96", true, false, 0xAF, 1},  // not UTF-8 here: two characters
        {"\x96", true, false, 0, 1},         // a character CP866 lacks
        {"\x1b\xE9", true, false, 0, 2},     // Alt+И
        {"a", true, false, 'a', 1},
        {"\x1b[D", true, false, 0, 3, KeyName::Left},
    };
    for (const Case& c : cases) {
        // With a table a high byte is a whole character, so E9 does not wait for more although it
        // could start a UTF-8 sequence.
        const console::DecodedKey key = DecodeKey(c.Bytes, c.MoreMayFollow, &koi8);
        EXPECT_FALSE(key.NeedMore);
        EXPECT_EQ(key.Character, c.Character) << c.Bytes;
        EXPECT_EQ(key.Consumed, c.Consumed) << c.Bytes;
        EXPECT_EQ(key.Name, c.Name) << c.Bytes;
    }
}
