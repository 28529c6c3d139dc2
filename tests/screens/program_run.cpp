/*
 * Runs either program inside the test process and turns the way it ends into a value the test can
 * check. A test first records its script of keys and snapshots and writes its files, then starts
 * the program, which plays that script. The fixture switches the working folder and environment
 * beforehand, so both must be set up before the run.
 */
#include "screens/program_run.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <functional>

#include "ratecalc/run_calculator.h"
#include "screens/golden_screen.h"
#include "support/test_files.h"
#include "tablerater/run_batch.h"

namespace screens {
namespace {

// The console layer above the backend keeps its state for the whole
// process: one program run per process, as ctest runs every test on its
// own.
bool g_programRan = false;

std::string WorkingFolder() {
    char path[PATH_MAX];
    return getcwd(path, sizeof path) != nullptr ? std::string(path) : std::string();
}

}  // namespace

void TypeLine(std::string_view reply) { console::recording::Type(std::string(reply).append(keys::Enter)); }

void Answer(std::initializer_list<std::string_view> replies) {
    for (const std::string_view reply : replies) TypeLine(reply);
}

// The old folder is read in the initializer, before the body changes it; the destructor's body
// goes back there before the Folder member is destroyed.
ScreenTest::ScreenTest() : before_(WorkingFolder()) {
    EXPECT_EQ(chdir(Folder.Path.c_str()), 0);
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("NO_COLOR");
    console::recording::Start({});
}

ScreenTest::~ScreenTest() { EXPECT_EQ(chdir(before_.c_str()), 0); }

void ScreenTest::WithoutColors() { setenv("NO_COLOR", "1", 1); }

void ScreenTest::Write(const std::string& name, std::string_view bytes) const {
    testsupport::WriteFile(Folder.File(name), std::string(bytes));
}

std::string ScreenTest::Read(const std::string& name) const { return testsupport::ReadFile(Folder.File(name)); }

namespace {

// A program's end arrives as a ProgramExit exception, which carries the exit code and the Ctrl+C
// flag. When the script runs out, the failure is recorded here, so the test fails whatever it does
// with the result.
ProgramEnd RunProgram(const std::function<void()>& run) {
    EXPECT_FALSE(g_programRan) << "a second program run in one process: run one test a process";
    g_programRan = true;
    try {
        run();
    } catch (const console::recording::ProgramExit& exit) {
        return {exit.Code, exit.Interrupted};
    } catch (const console::recording::ScriptRanOut&) {
        ADD_FAILURE() << "the program waits for input the script does not hold; the screen:\n"
                      << Format(console::recording::Screen());
    }
    return {-1, false};
}

}  // namespace

ProgramEnd ScreenTest::RunRatecalc() { return RunProgram([] { calc::RunCalculator(); }); }

ProgramEnd ScreenTest::RunTablerater(const std::optional<std::string>& table) {
    return RunProgram([&] { batch::RunBatch(table); });
}

}  // namespace screens
