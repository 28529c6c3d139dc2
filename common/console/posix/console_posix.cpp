// The console backend on a POSIX terminal: colours and cursor moves as
// control sequences (no colours at all where the user wants none), texts in
// the locale's character set, key presses read in raw mode, and plain lines
// for a file or a pipe.
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "console/backend.h"
#include "console/posix/line_editor.h"
#include "console/posix/posix_console.h"
#include "console/posix/sgr.h"
#include "console/posix/terminal.h"
#include "console/posix/text_encoding.h"

namespace console::backend {
namespace {

// The backend's one record: the line editor, where the reply starts, what
// draws the screen again.
posix::PosixConsole& Own() { return posix::Console(); }

// The colours of attribute, and the terminal's own colours again; nothing
// without colours, so the text shows in the terminal's own.
std::string ColorsOf(std::uint8_t attribute) { return State().ShowColors ? SgrForAttribute(attribute) : std::string(); }
std::string OwnColors() { return State().ShowColors ? std::string(SgrReset) : std::string(); }

// Where the reply being typed starts, on the terminal as wide as it is now.
posix::ReplyPlace Place() {
    return {Own().ReplyStart, static_cast<std::size_t>(std::max(terminal::ScreenSize().Columns, 1))};
}

// Rows up or down, then left or right: the rows of a reply that wraps are
// crossed, which a move left or right never does. The column moves by its
// difference, not to a column counted from the row's start: where the
// output is a file or a pipe the prompt may not be on the terminal, and the
// reply's echo starts wherever the cursor stood.
std::string Move(const posix::CursorMove& move) {
    if (move.Stays) return {};
    std::string out;
    if (move.Rows != 0) out += "\x1b[" + std::to_string(std::abs(move.Rows)) + (move.Rows < 0 ? 'A' : 'B');
    if (move.Column > move.FromColumn) out += "\x1b[" + std::to_string(move.Column - move.FromColumn) + 'C';
    if (move.Column < move.FromColumn) out += "\x1b[" + std::to_string(move.FromColumn - move.Column) + 'D';
    return out;
}

// The echo goes to the terminal, as the terminal's own echo would, also where
// the output is a file.
void Echo(std::string_view bytes) {
    terminal::WriteAll(State().OutputIsConsole ? STDOUT_FILENO : STDIN_FILENO, bytes);
}

void ShowEdit(const posix::EditedLine& before, const posix::EditedLine& after) {
    const posix::LineRedraw redraw = posix::PlanRedraw(before, after, Place());
    Echo(Move(redraw.ToChange) + posix::EncodeText(redraw.Text) + std::string(redraw.Blanks, ' ') +
         (redraw.NextRow ? "\r\n" : "") + Move(redraw.ToCursor));
}

// Where the prompt filled its row, the reply starts at the next one.
void StartEcho() {
    if (posix::StartsAtRowStart(Place())) Echo("\r\n");
}

// Enter ends the echoed line, after its end. Where the output is a file or a
// pipe, the reply is written there after its prompt, and a pipe's reader
// (tee) may show it on this terminal: the echo is taken away, so the reply
// shows once, where the reader puts it.
void EndEcho(const posix::EditedLine& line) {
    if (!State().OutputIsConsole) {
        Echo(Move(posix::MoveBetween(line.Cursor, 0, Place())) + "\x1b[J");
        return;
    }
    // A line that ends at the right edge has its cursor at the start of
    // the next row already.
    const posix::CursorMove toEnd = posix::MoveBetween(line.Cursor, line.Text.size(), Place());
    const bool atRowStart = toEnd.Column == 0 && Own().ReplyStart + line.Text.size() > 0;
    Echo(Move(toEnd) + (atRowStart ? "\r" : "\r\n"));
}

void ShowAgain() {
    if (Own().ShowAgain != nullptr) Own().ShowAgain();
}

std::string CursorTo(int x, int y) {
    return "\x1b[" + std::to_string(y + 1) + ';' + std::to_string(x + 1) + 'H';
}

// Cells from..to-1 of row y as the terminal gets them: runs of CP866 cells
// and the cells that hold a character already in the output's encoding.
// Control bytes show as "?", never sent as controls.
std::string RowBytes(const TextArea& area, int y, int from, int to) {
    std::string out;
    std::string cp866;
    for (int x = from; x < to; ++x) {
        const Cell& cell = CellAt(area, x, y);
        if (cell.AsIs.empty()) {
            cp866 += static_cast<unsigned char>(cell.Char) < 0x20 ? '?' : cell.Char;
            continue;
        }
        out += posix::EncodeText(Text(cp866).AddAsIs(cell.AsIs));
        cp866.clear();
    }
    return out + posix::EncodeText(cp866);
}

}  // namespace

// A dialogue ends its last line at exit, reads pastes as typed replies and
// ends where its output is closed.
void Take(ConsoleUse use, bool colors) {
    const bool dialogue = use == ConsoleUse::Dialogue;
    terminal::Take(dialogue, colors, dialogue, dialogue);
}

std::string EncodePlain(const Text& text) { return posix::PlainLineEnds(posix::EncodeText(text)); }

void WritePlain(Stream stream, std::string_view bytes) {
    terminal::WriteAll(stream == Stream::Error ? STDERR_FILENO : STDOUT_FILENO, bytes);
}

void ApplyAttribute(std::uint8_t attribute) { terminal::WriteColors(ColorsOf(attribute)); }

// A terminal's size is its user's: it is left as it is, and the requested
// area is what gets blanked.
void RequestBufferSize(std::int16_t, std::int16_t) {}

void MoveCursor(int x, int y) { terminal::WriteAll(STDOUT_FILENO, CursorTo(x, y)); }

// Where the terminal is smaller than the area, only its own cells are
// blanked: a row of blanks longer than the terminal's would wrap and scroll.
void FillArea(std::int16_t width, std::int16_t height, std::uint8_t attribute) {
    const terminal::Size size = terminal::ScreenSize();
    const int columns = std::min<int>(width, size.Columns);
    const int rows = std::min<int>(height, size.Rows);
    std::string out = ColorsOf(attribute) + "\x1b[2J";
    const std::string blanks(static_cast<std::size_t>(columns > 0 ? columns : 0), ' ');
    for (int y = 0; y < rows; ++y) out += CursorTo(0, y) + blanks;
    terminal::WriteAll(STDOUT_FILENO, out);
}

void WriteToConsole(const Text& text) { terminal::WriteAll(STDOUT_FILENO, posix::EncodeText(text)); }

// The whole terminal is cleared in its own colours, so nothing of what was
// there shows beside the area. The terminal's size is its user's; where it
// is smaller than asked, the area takes its size.
ScreenSize PrepareScreen(std::int16_t width, std::int16_t height) {
    terminal::WriteAll(STDOUT_FILENO, OwnColors() + "\x1b[2J");
    ScreenSize size{width, height};
    winsize real{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &real) == 0) {
        if (real.ws_col > 0) size.Width = std::min<int>(size.Width, real.ws_col);
        if (real.ws_row > 0) size.Height = std::min<int>(size.Height, real.ws_row);
    }
    return size;
}

