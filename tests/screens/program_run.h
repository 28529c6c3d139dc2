// Both programs run in-process on the recording console, each test in a
// fresh temp folder that is the working folder, in the C.UTF-8 locale, with
// colours unless the test asks for NO_COLOR.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "console/recording/recording.h"
#include "support/temp_dir.h"

namespace screens {

// Bytes of keys as a terminal sends them.
namespace keys {
inline constexpr std::string_view Enter = "\r";
inline constexpr std::string_view Escape = "\x1b";
inline constexpr std::string_view Backspace = "\x7f";
inline constexpr std::string_view Tab = "\t";
inline constexpr std::string_view Left = "\x1b[D";
inline constexpr std::string_view Up = "\x1b[A";
inline constexpr std::string_view Home = "\x1b[H";
inline constexpr std::string_view End = "\x1b[F";
inline constexpr std::string_view Delete = "\x1b[3~";
inline constexpr std::string_view F5 = "\x1b[15~";
inline constexpr std::string_view CtrlC = "\x03";
inline constexpr std::string_view CtrlD = "\x04";
}  // namespace keys

// A reply typed and ended with Enter; replies one after another.
void TypeLine(std::string_view reply);
void Answer(std::initializer_list<std::string_view> replies);

// tablerater's exit code after a failure message: 255 as a POSIX shell sees
// it, 4294967295 on Windows.
inline constexpr int Failed = -1;

struct ProgramEnd {
    int Code = 0;
    bool Interrupted = false;  // Ctrl+C ended it
};

// The test's folder and environment; the console fresh, 80x25, every
// stream the console, nothing scripted (recording::Start for another).
class ScreenTest : public ::testing::Test {
protected:
    ScreenTest();
    ~ScreenTest() override;

    // NO_COLOR set (not empty) for the run.
    void WithoutColors();
    // Writes a file into the test's folder.
    void Write(const std::string& name, std::string_view bytes) const;
    std::string Read(const std::string& name) const;

    // The program runs until it ends. A program waits for input the script
    // does not hold: the test fails, the screen it showed printed.
    ProgramEnd RunRatecalc();
    ProgramEnd RunTablerater(const std::optional<std::string>& table = std::nullopt);

    testsupport::TempDir Folder;

private:
    std::string before_;  // the working folder before the test
};

}  // namespace screens
