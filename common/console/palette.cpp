/*
 * Packs foreground and background into one attribute byte and recomputes it whenever a setter
 * changes either, keeping the replaced colour as previous.
 */
#include "console/palette.h"

namespace console {

std::uint8_t MakeAttribute(std::uint8_t foreground, std::uint8_t background) {
    // Foreground 7 on background 1 gives 0x17; higher bits of either are dropped.
    return static_cast<std::uint8_t>(((background & 0x0F) << 4) | (foreground & 0x0F));
}

void SetTextColor(ColorState& state, std::uint8_t color) {
    state.PreviousForeground = state.Foreground;
    state.Foreground = color;
    state.Attribute = MakeAttribute(state.Foreground, state.Background);
}

void SetColors(ColorState& state, std::uint8_t foreground, std::uint8_t background) {
    SetTextColor(state, foreground);
    state.PreviousBackground = state.Background;
    state.Background = background;
    state.Attribute = MakeAttribute(state.Foreground, state.Background);
}

}  // namespace console
