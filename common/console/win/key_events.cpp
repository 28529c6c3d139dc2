#include "key_events.h"

namespace console::win {
namespace {

constexpr int VirtualKeyShift = 0x10;
constexpr int VirtualKeyControl = 0x11;
constexpr int VirtualKeyAlt = 0x12;
constexpr int VirtualKeyCapsLock = 0x14;
constexpr int VirtualKeyEscape = 0x1B;
constexpr int VirtualKeyNumLock = 0x90;
constexpr int VirtualKeyScrollLock = 0x91;
constexpr int Escape = 27;

}  // namespace

bool IsLoneModifier(int virtualKey) {
    switch (virtualKey) {
    case VirtualKeyShift:
    case VirtualKeyControl:
    case VirtualKeyAlt:
    case VirtualKeyCapsLock:
    case VirtualKeyNumLock:
    case VirtualKeyScrollLock: return true;
    default: return false;
    }
}

int KeyCharacter(int virtualKey, unsigned char character) {
    return virtualKey == VirtualKeyEscape ? Escape : character;
}

}  // namespace console::win
