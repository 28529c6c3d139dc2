#include "console/painted_screen.h"

#include <string>
#include <utility>
#include <vector>

#include "charset/cp866_literal.h"
#include "console/backend.h"
#include "console/color_choice.h"
#include "console/console_state.h"
#include "console/input_buffer.h"
#include "console/plain_output.h"
#include "console/text_area.h"

namespace console::painted {
namespace {

constexpr std::string_view PressAnyKey = charset::Cp866<"Нажмите любую клавишу...", MaxTextBytes>;

// The console's state is the backend's: the streams, the colours, and the
// painted screen's own part.
PaintedState& Own() { return backend::State().Painted; }

// The status's row blanked: the next line painted takes it, and no way
// out leaves a stale status on the screen.
void DropStatus() {
    if (Own().StatusShown) BlankCursorRow(Own().Area, backend::State().Colors.Attribute);
    Own().StatusShown = false;
    backend::NoteStatusShown(false);
}

void Paint(const PaintedLine& painted) {
    PaintText(Own().Area, painted.Line, painted.Attribute, backend::AsIsCharacterLength);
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
    PaintedLine painted{state.Colors.Attribute, line};
    Paint(painted);
    Own().Painted.push_back(std::move(painted));
    backend::ShowChangedRows(Own().Area);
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
    const backend::ScreenSize shown = backend::PrepareScreen(Own().AskedWidth, Own().AskedHeight);
    if (shown.Width != Own().Area.Width || shown.Height != Own().Area.Height) {
        ResetTextArea(Own().Area, shown.Width, shown.Height, Own().BlankAttribute);
        for (const PaintedLine& line : Own().Painted) Paint(line);
        Own().StatusShown = false;
        backend::NoteStatusShown(false);
    }
    Own().Area.RowChanged.assign(Own().Area.RowChanged.size(), true);
    backend::ShowChangedRows(Own().Area);
}

}  // namespace

void Open(std::int16_t width, std::int16_t height) {
    TakeConsole(backend::ConsoleUse::Report);
    SwitchColors(White, Black);
    if (!backend::State().OutputIsConsole) return;
    Own().AskedWidth = width;
    Own().AskedHeight = height;
    Own().BlankAttribute = backend::State().Colors.Attribute;
    const backend::ScreenSize shown = backend::PrepareScreen(width, height);
    ResetTextArea(Own().Area, shown.Width, shown.Height, Own().BlankAttribute);
    backend::ShowChangedRows(Own().Area);
    backend::OnScreenLost(ShowAgain);
}

void WriteLineColored(std::uint8_t color, const Text& text) { PaintLine(color, text, Stream::Output); }
void WriteFailureLine(std::uint8_t color, const Text& text) { PaintLine(color, text, Stream::Error); }

void WriteScreenLine(std::uint8_t color, const Text& text) {
    if (backend::State().OutputIsConsole) PaintLine(color, text, Stream::Output);
}

void ShowStatus(std::string_view cp866) {
    if (!backend::State().OutputIsConsole) return;
    const int x = Own().Area.CursorX;
    const int y = Own().Area.CursorY;
    BlankCursorRow(Own().Area, backend::State().Colors.Attribute);
    Own().Area.CursorX = 0;
    // One row at most: a longer text would wrap and could scroll the area.
    PaintBytes(Own().Area, cp866.substr(0, static_cast<std::size_t>(Own().Area.Width) - 1),
               MakeAttribute(LightGrey, backend::State().Colors.Background));
    Own().Area.CursorX = x;
    Own().Area.CursorY = y;
    Own().StatusShown = true;
    backend::NoteStatusShown(true);
    backend::ShowChangedRows(Own().Area);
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
    if (Own().StatusShown) {
        DropStatus();
        backend::ShowChangedRows(Own().Area);
    }
    backend::Exit(code);
}

}  // namespace console::painted
