#include "whole_number.h"

#include <gtest/gtest.h>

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
        Case{"12a\n", ReplyStatus::NotANumber, 0, 4}));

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
