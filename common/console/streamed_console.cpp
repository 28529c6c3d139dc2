#include "console/streamed_console.h"

#include <algorithm>
#include <string>

#include "console/backend.h"
#include "console/color_choice.h"
#include "console/console_state.h"
#include "console/input_buffer.h"
#include "console/input_echo.h"
#include "console/plain_output.h"
#include "console/screen_record.h"

namespace console::streamed {
namespace {

constexpr std::int16_t ScreenWidth = 80;
constexpr std::int16_t ScreenHeight = 25;

// The console's state is the backend's: the streams, the colours, the open
// line, and the streamed console's own part.
const ConsoleState& State() { return backend::State(); }
StreamedState& Own() { return backend::State().Streamed; }

// The column after text, counted from the last line end (a row that wraps
// counts on), written where the column was column.
std::size_t ColumnAfter(std::size_t column, const Text& text) {
    for (const Text::Part& part : text.Parts()) {
        for (std::size_t at = 0; at < part.Bytes.size();) {
            const char byte = part.Bytes[at];
            column = byte == '\r' || byte == '\n' ? 0 : column + 1;
            at += part.AsIs ? std::max<std::size_t>(backend::AsIsCharacterLength(std::string_view(part.Bytes).substr(at)), 1) : 1;
        }
    }
    return column;
}

void WriteToConsole(const Text& text) {
    Own().Column = ColumnAfter(Own().Column, text);
    backend::WriteToConsole(text);
}

void Write(const Text& text) {
    if (!State().OutputIsConsole) {
        Own().Column = ColumnAfter(Own().Column, text);
        plain::Write(Stream::Output, text);
        return;
    }
    NoteLineEnd(text);
    NoteShown(Own().Shown, State().Colors.Attribute, text);
    WriteToConsole(text);
}

// Colour changes reach the console at once, so all later text, the echo of
// typed replies included, shows in them.
void Write(std::uint8_t color, const Text& text) {
    WriteInColor(color, [&] { Write(CutText(text, backend::AsIsCharacterLength)); });
}

// A reply from a script ends its line, as Enter does on a console.
void EndScriptReply() {
    if (Own().ScriptReply && State().LineOpen) Write("\r\n");
    Own().ScriptReply = false;
}

// A script's echo as a text: its bytes as they came, and its TABs and line
// ends as the console's own (only those controls of a script's lines pass
// the echo; any other control character in bytes from outside the program
// shows as "?").
Text ScriptEcho(std::string_view echo) {
    Text text;
    for (;;) {
        const std::size_t at = echo.find_first_of("\t\r\n");
        text.AddAsIs(echo.substr(0, at));
        if (at == std::string_view::npos) return text;
        text.Add(echo.substr(at, 1));
        echo.remove_prefix(at + 1);
    }
}

// The reply typed last has ended once anything else shows.
void EndReply() {
    EndScriptReply();
    if (State().InputIsConsole) backend::EndReply();
}

void Clear() {
    backend::FillArea(ScreenWidth, ScreenHeight, State().Colors.Attribute);
    backend::MoveCursor(0, 0);
    Own().Column = 0;
}

// The pass so far from the cleared screen on, each text in its colours, the
// replies typed as they were echoed; then the colours of now. The reply
// being typed is the line editor's to show.
void ShowAgain() {
    Clear();
    for (const ShownPiece& piece : Own().Shown) {
        backend::ApplyAttribute(piece.Attribute);
        WriteToConsole(PieceText(piece));
    }
    backend::ApplyAttribute(State().Colors.Attribute);
}

}  // namespace

void Open() {
    TakeConsole(backend::ConsoleUse::Dialogue);
    backend::State().ColorsApplyAtOnce = State().OutputIsConsole;
    SwitchColors(White, Black);
    if (!State().OutputIsConsole) return;
    backend::RequestBufferSize(ScreenWidth, ScreenHeight);
    backend::OnScreenLost(ShowAgain);
}

void ClearScreen() {
    EndReply();
    if (!State().OutputIsConsole) {
        plain::StartNewLine();
        return;
    }
    Own().Shown.clear();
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
    if (State().InputIsConsole) backend::StartReply();
    Write(color, text);
    Own().ScriptReply = !State().InputIsConsole;
}

std::string_view PendingInput() { return input::Pending(); }
// A line typed at the console was echoed in the current colours with its
// line end (a TAB as a blank): it is kept with what the screen shows.
bool FetchInput() {
    const std::size_t before = input::Pending().size();
    const bool fetched = input::Fetch(State().InputIsConsole, Own().Column);
    if (fetched && State().InputIsConsole && State().OutputIsConsole) {
        bool afterCr = false;
        std::string echo = EchoOfInput(input::Pending().substr(before), afterCr);
        std::replace(echo.begin(), echo.end(), '\t', ' ');
        Own().BeforeEcho = Own().Shown;
        NoteShown(Own().Shown, State().Colors.Attribute, echo);
        Own().Column = ColumnAfter(Own().Column, echo);
    }
    return fetched;
}
// What a script's replies take is shown as if typed. Where the output is a
// file or a pipe and the replies are typed at the console, they are written
// there too, after their prompts, as plain output shows a script's: the echo
// while typing goes to the console only.
void ConsumeInput(std::size_t count) {
    if (!State().InputIsConsole || !State().OutputIsConsole) {
        const std::string echo = EchoOfInput(input::Pending().substr(0, count), Own().EchoAfterCr);
        // A line typed at the console is CP866; a script's bytes are as they came.
        if (!echo.empty()) Write(State().InputIsConsole ? Text(echo) : ScriptEcho(echo));
    }
    input::Consume(count);
}

// A line typed at the console and echoed as typed shows as shown in its
// place: the screen is drawn again with it.
void ConsumeInputShownAs(std::size_t count, const Text& shown) {
    const std::string_view taken = input::Pending().substr(0, count);
    if (!taken.empty()) Own().EchoAfterCr = taken.back() == '\r';
    if (State().InputIsConsole && State().OutputIsConsole) {
        Own().Shown = Own().BeforeEcho;
        NoteShown(Own().Shown, State().Colors.Attribute, Text(shown).Add("\r\n"));
        ShowAgain();
    } else {
        Write(shown);
        Write("\r\n");
    }
    input::Consume(count);
}

void WriteAnswered(std::uint8_t color, const Text& prompt, const Text& reply) {
    EndReply();
    Write(color, prompt);
    Write(reply);
    Write("\r\n");
}

bool RepliesAreTyped() { return State().InputIsConsole; }

int WaitKey() {
    EndReply();
    if (!State().InputIsConsole) return NoKeyFromScript;
    return backend::ReadKeyPress(backend::KeyFilter::AnyKey);
}

// Plain output ends with a line end.
void ExitProgram(int code) {
    EndScriptReply();
    if (!State().OutputIsConsole) plain::StartNewLine();
    backend::Exit(code);
}

}  // namespace console::streamed
