// The console's state, one record in the whole program: which standard
// streams are the console, whether colours are shown, whether the last line
// written is still open, and the current and previous colours. The backend
// keeps it (backend::State()) beside what only its platform needs; the
// front-ends read the streams from it and change the colours and the open
// line here, and hold only what they decide themselves.
#pragma once

#include <cstdint>

#include "console_text.h"
#include "palette.h"

namespace console {

struct ConsoleState {
    bool InputIsConsole = false;
    bool OutputIsConsole = false;
    // False where the user wants none (NO_COLOR): every text and every cell
    // shows in the console's own colours.
    bool Colours = true;
    // A colour change reaches the console at once (the streamed console on a
    // console), so all later text shows in it; otherwise each painted cell
    // takes the current attribute and the console's own colours stay.
    bool ColoursApplyAtOnce = false;
    bool LineOpen = false;  // the last text written did not end its line
    ColorState Colors;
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
