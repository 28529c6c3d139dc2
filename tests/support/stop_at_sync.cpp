// Loaded into a program with LD_PRELOAD: the program stops itself (SIGSTOP)
// right after its Nth fdatasync has returned, so that a test can act at that
// known point of its run (tablerater flushes its rated table once after the
// header and once after every row) and then let it go on with SIGCONT.
//
//   RATING_STOP_AT_SYNC=<N> LD_PRELOAD=<this library> <program>
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern "C" int fdatasync(int fd) {
    using Call = int (*)(int);
    static const Call next = reinterpret_cast<Call>(dlsym(RTLD_NEXT, "fdatasync"));
    static const long stopAt = [] {
        const char* count = std::getenv("RATING_STOP_AT_SYNC");
        return count != nullptr ? std::strtol(count, nullptr, 10) : 0L;
    }();
    static long calls = 0;
    const int result = next(fd);
    const int error = errno;
    if (++calls == stopAt) raise(SIGSTOP);
    errno = error;
    return result;
}
