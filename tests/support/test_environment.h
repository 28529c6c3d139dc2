// What the environment tells the tests: which programs they test and how to
// start them, and whether they run in CI.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The command that runs one of the programs under test: the runner prefix
// from RATING_RUNNER (for example "wine"), the folder from RATING_BIN_DIR
// (default: the build's bin folder) and RATING_EXE_SUFFIX (".exe").
std::vector<std::string> ProgramCommand(const std::string& name);

// True when the programs under test are the Windows build (RATING_PLATFORM=win).
bool TestingWindowsBuild();

// True in CI (CI=true in the environment), where no test may be skipped.
bool InCi();

}  // namespace testsupport