// Each row that changed, each run of cells in its attribute; then the
// terminal's own colours and the cursor where the area has it.
void ShowChangedRows(TextArea& area) {
    std::string out;
    for (int y = 0; y < area.Height; ++y) {
        if (!area.RowChanged[static_cast<std::size_t>(y)]) continue;
        area.RowChanged[static_cast<std::size_t>(y)] = false;
        out += CursorTo(0, y);
        int x = 0;
        while (x < area.Width) {
            const std::uint8_t attribute = CellAt(area, x, y).Attribute;
            int end = x;
            while (end < area.Width && CellAt(area, end, y).Attribute == attribute) ++end;
            out += ColorsOf(attribute) + RowBytes(area, y, x, end);
            x = end;
        }
    }
    out += OwnColors() + CursorTo(area.CursorX, area.CursorY);
    terminal::WriteAll(STDOUT_FILENO, out);
}

void NoteStatusShown(bool shown) { terminal::NoteStatusShown(shown); }

std::size_t AsIsCharacterLength(std::string_view bytes) { return posix::CharacterLength(bytes); }

bool ReadRedirected(std::string& into) {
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

// The line is edited here, in raw mode, and echoed in the current colours.
// The line is kept with a LF; where the terminal goes away a line begun is
// kept without one.
bool ReadConsoleLine(std::string& into, std::size_t column) {
    terminal::EnterRawMode();
    posix::StartLine(Own().Editor);
    Own().ReplyStart = column;
    StartEcho();
    for (;;) {
        DecodedKey key{};
        const terminal::KeyRead read = terminal::NextKey(key);
        if (read == terminal::KeyRead::ScreenLost) {
            // The screen up to the prompt, then the line as typed so far.
            ShowAgain();
            StartEcho();
            ShowEdit({}, Own().Editor.Line);
            continue;
        }
        if (read == terminal::KeyRead::Gone) {
            into += Own().Editor.Line.Text;
            return !Own().Editor.Line.Text.empty();
        }
        const posix::EditedLine before = Own().Editor.Line;
        const posix::EditOutcome outcome = posix::EditLine(Own().Editor, key);
        if (outcome == posix::EditOutcome::EndOfInput) return false;
        ShowEdit(before, Own().Editor.Line);
        if (outcome == posix::EditOutcome::LineDone) {
            EndEcho(Own().Editor.Line);
            into += Own().Editor.Line.Text + '\n';
            return true;
        }
    }
}

void StartReply() { terminal::EnterRawMode(); }
void EndReply() { terminal::LeaveRawMode(); }

// Terminals send nothing for a lone Shift, Ctrl or Alt, so every key press
// that arrives counts.
int ReadKeyPress(KeyFilter) { return terminal::ReadKeyPress(ShowAgain); }

void OnScreenLost(void (*showAgain)()) { Own().ShowAgain = showAgain; }

void Exit(int code) { std::exit(code); }

}  // namespace console::backend

namespace console {

// A terminal takes the plain bytes too.
void WriteStandardText(Stream stream, const Text& text) { backend::WritePlain(stream, backend::EncodePlain(text)); }

}  // namespace console
