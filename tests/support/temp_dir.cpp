/*
 * Makes a uniquely named folder on construction and removes the whole tree on destruction,
 * ignoring errors there because a destructor must not throw.
 */
#include "support/temp_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

namespace testsupport {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rating-test-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
    Path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Give back write permission that a test took away, so that all goes.
    for (auto it = std::filesystem::recursive_directory_iterator(Path, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        // Done before the increment that enters a folder, so a locked one can be read.
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(Path, ignored);
}

}  // namespace testsupport
