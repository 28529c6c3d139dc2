// The recording console's screen: text written as a terminal shows it.
#include "console/recording/screen_grid.h"

#include <gtest/gtest.h>

#include <string>

#include "screens/golden_screen.h"

namespace screens {
namespace {

using console::recording::ScreenGrid;

// In Shown, a cell that was written has colour C and an untouched one keeps the 7 of a fresh grid,
// so the colours also tell written blanks from empty cells.
struct GridCase {
    const char* What;
    std::string Written;  // UTF-8, in light red on a 4x2 screen
    Golden Shown;
};

// At width 4 the TAB's blanks stop at the row's end instead of running on to column 8: "a" and
// three blanks fill row 0, all in C, and "b" starts row 1. In the scrolling case LF alone also
// returns to column 0.
const GridCase GridCases[] = {
    {"a character in the last column keeps the cursor there", "abcd", {{{"abcd", "C"}, {"", "7"}}, {3, 0}}},
    {"the next character starts the next row", "abcde", {{{"abcd", "C"}, {"e", "C7"}}, {1, 1}}},
    {"CR LF after a full row adds no blank row", "abcd\r\nx", {{{"abcd", "C"}, {"x", "C7"}}, {1, 1}}},
    {"past the bottom row the screen scrolls up", "a\nb\nc", {{{"b", "C7"}, {"c", "C7"}}, {1, 1}}},
    {"backspace moves left and erases nothing", "ab\bc", {{{"ac", "CC7"}, {"", "7"}}, {2, 0}}},
    {"TAB writes blanks to the next multiple of 8", "a\tb", {{{"a", "C"}, {"b", "C7"}}, {1, 1}}},
    {"a control character and a byte that is not UTF-8 show as ?", "\x1b\xff" "я", {{{"??я", "CCC7"}, {"", "7"}}, {3, 0}}},
};

class ScreenGridWrites : public ::testing::TestWithParam<GridCase> {};

TEST_P(ScreenGridWrites, AsATerminalShowsThem) {
    ScreenGrid grid;
    console::recording::ResetGrid(grid, 4, 2);
    console::recording::WriteUtf8(grid, GetParam().Written, 0x0C);
    EXPECT_SCREEN(grid, GetParam().Shown);
}

// GoogleTest finds this by the type's namespace and names a failing case by its description.
void PrintTo(const GridCase& grid, std::ostream* out) { *out << grid.What; }

INSTANTIATE_TEST_SUITE_P(Cases, ScreenGridWrites, ::testing::ValuesIn(GridCases));

}  // namespace
}  // namespace screens
