#include "streamed_console.h"

#include "backend.h"
#include "input_buffer.h"
#include "plain_output.h"

namespace console::streamed {
namespace {

constexpr std::int16_t ScreenWidth = 80;
constexpr std::int16_t ScreenHeight = 25;

ColorState g_colors;
backend::Streams g_streams;

// Colour changes reach the console at once, so all later text, the echo of
// typed replies included, shows in them.
void SetColor(std::uint8_t color) {
    SetTextColor(g_colors, color);
    if (g_streams.OutputIsConsole) backend::ApplyAttribute(g_colors.Attribute);
}

void Write(const Text& text) {
    if (g_streams.OutputIsConsole) {
        backend::WriteToConsole(text);
    } else {
        plain::Write(backend::Stream::Output, text);
    }
}

void Write(std::uint8_t color, const Text& text) {
    SetColor(color);
    // The text reaches the console before the colour is restored.
    Write(CutText(text));
    SetColor(g_colors.PreviousForeground);
}

// The reply typed last has ended once anything else shows.
void EndReply() {
    if (g_streams.InputIsConsole) backend::EndReply();
}

}  // namespace

void Open() {
    g_streams = backend::Take(true);
    SetColors(g_colors, White, Black);
    if (!g_streams.OutputIsConsole) return;
    backend::ApplyAttribute(g_colors.Attribute);
    backend::SetBufferSize(ScreenWidth, ScreenHeight);
}

void ClearScreen() {
    EndReply();
    if (!g_streams.OutputIsConsole) {
        plain::StartNewLine();
        return;
    }
    backend::FillArea(ScreenWidth, ScreenHeight, g_colors.Attribute);
    backend::MoveCursor(0, 0);
}

void WriteText(const Text& text) {
    EndReply();
    Write(text);
}

void WriteColored(std::uint8_t color, const Text& text) {
    EndReply();
    Write(color, text);
}

void WritePrompt(std::uint8_t color, const Text& text) {
    if (g_streams.InputIsConsole) backend::StartReply();
    Write(color, text);
}

std::string_view PendingInput() { return input::Pending(); }
bool FetchInput() { return input::Fetch(g_streams.InputIsConsole); }
void ConsumeInput(std::size_t count) { input::Consume(count); }

int WaitKey() {
    if (!g_streams.InputIsConsole) return input::NextByteAsKey();
    EndReply();
    return backend::ReadKeyPress(backend::KeyFilter::AnyKey);
}

void ExitProgram(int code) { backend::Exit(code); }

}  // namespace console::streamed
