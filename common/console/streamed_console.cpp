#include "streamed_console.h"

#include <string>

#include "backend.h"
#include "colour_choice.h"
#include "input_buffer.h"
#include "input_echo.h"
#include "plain_output.h"

namespace console::streamed {
namespace {

constexpr std::int16_t ScreenWidth = 80;
constexpr std::int16_t ScreenHeight = 25;

ColorState g_colors;
backend::Streams g_streams;
bool g_lineOpen = false;        // the last text written did not end its line
bool g_scriptReply = false;     // a prompt waits for a reply from a script
bool g_echoAfterCr = false;     // the echo so far ended with a CR

// Colour changes reach the console at once, so all later text, the echo of
// typed replies included, shows in them.
void SetColor(std::uint8_t color) {
    SetTextColor(g_colors, color);
    if (g_streams.OutputIsConsole) backend::ApplyAttribute(g_colors.Attribute);
}

void Write(const Text& text) {
    if (!text.Empty()) g_lineOpen = !text.EndsLine();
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

// A reply from a script ends its line, as Enter does on a console.
void EndScriptReply() {
    if (g_scriptReply && g_lineOpen) Write("\r\n");
    g_scriptReply = false;
}

// The reply typed last has ended once anything else shows.
void EndReply() {
    EndScriptReply();
    if (g_streams.InputIsConsole) backend::EndReply();
}

}  // namespace

void Open() {
    g_streams = TakeStreams(true);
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
    EndScriptReply();
    if (g_streams.InputIsConsole) backend::StartReply();
    Write(color, text);
    g_scriptReply = !g_streams.InputIsConsole;
}

std::string_view PendingInput() { return input::Pending(); }
bool FetchInput() { return input::Fetch(g_streams.InputIsConsole); }
// What a script's replies take is shown as if typed. Where the output is a
// file or a pipe and the replies are typed at the console, they are written
// there too, after their prompts, as plain output shows a script's: the echo
// while typing goes to the console only.
void ConsumeInput(std::size_t count) {
    if (!g_streams.InputIsConsole || !g_streams.OutputIsConsole) {
        const std::string echo = EchoOfInput(input::Pending().substr(0, count), g_echoAfterCr);
        // A line typed at the console is CP866; a script's bytes are as they came.
        if (!echo.empty()) Write(g_streams.InputIsConsole ? Text(echo) : Text().AddAsIs(echo));
    }
    input::Consume(count);
}

int WaitKey() {
    EndReply();
    if (!g_streams.InputIsConsole) return NoKeyFromScript;
    return backend::ReadKeyPress(backend::KeyFilter::AnyKey);
}

// Plain output ends with a line end.
void ExitProgram(int code) {
    EndScriptReply();
    if (!g_streams.OutputIsConsole) plain::StartNewLine();
    backend::Exit(code);
}

}  // namespace console::streamed
