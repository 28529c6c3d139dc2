/*
 * Four notes in two attributes must leave three pieces: a piece grows while both the attribute and
 * the as-is flag stay the same, and a change in either starts the next.
 */
#include "console/screen_record.h"

#include <gtest/gtest.h>

#include <string>

using console::NoteShown;
using console::ScreenRecord;
using console::Text;

TEST(ScreenRecord, KeepsEachTextWithItsAttributeJoiningWhatFollowsInTheSame) {
    ScreenRecord record;
    std::string prompt = "\x80\xE2\xA0\xAA\xA0: ";  // "Атака: " in CP866
    NoteShown(record, 15, prompt);
    NoteShown(record, 15, "10\r\n");
    NoteShown(record, 14, Text("path ").AddAsIs("\xD0\x96"));
    // An empty text must leave no piece of its own, or the size below would be 4.
    NoteShown(record, 14, "");
    prompt.assign(prompt.size(), 'x');  // the record holds copies
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[0].Attribute, 15);
    EXPECT_EQ(record[0].Bytes, "\x80\xE2\xA0\xAA\xA0: 10\r\n");
    EXPECT_FALSE(record[0].AsIs);
    EXPECT_EQ(record[1].Bytes, "path ");
    EXPECT_EQ(record[2].Attribute, 14);
    EXPECT_EQ(record[2].Bytes, "\xD0\x96");
    EXPECT_TRUE(record[2].AsIs);
    const Text again = console::PieceText(record[2]);
    ASSERT_EQ(again.Parts().size(), 1u);
    EXPECT_TRUE(again.Parts()[0].AsIs);
    EXPECT_EQ(again.Parts()[0].Bytes, "\xD0\x96");
}
