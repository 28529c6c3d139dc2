// A reply typed at a terminal, edited as a console edits its line input:
// characters go in at the cursor, Left/Right, Home/End move it, Delete and
// Backspace erase, ESC clears the line, Up/Down recall earlier replies, Enter
// ends the line. Pure: keys in, the line out, and what the screen needs to
// show it again.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "key_decoder.h"

namespace console::posix {

// A reply fits the row after the longest prompt; longer typing is not taken.
inline constexpr std::size_t MaxLineBytes = 45;

struct EditedLine {
    std::string Text;  // CP866 bytes
    std::size_t Cursor = 0;
};

struct LineEditor {
    EditedLine Line;
    std::vector<std::string> History;  // earlier replies, oldest first
    std::size_t Recalled = 0;          // the history entry shown; History.size() for the line being typed
};

enum class EditOutcome { Editing, LineDone, EndOfInput };

// A new empty line; the history stays.
void StartLine(LineEditor& editor);

// Applies one key. LineDone: Enter ended the line (kept in the history unless
// it is empty or repeats the last entry). EndOfInput: Ctrl+D on an empty
// line.
EditOutcome EditLine(LineEditor& editor, const DecodedKey& key);

// How the screen turns the line as shown (before) into the line after a key,
// the cursor standing where before has it: move Back columns left, write
// Text, then Blanks blanks over what is left of the longer line before, then
// move BackAfter columns left.
struct LineRedraw {
    std::size_t Back = 0;
    std::string Text;
    std::size_t Blanks = 0;
    std::size_t BackAfter = 0;
};

LineRedraw PlanRedraw(const EditedLine& before, const EditedLine& after);

}  // namespace console::posix
