// Loaded into a program with LD_PRELOAD: records every call that creates,
// deletes, renames, writes, flushes, cuts or closes a file in one folder tree,
// or flushes a folder there, for crash_states.py to replay through a model of
// what a power cut may keep.
//
//   RATING_RECORD=<record file> RATING_RECORD_ROOT=<folder> LD_PRELOAD=<this library> <program>
//
// One line a call, fields separated by blanks, after the call has returned:
//   open <fd> <flags> <kind> <inode> <path>   kind: f (file) or d (folder)
//   unlink <result> <path>
//   rename <result> <from> <to>
//   write <fd> <offset> <bytes>    what went out, at that offset (-1: at the fd's position)
//   fsync <fd> <result>, fdatasync <fd> <result>
//   ftruncate <fd> <result> <length>
//   lseek <fd> <position>
//   close <fd>
// Paths are absolute, their folder resolved (symbolic links followed), the
// last name as given; paths and bytes are percent-encoded (every byte
// outside '!'..'~', and '%'). Failed opens and writes, and calls on other
// files, are not recorded.
//
// The library defines the calls under both their names (open and open64...),
// so the headers must not turn one into the other: the build's large-file
// setting is taken back here, where the calls are 64-bit already.
#undef _FILE_OFFSET_BITS
#undef _TIME_BITS
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

struct Recorder {
    std::string Root;    // the folder tree whose calls are recorded
    int Record = -1;     // the record file
    bool Watched[4096] = {};  // the descriptors of the tree's files and folders

    Recorder() {
        const char* root = getenv("RATING_RECORD_ROOT");
        const char* record = getenv("RATING_RECORD");
        char resolved[PATH_MAX];
        if (root == nullptr || record == nullptr || realpath(root, resolved) == nullptr) return;
        Root = resolved;
        using Open = int (*)(const char*, int, ...);
        Record = Next<Open>("open")(record, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }

    bool IsWatched(int fd) const { return fd >= 0 && fd < 4096 && Watched[fd]; }
    void Watch(int fd, bool on) {
        if (fd >= 0 && fd < 4096) Watched[fd] = on;
    }

    bool InTree(const std::string& path) const {
        return !Root.empty() && (path == Root || path.starts_with(Root + "/"));
    }

    void Write(std::string line) const {
        line += '\n';
        using WriteCall = ssize_t (*)(int, const void*, size_t);
        static const WriteCall write = Next<WriteCall>("write");
        if (Record >= 0) write(Record, line.data(), line.size());
    }
};

Recorder& TheRecorder() {
    static Recorder recorder;
    return recorder;
}

std::string Encoded(const char* bytes, std::size_t size) {
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c > ' ' && c <= '~' && c != '%') {
            text += static_cast<char>(c);
        } else {
            char hex[4];
            snprintf(hex, sizeof hex, "%%%02X", c);
            text += hex;
        }
    }
    return text;
}
std::string Encoded(const std::string& text) { return Encoded(text.data(), text.size()); }

