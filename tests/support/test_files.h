// Whole files as bytes.
#pragma once

#include <string>

namespace testsupport {

void WriteFile(const std::string& path, const std::string& bytes);
// The file's bytes; empty when it cannot be read.
std::string ReadFile(const std::string& path);
// True for anything at path, a dangling symbolic link included.
bool FileExists(const std::string& path);

}  // namespace testsupport
