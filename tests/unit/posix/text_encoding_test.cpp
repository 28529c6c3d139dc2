#include "console/posix/text_encoding.h"

#include <gtest/gtest.h>

#include "reference/reference_charset.h"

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

namespace {

using console::posix::Charset;

struct EncodingCase {
    std::string Codeset;
    std::string Cp866;
    std::string Expected;
};

class EncodingCases : public ::testing::TestWithParam<EncodingCase> {};

// "Имя Всё ─" and control bytes in CP866.
const std::string Sample = "\x88\xAC\xEF \x82\xE1\xF1 \xC4\x01\x1b\r\n\t";
const std::string SampleUtf8 = "\xD0\x98\xD0\xBC\xD1\x8F \xD0\x92\xD1\x81\xD1\x91 \xE2\x94\x80??\r\n\t";

}  // namespace

TEST_P(EncodingCases, CyrillicGoesOutInTheSetAndWhatItLacksAsAQuestionMark) {
    const EncodingCase& c = GetParam();
    const Charset charset(c.Codeset);
    EXPECT_EQ(charset.Encode(Text(c.Cp866)), c.Expected) << c.Codeset;
    // Bytes already in the output's encoding are never converted.
    EXPECT_EQ(charset.Encode(Text("a").AddAsIs("\xE9\xff\xfe")), "a\xE9\xff\xfe") << c.Codeset;
}

INSTANTIATE_TEST_SUITE_P(
    Codesets, EncodingCases,
    ::testing::Values(EncodingCase{"UTF-8", Sample, SampleUtf8},
                      // The C locale, no locale and a set the system cannot convert to: UTF-8.
                      EncodingCase{"ANSI_X3.4-1968", Sample, SampleUtf8}, EncodingCase{"", Sample, SampleUtf8},
                      EncodingCase{"NO-SUCH-CHARSET", Sample, SampleUtf8},
                      EncodingCase{"KOI8-R", Sample, "\xE9\xCD\xD1 \xF7\xD3\xA3 \x80??\r\n\t"},
                      // CP1251 has no box-drawing characters.
                      EncodingCase{"CP1251", Sample, "\xC8\xEC\xFF \xC2\xF1\xB8 ???\r\n\t"},
                      EncodingCase{"ISO-8859-1", Sample, "??? ??? ???\r\n\t"},
                      // Every CP866 letter of a word, with the line's other bytes.
                      EncodingCase{"KOI8-R", "\xA0\xAF\xE0\xEF: 10, 20%", "\xC1\xD0\xD2\xD1: 10, 20%"}));

TEST(TextEncoding, NoControlOfBytesAlreadyEncodedGoesOut) {
    struct Case {
        std::string Codeset;
        std::string AsIs;
        std::string Expected;
    };
    const Case cases[] = {
        // C0 (ESC, BEL, LF, TAB), DEL and C1 (CSI, U+009B) in UTF-8; the rest as it is
        {"UTF-8", "x\x1b]2;T\a\x1b[2J\n\t\x7f\xC2\x9B" "31m \xD0\x98.txt", "x?]2;T??[2J????31m \xD0\x98.txt"},
        {"UTF-8", "\xC2\x80\xC2\x9F\xC2\xA0", "??\xC2\xA0"},  // the first and last C1, a no-break space
        {"UTF-8", "\x9B\xff", "\x9B\xff"},                    // stray bytes are no characters
        {"ISO-8859-1", "a\x9B\x85\xE9", "a??\xE9"},               // C1 as single bytes
        {"KOI8-R", "\x9B\x85\x1b", "\x9B\x85?"},                   // box drawing in KOI8-R
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Charset(c.Codeset).Encode(Text("a").AddAsIs(c.AsIs)), "a" + c.Expected) << c.Codeset << ' ' << c.AsIs;
    }
}

// The programs' own table, not iconv, spells UTF-8: the same bytes as the
// system's conversion, also where the system has no CP866 converter.
TEST(TextEncoding, EveryCp866CharacterGoesOutInUtf8AsTheSystemSpellsIt) {
    const Charset utf8("UTF-8");
    for (int value = 0x20; value < 0x100; ++value) {
        if (value == 0x7F) continue;  // a control code: "?"
        const std::string byte(1, static_cast<char>(value));
        EXPECT_EQ(utf8.Encode(Text(byte)), reference::Utf8FromCp866(byte)) << value;
    }
}

TEST(TextEncoding, TheSetsNameIsTheLocalesOrUtf8) {
    EXPECT_EQ(Charset("KOI8-R").Name(), "KOI8-R");
    EXPECT_EQ(Charset("ANSI_X3.4-1968").Name(), "UTF-8");
    EXPECT_EQ(Charset("NO-SUCH-CHARSET").Name(), "UTF-8");
}

TEST(TextEncoding, ACharacterIsAsLongAsItsSetSpellsIt) {
    struct Case {
        std::string Codeset;
        std::string Bytes;
        std::size_t Length;
    };
    const Case cases[] = {
        {"UTF-8", "\xD0\x98x", 2}, {"UTF-8", "\xD0x", 1}, {"", "\xE2\x82\xAC", 3},
        {"KOI8-R", "\xE9\xCD", 1}, {"CP1251", "\xC8", 1},
        {"EUC-JP", "\xA4\xA2x", 2},  // a kana of two bytes
        {"KOI8-R", "", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Charset(c.Codeset).CharacterLength(c.Bytes), c.Length) << c.Codeset;
}

TEST(TextEncoding, KeysOfASingleByteSetComeBackAsCp866) {
    const Charset charset("KOI8-R");
    const console::Cp866OfByte* koi8 = charset.KeyBytes();
    ASSERT_NE(koi8, nullptr);
    EXPECT_EQ((*koi8)[0xE9], 0x88);  // И
    EXPECT_EQ((*koi8)[0xB3], 0xF0);  // Ё
    EXPECT_EQ((*koi8)[0x9A], 0xFF);  // no-break space
    EXPECT_EQ(Charset("UTF-8").KeyBytes(), nullptr);  // the decoder reads UTF-8 itself
}
