/*
 * Checks the editing of one reply line and the plan for redrawing it. Keys go one by one into an
 * editor that holds the text, the cursor and the earlier replies; its outcome says whether the
 * line goes on, is done or the input has ended. The redraw is planned separately, by comparing the
 * line before and after a key, so it can be checked without a terminal.
 */
#include "console/posix/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace console::posix;
using console::DecodedKey;
using console::KeyName;

namespace {

// A key as the decoder gives it: a named key, or a character.
struct K {
    // Both constructors are implicit so that a list of keys can mix names and characters. A char
    // literal converts to int and so picks the second one.
    K(KeyName name) : Key{false, 0, 1, name} {}
    K(int character) : Key{false, character, 1, KeyName::Character} {}
    DecodedKey Key;
};

// Backspace is 8 because the decoder turns 7F into 8; a raw 7F reaching the editor is ignored.
const K Left{KeyName::Left}, Right{KeyName::Right}, Up{KeyName::Up}, Down{KeyName::Down}, Home{KeyName::Home},
    End{KeyName::End}, Delete{KeyName::Delete}, PasteStart{KeyName::PasteStart}, PasteEnd{KeyName::PasteEnd}, Enter{'\r'}, Backspace{8}, Esc{27}, CtrlD{4};

// Types the keys and gives the lines ended with Enter, then the line left
// open, "|" marking its cursor; "<end>" when Ctrl+D ended the input.
std::string Type(const std::vector<K>& keys) {
    // One editor serves the whole list, since the history and the memory of a CR just seen must
    // last from line to line.
    LineEditor editor;
    StartLine(editor);
    std::string out;
    for (const K& k : keys) {
        switch (EditLine(editor, k.Key)) {
        case EditOutcome::LineDone:
            // The text is taken before StartLine, which begins a new line in the same place.
            out += editor.Line.Text + "/";
            StartLine(editor);
            break;
        // Keys after the end of input are not typed, and no cursor mark is added.
        case EditOutcome::EndOfInput: return out + "<end>";
        case EditOutcome::Editing: break;
        }
    }
    const std::string& open = editor.Line.Text;
    return out + open.substr(0, editor.Line.Cursor) + '|' + open.substr(editor.Line.Cursor);
}

struct Case {
    const char* What;
    std::vector<K> Keys;
    std::string Lines;
};

}  // namespace

TEST(LineEditor, EditsAReplyAsAConsoleDoes) {
    // In the history case Up gives "2", Up again "1" and Down "2" once more, hence "1/2/2|". An LF
    // is dropped only directly after a CR: in "8 CR LF 9 CR 1 LF" the last one follows "1" and
    // ends that line. Within a paste, line ends on an empty line are skipped; after PasteEnd,
    // Enter gives an empty reply again.
    const Case cases[] = {
        {"arrows move in the reply", {'1', '2', Left, Left, '3', Enter}, "312/|"},
        {"Home and End", {'1', '2', '3', Home, '9', End, '4', Enter}, "91234/|"},
        {"Delete erases at the cursor", {'1', '2', '3', Left, Left, Delete, Enter}, "13/|"},
        {"Backspace erases before it", {'1', '2', '3', Left, Backspace, Enter}, "13/|"},
        {"ESC clears a half-typed reply", {'4', '5', Esc, '7', Enter}, "7/|"},
        {"Up recalls the previous reply", {'1', '0', Enter, Up, Enter}, "10/10/|"},
        {"Up and Down walk the history", {'1', Enter, '2', Enter, Up, Up, Down}, "1/2/2|"},
        {"Down past the newest gives an empty line", {'1', Enter, Up, Down}, "1/|"},
        {"Up at the oldest stays", {'1', Enter, Up, Up}, "1/1|"},
        {"a recalled reply can be edited", {'1', '2', Enter, Up, Backspace, '5', Enter}, "12/15/|"},
        {"empty and repeated replies are not kept twice", {'7', Enter, Enter, '7', Enter, Up, Up}, "7//7/7|"},
        {"edges: nothing to erase or to pass", {Backspace, Left, Delete, '1', Right, Delete, Enter}, "1/|"},
        {"Ctrl+D on an empty line ends the input", {CtrlD, '1'}, "<end>"},
        {"Ctrl+D in a line erases at the cursor", {'1', '2', Home, CtrlD, Enter}, "2/|"},
        {"keys without a character and control keys change nothing", {'1', 0, 1, 0x7F, '2'}, "12|"},
        {"a CP866 letter is one byte", {0xA0, Left, '5'}, "5|\xA0"},
        {"a LF ends the line too", {'8', '\n'}, "8/|"},
        {"a TAB is kept between two values", {'4', '\t', '3', Enter}, "4\t3/|"},
        {"a LF right after a CR belongs to its line end", {'8', '\r', '\n', '9', '\r', '1', '\n'}, "8/9/1/|"},
        {"a LF after Enter on an empty line too", {'\r', '\n', '\n'}, "//|"},
        {"pasted empty lines are passed over", {PasteStart, '1', '\r', '\r', '\n', '2', '\r', PasteEnd, '\r'}, "1/2//|"},
    };
    for (const Case& c : cases) EXPECT_EQ(Type(c.Keys), c.Lines) << c.What;
}

