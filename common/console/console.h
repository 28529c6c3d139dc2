// Console helpers shared by both programs: an 80x25 text screen, the current
// and the previous text colours, coloured text, clearing, key waits and the
// process exit.
//
// Texts are CP866 byte strings and stay so inside the program; each backend
// shows them as the console it runs on needs them.
//
// The two programs use different members. ratecalc starts with OpenConsole:
// colour changes then apply to the console at once and its text goes through
// the standard output stream. tablerater starts with SetConsoleSize: its text
// is painted cell by cell in the current attribute and the console's own
// colours are never changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace console {

// The 16-colour text-mode palette (bit 0 blue, bit 1 green, bit 2 red,
// bit 3 bright); these are the codes the programs use.
inline constexpr std::uint8_t Black = 0;
inline constexpr std::uint8_t LightGrey = 7;
inline constexpr std::uint8_t LightGreen = 10;
inline constexpr std::uint8_t LightRed = 12;
inline constexpr std::uint8_t Yellow = 14;
inline constexpr std::uint8_t White = 15;

// Texts handed to WriteColored, WriteLineColored and StopWithMessage are cut
// after this many bytes.
inline constexpr std::size_t MaxTextBytes = 255;

inline constexpr int KeyEscape = 27;
// WaitKey's answer when the input has ended (a pipe or file that ran out).
inline constexpr int EndOfInput = -1;

// Exit code of StopWithMessage: all 32 bits set (the shell sees 255).
inline constexpr int ExitFailure = -1;

struct ConsoleState {
    std::int16_t Width = 0;   // as last requested, even when refused
    std::int16_t Height = 0;
    std::uint8_t Foreground = LightGrey;
    std::uint8_t Background = Black;
    std::uint8_t PreviousForeground = LightGrey;
    std::uint8_t PreviousBackground = Black;
    std::uint8_t Attribute = LightGrey;  // Background * 16 + Foreground
};

const ConsoleState& State();

std::uint8_t MakeAttribute(std::uint8_t foreground, std::uint8_t background);
// The first MaxTextBytes bytes of text.
std::string_view CutText(std::string_view text);

// --- both programs -------------------------------------------------------
void SetTextColor(std::uint8_t color);
void SetBackColor(std::uint8_t color);
void SetColors(std::uint8_t foreground, std::uint8_t background);
// Blocks until one key press and returns its character byte (0 for a key
// without a character), or EndOfInput when redirected input has ended.
int WaitKey();
// Gives the console back as it was found and ends the process with code.
[[noreturn]] void ExitProgram(int code);

// --- ratecalc ----------------------------------------------------------------
void OpenConsole();
void SetScreenSize(std::int16_t width, std::int16_t height);
void MoveCursor(int x, int y);
void ClearScreen();
void WriteColored(std::uint8_t color, std::string_view text);
// Writes text in the current colour.
void WriteText(std::string_view text);

// Line input with the console's own echo and editing. The bytes read so far
// and not yet consumed stay here, so a key wait on redirected input takes the
// byte that follows the last reply.
std::string_view PendingInput();
// Reads more input (blocking); false at end of input.
bool FetchInput();
void ConsumeInput(std::size_t count);

// --- tablerater --------------------------------------------------------------
void SetConsoleSize(std::int16_t width, std::int16_t height);
void WriteLineColored(std::uint8_t color, std::string_view text);
// Shows text as a failure, waits for a key and ends with ExitFailure.
[[noreturn]] void StopWithMessage(std::uint8_t color, std::string_view text);

}  // namespace console
