#include "painted_screen.h"

#include <string>
#include <utility>
#include <vector>

#include "backend.h"
#include "colour_choice.h"
#include "console_state.h"
#include "cp866_literal.h"
#include "input_buffer.h"
#include "plain_output.h"
#include "text_area.h"

namespace console::painted {
namespace {

constexpr std::string_view PressAnyKey = charset::Cp866<"Нажмите любую клавишу...", MaxTextBytes>;

// A line painted into the area, with its own copy of the bytes, so the area
// can be painted again at another size.
struct PaintedLine {
    std::uint8_t Attribute = 0;
    std::vector<std::pair<std::string, bool>> Parts;  // bytes, already in the output's encoding

    Text AsText() const {
        Text text;
        for (const auto& [bytes, asIs] : Parts) asIs ? text.AddAsIs(bytes) : text.Add(bytes);
        return text;
    }
};

// The console's state is the backend's (streams, colours); these are the
// painted screen's own.
TextArea g_area;
bool g_statusShown = false;  // on the cursor's row
backend::ScreenSize g_asked;         // the screen the program asked for
std::uint8_t g_blankAttribute = 0;   // what the area was cleared in
std::vector<PaintedLine> g_painted;  // every line since the area was cleared

// The status's row blanked: the next line painted takes it, and no way
// out leaves a stale status on the screen.
void DropStatus() {
    if (g_statusShown) BlankCursorRow(g_area, backend::State().Colors.Attribute);
    g_statusShown = false;
    backend::NoteStatusShown(false);
}

void Paint(const PaintedLine& line) {
    PaintText(g_area, line.AsText(), line.Attribute, backend::AsIsCharacterLength);
}

// Nothing is sent to the console when a colour changes: the text is painted
// cell by cell in the current attribute.
void PaintLine(const Text& line, Stream plainStream) {
    const ConsoleState& state = backend::State();
    if (!state.OutputIsConsole) {
        plain::Write(plainStream, line);
        return;
    }
    DropStatus();
    PaintedLine painted{state.Colors.Attribute, {}};
    for (const Text::Part& part : line.Parts()) painted.Parts.emplace_back(std::string(part.Bytes), part.AsIs);
    Paint(painted);
    g_painted.push_back(std::move(painted));
    backend::ShowChangedRows(g_area);
}

void PaintLine(std::uint8_t color, const Text& text, Stream plainStream) {
    Text line = CutText(text, backend::AsIsCharacterLength);
    line.Add("\r\n");
    WriteInColor(color, [&] { PaintLine(line, plainStream); });
}

// The whole area again where the console lost its screen: from the cells the
// program painted, or, where the screen now shows another size, from the
// lines painted so far, wrapped at its new edge (a status row is not kept).
void ShowAgain() {
    const backend::ScreenSize shown = backend::PrepareScreen(static_cast<std::int16_t>(g_asked.Width),
                                                             static_cast<std::int16_t>(g_asked.Height));
    if (shown.Width != g_area.Width || shown.Height != g_area.Height) {
        ResetTextArea(g_area, shown.Width, shown.Height, g_blankAttribute);
        for (const PaintedLine& line : g_painted) Paint(line);
        g_statusShown = false;
        backend::NoteStatusShown(false);
    }
    g_area.RowChanged.assign(g_area.RowChanged.size(), true);
    backend::ShowChangedRows(g_area);
}

}  // namespace

void Open(std::int16_t width, std::int16_t height) {
    TakeConsole(backend::ConsoleUse::Report);
    SwitchColors(White, Black);
    if (!backend::State().OutputIsConsole) return;
    g_asked = {width, height};
    g_blankAttribute = backend::State().Colors.Attribute;
    const backend::ScreenSize shown = backend::PrepareScreen(width, height);
    ResetTextArea(g_area, shown.Width, shown.Height, g_blankAttribute);
    backend::ShowChangedRows(g_area);
    backend::OnScreenLost(ShowAgain);
}

void WriteLineColored(std::uint8_t color, const Text& text) { PaintLine(color, text, Stream::Output); }
void WriteFailureLine(std::uint8_t color, const Text& text) { PaintLine(color, text, Stream::Error); }

void WriteScreenLine(std::uint8_t color, const Text& text) {
    if (backend::State().OutputIsConsole) PaintLine(color, text, Stream::Output);
}

void ShowStatus(std::string_view cp866) {
    if (!backend::State().OutputIsConsole) return;
    const int x = g_area.CursorX;
    const int y = g_area.CursorY;
    BlankCursorRow(g_area, backend::State().Colors.Attribute);
    g_area.CursorX = 0;
    // One row at most: a longer text would wrap and could scroll the area.
    PaintBytes(g_area, cp866.substr(0, static_cast<std::size_t>(g_area.Width) - 1),
               MakeAttribute(LightGrey, backend::State().Colors.Background));
    g_area.CursorX = x;
    g_area.CursorY = y;
    g_statusShown = true;
    backend::NoteStatusShown(true);
    backend::ShowChangedRows(g_area);
}

int WaitKey() {
    // A wait for a key needs a screen that shows what to read.
    if (!backend::State().OutputIsConsole) return EndOfInput;
    PaintLine(LightGrey, PressAnyKey, Stream::Output);
    if (!backend::State().InputIsConsole) return input::NextByteAsKey();
    return backend::ReadKeyPress(backend::KeyFilter::NoLoneModifiers);
}

// A run that ends without a last line (quietly) leaves no status behind.
void ExitProgram(int code) {
    if (g_statusShown) {
        DropStatus();
        backend::ShowChangedRows(g_area);
    }
    backend::Exit(code);
}

}  // namespace console::painted
