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

// The folder of the locales the tests run the programs in, to be given as
// LOCPATH: ru_RU.UTF-8, ru_RU.KOI8-R and ru_RU.CP1251, made with localedef
// by make_locales.sh. RATING_TEST_LOCALES names it where the test run made
// it once; elsewhere it is made at the first call, in a temp folder of the
// process. A locale that localedef could not make is missing from it.
const std::string& TestLocales();

}  // namespace testsupport
