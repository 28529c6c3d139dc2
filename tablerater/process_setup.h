// What tablerater sets in its process before it touches a file. One
// implementation per platform (posix/ or win/), chosen by CMake.
#pragma once

namespace batch {

// Called once at start. POSIX: a write beyond a file-size limit then fails
// as a write instead of ending the process. Windows: a drive without a disk
// fails an open instead of asking the user.
void PrepareProcess();

}  // namespace batch
