// The steps that give a Windows console a new screen buffer size and window.
// The console refuses a buffer smaller than its window and a window that
// reaches past its buffer, so a window larger than the new buffer is shrunk
// first, and the new window is set only once the buffer holds it.
#pragma once

#include <vector>

namespace console::win {

struct CellSize {
    int Width = 0;
    int Height = 0;
};

// Inclusive cell coordinates, as the console gives a window.
struct CellRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

struct ResizeStep {
    enum class Kind { Window, Buffer } What = Kind::Buffer;
    CellSize Buffer;  // for a Buffer step
    CellRect Window;  // for a Window step
};

bool operator==(const CellSize& a, const CellSize& b);
bool operator==(const CellRect& a, const CellRect& b);
bool operator==(const ResizeStep& a, const ResizeStep& b);

// From a buffer and a window to targetBuffer and targetWindow (cut to fit in
// targetBuffer); no step for what is already as wanted.
std::vector<ResizeStep> PlanResize(CellSize buffer, CellRect window, CellSize targetBuffer, CellRect targetWindow);

}  // namespace console::win
