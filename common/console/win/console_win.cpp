// The console backend on the Windows console (kernel32). CP866 texts are
// converted to UTF-16 and written with the wide-character console functions,
// so they read correctly whatever the console's code page is. A file or a
// pipe gets the texts' bytes as they are.
#include <windows.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "charset/controls.h"
#include "console/backend.h"
#include "console/win/key_events.h"
#include "console/win/screen_resize.h"
#include "console/win/wide_text.h"

namespace console::backend {
namespace {

// The console's state, one record: what the layer above shares
// (backend::State()) and what only a Windows console needs.
struct WindowsConsole {
    ConsoleState Shared;
    HANDLE In = INVALID_HANDLE_VALUE;
    HANDLE Out = INVALID_HANDLE_VALUE;
    // The console as it was found, given back at the end.
    CONSOLE_SCREEN_BUFFER_INFO Found{};
    bool FoundSaved = false;
    bool ClosedOutputEnds = false;              // a dialogue ends where its output pipe is closed
    volatile LONG StatusShown = 0;              // a status is on the cursor's row (read by OnControl)
};

WindowsConsole g_console;

constexpr WORD LightGreyOnBlack = 7;  // a console's colours where they cannot be read

// The attribute a cell gets: its own, or without colours the console's.
WORD Shown(std::uint8_t attribute) {
    if (g_console.Shared.ShowColors) return attribute;
    return g_console.FoundSaved ? g_console.Found.wAttributes : LightGreyOnBlack;
}

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

// A file, a pipe or a device the standard stream was sent to.
bool IsRedirected(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && !IsConsole(handle) &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// Standard streams sent to a file or a pipe stay there; the others go to a
// console of the program's own.
void AllocateOwnConsole() {
    const DWORD streams[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    HANDLE before[3];
    for (int i = 0; i < 3; ++i) before[i] = GetStdHandle(streams[i]);
    const bool allocated = AllocConsole() != 0;
    for (int i = 0; i < 3; ++i) {
        if (IsRedirected(before[i])) SetStdHandle(streams[i], before[i]);
    }
    if (allocated) {
        // The C streams, too, follow the new console.
        if (IsConsole(GetStdHandle(STD_INPUT_HANDLE))) std::freopen("CONIN$", "r", stdin);
        if (IsConsole(GetStdHandle(STD_OUTPUT_HANDLE))) std::freopen("CONOUT$", "w", stdout);
    }
}

win::CellSize SizeOf(COORD size) { return {size.X, size.Y}; }
win::CellRect RectOf(SMALL_RECT rect) { return {rect.Left, rect.Top, rect.Right, rect.Bottom}; }

// The window shrunk before the buffer where it would not fit, so the change
// is taken instead of refused.
void Resize(win::CellSize buffer, win::CellRect window) {
    CONSOLE_SCREEN_BUFFER_INFO now{};
    if (!GetConsoleScreenBufferInfo(g_console.Out, &now)) return;
    for (const win::ResizeStep& step : win::PlanResize(SizeOf(now.dwSize), RectOf(now.srWindow), buffer, window)) {
        if (step.What == win::ResizeStep::Kind::Buffer) {
            SetConsoleScreenBufferSize(g_console.Out, COORD{static_cast<SHORT>(step.Buffer.Width),
                                                    static_cast<SHORT>(step.Buffer.Height)});
        } else {
            const SMALL_RECT rect{static_cast<SHORT>(step.Window.Left), static_cast<SHORT>(step.Window.Top),
                                  static_cast<SHORT>(step.Window.Right), static_cast<SHORT>(step.Window.Bottom)};
            SetConsoleWindowInfo(g_console.Out, TRUE, &rect);
        }
    }
}

// A console shared with other programs gets its colours, its buffer size and
// its window back (on a console of the program's own this changes nothing
// that shows).
void RestoreConsole() {
    if (!g_console.FoundSaved) return;
    SetConsoleTextAttribute(g_console.Out, g_console.Found.wAttributes);
    Resize(SizeOf(g_console.Found.dwSize), RectOf(g_console.Found.srWindow));
}

// Ctrl+C, Ctrl+Break, the window closed, the user logging off: the console
// is given back, then the system ends the process as it would have.
BOOL WINAPI OnControl(DWORD) {
    CONSOLE_SCREEN_BUFFER_INFO now{};
    if (g_console.StatusShown && GetConsoleScreenBufferInfo(g_console.Out, &now)) {
        const COORD rowStart{0, now.dwCursorPosition.Y};
        DWORD done = 0;
        FillConsoleOutputCharacterW(g_console.Out, L' ', static_cast<DWORD>(now.dwSize.X), rowStart, &done);
    }
    RestoreConsole();
    return FALSE;
}

COORD CellAt(int x, int y) { return COORD{static_cast<SHORT>(x), static_cast<SHORT>(y)}; }

// A pipe whose reader has gone (Wine answers ERROR_PIPE_NOT_CONNECTED).
bool PipeClosed(DWORD error) {
    return error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE || error == ERROR_PIPE_NOT_CONNECTED;
}

void WriteBytes(HANDLE handle, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        // Results of console writes are ignored; a write that moves nothing
        // ends the attempt. Nothing written to a closed pipe is read.
        if (!WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) || written == 0) {
            if (g_console.ClosedOutputEnds && PipeClosed(GetLastError())) Exit(0);
            return;
        }
        bytes.remove_prefix(written);
    }
}

void WriteWide(HANDLE handle, const Text& text) {
    const std::wstring wide = win::WideFromText(text, false);
    std::wstring_view rest = wide;
    while (!rest.empty()) {
        DWORD written = 0;
        if (!WriteConsoleW(handle, rest.data(), static_cast<DWORD>(rest.size()), &written, nullptr) || written == 0) {
            return;
        }
        rest.remove_prefix(written);
    }
}

// One UTF-16 unit per cell: the CP866 cells with the symbols a text screen
// shows for control bytes, each cell already in the output's encoding from
// its own bytes ("?" where that is not one unit).
std::wstring RowText(const TextArea& area, int y) {
    std::string cp866(static_cast<std::size_t>(area.Width), ' ');
    for (int x = 0; x < area.Width; ++x) cp866[static_cast<std::size_t>(x)] = console::CellAt(area, x, y).Char;
    std::wstring wide = win::WideFromCp866(cp866, true);
    wide.resize(static_cast<std::size_t>(area.Width), L' ');
    for (int x = 0; x < area.Width; ++x) {
        const std::string& asIs = console::CellAt(area, x, y).AsIs;
        if (asIs.empty()) continue;
        const std::wstring glyph = win::WideFromText(Text().AddAsIs(asIs), true);
        wide[static_cast<std::size_t>(x)] = glyph.size() == 1 ? glyph[0] : L'?';
    }
    return wide;
}

}  // namespace

ConsoleState& State() { return g_console.Shared; }

// A dialogue gets a console window of its own.
void Take(ConsoleUse use, bool colors) {
    g_console.Shared.ShowColors = colors;
    g_console.ClosedOutputEnds = use == ConsoleUse::Dialogue;
    if (use == ConsoleUse::Dialogue) AllocateOwnConsole();
    g_console.In = GetStdHandle(STD_INPUT_HANDLE);
    g_console.Out = GetStdHandle(STD_OUTPUT_HANDLE);
    g_console.Shared.InputIsConsole = IsConsole(g_console.In);
    g_console.Shared.OutputIsConsole = IsConsole(g_console.Out);
    g_console.FoundSaved =
        g_console.Shared.OutputIsConsole && GetConsoleScreenBufferInfo(g_console.Out, &g_console.Found) != 0;
    if (g_console.FoundSaved) SetConsoleCtrlHandler(OnControl, TRUE);
}

// Bytes from outside the program bring no control byte with them.
std::string EncodePlain(const Text& text) {
    std::string bytes;
    for (const Text::Part& part : text.Parts()) {
        bytes += part.AsIs ? charset::ControlBytesShown(part.Bytes) : std::string(part.Bytes);
    }
    return bytes;
}

void WritePlain(Stream stream, std::string_view bytes) {
    WriteBytes(stream == Stream::Error ? GetStdHandle(STD_ERROR_HANDLE) : g_console.Out, bytes);
}

// Without colours the console's own stay current.
void ApplyAttribute(std::uint8_t attribute) {
    if (g_console.Shared.ShowColors) SetConsoleTextAttribute(g_console.Out, attribute);
}

// The window is left as it is.
void RequestBufferSize(std::int16_t width, std::int16_t height) {
    SetConsoleScreenBufferSize(g_console.Out, COORD{width, height});
}

void MoveCursor(int x, int y) { SetConsoleCursorPosition(g_console.Out, CellAt(x, y)); }

// Row by row, so a screen buffer wider than the area keeps the rest of its
// rows. (A scroll whose destination lies outside its clip rectangle would
// fill the area in one call, but Wine's console in a terminal does not show
// cells filled that way.)
void FillArea(std::int16_t width, std::int16_t height, std::uint8_t attribute) {
    for (int y = 0; y < height; ++y) {
        DWORD done = 0;
        FillConsoleOutputCharacterW(g_console.Out, L' ', static_cast<DWORD>(width), CellAt(0, y), &done);
        FillConsoleOutputAttribute(g_console.Out, Shown(attribute), static_cast<DWORD>(width), CellAt(0, y), &done);
    }
}

void WriteToConsole(const Text& text) { WriteWide(g_console.Out, text); }

ScreenSize PrepareScreen(std::int16_t width, std::int16_t height) {
    Resize({width, height}, {0, 0, width - 1, height - 1});
    return {width, height};
}

// Characters and attributes cell by cell; the console's cursor then goes
// where the area has it.
void ShowChangedRows(TextArea& area) {
    std::vector<WORD> attributes(static_cast<std::size_t>(area.Width));
    for (int y = 0; y < area.Height; ++y) {
        if (!area.RowChanged[static_cast<std::size_t>(y)]) continue;
        area.RowChanged[static_cast<std::size_t>(y)] = false;
        for (int x = 0; x < area.Width; ++x) {
            attributes[static_cast<std::size_t>(x)] = Shown(console::CellAt(area, x, y).Attribute);
        }
        const std::wstring wide = RowText(area, y);
        DWORD done = 0;
        WriteConsoleOutputCharacterW(g_console.Out, wide.data(), static_cast<DWORD>(wide.size()), CellAt(0, y), &done);
        WriteConsoleOutputAttribute(g_console.Out, attributes.data(), static_cast<DWORD>(attributes.size()), CellAt(0, y),
                                    &done);
    }
    SetConsoleCursorPosition(g_console.Out, CellAt(area.CursorX, area.CursorY));
}

void NoteStatusShown(bool shown) { g_console.StatusShown = shown ? 1 : 0; }

std::size_t AsIsCharacterLength(std::string_view bytes) {
    return bytes.size() >= 2 && IsDBCSLeadByte(static_cast<BYTE>(bytes[0])) ? 2 : 1;
}

bool ReadRedirected(std::string& into) {
    char buffer[4096];
    DWORD got = 0;
    if (!ReadFile(g_console.In, buffer, sizeof buffer, &got, nullptr) || got == 0) return false;
    into.append(buffer, got);
    return true;
}

// The console's line input, with its own echo and editing.
bool ReadConsoleLine(std::string& into, std::size_t) {
    wchar_t buffer[1024];
    DWORD got = 0;
    if (!ReadConsoleW(g_console.In, buffer, static_cast<DWORD>(std::size(buffer)), &got, nullptr) || got == 0) return false;
    into += win::Cp866FromWide(std::wstring_view(buffer, got));
    return true;
}

// The console edits the line itself.
void StartReply() {}
void EndReply() {}

namespace {

// The records waiting in the console's input, taken out of it.
std::vector<INPUT_RECORD> TakeWaiting() {
    std::vector<INPUT_RECORD> taken;
    for (;;) {
        INPUT_RECORD records[64];
        DWORD count = 0;
        if (!PeekConsoleInputW(g_console.In, records, static_cast<DWORD>(std::size(records)), &count) || count == 0) {
            return taken;
        }
        if (!ReadConsoleInputW(g_console.In, records, count, &count) || count == 0) return taken;
        taken.insert(taken.end(), records, records + count);
    }
}

// Input typed or pasted ahead, waiting when a key wait begins: a paste
// that is still coming in (a console in a terminal reads it in pieces) is
// taken whole, up to a pause in it. The release of the Enter that ended the
// last reply is no paste: nothing more is waited for after it alone.
constexpr DWORD PastePauseMs = 100;
std::vector<INPUT_RECORD> TakeTypedAhead() {
    std::vector<INPUT_RECORD> held = TakeWaiting();
    while (win::HoldsKeyPress(held) && WaitForSingleObject(g_console.In, PastePauseMs) == WAIT_OBJECT_0) {
        const std::vector<INPUT_RECORD> more = TakeWaiting();
        if (more.empty()) break;
        held.insert(held.end(), more.begin(), more.end());
    }
    return held;
}

// Puts input typed ahead back into the console's input, before what came
// after it, for the line input to read with its echo as if just typed.
void GiveBack(std::vector<INPUT_RECORD> held) {
    if (held.empty()) return;
    const std::vector<INPUT_RECORD> later = TakeWaiting();
    held.insert(held.end(), later.begin(), later.end());
    DWORD written = 0;
    WriteConsoleInputW(g_console.In, held.data(), static_cast<DWORD>(held.size()), &written);
}

int WaitForKeyPress(KeyFilter filter) {
    const bool peeking = filter == KeyFilter::NoLoneModifiers;
    for (;;) {
        INPUT_RECORD record{};
        DWORD count = 0;
        if (peeking) {
            // Peeked rather than counted: Wine's console in a terminal reads
            // the terminal only for a program that looks at its input
            // records (or waits on its input handle). Between peeks the wait
            // sleeps until the handle is signalled by input: an idle wait
            // costs no CPU.
            if (!PeekConsoleInputW(g_console.In, &record, 1, &count)) return EndOfInput;
            if (count == 0) {
                if (WaitForSingleObject(g_console.In, INFINITE) == WAIT_FAILED) return EndOfInput;
                continue;
            }
        }
        if (!ReadConsoleInputW(g_console.In, &record, 1, &count)) return EndOfInput;
        if (count != 1) continue;
        if (const auto key = win::KeyPressOf(record, peeking)) return *key;
    }
}

}  // namespace

// The dialogue's key is one pressed after the wait begins: input already
// waiting (a paste of several replies) is kept for the line input, as a
// terminal's marked paste is. A report's key wait ends at a key pressed
// earlier too.
int ReadKeyPress(KeyFilter filter) {
    if (filter != KeyFilter::AnyKey) return WaitForKeyPress(filter);
    std::vector<INPUT_RECORD> held = TakeTypedAhead();
    const int key = WaitForKeyPress(filter);
    GiveBack(std::move(held));
    return key;
}

// The console keeps its screen buffer whatever its window does.
void OnScreenLost(void (*)()) {}

void Exit(int code) {
    RestoreConsole();
    ExitProcess(static_cast<UINT>(code));
}

}  // namespace console::backend

namespace console {

void WriteStandardText(Stream stream, const Text& text) {
    const HANDLE handle = GetStdHandle(stream == Stream::Error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (backend::IsConsole(handle)) {
        backend::WriteWide(handle, text);
    } else {
        backend::WriteBytes(handle, backend::EncodePlain(text));
    }
}

}  // namespace console
