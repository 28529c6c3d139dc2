#include "ratecalc/whole_number.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using calc::ParseWholeNumber;
using calc::ReplyStatus;

namespace {

struct Case {
    std::string Input;
    ReplyStatus Status;
    std::int32_t Value;
    std::size_t Consumed;
};

class ReplyCases : public ::testing::TestWithParam<Case> {};

const std::string Zeros32(32, '0');

}  // namespace

TEST_P(ReplyCases, ReadsOneReplyAndItsLine) {
    const Case& c = GetParam();
    const calc::Reply reply = ParseWholeNumber(c.Input, true);
    EXPECT_EQ(reply.Status, c.Status) << c.Input;
    EXPECT_EQ(reply.Value, c.Value) << c.Input;
    EXPECT_EQ(reply.Consumed, c.Consumed) << c.Input;
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyCases,
    ::testing::Values(
        Case{"10\n", ReplyStatus::Number, 10, 3}, Case{"  -42\r\nnext", ReplyStatus::Number, -42, 7},
        Case{"+7\rnext", ReplyStatus::Number, 7, 3}, Case{"$1C\n", ReplyStatus::Number, 28, 4},
        Case{"-$ff\n", ReplyStatus::Number, -255, 5}, Case{"$0000000FFFFFFFF\n", ReplyStatus::Number, -1, 17},
        Case{"12 \t \r\n5\n", ReplyStatus::Number, 12, 7}, Case{"\n\n \n9\n", ReplyStatus::Number, 9, 6},
        Case{Zeros32 + "\n", ReplyStatus::Number, 0, 33}, Case{"2147483647\n", ReplyStatus::Number, INT32_MAX, 11},
        Case{"-2147483648\n", ReplyStatus::Number, INT32_MIN, 12},
        Case{"$FFFFFFFF\n", ReplyStatus::Number, -1, 10}, Case{"$80000000\n", ReplyStatus::Number, INT32_MIN, 10},
        // one whole number per reply: nothing but blanks after it on its line
        Case{"1 000\n", ReplyStatus::NotANumber, 0, 6}, Case{"12 5\n7\n", ReplyStatus::NotANumber, 0, 5},
        Case{"1000 \xE8\xE2\xE3\xAA\n", ReplyStatus::NotANumber, 0, 10},  // "1000 штук" (CP866)
        Case{"1000 \xD1\x88\xD1\x82\xD1\x83\xD0\xBA\r\n", ReplyStatus::NotANumber, 0, 15},  // the same in UTF-8
        Case{"12   34\n5\n", ReplyStatus::NotANumber, 0, 8}, Case{"$1C x\n", ReplyStatus::NotANumber, 0, 6},
        // decimal values outside -2147483648...2147483647 are refused, never wrapped
        Case{"4294967295\n", ReplyStatus::NotANumber, 0, 11}, Case{"2147483648\n", ReplyStatus::NotANumber, 0, 11},
        Case{"+2147483648\n", ReplyStatus::NotANumber, 0, 12}, Case{"-2147483649\n", ReplyStatus::NotANumber, 0, 12},
        // longer than 32 bytes: refused rather than cut to a number never typed
        Case{Zeros32 + "5\n", ReplyStatus::NotANumber, 0, 34},
        Case{"99999999999\n", ReplyStatus::NotANumber, 0, 12},  // beyond 32 bits: refused, not wrapped
        Case{"42949672950\n", ReplyStatus::NotANumber, 0, 12},
        Case{"\x1a" "5\n", ReplyStatus::Number, 0, 0}, Case{"  \x1a", ReplyStatus::Number, 0, 2},
        Case{"7\x1a" "5\n", ReplyStatus::Number, 7, 1},            // Ctrl+Z stops the discarding too
        Case{"8", ReplyStatus::Number, 8, 1},
        // no reply: the end of input, or an ESC where the reply would start
        Case{"", ReplyStatus::Ended, 0, 0}, Case{" \n \n", ReplyStatus::Ended, 0, 4},
        Case{"\x1b" "10\n", ReplyStatus::Ended, 0, 0}, Case{"\n \x1b", ReplyStatus::Ended, 0, 2},
        // not a whole number: the line goes with it
        Case{"abc\n1\n", ReplyStatus::NotANumber, 0, 4}, Case{"1.5\n", ReplyStatus::NotANumber, 0, 4},
        Case{"-\n", ReplyStatus::NotANumber, 0, 2}, Case{"$\n", ReplyStatus::NotANumber, 0, 2},
        Case{"$123456789\n", ReplyStatus::NotANumber, 0, 11}, Case{"4294967296\n", ReplyStatus::NotANumber, 0, 11},
        Case{"12a\n", ReplyStatus::NotANumber, 0, 4},
        // a TAB between two values never glues them; one after the reply is a blank
        Case{"4\t3\n", ReplyStatus::NotANumber, 0, 4}, Case{"10\t\r\n", ReplyStatus::Number, 10, 5},
        // a row of values is refused where only one reply is asked for
        Case{"10\t10\t1\t3\t10\t100\n", ReplyStatus::NotANumber, 0, 17}));

