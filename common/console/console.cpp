// The platform-neutral part of the console helpers: the colour state, the
// coloured writes and the line-input buffer. The console itself is reached
// through the backend.
#include "console.h"

#include <algorithm>
#include <string>

#include "backend.h"

namespace console {
namespace {

enum class Flavor { None, Calculator, Batch };

ConsoleState g_state;
// Both opening calls set this before their first colour change. While it is None, a colour change
// only updates g_state, and WaitKey takes the blocking path.
Flavor g_flavor = Flavor::None;
std::string g_input;       // line input read and not yet consumed
// Offset of the first unconsumed byte. It must not pass g_input.size(), or the substr in
// PendingInput throws.
std::size_t g_inputUsed = 0;

void AttributeChanged() {
    g_state.Attribute = MakeAttribute(g_state.Foreground, g_state.Background);
    // tablerater sends nothing when a colour changes: its text is painted in
    // the current attribute cell by cell.
    if (g_flavor == Flavor::Calculator) backend::ApplyAttribute(g_state.Attribute);
}

// The first SetTextColor saves the current colour as the previous one and the last puts it back.
// From 15 with color 12, the foreground goes 15, 12, 15, and the previous colour is 12 afterwards.
void PaintLine(std::uint8_t color, std::string_view text, bool failure) {
    SetTextColor(color);
    // The text is cut before the line end is added, so a long text still ends its line: at most
    // 255 + 2 bytes.
    std::string line(CutText(text));
    line += "\r\n";
    backend::Paint(line, g_state.Attribute, failure);
    SetTextColor(g_state.PreviousForeground);
}

}  // namespace

const ConsoleState& State() { return g_state; }

std::uint8_t MakeAttribute(std::uint8_t foreground, std::uint8_t background) {
    // Foreground 14 on background 1 gives 0x1E. The masks keep a code above 15 from spilling into
    // the other colour's half.
    return static_cast<std::uint8_t>(((background & 0x0F) << 4) | (foreground & 0x0F));
}

std::string_view CutText(std::string_view text) { return text.substr(0, MaxTextBytes); }

void SetTextColor(std::uint8_t color) {
    g_state.PreviousForeground = g_state.Foreground;
    g_state.Foreground = color;
    AttributeChanged();
}

void SetBackColor(std::uint8_t color) {
    g_state.PreviousBackground = g_state.Background;
    g_state.Background = color;
    AttributeChanged();
}

void SetColors(std::uint8_t foreground, std::uint8_t background) {
    SetTextColor(foreground);
    SetBackColor(background);
}

int WaitKey() {
    return g_flavor == Flavor::Batch ? backend::WaitKeyPolling() : backend::WaitKeyBlocking();
}

void ExitProgram(int code) { backend::Exit(code); }

void OpenConsole() {
    // Set before SetColors, so that white on black is sent to the console and not only recorded.
    g_flavor = Flavor::Calculator;
    backend::OpenCalculator();
    SetColors(White, Black);
    SetScreenSize(80, 25);
}

void SetScreenSize(std::int16_t width, std::int16_t height) {
    g_state.Width = width;
    g_state.Height = height;
    backend::SetBufferSize(width, height);
}

void MoveCursor(int x, int y) { backend::MoveCursor(x, y); }

void ClearScreen() {
    backend::FillArea(g_state.Width, g_state.Height, g_state.Attribute);
    MoveCursor(0, 0);
}

void WriteText(std::string_view text) { backend::WriteStream(text); }

void WriteColored(std::uint8_t color, std::string_view text) {
    SetTextColor(color);
    // The text reaches the console before the colour is restored.
    backend::WriteStream(CutText(text));
    SetTextColor(g_state.PreviousForeground);
}

std::string_view PendingInput() { return std::string_view(g_input).substr(g_inputUsed); }

bool FetchInput() {
    // Dropping the consumed front keeps unread bytes ahead of new ones. Views from an earlier
    // PendingInput must not be used after this call, as the bytes may move.
    g_input.erase(0, g_inputUsed);
    g_inputUsed = 0;
    return backend::ReadInput(g_input);
}

void ConsumeInput(std::size_t count) {
    // A count beyond the unread bytes consumes just those: with 10 bytes and 7 used, a count of 5
    // advances by 3.
    g_inputUsed += std::min(count, g_input.size() - g_inputUsed);
}

namespace backend {
int NextRedirectedKey() {
    if (PendingInput().empty() && !FetchInput()) return EndOfInput;
    // Through unsigned char a byte 0xFF becomes 255, not -1, which would read as EndOfInput.
    const auto key = static_cast<unsigned char>(PendingInput().front());
    ConsumeInput(1);
    return key;
}
}  // namespace backend

void SetConsoleSize(std::int16_t width, std::int16_t height) {
    // Set before SetColors, so the colours are recorded without being sent to the console;
    // OpenBatch then receives the finished attribute, 0x0F.
    g_flavor = Flavor::Batch;
    g_state.Width = width;
    g_state.Height = height;
    SetColors(White, Black);
    backend::OpenBatch(width, height, g_state.Attribute);
}

void WriteLineColored(std::uint8_t color, std::string_view text) { PaintLine(color, text, false); }

void StopWithMessage(std::uint8_t color, std::string_view text) {
    PaintLine(color, text, true);
    // The answer is ignored: a key and ended input both lead to the exit.
    WaitKey();
    ExitProgram(ExitFailure);
}

}  // namespace console
