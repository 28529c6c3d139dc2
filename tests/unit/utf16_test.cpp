#include "tablerater/utf16.h"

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

// A UTF-16 table read as UTF-8 and written back: each case's text is
// written out by hand, and the bytes written back are the table's own.
TEST(Utf16Text, ReadsEveryCodeUnitAndWritesItBackAsItWas) {
    struct Case {
        std::string Bytes;
        bool BigEndian;
        std::string Text;
        bool FitsInPlace;
    };
    const Case cases[] = {
        {std::string("\xFF\xFEN\0,\0\x11\x04\r\0\n\0", 12), false, "\xEF\xBB\xBFN,\xD0\x91\r\n", true},  // "N,Б" after the mark
        {std::string("\xFE\xFF\0N\0,\x04\x11\0\r\0\n", 12), true, "\xEF\xBB\xBFN,\xD0\x91\r\n", true},
        {std::string("1\0\0\0" "2\0", 6), false, std::string("1\0" "2", 3), true},                  // a NUL
        {std::string("a\0\x3D\xD8\x09\xDC", 6), false, "a\xF0\x9F\x90\x89", true},                      // a pair
        {std::string("\x3D\xD8" "a\0", 4), false, "\xED\xA0\xBD" "a", true},                            // a high surrogate alone
        {std::string("a\0b\0\x09\xDC", 6), false, "ab\xED\xB0\x89", false},                             // a low one alone, last
        {std::string("\x3D\xD8\x3D\xD8\x09\xDC", 6), false, "\xED\xA0\xBD\xF0\x9F\x90\x89", false},      // two highs, a low
        {std::string("\xFF\xFE", 2), false, "\xEF\xBB\xBF", false},
        {std::string("\x8D\x9F\x8D\x9F" "1\0", 6), false, "\xE9\xBE\x8D\xE9\xBE\x8D" "1", false},       // wider than the units
        {std::string("a\0b", 3), false, "a", true},                                                     // an odd last byte
        {"", false, "", true},
    };
    for (const Case& c : cases) {
        const batch::Utf16Text measured = batch::MeasureUtf16(c.Bytes, c.BigEndian);
        EXPECT_EQ(measured.Size, c.Text.size()) << c.Text;
        EXPECT_EQ(measured.FitsInPlace, c.FitsInPlace) << c.Text;

        std::string own(measured.Size, '?');
        batch::WriteUtf16Text(c.Bytes, c.BigEndian, own.data() + own.size());
        EXPECT_EQ(own, c.Text);
        if (measured.FitsInPlace) {
            std::string block = c.Bytes;
            const std::size_t end = block.size() & ~std::size_t{1};
            batch::WriteUtf16Text(block, c.BigEndian, block.data() + end);
            EXPECT_EQ(block.substr(end - measured.Size, measured.Size), c.Text);
        }

        std::string back;
        batch::AppendUtf16(back, c.Text, c.BigEndian);
        EXPECT_EQ(back, c.Bytes.substr(0, c.Bytes.size() & ~std::size_t{1})) << c.Text;
    }
}

TEST(AppendUtf16, WritesABrokenSequenceAsTheReplacementCharacter) {
    std::string bytes;
    batch::AppendUtf16(bytes, "\xFF" "a\xD0", false);
    EXPECT_EQ(bytes, std::string("\xFD\xFF" "a\0\xFD\xFF", 6));
}
