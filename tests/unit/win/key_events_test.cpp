/*
 * Builds console input records by hand and checks how they are read as key presses. The first test
 * gives each record to KeyPressOf twice, with its flag off and on, and compares the results with
 * the two expected columns of the table. The second passes lists of records to HoldsKeyPress,
 * where one press among releases and other events is enough.
 */
#include "console/win/key_events.h"

#include <gtest/gtest.h>

#include <optional>

using console::win::HoldsKeyPress;
using console::win::KeyPressOf;

namespace {

// Scan code and control key state stay 0, so the result can rest on no more than the down flag,
// the virtual key, the character and a repeat count of 1.
INPUT_RECORD KeyRecord(bool down, WORD virtualKey, wchar_t character) {
    INPUT_RECORD record{};
    record.EventType = KEY_EVENT;
    record.Event.KeyEvent.bKeyDown = down;
    record.Event.KeyEvent.wRepeatCount = 1;
    record.Event.KeyEvent.wVirtualKeyCode = virtualKey;
    record.Event.KeyEvent.uChar.UnicodeChar = character;
    return record;
}

// The event's own data stays zeroed, so the type has to be what rules the record out.
INPUT_RECORD OtherRecord(WORD eventType) {
    INPUT_RECORD record{};
    record.EventType = eventType;
    return record;
}

struct Case {
    const char* What;
    INPUT_RECORD Record;
    // nullopt means no key press, while 0 is a press that gives no character, such as an arrow or
    // F1. The two must stay distinct.
    std::optional<int> AnyKey;          // what a key wait for any key takes
    // Differs from AnyKey for Shift, Ctrl, Alt and the three lock keys, which become nullopt. The
    // Windows key still gives 0.
    std::optional<int> NoLoneModifier;  // what tablerater's key wait takes
};

}  // namespace

TEST(WinKeyEvents, TellsWhichRecordIsAKeyPressAndWhichKey) {
    const Case cases[] = {
        {"a pressed", KeyRecord(true, 'A', L'a'), 'a', 'a'},
        {"a released", KeyRecord(false, 'A', L'a'), std::nullopt, std::nullopt},
        {"Enter", KeyRecord(true, VK_RETURN, L'\r'), 13, 13},
        {"ESC", KeyRecord(true, VK_ESCAPE, 27), 27, 27},
        {"ESC without its character", KeyRecord(true, VK_ESCAPE, 0), 27, 27},
        {"Cyrillic a as its CP866 byte", KeyRecord(true, 'F', L'\u0430'), 0xA0, 0xA0},
        {"a character CP866 lacks", KeyRecord(true, 'E', L'\u20AC'), '?', '?'},
        {"an arrow", KeyRecord(true, VK_LEFT, 0), 0, 0},
        {"F1", KeyRecord(true, VK_F1, 0), 0, 0},
        {"the Windows key", KeyRecord(true, VK_LWIN, 0), 0, 0},
        {"Shift", KeyRecord(true, VK_SHIFT, 0), 0, std::nullopt},
        {"Ctrl", KeyRecord(true, VK_CONTROL, 0), 0, std::nullopt},
        {"Alt", KeyRecord(true, VK_MENU, 0), 0, std::nullopt},
        {"Caps Lock", KeyRecord(true, VK_CAPITAL, 0), 0, std::nullopt},
        {"Num Lock", KeyRecord(true, VK_NUMLOCK, 0), 0, std::nullopt},
        {"Scroll Lock", KeyRecord(true, VK_SCROLL, 0), 0, std::nullopt},
        {"Shift released", KeyRecord(false, VK_SHIFT, 0), std::nullopt, std::nullopt},
        {"a mouse move", OtherRecord(MOUSE_EVENT), std::nullopt, std::nullopt},
        {"a focus change", OtherRecord(FOCUS_EVENT), std::nullopt, std::nullopt},
        {"a menu event", OtherRecord(MENU_EVENT), std::nullopt, std::nullopt},
        {"a buffer size change", OtherRecord(WINDOW_BUFFER_SIZE_EVENT), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyPressOf(c.Record, false), c.AnyKey) << c.What;
        EXPECT_EQ(KeyPressOf(c.Record, true), c.NoLoneModifier) << c.What;
    }
}

TEST(WinKeyEvents, TellsInputTypedAheadFromReleasesAndOtherEvents) {
    EXPECT_FALSE(HoldsKeyPress({}));
    EXPECT_FALSE(HoldsKeyPress({KeyRecord(false, VK_RETURN, L'\r')}));  // the Enter that ended the reply
    EXPECT_FALSE(HoldsKeyPress({OtherRecord(FOCUS_EVENT), OtherRecord(MOUSE_EVENT)}));
    EXPECT_TRUE(HoldsKeyPress({KeyRecord(false, VK_RETURN, L'\r'), KeyRecord(true, '1', L'1')}));  // a paste
    // A lone Shift counts here, although KeyPressOf with true passes it over.
    EXPECT_TRUE(HoldsKeyPress({KeyRecord(true, VK_SHIFT, 0)}));
}