// The folder a path is taken relative to: the working folder, or the
// folder of a descriptor.
std::string BaseOf(int dirfd) {
    char path[PATH_MAX];
    if (dirfd == AT_FDCWD) return getcwd(path, sizeof path) != nullptr ? path : "";
    const std::string link = "/proc/self/fd/" + std::to_string(dirfd);
    const ssize_t n = readlink(link.c_str(), path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : "";
}

// The path made absolute, its folder resolved; the last name stays as given
// (it may be gone, or be a link). A path that names a folder ("sub/.",
// "sub/..", ".") is resolved whole.
std::string Absolute(int dirfd, const char* path) {
    std::string whole = path[0] == '/' ? std::string(path) : BaseOf(dirfd) + "/" + path;
    while (whole.size() > 1 && whole.back() == '/') whole.pop_back();
    const std::size_t slash = whole.rfind('/');
    const std::string folder = slash == 0 ? "/" : whole.substr(0, slash);
    const std::string name = whole.substr(slash + 1);
    char resolved[PATH_MAX];
    if (name == "." || name == "..") return realpath(whole.c_str(), resolved) != nullptr ? resolved : whole;
    if (realpath(folder.c_str(), resolved) == nullptr) return whole;
    const std::string base = resolved;
    return (base == "/" ? "" : base) + "/" + name;
}

void RecordOpen(int fd, int flags, int dirfd, const char* path) {
    Recorder& recorder = TheRecorder();
    if (fd < 0 || path == nullptr) return;
    const std::string where = Absolute(dirfd, path);
    if (!recorder.InTree(where)) return;
    struct stat info {};
    if (fstat(fd, &info) != 0) return;
    recorder.Watch(fd, true);
    const char* kind = S_ISDIR(info.st_mode) ? " d " : " f ";
    recorder.Write("open " + std::to_string(fd) + " " + std::to_string(flags) + kind + std::to_string(info.st_ino) +
                   " " + Encoded(where));
}

void RecordNamed(const char* call, int result, int dirfd, const char* path, int toDirfd = AT_FDCWD,
                 const char* to = nullptr) {
    Recorder& recorder = TheRecorder();
    const std::string where = Absolute(dirfd, path);
    const std::string target = to != nullptr ? Absolute(toDirfd, to) : std::string();
    if (!recorder.InTree(where) && !(to != nullptr && recorder.InTree(target))) return;
    std::string line = std::string(call) + " " + std::to_string(result) + " " + Encoded(where);
    if (to != nullptr) {
        line += ' ';
        line += Encoded(target);
    }
    recorder.Write(line);
}

void RecordWrite(int fd, long long offset, const char* bytes, ssize_t written) {
    Recorder& recorder = TheRecorder();
    if (written <= 0 || !recorder.IsWatched(fd)) return;
    recorder.Write("write " + std::to_string(fd) + " " + std::to_string(offset) + " " +
                   Encoded(bytes, static_cast<std::size_t>(written)));
}

void RecordOnFd(const char* call, int fd, const std::string& rest) {
    Recorder& recorder = TheRecorder();
    if (!recorder.IsWatched(fd)) return;
    recorder.Write(std::string(call) + " " + std::to_string(fd) + " " + rest);
}

mode_t ModeOf(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

using OpenCall = int (*)(const char*, int, ...);
using OpenAtCall = int (*)(int, const char*, int, ...);

int OpenAndRecord(const char* name, int dirfd, const char* path, int flags, mode_t mode) {
    int fd;
    if (dirfd == AT_FDCWD && std::strncmp(name, "openat", 6) != 0) {
        static const OpenCall open = Next<OpenCall>("open");
        fd = open(path, flags, mode);
    } else {
        static const OpenAtCall openat = Next<OpenAtCall>("openat");
        fd = openat(dirfd, path, flags, mode);
    }
    const int saved = errno;
    RecordOpen(fd, flags, dirfd, path);
    errno = saved;
    return fd;
}

// fsync or fdatasync, recorded.
int Flush(const char* call, int fd) {
    const int result = Next<int (*)(int)>(call)(fd);
    const int saved = errno;
    RecordOnFd(call, fd, std::to_string(result));
    errno = saved;
    return result;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return OpenAndRecord("open", AT_FDCWD, path, flags, mode);
}

int openat(int dirfd, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return OpenAndRecord("openat", dirfd, path, flags, mode);
}

// The large-file names are the same calls on a 64-bit system.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));
int openat64(int dirfd, const char* path, int flags, ...) __attribute__((alias("openat")));

int creat(const char* path, mode_t mode) {
    return OpenAndRecord("open", AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

int unlink(const char* path) noexcept {
    const int result = Next<int (*)(const char*)>("unlink")(path);
    const int saved = errno;
    RecordNamed("unlink", result, AT_FDCWD, path);
    errno = saved;
    return result;
}

int unlinkat(int dirfd, const char* path, int flags) noexcept {
    const int result = Next<int (*)(int, const char*, int)>("unlinkat")(dirfd, path, flags);
    const int saved = errno;
    RecordNamed("unlink", result, dirfd, path);
    errno = saved;
    return result;
}

int rename(const char* from, const char* to) noexcept {
    const int result = Next<int (*)(const char*, const char*)>("rename")(from, to);
    const int saved = errno;
    RecordNamed("rename", result, AT_FDCWD, from, AT_FDCWD, to);
    errno = saved;
    return result;
}

int renameat(int fromDirfd, const char* from, int toDirfd, const char* to) noexcept {
    const int result = Next<int (*)(int, const char*, int, const char*)>("renameat")(fromDirfd, from, toDirfd, to);
    const int saved = errno;
    RecordNamed("rename", result, fromDirfd, from, toDirfd, to);
    errno = saved;
    return result;
}

ssize_t write(int fd, const void* bytes, size_t size) {
    const ssize_t result = Next<ssize_t (*)(int, const void*, size_t)>("write")(fd, bytes, size);
    const int saved = errno;
    RecordWrite(fd, -1, static_cast<const char*>(bytes), result);
    errno = saved;
    return result;
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
    const ssize_t result = Next<ssize_t (*)(int, const struct iovec*, int)>("writev")(fd, parts, count);
    const int saved = errno;
    if (result > 0) {
        std::string bytes;
        for (int i = 0; i < count && bytes.size() < static_cast<std::size_t>(result); ++i) {
            const std::size_t take = std::min(parts[i].iov_len, static_cast<std::size_t>(result) - bytes.size());
            bytes.append(static_cast<const char*>(parts[i].iov_base), take);
        }
        RecordWrite(fd, -1, bytes.data(), result);
    }
    errno = saved;
    return result;
}

ssize_t pwrite(int fd, const void* bytes, size_t size, off_t offset) {
    const ssize_t result = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite")(fd, bytes, size, offset);
    const int saved = errno;
    RecordWrite(fd, offset, static_cast<const char*>(bytes), result);
    errno = saved;
    return result;
}

ssize_t pwrite64(int fd, const void* bytes, size_t size, off_t offset) __attribute__((alias("pwrite")));

int fsync(int fd) { return Flush("fsync", fd); }
int fdatasync(int fd) { return Flush("fdatasync", fd); }

int ftruncate(int fd, off_t length) noexcept {
    const int result = Next<int (*)(int, off_t)>("ftruncate")(fd, length);
    const int saved = errno;
    RecordOnFd("ftruncate", fd, std::to_string(result) + " " + std::to_string(length));
    errno = saved;
    return result;
}

off_t lseek(int fd, off_t offset, int whence) noexcept {
    const off_t result = Next<off_t (*)(int, off_t, int)>("lseek")(fd, offset, whence);
    const int saved = errno;
    if (result >= 0) RecordOnFd("lseek", fd, std::to_string(result));
    errno = saved;
    return result;
}

int close(int fd) {
    Recorder& recorder = TheRecorder();
    if (recorder.IsWatched(fd)) {
        RecordOnFd("close", fd, "");
        recorder.Watch(fd, false);
    }
    return Next<int (*)(int)>("close")(fd);
}

}  // extern "C"
