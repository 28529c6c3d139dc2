// The console helpers on the Windows console (kernel32). CP866 texts are
// converted to UTF-16 and written with the wide-character console functions,
// so they read correctly whatever the console's code page is. Where standard
// output is not a console the texts are written as their CP866 bytes; where
// standard input is not a console its next byte is the key.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../backend.h"
#include "../console.h"
#include "../text_area.h"
#include "key_events.h"
#include "wide_text.h"

namespace console::backend {
namespace {

HANDLE g_in = INVALID_HANDLE_VALUE;
HANDLE g_out = INVALID_HANDLE_VALUE;
bool g_inConsole = false;
bool g_outConsole = false;
// The console as it was found, given back at the end.
CONSOLE_SCREEN_BUFFER_INFO g_found{};
bool g_foundSaved = false;
TextArea g_area;               // tablerater's screen
bool g_plainLineOpen = false;  // plain output has a line without its end

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

// A file, a pipe or a device the standard stream was sent to.
bool IsRedirected(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && !IsConsole(handle) &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

void TakeHandles() {
    g_in = GetStdHandle(STD_INPUT_HANDLE);
    g_out = GetStdHandle(STD_OUTPUT_HANDLE);
    g_inConsole = IsConsole(g_in);
    g_outConsole = IsConsole(g_out);
    g_foundSaved = g_outConsole && GetConsoleScreenBufferInfo(g_out, &g_found) != 0;
}

COORD Cell(int x, int y) { return COORD{static_cast<SHORT>(x), static_cast<SHORT>(y)}; }

void WriteBytes(HANDLE handle, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        // Results of console writes are ignored; a write that moves nothing
        // ends the attempt.
        if (!WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) || written == 0) {
            return;
        }
        bytes.remove_prefix(written);
    }
}

void WritePlain(HANDLE handle, std::string_view cp866) {
    if (cp866.empty()) return;
    WriteBytes(handle, cp866);
    g_plainLineOpen = cp866.back() != '\n';
}

void WriteConsoleText(std::string_view cp866) {
    std::wstring wide = win::WideFromCp866(cp866, false);
    std::wstring_view rest = wide;
    while (!rest.empty()) {
        DWORD written = 0;
        if (!WriteConsoleW(g_out, rest.data(), static_cast<DWORD>(rest.size()), &written, nullptr) || written == 0) {
            return;
        }
        rest.remove_prefix(written);
    }
}

// The rows of the text area that changed, characters and attributes cell by
// cell; the console's cursor then goes where the area has it.
void ShowChangedRows() {
    std::string row(static_cast<std::size_t>(g_area.Width), ' ');
    std::vector<WORD> attributes(static_cast<std::size_t>(g_area.Width));
    for (int y = 0; y < g_area.Height; ++y) {
        if (!g_area.RowChanged[static_cast<std::size_t>(y)]) continue;
        g_area.RowChanged[static_cast<std::size_t>(y)] = false;
        for (int x = 0; x < g_area.Width; ++x) {
            const console::Cell& cell = CellAt(g_area, x, y);
            row[static_cast<std::size_t>(x)] = cell.Char;
            attributes[static_cast<std::size_t>(x)] = cell.Attribute;
        }
        // Control bytes are painted as the symbols a text screen shows.
        const std::wstring wide = win::WideFromCp866(row, true);
        DWORD done = 0;
        WriteConsoleOutputCharacterW(g_out, wide.data(), static_cast<DWORD>(wide.size()), Cell(0, y), &done);
        WriteConsoleOutputAttribute(g_out, attributes.data(), static_cast<DWORD>(attributes.size()), Cell(0, y),
                                    &done);
    }
    SetConsoleCursorPosition(g_out, Cell(g_area.CursorX, g_area.CursorY));
}

bool IsKeyPress(const INPUT_RECORD& record) {
    return record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown;
}

int CharacterOf(const KEY_EVENT_RECORD& key) {
    const wchar_t unicode = key.uChar.UnicodeChar;
    const std::string cp866 = unicode == 0 ? std::string() : win::Cp866FromWide(std::wstring_view(&unicode, 1));
    return win::KeyCharacter(key.wVirtualKeyCode, cp866.empty() ? 0 : static_cast<unsigned char>(cp866[0]));
}

// One key press from the console's input, or from redirected input its next
// byte. ratecalc blocks in the read; tablerater polls about every
// millisecond and lets presses of a lone modifier key pass.
int ReadKeyPress(bool polling) {
    if (!g_inConsole) return NextRedirectedKey();
    for (;;) {
        INPUT_RECORD record{};
        DWORD count = 0;
        if (polling) {
            // Peeked rather than counted: Wine's console in a terminal reads
            // the terminal only for a program that looks at its input records.
            if (!PeekConsoleInputW(g_in, &record, 1, &count)) return EndOfInput;
            if (count == 0) {
                Sleep(1);
                continue;
            }
        }
        if (!ReadConsoleInputW(g_in, &record, 1, &count)) return EndOfInput;
        if (count == 1 && IsKeyPress(record) &&
            !(polling && win::IsLoneModifier(record.Event.KeyEvent.wVirtualKeyCode))) {
            return CharacterOf(record.Event.KeyEvent);
        }
    }
}

}  // namespace

