/*
 * Changes the colours in the backend's shared record first, then sends the resulting attribute to
 * the console only if ColorsApplyAtOnce is set.
 */
#include "console/console_state.h"

#include "console/backend.h"

namespace console {
namespace {

void Apply() {
    const ConsoleState& state = backend::State();
    if (state.ColorsApplyAtOnce) backend::ApplyAttribute(state.Colors.Attribute);
}

}  // namespace

void SwitchTextColor(std::uint8_t color) {
    SetTextColor(backend::State().Colors, color);
    Apply();
}

void SwitchColors(std::uint8_t foreground, std::uint8_t background) {
    SetColors(backend::State().Colors, foreground, background);
    Apply();
}

void RestoreTextColor() { SwitchTextColor(backend::State().Colors.PreviousForeground); }

void NoteLineEnd(const Text& text) {
    // An empty text leaves the flag alone; EndsLine is false for it and would mark a finished line
    // as open.
    if (!text.Empty()) backend::State().LineOpen = !text.EndsLine();
}

}  // namespace console
