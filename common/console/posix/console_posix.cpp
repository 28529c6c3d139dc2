// The console helpers on a POSIX terminal: colours and cursor moves as
// control sequences, CP866 texts shown as UTF-8, key presses read in raw
// mode. Where standard output is not a terminal the texts are written as
// plain UTF-8 lines with no control sequences; where standard input is not a
// terminal its next byte is the key.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "../backend.h"
#include "../console.h"
#include "../text_area.h"
#include "sgr.h"
#include "terminal.h"
#include "utf8_text.h"

namespace console::backend {
namespace {

TextArea g_area;  // tablerater's screen
bool g_plainLineOpen = false;  // plain output has a line without its end

std::string CursorTo(int x, int y) {
    return "\x1b[" + std::to_string(y + 1) + ';' + std::to_string(x + 1) + 'H';
}

// The rows of the text area that changed, each cell in its attribute; then
// the terminal's own colours and the cursor where the area has it.
void ShowChangedRows() {
    std::string out;
    for (int y = 0; y < g_area.Height; ++y) {
        if (!g_area.RowChanged[static_cast<std::size_t>(y)]) continue;
        g_area.RowChanged[static_cast<std::size_t>(y)] = false;
        out += CursorTo(0, y);
        int attribute = -1;
        std::string run;
        for (int x = 0; x < g_area.Width; ++x) {
            const Cell& cell = CellAt(g_area, x, y);
            if (cell.Attribute != attribute) {
                out += Utf8FromCp866(run);
                run.clear();
                attribute = cell.Attribute;
                out += SgrForAttribute(cell.Attribute);
            }
            // Control bytes are painted as cells, never sent as controls.
            run += static_cast<unsigned char>(cell.Char) < 0x20 ? '?' : cell.Char;
        }
        out += Utf8FromCp866(run);
    }
    out += "\x1b[0m" + CursorTo(g_area.CursorX, g_area.CursorY);
    terminal::WriteAll(STDOUT_FILENO, out);
}

void WritePlain(int fd, std::string_view cp866) {
    if (cp866.empty()) return;
    terminal::WriteAll(fd, PlainLineEnds(Utf8FromCp866(cp866)));
    g_plainLineOpen = cp866.back() != '\n';
}

}  // namespace

void OpenCalculator() { terminal::Take(true); }

void ApplyAttribute(std::uint8_t attribute) {
    if (terminal::OutputIsTerminal()) terminal::WriteColours(SgrForAttribute(attribute));
}

// A terminal's size is its user's: it is left as it is, and the requested
// area is what gets blanked.
void SetBufferSize(std::int16_t, std::int16_t) {}

void MoveCursor(int x, int y) {
    if (terminal::OutputIsTerminal()) terminal::WriteAll(STDOUT_FILENO, CursorTo(x, y));
}

void FillArea(std::int16_t width, std::int16_t height, std::uint8_t attribute) {
    if (!terminal::OutputIsTerminal()) {
        // Plain output has no screen; a new screen starts on a new line.
        if (g_plainLineOpen) WritePlain(STDOUT_FILENO, "\n");
        return;
    }
    std::string out = SgrForAttribute(attribute) + "\x1b[2J";
    const std::string blanks(static_cast<std::size_t>(width > 0 ? width : 0), ' ');
    for (int y = 0; y < height; ++y) out += CursorTo(0, y) + blanks;
    terminal::WriteAll(STDOUT_FILENO, out);
}

void WriteStream(std::string_view cp866) {
    if (terminal::OutputIsTerminal()) {
        terminal::WriteAll(STDOUT_FILENO, Utf8FromCp866(cp866));
    } else {
        WritePlain(STDOUT_FILENO, cp866);
    }
}

int WaitKeyBlocking() {
    return terminal::InputIsTerminal() ? terminal::ReadKey(false) : NextRedirectedKey();
}

void OpenBatch(std::int16_t width, std::int16_t height, std::uint8_t attribute) {
    terminal::Take(false);
    if (!terminal::OutputIsTerminal()) return;
    ResetTextArea(g_area, width, height, attribute);
    // The whole terminal is cleared in its own colours first, so nothing of
    // what was there shows beside the area.
    terminal::WriteAll(STDOUT_FILENO, "\x1b[0m\x1b[2J");
    ShowChangedRows();
}

void Paint(std::string_view cp866, std::uint8_t attribute, bool failure) {
    if (!terminal::OutputIsTerminal()) {
        WritePlain(failure ? STDERR_FILENO : STDOUT_FILENO, cp866);
        return;
    }
    PaintBytes(g_area, cp866, attribute);
    ShowChangedRows();
}

// Terminals send nothing for a lone Shift, Ctrl or Alt, so every key press
// that arrives counts.
int WaitKeyPolling() {
    return terminal::InputIsTerminal() ? terminal::ReadKey(true) : NextRedirectedKey();
}

bool ReadInput(std::string& into) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, static_cast<std::size_t>(n));
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        return false;
    }
}

void Exit(int code) { std::exit(code); }

}  // namespace console::backend
