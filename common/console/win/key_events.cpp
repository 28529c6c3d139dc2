/*
 * One input record is tested step by step until it is rejected or yields a key value, and a batch
 * is searched with the same test.
 */
#include "console/win/key_events.h"

#include <string>
#include <string_view>

#include "console/key_press.h"
#include "console/win/wide_text.h"

namespace console::win {
namespace {

bool IsLoneModifier(WORD virtualKey) {
    switch (virtualKey) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_CAPITAL:
    case VK_NUMLOCK:
    case VK_SCROLL: return true;
    default: return false;
    }
}

}  // namespace

std::optional<int> KeyPressOf(const INPUT_RECORD& record, bool skipLoneModifiers) {
    if (record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown) return std::nullopt;
    const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
    if (skipLoneModifiers && IsLoneModifier(key.wVirtualKeyCode)) return std::nullopt;
    if (key.wVirtualKeyCode == VK_ESCAPE) return KeyEscape;
    const wchar_t unicode = key.uChar.UnicodeChar;
    // A press without a character still counts: the result holds 0, which differs from no result.
    if (unicode == 0) return 0;
    const std::string cp866 = Cp866FromWide(std::wstring_view(&unicode, 1));
    // The cast keeps upper-half bytes positive, so 0x80 gives 128.
    return cp866.empty() ? 0 : static_cast<unsigned char>(cp866[0]);
}

bool HoldsKeyPress(const std::vector<INPUT_RECORD>& records) {
    for (const INPUT_RECORD& record : records) {
        // This asks whether a result is present, not whether it is nonzero, so a key of value 0 or
        // a lone modifier counts too.
        if (KeyPressOf(record, false)) return true;
    }
    return false;
}

}  // namespace console::win
