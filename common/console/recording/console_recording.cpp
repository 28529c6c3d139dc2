// The console backend for tests: the screen is a grid in memory, the input a
// script (see recording.h). Texts show as on a UTF-8 terminal (a character
// in the last column leaves the cursor there until the next one), so a
// screen is what the terminal tests saw; the cells the painted screen paints
// are copied into the grid as they are.
#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "charset/controls.h"
#include "charset/cp866.h"
#include "charset/utf8.h"
#include "console/backend.h"
#include "console/posix/key_decoder.h"
#include "console/posix/line_editor.h"
#include "console/recording/recording.h"

namespace console::recording {
namespace {

constexpr int CtrlC = 3;
constexpr int InterruptedCode = 130;  // what a shell reports for a program that SIGINT ended

struct Event {
    enum class Kind { Bytes, Resize, End, Snapshot };
    Kind What = Kind::Bytes;
    std::string Bytes;
    int Width = 0;
    int Height = 0;
};

// Where the reply being typed starts on the screen, followed as it scrolls.
struct ReplyStart {
    int Column = 0;
    int Row = 0;
    int Scrolled = 0;  // the screen's count of scrolled rows when the reply started
};

// The console's state, one record: what the layer above shares
// (backend::State()), the screen, the script and what was written.
struct RecordingConsole {
    ConsoleState Shared;
    Setup Given;
    ScreenGrid Grid;
    std::uint8_t Attribute = OwnAttribute;  // the colours streamed text is written in
    bool StatusShown = false;
    void (*ShowAgain)() = nullptr;
    std::deque<Event> Script;
    std::string KeyBytes;  // typed and not yet taken as a key
    bool Pasting = false;  // the keys taken opened a paste that has not ended yet
    posix::LineEditor Editor;
    ReplyStart Reply;
    bool RedirectedRead = false;
    std::string Written[2];  // the output and the error stream, where not the console
    std::vector<ScreenGrid> Snapshots;
};

RecordingConsole g_console;

std::string& WrittenTo(Stream stream) { return g_console.Written[stream == Stream::Error ? 1 : 0]; }

bool IsConsole(Stream stream) {
    return stream == Stream::Error ? g_console.Given.ErrorIsConsole : g_console.Given.OutputIsConsole;
}

}  // namespace

void Start(const Setup& setup) {
    RecordingConsole fresh;
    fresh.Given = setup;
    ResetGrid(fresh.Grid, setup.Width, setup.Height);
    std::swap(g_console, fresh);
}

void Print(std::string_view utf8) { WriteUtf8(g_console.Grid, utf8, OwnAttribute); }

void Type(std::string_view bytes) { g_console.Script.push_back({Event::Kind::Bytes, std::string(bytes), 0, 0}); }
void Paste(std::string_view text) { Type(std::string("\x1b[200~").append(text).append("\x1b[201~")); }
void Resize(int width, int height) { g_console.Script.push_back({Event::Kind::Resize, {}, width, height}); }
void EndInput() { g_console.Script.push_back({Event::Kind::End, {}, 0, 0}); }
void Snapshot() { g_console.Script.push_back({Event::Kind::Snapshot, {}, 0, 0}); }

const ScreenGrid& Screen() { return g_console.Grid; }
const std::vector<ScreenGrid>& Snapshots() { return g_console.Snapshots; }
const std::string& Written(Stream stream) { return WrittenTo(stream); }

}  // namespace console::recording