namespace {

struct RowCase {
    const char* What;
    std::string Input;
    ReplyStatus Status;
    std::array<std::int32_t, calc::RowValues> Values;
    std::size_t Consumed;
};

}  // namespace

TEST(ParseWholeNumber, ReadsASpreadsheetRowWhereAllowed) {
    const RowCase cases[] = {
        {"six values", "10\t10\t1\t3\t10\t100\n", ReplyStatus::Row, {10, 10, 1, 3, 10, 100}, 17},
        {"a TAB and CR LF after the last", "10\t10\t1\t3\t10\t100\t\r\nnext", ReplyStatus::Row, {10, 10, 1, 3, 10, 100}, 19},
        {"blanks around the values, hexadecimal", " 0\t 0 \t$3\t+3\t3\t100 \n", ReplyStatus::Row, {0, 0, 3, 3, 3, 100}, 20},
        {"five values", "10\t10\t1\t3\t10\n", ReplyStatus::NotANumber, {}, 13},
        {"seven values", "10\t10\t1\t3\t10\t100\t7\n", ReplyStatus::NotANumber, {}, 19},
        {"an empty cell", "10\t\t10\t1\t3\t10\t100\n", ReplyStatus::NotANumber, {}, 18},
        {"a fraction", "10\t10\t1.5\t3\t10\t100\n", ReplyStatus::NotANumber, {}, 19},
        {"two numbers in a cell", "10\t10\t1 2\t3\t10\t100\n", ReplyStatus::NotANumber, {}, 19},
        {"values separated by blanks", "10 10 1 3 10 100\n", ReplyStatus::NotANumber, {}, 17},
        {"one value", "42\t\n", ReplyStatus::Number, {}, 4},
    };
    for (const RowCase& c : cases) {
        const calc::Reply reply = ParseWholeNumber(c.Input, true, true);
        EXPECT_EQ(reply.Status, c.Status) << c.What;
        EXPECT_EQ(reply.Consumed, c.Consumed) << c.What;
        if (c.Status == ReplyStatus::Row) {
            EXPECT_EQ(reply.Values, c.Values) << c.What;
        }
    }
    // Each value as it was written, to show at its prompt.
    const std::string row = " 0\t 0 \t$3\t+3\t3\t100 \n";
    const calc::Reply reply = ParseWholeNumber(row, true, true);
    const char* const cells[] = {"0", "0", "$3", "+3", "3", "100"};
    for (std::size_t i = 0; i < calc::RowValues; ++i) {
        EXPECT_EQ(row.substr(reply.Cells[i].Start, reply.Cells[i].Length), cells[i]);
    }
}

TEST(ParseWholeNumber, TellsWhereTheReplyWasWritten) {
    const std::string bytes = "\n\n  12 5 \t\r\n";
    const calc::Reply reply = ParseWholeNumber(bytes, true);
    EXPECT_EQ(reply.Status, ReplyStatus::NotANumber);
    EXPECT_EQ(bytes.substr(reply.Written.Start, reply.Written.Length), "12 5");
}

TEST(CountLineEnds, CountsEachLineEndOnce) {
    bool afterCr = false;
    EXPECT_EQ(calc::CountLineEnds("a\r\nb\nc\rd", afterCr), 3u);
    EXPECT_FALSE(afterCr);
    EXPECT_EQ(calc::CountLineEnds("\n\r", afterCr), 2u);
    EXPECT_TRUE(afterCr);
    EXPECT_EQ(calc::CountLineEnds("\nx", afterCr), 0u);  // the LF of the CR before
}

TEST(ParseWholeNumber, WaitsForTheWholeLine) {
    EXPECT_EQ(ParseWholeNumber("", false).Status, ReplyStatus::NeedMore);
    EXPECT_EQ(ParseWholeNumber("12", false).Status, ReplyStatus::NeedMore);
    EXPECT_EQ(ParseWholeNumber("12 34", false).Status, ReplyStatus::NeedMore);
    EXPECT_EQ(ParseWholeNumber("12\r", false).Status, ReplyStatus::NeedMore);  // LF may follow
    // Blanks and empty lines before a reply may be dropped while waiting.
    const calc::Reply blanks = ParseWholeNumber("\n \n", false);
    EXPECT_EQ(blanks.Status, ReplyStatus::NeedMore);
    EXPECT_EQ(blanks.Consumed, 3u);
}

TEST(RepliesEnded, TellsWhetherAnotherReplyFollows) {
    EXPECT_EQ(calc::RepliesEnded("", true), true);
    EXPECT_EQ(calc::RepliesEnded("\r\n \n", true), true);
    EXPECT_EQ(calc::RepliesEnded("\n\x1b" "10\n", false), true);
    EXPECT_EQ(calc::RepliesEnded("\x1a", false), true);  // Ctrl+Z would give 0 for every reply
    EXPECT_EQ(calc::RepliesEnded("\n10", false), false);
    EXPECT_EQ(calc::RepliesEnded("x", true), false);
    EXPECT_EQ(calc::RepliesEnded("\n \n", false), std::nullopt);  // more may come
}
