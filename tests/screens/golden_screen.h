// Whole screens written out as tables: every row's text and its colours, and
// the cursor. A test compares the screen a program showed with one; on a
// mismatch the whole screen it showed is printed in the same form, ready to
// be pasted as the new expectation.
//
//   {.Rows = {
//        {"Защита: 10",
//         "EEEEEEEEF"},                 // yellow, then white to the row's end
//        {"", "F"},
//        ...                            // every row of the screen
//    },
//    .Cursor = {10, 3}}
//
// Text: the row's characters, the blanks at its end left out. Foreground:
// one palette digit (0-F) a cell, the last digit going on to the row's end:
// 7 light grey, A light green, C light red, E yellow, F white.
// Background: the same for the cells' background, where it is not black.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/recording/screen_grid.h"

namespace screens {

struct Row {
    std::string Text;
    std::string Foreground;
    std::string Background = "0";
};

struct Place {
    int X = 0;
    int Y = 0;
};

struct Golden {
    std::vector<Row> Rows;  // top to bottom, every row of the screen
    Place Cursor;
};

// The screen in the form above, each row in its shortest spelling.
std::string Format(const console::recording::ScreenGrid& screen);
std::string Format(const Golden& golden);

}  // namespace screens

namespace screens {

// Whether the screen shown is the golden one; if not, the rows that differ
// and the whole screen shown.
::testing::AssertionResult SameScreen(const char* shownExpression, const char* goldenExpression,
                                      const console::recording::ScreenGrid& shown, const Golden& golden);

}  // namespace screens

// Compares the whole screen shown with the golden one.
#define EXPECT_SCREEN(shown, golden) EXPECT_PRED_FORMAT2(::screens::SameScreen, shown, golden)
