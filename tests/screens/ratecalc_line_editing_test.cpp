// ratecalc's replies typed at the console are edited as the Windows console
// edits them: for each typed key sequence the screen shows the edited reply
// in white, and the reply read is the one the console reads (the rating
// shows it).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "screens/golden_screen.h"
#include "screens/program_run.h"
#include "screens/ratecalc_screens.h"

namespace screens {
namespace {

using console::recording::Snapshot;
using console::recording::Snapshots;
using console::recording::Type;

// The first reply of a pass, typed after a pass of 10 10 1 3 10 100 (so
// Up recalls 100); the other replies are 10 1 3 10 100.
struct EditCase {
    const char* What;
    std::vector<std::string_view> Keys;  // each sent at once
    std::string Reply;                    // as the screen shows it and the program reads it
    int Cursor;                           // the cursor's byte in it
    std::string Rating;
};

const EditCase EditCases[] = {
    {"arrows move in the reply", {"1", "2", keys::Left, keys::Left, "3"}, "312", 1, "326"},
    {"Home and End", {"2", "3", keys::Home, "1", keys::End, "4"}, "1234", 4, "634"},
    {"Delete erases at the cursor", {"1", "2", "3", keys::Left, keys::Left, keys::Delete}, "13", 1, "103"},
    {"Backspace erases before it", {"1", "2", "3", keys::Left, keys::Backspace}, "13", 1, "103"},
    {"ESC clears a half-typed reply", {"4", "5", keys::Escape, "7"}, "7", 1, "93"},
    {"Up recalls the previous reply", {keys::Up}, "100", 3, "196"},
    {"a recalled reply can be edited", {keys::Up, keys::Backspace, "5"}, "105", 3, "200"},
};

void PrintTo(const EditCase& edit, std::ostream* out) { *out << edit.What; }

class RatecalcLineEditing : public ScreenTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(RatecalcLineEditing, ReadsTheReplyShown) {
    const EditCase& edit = GetParam();
    Answer({"10", "10", "1", "3", "10", "100"});
    Type("x");
    for (const std::string_view key : edit.Keys) Type(key);
    Snapshot();
    Type(keys::Enter);
    Answer({"10", "1", "3", "10", "100"});
    Snapshot();
    Type(keys::Escape);
    EXPECT_EQ(RunRatecalc().Code, 0);
    ASSERT_EQ(Snapshots().size(), 2u);
    EXPECT_SCREEN(Snapshots()[0], ReplyTyped(edit.Reply, edit.Cursor));
    EXPECT_SCREEN(Snapshots()[1], Rated(edit.Reply, edit.Rating));
}

INSTANTIATE_TEST_SUITE_P(Keys, RatecalcLineEditing, ::testing::ValuesIn(EditCases));

using RatecalcKeyWait = ScreenTest;

// A key at the key wait whose bytes run on (a broken UTF-8 letter, then 10):
// what follows it is the start of the next reply.
TEST_F(RatecalcKeyWait, BrokenLetterLeavesTheRestForTheNextReply) {
    Answer({"10", "10", "1", "3", "10", "100"});
    Type("\xd0" "10");
    Snapshot();
    Type(keys::Enter);
    Answer({"10", "1", "3", "10", "100"});
    Snapshot();
    Type(keys::Escape);
    EXPECT_EQ(RunRatecalc().Code, 0);
    ASSERT_EQ(Snapshots().size(), 2u);
    EXPECT_SCREEN(Snapshots()[0], ReplyTyped("10", 2));
    EXPECT_SCREEN(Snapshots()[1], Rated("10", "98"));
}

}  // namespace
}  // namespace screens
