#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/console_state.h"
#include "console/console_text.h"
#include "console/palette.h"

TEST(ConsoleState, AttributeIsBackgroundTimesSixteenPlusForeground) {
    struct Case {
        std::uint8_t Foreground;
        std::uint8_t Background;
        std::uint8_t Attribute;
    };
    const Case cases[] = {
        {15, 0, 15},     // white on black, the programs' start
        {14, 1, 30},     // yellow on blue
        {12, 7, 0x7C},   // light red on light grey
        {10, 0, 10},     // with a black background the attribute is the foreground
        {0, 15, 0xF0},
        {15, 15, 0xFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(console::MakeAttribute(c.Foreground, c.Background), c.Attribute);
        console::ColorState state;
        console::SetColors(state, c.Foreground, c.Background);
        EXPECT_EQ(state.Attribute, c.Attribute);
    }
    console::ColorState state;
    console::SetColors(state, 15, 0);
    console::SetColors(state, 14, 1);
    EXPECT_EQ(state.PreviousForeground, 15);
    EXPECT_EQ(state.PreviousBackground, 0);
}

TEST(ConsoleState, AColoredWriteRestoresTheForeground) {
    console::ColorState state;
    console::SetColors(state, 15, 0);
    // A coloured write: its colour, then the previous foreground again.
    console::SetTextColor(state, 12);
    console::SetTextColor(state, state.PreviousForeground);
    EXPECT_EQ(state.Foreground, 15);
    EXPECT_EQ(state.PreviousForeground, 12);
    EXPECT_EQ(state.Attribute, 15);
}

// The colours of the one console state: a coloured write runs in its colour
// and leaves the foreground as it found it, the background untouched.
TEST(ConsoleState, AColoredWriteOfTheConsoleStateRunsInItsColor) {
    console::ConsoleState& state = console::backend::State();
    state.ColorsApplyAtOnce = false;  // nothing is sent to the console
    console::SwitchColors(14, 1);
    EXPECT_EQ(state.Colors.Attribute, 30);
    console::SwitchColors(15, 0);
    EXPECT_EQ(state.Colors.Attribute, 15);
    EXPECT_EQ(state.Colors.PreviousBackground, 1);
    int during = -1;
    console::WriteInColor(12, [&] { during = state.Colors.Attribute; });
    EXPECT_EQ(during, 12);
    EXPECT_EQ(state.Colors.Foreground, 15);
    EXPECT_EQ(state.Colors.PreviousForeground, 12);
    EXPECT_EQ(state.Colors.Background, 0);
    EXPECT_EQ(state.Colors.Attribute, 15);
}

TEST(ConsoleState, TheLineIsOpenUntilATextEndsIt) {
    struct Case {
        const char* Text;
        bool OpenBefore;
        bool OpenAfter;
    };
    const Case cases[] = {
        {"prompt: ", false, true},
        {"a line\r\n", true, false},
        {"\n", true, false},
        {"a line\r\nand more", false, true},
        {"", true, true},  // an empty text leaves the line as it was
        {"", false, false},
    };
    console::ConsoleState& state = console::backend::State();
    for (const Case& c : cases) {
        state.LineOpen = c.OpenBefore;
        console::NoteLineEnd(c.Text);
        EXPECT_EQ(state.LineOpen, c.OpenAfter) << '"' << c.Text << '"';
    }
    state.LineOpen = false;
}

namespace {

// Character lengths as a UTF-8 output counts them.
std::size_t Utf8Length(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return length <= bytes.size() ? length : 1;
}

struct CutCase {
    std::string Cp866;  // the CP866 part
    std::string AsIs;   // then a part already in the output's encoding
    std::string Shown;  // the cut text's bytes
    std::size_t Parts;
};

}  // namespace

TEST(ConsoleState, TextsAreCutAtTwoHundredFiftyFiveBytes) {
    const std::string zhe = "\xD0\xB6";    // "ж" in UTF-8
    const std::string euro = "\xE2\x82\xAC";  // "€" in UTF-8
    const CutCase cases[] = {
        {std::string(300, 'x'), "", std::string(255, 'x'), 1},
        {"short", "", "short", 1},
        // The cut runs across parts and keeps which are already in the output's encoding.
        {std::string(100, 'm'), std::string(200, 'p'), std::string(100, 'm') + std::string(155, 'p'), 2},
        // A character that would cross the limit is left out whole.
        {std::string(65, 'm'), std::string(189, 'd') + zhe, std::string(65, 'm') + std::string(189, 'd'), 2},
        {std::string(65, 'm'), std::string(188, 'd') + zhe, std::string(65, 'm') + std::string(188, 'd') + zhe, 2},
        {std::string(65, 'm'), std::string(188, 'd') + euro, std::string(65, 'm') + std::string(188, 'd'), 2},
        {std::string(255, 'm'), zhe, std::string(255, 'm'), 1},
        // CP866 bytes are one character each: cut at 255 bytes as they stand.
        {std::string(254, 'm') + "\xA6\xA6", "", std::string(254, 'm') + "\xA6", 1},
    };
    for (const CutCase& c : cases) {
        const console::Text cut = console::CutText(console::Text(c.Cp866).AddAsIs(c.AsIs), Utf8Length);
        std::string shown;
        for (const console::Text::Part& part : cut.Parts()) shown += part.Bytes;
        EXPECT_EQ(shown, c.Shown) << c.Cp866.size() << '+' << c.AsIs.size();
        ASSERT_EQ(cut.Parts().size(), c.Parts) << c.Cp866.size() << '+' << c.AsIs.size();
        if (c.Parts == 2) {
            EXPECT_TRUE(cut.Parts()[1].AsIs);
        }
    }
}
