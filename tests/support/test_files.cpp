/*
 * Reads and writes whole files in binary mode, so that CR LF and other bytes pass unchanged; a
 * failed write throws, a failed read gives an empty string.
 */
#include "support/test_files.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

bool FileExists(const std::string& path) {
    struct stat info {};
    // lstat looks at a link itself, not its target.
    return lstat(path.c_str(), &info) == 0;
}

}  // namespace testsupport
