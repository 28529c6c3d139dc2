// A fresh folder for one test.
#pragma once

#include <string>

namespace testsupport {

// A fresh folder below the system's temp folder, removed with its contents
// when the object goes.
struct TempDir {
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string Path;
    std::string File(const std::string& name) const { return Path + "/" + name; }
};

}  // namespace testsupport
