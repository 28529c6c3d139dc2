// Which input records of the Windows console are key presses, and which key.
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

namespace console::win {

// The character byte of the key press a record holds: its CP866 character,
// 0 for a key without one, and 27 for ESC by its virtual-key code too, since
// some consoles deliver ESC with character 0. Nothing for a record that is
// not a key press (a key release; a mouse, focus, menu or buffer-size event)
// and, with skipLoneModifiers, for a press of Shift, Ctrl, Alt, Caps Lock,
// Num Lock or Scroll Lock alone.
std::optional<int> KeyPressOf(const INPUT_RECORD& record, bool skipLoneModifiers);

// Whether records hold a key press: input typed or pasted ahead, not only
// the release of a key pressed before or other events.
bool HoldsKeyPress(const std::vector<INPUT_RECORD>& records);

}  // namespace console::win
