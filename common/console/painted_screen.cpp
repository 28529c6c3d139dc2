#include "painted_screen.h"

#include "backend.h"
#include "colour_choice.h"
#include "input_buffer.h"
#include "plain_output.h"
#include "text_area.h"

namespace console::painted {
namespace {

ColorState g_colors;
backend::Streams g_streams;
TextArea g_area;

// Nothing is sent to the console when a colour changes: the text is painted
// cell by cell in the current attribute.
void PaintLine(std::uint8_t color, const Text& text, backend::Stream plainStream) {
    SetTextColor(g_colors, color);
    Text line = CutText(text, backend::AsIsCharacterLength);
    line.Add("\r\n");
    if (g_streams.OutputIsConsole) {
        PaintText(g_area, line, g_colors.Attribute, backend::AsIsCharacterLength);
        backend::ShowChangedRows(g_area);
    } else {
        plain::Write(plainStream, line);
    }
    SetTextColor(g_colors, g_colors.PreviousForeground);
}

// The whole area again, from the cells the program painted, where the
// console lost its screen.
void ShowAgain() {
    backend::SetScreenSize(static_cast<std::int16_t>(g_area.Width), static_cast<std::int16_t>(g_area.Height));
    g_area.RowChanged.assign(g_area.RowChanged.size(), true);
    backend::ShowChangedRows(g_area);
}

}  // namespace

void Open(std::int16_t width, std::int16_t height) {
    g_streams = TakeStreams(false);
    SetColors(g_colors, White, Black);
    if (!g_streams.OutputIsConsole) return;
    const backend::ScreenSize shown = backend::SetScreenSize(width, height);
    ResetTextArea(g_area, shown.Width, shown.Height, g_colors.Attribute);
    backend::ShowChangedRows(g_area);
    backend::OnScreenLost(ShowAgain);
}

void WriteLineColored(std::uint8_t color, const Text& text) { PaintLine(color, text, backend::Stream::Output); }
void WriteFailureLine(std::uint8_t color, const Text& text) { PaintLine(color, text, backend::Stream::Error); }

int WaitKey() {
    // A wait for a key needs a screen that shows what to read.
    if (!g_streams.OutputIsConsole) return EndOfInput;
    if (!g_streams.InputIsConsole) return input::NextByteAsKey();
    return backend::ReadKeyPress(backend::KeyFilter::NoLoneModifiers);
}

void ExitProgram(int code) { backend::Exit(code); }

}  // namespace console::painted
