// Loaded into a program with LD_PRELOAD: the program stops itself (SIGSTOP)
// right after its Nth fdatasync has returned, for every N of a list, so that
// a test can act at known points of its run (tablerater flushes its rated
// table once after the header and once after every row) and then let it go
// on with SIGCONT.
//
//   RATING_STOP_AT_SYNC=<N>[,<N>...] LD_PRELOAD=<this library> <program>
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

// Whether count is one of the list's numbers.
bool Listed(const char* list, long count) {
    for (char* end = nullptr; list != nullptr && *list != '\0'; list = *end == ',' ? end + 1 : end) {
        const long n = std::strtol(list, &end, 10);
        if (end == list) return false;
        if (n == count) return true;
    }
    return false;
}

}  // namespace

extern "C" int fdatasync(int fd) {
    using Call = int (*)(int);
    static const Call next = reinterpret_cast<Call>(dlsym(RTLD_NEXT, "fdatasync"));
    static long calls = 0;
    const int result = next(fd);
    const int error = errno;
    if (Listed(std::getenv("RATING_STOP_AT_SYNC"), ++calls)) raise(SIGSTOP);
    errno = error;
    return result;
}
