/*
 * Checks which buffer and window changes PlanResize lists to get a console from its present size
 * to a wanted one. A console window may not reach past its screen buffer, so the order of the
 * steps matters, and the test compares the whole list rather than just the final sizes.
 */
#include "console/win/screen_resize.h"

#include <gtest/gtest.h>

#include <vector>

using namespace console::win;

namespace {

// Edges are inclusive: 0, 0, 79, 24 covers 80 by 25 cells.
ResizeStep Window(int left, int top, int right, int bottom) {
    return {ResizeStep::Kind::Window, {}, {left, top, right, bottom}};
}
ResizeStep Buffer(int width, int height) { return {ResizeStep::Kind::Buffer, {width, height}, {}}; }

struct Case {
    const char* What;
    CellSize BufferNow;
    CellRect WindowNow;
    CellSize TargetBuffer;
    CellRect TargetWindow;
    std::vector<ResizeStep> Steps;
};

}  // namespace

TEST(ScreenResize, ShrinksTheWindowBeforeTheBufferWhereItWouldNotFit) {
    const CellRect screen{0, 0, 79, 24};
    // Position counts as well as size. A 60 by 20 window at rows 100 to 119 is small enough for an
    // 80 by 25 buffer but lies below its last row, 24, so it first moves to the origin, then the
    // buffer shrinks, then the window grows: three steps instead of two.
    const Case cases[] = {
        {"a larger window, scrolled down a long buffer", {120, 9001}, {0, 8971, 119, 9000}, {80, 25}, screen,
         {Window(0, 0, 79, 24), Buffer(80, 25)}},
        {"a window wider only", {120, 300}, {0, 0, 119, 24}, {80, 25}, screen, {Window(0, 0, 79, 24), Buffer(80, 25)}},
        {"a window taller only", {80, 300}, {0, 0, 79, 49}, {80, 25}, screen, {Window(0, 0, 79, 24), Buffer(80, 25)}},
        {"a smaller window that fits the new buffer", {80, 300}, {0, 0, 59, 19}, {80, 25}, screen,
         {Buffer(80, 25), Window(0, 0, 79, 24)}},
        {"a smaller window placed where the new buffer ends", {80, 300}, {0, 100, 59, 119}, {80, 25}, screen,
         {Window(0, 0, 59, 19), Buffer(80, 25), Window(0, 0, 79, 24)}},
        {"a buffer that grows", {40, 10}, {0, 0, 39, 9}, {80, 25}, screen, {Buffer(80, 25), Window(0, 0, 79, 24)}},
        {"already as wanted", {80, 25}, screen, {80, 25}, screen, {}},
        {"the buffer as wanted, the window scrolled", {80, 25}, {0, 0, 79, 19}, {80, 25}, screen,
         {Window(0, 0, 79, 24)}},
        {"given back: the buffer grows first, then the window returns", {80, 25}, screen, {120, 9001},
         {0, 8971, 119, 9000}, {Buffer(120, 9001), Window(0, 8971, 119, 9000)}},
        {"a wanted window larger than its buffer is cut to it", {80, 25}, screen, {60, 20}, {0, 0, 79, 24},
         {Window(0, 0, 59, 19), Buffer(60, 20)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlanResize(c.BufferNow, c.WindowNow, c.TargetBuffer, c.TargetWindow), c.Steps) << c.What;
    }
}
