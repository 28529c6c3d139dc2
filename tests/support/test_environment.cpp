#include "test_environment.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#ifndef RATING_DEFAULT_BIN_DIR
#define RATING_DEFAULT_BIN_DIR "."
#endif

namespace testsupport {
namespace {

std::string EnvOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

}  // namespace

std::vector<std::string> ProgramCommand(const std::string& name) {
    std::vector<std::string> command;
    std::istringstream runner(EnvOr("RATING_RUNNER", ""));
    for (std::string word; runner >> word;) command.push_back(word);
    const std::string dir = std::filesystem::absolute(EnvOr("RATING_BIN_DIR", RATING_DEFAULT_BIN_DIR)).string();
    command.push_back(dir + "/" + name + EnvOr("RATING_EXE_SUFFIX", ""));
    return command;
}

bool TestingWindowsBuild() { return EnvOr("RATING_PLATFORM", "") == "win"; }

bool InCi() { return EnvOr("CI", "") == "true"; }

}  // namespace testsupport
