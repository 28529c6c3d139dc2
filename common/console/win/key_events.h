// Which key records of the Windows console count as key presses, and the
// character a press gives.
#pragma once

namespace console::win {

// Shift, Ctrl, Alt, Caps Lock, Num Lock and Scroll Lock: tablerater's key
// wait passes over presses of these keys.
bool IsLoneModifier(int virtualKey);

// The character byte of a press: its CP866 character, 0 for keys without
// one, and 27 for ESC by its virtual-key code too, since some consoles
// deliver ESC with character 0.
int KeyCharacter(int virtualKey, unsigned char character);

}  // namespace console::win