void OpenCalculator() {
    // Standard streams sent to a file or a pipe stay there; the others go to
    // the console of the program's own.
    const DWORD streams[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    HANDLE before[3];
    for (int i = 0; i < 3; ++i) before[i] = GetStdHandle(streams[i]);
    const bool allocated = AllocConsole() != 0;
    for (int i = 0; i < 3; ++i) {
        if (IsRedirected(before[i])) SetStdHandle(streams[i], before[i]);
    }
    TakeHandles();
    if (allocated) {
        // The C streams, too, follow the new console.
        if (g_inConsole) std::freopen("CONIN$", "r", stdin);
        if (g_outConsole) std::freopen("CONOUT$", "w", stdout);
    }
}

void ApplyAttribute(std::uint8_t attribute) {
    if (g_outConsole) SetConsoleTextAttribute(g_out, attribute);
}

void SetBufferSize(std::int16_t width, std::int16_t height) {
    if (g_outConsole) SetConsoleScreenBufferSize(g_out, COORD{width, height});
}

void MoveCursor(int x, int y) {
    if (g_outConsole) SetConsoleCursorPosition(g_out, Cell(x, y));
}

void FillArea(std::int16_t width, std::int16_t height, std::uint8_t attribute) {
    if (!g_outConsole) {
        // Plain output has no screen; a new screen starts on a new line.
        if (g_plainLineOpen) WritePlain(g_out, "\r\n");
        return;
    }
    // Row by row, so a screen buffer wider than the area keeps the rest of
    // its rows. (A scroll whose destination lies outside its clip rectangle
    // would fill the area in one call, but Wine's console in a terminal does
    // not show cells filled that way.)
    for (int y = 0; y < height; ++y) {
        DWORD done = 0;
        FillConsoleOutputCharacterW(g_out, L' ', static_cast<DWORD>(width), Cell(0, y), &done);
        FillConsoleOutputAttribute(g_out, attribute, static_cast<DWORD>(width), Cell(0, y), &done);
    }
}

void WriteStream(std::string_view cp866) {
    if (g_outConsole) {
        WriteConsoleText(cp866);
    } else {
        WritePlain(g_out, cp866);
    }
}

int WaitKeyBlocking() { return ReadKeyPress(false); }

void OpenBatch(std::int16_t width, std::int16_t height, std::uint8_t attribute) {
    TakeHandles();
    if (!g_outConsole) return;
    SetConsoleScreenBufferSize(g_out, COORD{width, height});
    const SMALL_RECT window{0, 0, static_cast<SHORT>(width - 1), static_cast<SHORT>(height - 1)};
    SetConsoleWindowInfo(g_out, TRUE, &window);
    ResetTextArea(g_area, width, height, attribute);
    ShowChangedRows();
}

void Paint(std::string_view cp866, std::uint8_t attribute, bool failure) {
    if (!g_outConsole) {
        WritePlain(failure ? GetStdHandle(STD_ERROR_HANDLE) : g_out, cp866);
        return;
    }
    PaintBytes(g_area, cp866, attribute);
    ShowChangedRows();
}

int WaitKeyPolling() { return ReadKeyPress(true); }

bool ReadInput(std::string& into) {
    if (g_inConsole) {
        // The console's line input, with its own echo and editing.
        wchar_t buffer[1024];
        DWORD got = 0;
        if (!ReadConsoleW(g_in, buffer, static_cast<DWORD>(std::size(buffer)), &got, nullptr) || got == 0) {
            return false;
        }
        into += win::Cp866FromWide(std::wstring_view(buffer, got));
        return true;
    }
    char buffer[4096];
    DWORD got = 0;
    if (!ReadFile(g_in, buffer, sizeof buffer, &got, nullptr) || got == 0) return false;
    into.append(buffer, got);
    return true;
}

// A console shared with other programs gets its colours and its buffer size
// back (on a console of the program's own this changes nothing that shows).
void Exit(int code) {
    if (g_foundSaved) {
        SetConsoleTextAttribute(g_out, g_found.wAttributes);
        SetConsoleScreenBufferSize(g_out, g_found.dwSize);
    }
    ExitProcess(static_cast<UINT>(code));
}

}  // namespace console::backend
