// A reply typed at a terminal, edited as a console edits its line input:
// characters (a TAB among them) go in at the cursor, Left/Right, Home/End
// move it, Delete and Backspace erase, ESC clears the line, Up/Down recall
// earlier replies, Enter ends the line. Pure: keys in, the line out, and what the screen needs to
// show it again.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "console/posix/key_decoder.h"

namespace console::posix {

// A reply may wrap over several rows of a narrow terminal; typing past this
// is not taken (and the screen shows that it is not).
inline constexpr std::size_t MaxLineBytes = 255;

struct EditedLine {
    std::string Text;  // CP866 bytes
    std::size_t Cursor = 0;
};

struct LineEditor {
    EditedLine Line;
    std::vector<std::string> History;  // earlier replies, oldest first
    std::size_t Recalled = 0;          // the history entry shown; History.size() for the line being typed
    bool AfterCr = false;              // the last key ended a line with a CR
    bool Pasting = false;              // the keys come from pasted text
};

enum class EditOutcome { Editing, LineDone, EndOfInput };

// A new empty line; the history stays.
void StartLine(LineEditor& editor);

// Applies one key. LineDone: Enter ended the line (kept in the history unless
// it is empty or repeats the last entry). A LF right after the CR that ended
// a line (CR LF line ends) belongs to that line end, and in pasted text an
// empty line (what a terminal that sends a pasted LF as CR makes of a CR LF)
// is passed over: empty lines between replies are passed over anyway.
// EndOfInput: Ctrl+D on an empty line.
EditOutcome EditLine(LineEditor& editor, const DecodedKey& key);

// Where the reply stands on the screen: it starts Start cells after the
// start of its row (the prompt before it may itself have wrapped), on a
// screen Width cells wide, at whose right edge it wraps. A cell at the left
// edge of a row holds the cursor there: the program moves the cursor to the
// next row whenever writing ends at the right edge, so the cursor never
// waits at the edge for the next character.
struct ReplyPlace {
    std::size_t Start = 0;
    std::size_t Width = 80;
};

// A cursor move: Rows rows down (up where negative), then from column
// FromColumn to column Column (from 0); none at all where the cursor stays.
struct CursorMove {
    int Rows = 0;
    std::size_t Column = 0;
    bool Stays = false;
    std::size_t FromColumn = 0;
};

// The move from the cell of byte from of the reply to that of byte to.
CursorMove MoveBetween(std::size_t from, std::size_t to, ReplyPlace place);

// Whether the reply starts on a new row because the prompt filled the one
// before: the cursor is to be taken there before the reply is shown.
bool StartsAtRowStart(ReplyPlace place);

// How the screen turns the line as shown (before) into the line after a key,
// the cursor standing where before has it: move ToChange, write Text (a TAB
// shows as one blank), then Blanks blanks over what is left of the longer
// line before; where that writing ended at the right edge, NextRow takes the
// cursor to the start of the next row; then move ToCursor.
struct LineRedraw {
    CursorMove ToChange;
    std::string Text;
    std::size_t Blanks = 0;
    bool NextRow = false;
    CursorMove ToCursor;
};

LineRedraw PlanRedraw(const EditedLine& before, const EditedLine& after, ReplyPlace place);

}  // namespace console::posix
