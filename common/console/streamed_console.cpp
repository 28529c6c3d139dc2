#include "streamed_console.h"

#include <string>

#include "backend.h"
#include "colour_choice.h"
#include "input_buffer.h"
#include "input_echo.h"
#include "plain_output.h"
#include "screen_record.h"

namespace console::streamed {
namespace {

constexpr std::int16_t ScreenWidth = 80;
constexpr std::int16_t ScreenHeight = 25;

ColorState g_colors;
backend::Streams g_streams;
bool g_lineOpen = false;        // the last text written did not end its line
bool g_scriptReply = false;     // a prompt waits for a reply from a script
bool g_echoAfterCr = false;     // the echo so far ended with a CR
ScreenRecord g_shown;           // the console's screen since it was cleared

// Colour changes reach the console at once, so all later text, the echo of
// typed replies included, shows in them.
void SetColor(std::uint8_t color) {
    SetTextColor(g_colors, color);
    if (g_streams.OutputIsConsole) backend::ApplyAttribute(g_colors.Attribute);
}

void Write(const Text& text) {
    if (!text.Empty()) g_lineOpen = !text.EndsLine();
    if (g_streams.OutputIsConsole) {
        NoteShown(g_shown, g_colors.Attribute, text);
        backend::WriteToConsole(text);
    } else {
        plain::Write(Stream::Output, text);
    }
}

void Write(std::uint8_t color, const Text& text) {
    SetColor(color);
    // The text reaches the console before the colour is restored.
    Write(CutText(text, backend::AsIsCharacterLength));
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

void Clear() {
    backend::FillArea(ScreenWidth, ScreenHeight, g_colors.Attribute);
    backend::MoveCursor(0, 0);
}

// The pass so far from the cleared screen on, each text in its colours, the
// replies typed as they were echoed; then the colours of now. The reply
// being typed is the line editor's to show.
void ShowAgain() {
    Clear();
    for (const ShownPiece& piece : g_shown) {
        backend::ApplyAttribute(piece.Attribute);
        backend::WriteToConsole(PieceText(piece));
    }
    backend::ApplyAttribute(g_colors.Attribute);
}

}  // namespace

void Open() {
    g_streams = TakeStreams(true);
    SetColors(g_colors, White, Black);
    if (!g_streams.OutputIsConsole) return;
    backend::ApplyAttribute(g_colors.Attribute);
    backend::SetBufferSize(ScreenWidth, ScreenHeight);
    backend::OnScreenLost(ShowAgain);
}

void ClearScreen() {
    EndReply();
    if (!g_streams.OutputIsConsole) {
        plain::StartNewLine();
        return;
    }
    g_shown.clear();
    Clear();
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
// A line typed at the console was echoed in the current colours with its
// line end: it is kept with what the screen shows.
bool FetchInput() {
    const std::size_t before = input::Pending().size();
    const bool fetched = input::Fetch(g_streams.InputIsConsole);
    if (fetched && g_streams.InputIsConsole && g_streams.OutputIsConsole) {
        bool afterCr = false;
        NoteShown(g_shown, g_colors.Attribute, EchoOfInput(input::Pending().substr(before), afterCr));
    }
    return fetched;
}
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
