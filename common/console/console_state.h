// The console's state, one record in the whole program: which standard
// streams are the console, whether colours are shown, whether the last line
// written is still open, the current and previous colours, the input read and
// not yet consumed, and what each front-end keeps of its own (the streamed
// console's screen so far, the painted screen's area and lines). The backend
// keeps it (backend::State()) beside what only its platform needs; the
// front-ends hold nothing outside it. A fresh record (backend::State() =
// ConsoleState{}) is a console not yet opened: the next open starts from
// nothing of the run before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/console_text.h"
#include "console/palette.h"
#include "console/screen_record.h"
#include "console/text_area.h"

namespace console {

// The input read and not yet consumed, shared by line input and key waits
// (input_buffer.h).
struct InputState {
    std::string Bytes;
    std::size_t Used = 0;  // the bytes at the front already consumed
};

// The streamed console's own (streamed_console.h).
struct StreamedState {
    bool ScriptReply = false;  // a prompt waits for a reply from a script
    bool EchoAfterCr = false;  // the echo so far ended with a CR
    ScreenRecord Shown;        // the console's screen since it was cleared
    ScreenRecord BeforeEcho;   // the same before the echo of the line typed last
    std::size_t Column = 0;    // the characters written since the last line end
};

// A line painted into the area, kept so the area can be painted again at
// another size.
struct PaintedLine {
    std::uint8_t Attribute = 0;
    Text Line;
};

// The painted screen's own (painted_screen.h).
struct PaintedState {
    TextArea Area;
    bool StatusShown = false;  // on the cursor's row
    // The screen the program asked for.
    std::int16_t AskedWidth = 0;
    std::int16_t AskedHeight = 0;
    std::uint8_t BlankAttribute = 0;   // what the area was cleared in
    std::vector<PaintedLine> Painted;  // every line since the area was cleared
};

struct ConsoleState {
    bool InputIsConsole = false;
    bool OutputIsConsole = false;
    // False where the user wants none (NO_COLOR): every text and every cell
    // shows in the console's own colours.
    bool ShowColors = true;
    // A colour change reaches the console at once (the streamed console on a
    // console), so all later text shows in it; otherwise each painted cell
    // takes the current attribute and the console's own colours stay.
    bool ColorsApplyAtOnce = false;
    bool LineOpen = false;  // the last text written did not end its line
    ColorState Colors;
    InputState Input;
    StreamedState Streamed;
    PaintedState Painted;
};

// The one place the current colours change. Each keeps the colour it
// replaces as the previous one.
void SwitchTextColor(std::uint8_t color);
void SwitchColors(std::uint8_t foreground, std::uint8_t background);

// A coloured write: write runs with color current, then the foreground that
// was current before is current again. The write has reached the console
// before the colour is restored.
void RestoreTextColor();  // the previous foreground current again
template <class Write>
void WriteInColor(std::uint8_t color, Write write) {
    SwitchTextColor(color);
    write();
    RestoreTextColor();
}

// Notes whether text leaves its line open; every text written goes past here.
void NoteLineEnd(const Text& text);

}  // namespace console
