/*
 * Works out an ordered list of window and buffer changes without calling the console itself.
 * PlanResize follows the window as each step would leave it, so its last comparison sees the
 * shrunk window, not the one it was given.
 */
#include "console/win/screen_resize.h"

#include <algorithm>

namespace console::win {
namespace {

// Both edges are inclusive: 0 to 79 is 80 cells.
int Width(const CellRect& r) { return r.Right - r.Left + 1; }
int Height(const CellRect& r) { return r.Bottom - r.Top + 1; }

bool Fits(const CellRect& window, const CellSize& buffer) {
    return window.Left >= 0 && window.Top >= 0 && window.Right < buffer.Width && window.Bottom < buffer.Height;
}

ResizeStep WindowStep(CellRect window) { return {ResizeStep::Kind::Window, {}, window}; }

}  // namespace

bool operator==(const CellSize& a, const CellSize& b) { return a.Width == b.Width && a.Height == b.Height; }
bool operator==(const CellRect& a, const CellRect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}
bool operator==(const ResizeStep& a, const ResizeStep& b) {
    // Only the member that What selects is compared; the other carries no meaning.
    return a.What == b.What && (a.What == ResizeStep::Kind::Buffer ? a.Buffer == b.Buffer : a.Window == b.Window);
}

std::vector<ResizeStep> PlanResize(CellSize buffer, CellRect window, CellSize targetBuffer, CellRect targetWindow) {
    std::vector<ResizeStep> steps;
    targetWindow.Right = std::min(targetWindow.Right, targetBuffer.Width - 1);
    targetWindow.Bottom = std::min(targetWindow.Bottom, targetBuffer.Height - 1);
    if (!(buffer == targetBuffer)) {
        // From a 120x300 buffer with window 0,100 to 119,129, a target of 80x25 first shrinks the
        // window to 0,0 to 79,24, then sets the buffer. If that is also the target window, no
        // third step follows.
        if (!Fits(window, targetBuffer)) {
            // Shrunk at the top-left, so it lies in the old buffer and the new.
            window = {0, 0, std::min(Width(window), targetBuffer.Width) - 1,
                      std::min(Height(window), targetBuffer.Height) - 1};
            steps.push_back(WindowStep(window));
        }
        steps.push_back({ResizeStep::Kind::Buffer, targetBuffer, {}});
    }
    if (!(window == targetWindow)) steps.push_back(WindowStep(targetWindow));
    return steps;
}

}  // namespace console::win