TEST(LineEditor, TakesNoMoreThanFitsTheRow) {
    // The five extra keys are dropped without ending the line or moving the cursor.
    std::vector<K> keys(MaxLineBytes + 5, K('9'));
    EXPECT_EQ(Type(keys), std::string(MaxLineBytes, '9') + "|");
}

TEST(LineEditor, RedrawsFromTheFirstChange) {
    struct Redraw {
        const char* What;
        EditedLine Before;
        EditedLine After;
        ReplyPlace Place;
        // Rows are relative, with -1 for the row above, but columns are absolute and count from 0.
        CursorMove ToChange;
        std::string Text;
        // Cells of the old text that the new one no longer covers and that must be wiped.
        std::size_t Blanks;
        // True when the writing ends exactly at the row's edge, where the cursor has to be brought
        // to the next row before ToCursor is counted.
        bool NextRow;
        CursorMove ToCursor;
    };
    // After a prompt of 7 cells on 80 columns, and after one of 33 on 40
    // (the reply wraps after its 7th byte).
    const ReplyPlace wide{7, 80}, narrow{33, 40};
    // In "Backspace back across the edge" the cursor starts on the second row, goes up to column
    // 39 and writes one blank. That fills the row, so it moves down and then has to go up again to
    // {-1, 39}. A move right rewrites the byte it passes, while a move left writes nothing.
    const Redraw cases[] = {
        {"a character at the end", {"12", 2}, {"123", 3}, wide, {0, 9}, "3", 0, false, {0, 10}},
        {"a character inside", {"12", 0}, {"312", 1}, wide, {0, 7}, "312", 0, false, {0, 8}},
        {"a move left", {"12", 2}, {"12", 1}, wide, {0, 9}, "", 0, false, {0, 8}},
        {"a move right", {"12", 1}, {"12", 2}, wide, {0, 8}, "2", 0, false, {0, 9}},
        {"Home", {"123", 3}, {"123", 0}, wide, {0, 10}, "", 0, false, {0, 7}},
        {"Backspace at the end", {"12", 2}, {"1", 1}, wide, {0, 8}, "", 1, false, {0, 8}},
        {"Delete inside", {"123", 1}, {"13", 1}, wide, {0, 8}, "3", 1, false, {0, 8}},
        {"ESC", {"45", 1}, {"", 0}, wide, {0, 7}, "", 2, false, {0, 7}},
        {"a longer recalled line", {"1", 1}, {"234", 3}, wide, {0, 7}, "234", 0, false, {0, 10}},
        {"a TAB shows as a blank", {"4", 1}, {"4\t", 2}, wide, {0, 8}, " ", 0, false, {0, 9}},
        {"the 7th byte fills the row", {"123456", 6}, {"1234567", 7}, narrow, {0, 39}, "7", 0, true, {0, 0}},
        {"the 8th wraps", {"1234567", 7}, {"12345678", 8}, narrow, {0, 0}, "8", 0, false, {0, 1}},
        {"Backspace on the next row", {"91234567", 8}, {"9123456", 7}, narrow, {0, 0}, "", 1, false, {0, 0}},
        {"Backspace back across the edge", {"9123456", 7}, {"912345", 6}, narrow, {-1, 39}, "", 1, true, {-1, 39}},
        {"Home across the edge", {"9123456", 7}, {"9123456", 0}, narrow, {0, 0}, "", 0, false, {-1, 33}},
        {"Delete at Home redraws both rows", {"9123456", 0}, {"123456", 0}, narrow, {0, 33}, "123456", 1, true, {-1, 33}},
        {"a prompt that fills its row", {"", 0}, {"5", 1}, {40, 40}, {0, 0}, "5", 0, false, {0, 1}},
    };
    for (const Redraw& c : cases) {
        const LineRedraw redraw = PlanRedraw(c.Before, c.After, c.Place);
        EXPECT_EQ(redraw.ToChange.Rows, c.ToChange.Rows) << c.What;
        EXPECT_EQ(redraw.ToChange.Column, c.ToChange.Column) << c.What;
        EXPECT_EQ(redraw.Text, c.Text) << c.What;
        EXPECT_EQ(redraw.Blanks, c.Blanks) << c.What;
        EXPECT_EQ(redraw.NextRow, c.NextRow) << c.What;
        EXPECT_EQ(redraw.ToCursor.Rows, c.ToCursor.Rows) << c.What;
        EXPECT_EQ(redraw.ToCursor.Column, c.ToCursor.Column) << c.What;
    }
    EXPECT_TRUE(StartsAtRowStart({40, 40}));
    EXPECT_FALSE(StartsAtRowStart({33, 40}));
    // A prompt of no cells does not count as one that fills its row, though 0 is also a multiple
    // of 40.
    EXPECT_FALSE(StartsAtRowStart({0, 40}));
}
