/*
 * Reads the test settings from environment variables and builds from them the command line of a
 * program and the folder of test locales. A variable that is set but empty counts as unset
 * throughout.
 */
#include "support/test_environment.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "support/temp_dir.h"

#ifndef RATING_DEFAULT_BIN_DIR
#define RATING_DEFAULT_BIN_DIR "."
#endif
#ifndef RATING_MAKE_LOCALES
#error "RATING_MAKE_LOCALES: the script that makes the test locales, set by CMake"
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
    // Splits at white space, so a runner may bring arguments of its own; an empty one adds no
    // words.
    for (std::string word; runner >> word;) command.push_back(word);
    // Made absolute because the program may be started in another folder, where a relative path
    // would lead elsewhere.
    const std::string dir = std::filesystem::absolute(EnvOr("RATING_BIN_DIR", RATING_DEFAULT_BIN_DIR)).string();
    command.push_back(dir + "/" + name + EnvOr("RATING_EXE_SUFFIX", ""));
    return command;
}

bool TestingWindowsBuild() { return EnvOr("RATING_PLATFORM", "") == "win"; }

bool InCi() { return EnvOr("CI", "") == "true"; }

const std::string& TestLocales() {
    static const std::string made = [] {
        const std::string named = EnvOr("RATING_TEST_LOCALES", "");
        if (!named.empty()) return named;
        // Static, so the folder outlives this call and is removed when the process exits.
        static const TempDir folder;
        const std::string command = std::string("sh '") + RATING_MAKE_LOCALES + "' '" + folder.Path + "'";
        [[maybe_unused]] const int status = std::system(command.c_str());  // what is missing shows as missing
        return folder.Path;
    }();
    return made;
}

}  // namespace testsupport