namespace console::backend {
namespace {

using recording::g_console;

// The attribute a cell gets: its own, or without colours the console's.
std::uint8_t Shown(std::uint8_t attribute) { return g_console.Shared.ShowColors ? attribute : recording::OwnAttribute; }

// A control character never reaches the screen as a control: it shows as "?".
void AppendShown(std::string& utf8, char32_t c) {
    charset::AppendUtf8(utf8, charset::IsControlCharacter(c) ? char32_t{charset::ControlShownAs} : c);
}

// A text in UTF-8: its CP866 parts with their line ends, TABs, backspaces
// and bells as they are; its parts already in UTF-8 with every control
// character, and every byte that is not UTF-8, as "?".
std::string Utf8Of(const Text& text) {
    std::string utf8;
    for (const Text::Part& part : text.Parts()) {
        std::string_view rest = part.Bytes;
        while (!rest.empty()) {
            if (part.AsIs) {
                const charset::Utf8Sequence sequence = charset::FirstUtf8Sequence(rest);
                AppendShown(utf8, sequence.Valid ? sequence.Character : U'?');
                rest.remove_prefix(sequence.Taken);
                continue;
            }
            const char byte = rest.front();
            rest.remove_prefix(1);
            if (std::string_view("\r\n\t\b\a").find(byte) != std::string_view::npos) {
                utf8 += byte;
            } else {
                AppendShown(utf8, charset::CharacterOfCp866(static_cast<unsigned char>(byte)));
            }
        }
    }
    return utf8;
}

// A painted cell's character: a CP866 byte, or one character already in
// UTF-8; a control byte shows as "?".
char32_t CharacterOf(const Cell& cell) {
    if (cell.AsIs.empty()) {
        const char32_t c = charset::CharacterOfCp866(static_cast<unsigned char>(cell.Char));
        return charset::IsControlCharacter(c) ? char32_t{charset::ControlShownAs} : c;
    }
    const charset::Utf8Sequence sequence = charset::FirstUtf8Sequence(cell.AsIs);
    return sequence.Valid && !charset::IsControlCharacter(sequence.Character) ? sequence.Character
                                                                                : char32_t{charset::ControlShownAs};
}

void ShowAgain() {
    if (g_console.ShowAgain != nullptr) g_console.ShowAgain();
}

// Ctrl+C: the program ends where it stands, as the signal ends it; a status
// shown is blanked first, so none stays on the screen.
[[noreturn]] void Interrupt() {
    recording::ScreenGrid& grid = g_console.Grid;
    if (g_console.StatusShown) {
        recording::Fill(grid, 0, grid.CursorY, grid.Width, 1, recording::OwnAttribute);
        recording::MoveCursor(grid, 0, grid.CursorY);
    }
    throw recording::ProgramExit{recording::InterruptedCode, true};
}

enum class KeyRead { Key, ScreenLost, Gone };

// A key from byte from of those typed, taking the script's next events as
// it needs them. The bytes of one event come at once, so a key never runs
// on into the next event's bytes.
KeyRead KeyAt(std::size_t from, DecodedKey& key) {
    using Kind = recording::Event::Kind;
    for (;;) {
        if (from < g_console.KeyBytes.size()) {
            key = DecodeKey(std::string_view(g_console.KeyBytes).substr(from), false);
            if (key.Name == KeyName::Character && key.Character == recording::CtrlC) Interrupt();
            return KeyRead::Key;
        }
        if (g_console.Script.empty()) throw recording::ScriptRanOut{};
        if (g_console.Script.front().What == Kind::End) return KeyRead::Gone;  // the input stays ended
        const recording::Event event = std::move(g_console.Script.front());
        g_console.Script.pop_front();
        switch (event.What) {
        case Kind::Bytes: g_console.KeyBytes += event.Bytes; break;
        case Kind::Snapshot: g_console.Snapshots.push_back(g_console.Grid); break;
        case Kind::Resize: recording::ResetGrid(g_console.Grid, event.Width, event.Height); return KeyRead::ScreenLost;
        case Kind::End: break;
        }
    }
}

// Follows the paste marks; true for a key of pasted text or a mark.
bool Pasted(bool& pasting, const DecodedKey& key) {
    const bool wasPasting = pasting;
    if (key.Name == KeyName::PasteStart) pasting = true;
    if (key.Name == KeyName::PasteEnd) pasting = false;
    return wasPasting || pasting;
}

// The row the reply started on, where the screen has scrolled since.
int ReplyRow() {
    const recording::ReplyStart& start = g_console.Reply;
    return start.Row - (g_console.Grid.Scrolled - start.Scrolled);
}

// The cursor to the cell of byte at of the reply; the screen scrolls where
// that cell lies past its bottom row.
void CursorToByte(std::size_t at) {
    recording::ScreenGrid& grid = g_console.Grid;
    const int position = g_console.Reply.Column + static_cast<int>(at);
    int row = ReplyRow() + position / grid.Width;
    for (; row >= grid.Height; --row) recording::ScrollUp(grid);
    recording::MoveCursor(grid, position % grid.Width, row);
}

// The reply starts at the cursor; where the prompt filled its row, at the
// start of the next one.
void StartEcho() {
    recording::ScreenGrid& grid = g_console.Grid;
    if (grid.WrapPending) recording::NextRow(grid);
    g_console.Reply = {grid.CursorX, grid.CursorY, grid.Scrolled};
}

// The line as typed, written over the shownBefore bytes it showed (a TAB as
// a blank), in the current colours; the cursor where it stands in the line.
void ShowLine(std::size_t shownBefore, const posix::EditedLine& line) {
    std::string shown = line.Text;
    std::replace(shown.begin(), shown.end(), '\t', ' ');
    shown.append(shownBefore > shown.size() ? shownBefore - shown.size() : 0, ' ');
    CursorToByte(0);
    recording::WriteUtf8(g_console.Grid, Utf8Of(Text(shown)), g_console.Attribute);
    CursorToByte(line.Cursor);
}

// Enter takes the cursor to the start of the row after the line (a line
// that ends at the right edge has it there already). Where the output is
// not the console the reply goes there after its prompt: its echo on the
// console is taken away.
void EndEcho(const posix::EditedLine& line) {
    recording::ScreenGrid& grid = g_console.Grid;
    if (!g_console.Shared.OutputIsConsole) {
        CursorToByte(0);
        recording::FillToEnd(grid, grid.CursorX, grid.CursorY, g_console.Attribute);
        return;
    }
    const int end = g_console.Reply.Column + static_cast<int>(line.Text.size());
    CursorToByte(line.Text.size());
    if (end == 0 || end % grid.Width != 0) recording::NextRow(grid);
}

}  // namespace

ConsoleState& State() { return g_console.Shared; }

void Take(ConsoleUse, bool colors) {
    g_console.Shared.ShowColors = colors;
    g_console.Shared.InputIsConsole = g_console.Given.InputIsConsole;
    g_console.Shared.OutputIsConsole = g_console.Given.OutputIsConsole;
}

std::string EncodePlain(const Text& text) { return Utf8Of(text); }

// A stream that is the console shows the bytes in its current colours.
void WritePlain(Stream stream, std::string_view bytes) {
    if (recording::IsConsole(stream)) {
        recording::WriteUtf8(g_console.Grid, bytes, g_console.Attribute);
    } else {
        recording::WrittenTo(stream) += bytes;
    }
}

void ApplyAttribute(std::uint8_t attribute) {
    if (g_console.Shared.ShowColors) g_console.Attribute = attribute;
}

// The screen's size is the script's.
void RequestBufferSize(std::int16_t, std::int16_t) {}

void MoveCursor(int x, int y) { recording::MoveCursor(g_console.Grid, x, y); }

void FillArea(std::int16_t width, std::int16_t height, std::uint8_t attribute) {
    recording::Fill(g_console.Grid, 0, 0, width, height, Shown(attribute));
}

void WriteToConsole(const Text& text) { recording::WriteUtf8(g_console.Grid, Utf8Of(text), g_console.Attribute); }

// The whole screen is cleared in the console's own colours; a screen smaller
// than asked keeps its size.
ScreenSize PrepareScreen(std::int16_t width, std::int16_t height) {
    recording::ScreenGrid& grid = g_console.Grid;
    recording::Fill(grid, 0, 0, grid.Width, grid.Height, recording::OwnAttribute);
    return {std::min<int>(width, grid.Width), std::min<int>(height, grid.Height)};
}

// Cells beyond the screen's edges are not shown.
void ShowChangedRows(TextArea& area) {
    recording::ScreenGrid& grid = g_console.Grid;
    for (int y = 0; y < area.Height; ++y) {
        if (!area.RowChanged[static_cast<std::size_t>(y)]) continue;
        area.RowChanged[static_cast<std::size_t>(y)] = false;
        for (int x = 0; x < area.Width && x < grid.Width && y < grid.Height; ++x) {
            const Cell& cell = CellAt(area, x, y);
            recording::CellAt(grid, x, y) = {CharacterOf(cell), Shown(cell.Attribute)};
        }
    }
    recording::MoveCursor(grid, area.CursorX, area.CursorY);
}

void NoteStatusShown(bool shown) { g_console.StatusShown = shown; }

std::size_t AsIsCharacterLength(std::string_view bytes) {
    return bytes.empty() ? 1 : charset::FirstUtf8Sequence(bytes).Taken;
}

bool ReadRedirected(std::string& into) {
    if (g_console.RedirectedRead || g_console.Given.RedirectedInput.empty()) return false;
    g_console.RedirectedRead = true;
    into += g_console.Given.RedirectedInput;
    return true;
}

// The line is edited as on a terminal and echoed on the screen in the
// current colours, from where the screen's cursor stands; where the
// script's input ends a line begun is kept without its line end.
bool ReadConsoleLine(std::string& into, std::size_t) {
    posix::LineEditor& editor = g_console.Editor;
    posix::StartLine(editor);
    StartEcho();
    for (;;) {
        DecodedKey key{};
        const KeyRead read = KeyAt(0, key);
        if (read == KeyRead::ScreenLost) {
            ShowAgain();
            StartEcho();
            ShowLine(0, editor.Line);
            continue;
        }
        if (read == KeyRead::Gone) {
            into += editor.Line.Text;
            return !editor.Line.Text.empty();
        }
        g_console.KeyBytes.erase(0, key.Consumed);
        Pasted(g_console.Pasting, key);
        const std::size_t shownBefore = editor.Line.Text.size();
        const posix::EditOutcome outcome = posix::EditLine(editor, key);
        if (outcome == posix::EditOutcome::EndOfInput) return false;
        ShowLine(shownBefore, editor.Line);
        if (outcome == posix::EditOutcome::LineDone) {
            EndEcho(editor.Line);
            into += editor.Line.Text + '\n';
            return true;
        }
    }
}

void StartReply() {}
void EndReply() {}

// Pasted text is typed input, not a key press: it stays for the line
// input, and the first key after it counts.
int ReadKeyPress(KeyFilter) {
    bool pasting = g_console.Pasting;
    for (std::size_t from = 0;;) {
        DecodedKey key{};
        const KeyRead read = KeyAt(from, key);
        if (read == KeyRead::Gone) return EndOfInput;
        if (read == KeyRead::ScreenLost) {
            ShowAgain();
            continue;
        }
        if (Pasted(pasting, key)) {
            from += key.Consumed;
            continue;
        }
        g_console.KeyBytes.erase(from, key.Consumed);
        return key.Character;
    }
}

void OnScreenLost(void (*showAgain)()) { g_console.ShowAgain = showAgain; }

// The test that ran the program catches its end.
void Exit(int code) { throw recording::ProgramExit{code, false}; }

}  // namespace console::backend

namespace console {

void WriteStandardText(Stream stream, const Text& text) { backend::WritePlain(stream, backend::EncodePlain(text)); }

}  // namespace console
