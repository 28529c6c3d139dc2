// Files of a batch run on POSIX.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <string>
#include <vector>

#include "tablerater/files.h"

namespace files {
namespace {

int Fd(std::intptr_t handle) { return static_cast<int>(handle); }

}  // namespace

bool OpenForReading(const std::string& path, InputFile& file) {
    if (path.empty() || HasNul(path)) return false;
    // Non-blocking, so that a FIFO with no writer does not hang the open.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    // The closest POSIX has to opening without sharing: a file another
    // program has locked for writing is not read.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flock(fd, LOCK_SH | LOCK_NB) != 0) {
        close(fd);
        return false;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.Handle = fd;
    return true;
}

std::uint64_t SizeOf(const InputFile& file) {
    struct stat info {};
    return fstat(Fd(file.Handle), &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
}

FileIdentity IdentityOf(const InputFile& file) {
    struct stat info {};
    if (fstat(Fd(file.Handle), &info) != 0) return {};
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

std::int64_t ReadAll(InputFile& file, char* into, std::uint64_t size) {
    std::uint64_t got = 0;
    while (got < size) {
        // No read takes more than SSIZE_MAX bytes; the count is cut as a
        // 64-bit number before it becomes a size_t.
        const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(size - got, SSIZE_MAX));
        const ssize_t n = read(Fd(file.Handle), into + got, count);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;  // the file became shorter while it was read
        got += static_cast<std::uint64_t>(n);
    }
    return static_cast<std::int64_t>(got);
}

void Close(InputFile& file) {
    close(Fd(file.Handle));
    file.Handle = -1;
}

bool DeletingLosesFile(const std::string& path, Spelling, const FileIdentity& identity) {
    struct stat info {};
    return !HasNul(path) && lstat(path.c_str(), &info) == 0 && info.st_nlink == 1 &&
           static_cast<std::uint64_t>(info.st_dev) == identity.Volume &&
           static_cast<std::uint64_t>(info.st_ino) == identity.Index;
}

namespace {

// The name of path within its folder, and that folder: what comes before the
// last slash ("/" for a name at the root), or "." for a bare name.
std::string NameIn(const std::string& path) { return path.substr(path.rfind('/') + 1); }
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A folder's entries to the disk itself, as the rows' data are flushed.
bool SyncFolder(int folder) {
#if defined(F_FULLFSYNC)
    return fcntl(folder, F_FULLFSYNC) != -1;
#else
    return fsync(folder) == 0;
#endif
}

// Deletes any file of the name in the folder and creates it anew; the new
// name goes to the disk before anything is written into the file, since a
// file's flush is not bound to flush the folder entry that names it. A
// failed folder sync leaves no file behind.
bool CreateIn(int folder, const std::string& name, OutputFile& file) {
    struct stat info {};
    if (fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        // A read-only file stays, as it would where deleting it is refused;
        // folders, FIFOs and devices are never replaced.
        if (S_ISDIR(info.st_mode)) return false;
        if (S_ISREG(info.st_mode) && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
        if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) return false;
        unlinkat(folder, name.c_str(), 0);
    }
    const int fd = openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    if (!SyncFolder(folder)) {
        close(fd);
        unlinkat(folder, name.c_str(), 0);
        return false;
    }
    flock(fd, LOCK_EX | LOCK_NB);  // readers that honour locks wait for the finished table
    file.Handle = fd;
    file.Written = 0;
    return true;
}

}  // namespace

OutputStart StartOutput(const std::string& path, Spelling, std::initializer_list<std::string_view> header,
                        OutputFile& file) {
    if (HasNul(path)) return OutputStart::NotCreated;
    // The folder is opened first: the one synced is the one the name is in.
    const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return OutputStart::NotCreated;
    const bool created = CreateIn(folder, NameIn(path), file);
    close(folder);
    if (!created) return OutputStart::NotCreated;
    return WriteDurably(file, header) ? OutputStart::Started : OutputStart::HeaderNotWritten;
}

bool WriteAll(OutputFile& file, std::initializer_list<std::string_view> parts) {
    std::vector<iovec> pending;
    for (const std::string_view part : parts) {
        if (!part.empty()) pending.push_back({const_cast<char*>(part.data()), part.size()});
    }
    std::size_t first = 0;
    while (first < pending.size()) {
        const ssize_t n = writev(Fd(file.Handle), pending.data() + first,
                                 static_cast<int>(std::min<std::size_t>(pending.size() - first, IOV_MAX)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // Step past what went out: whole parts, then into the next one.
        auto done = static_cast<std::size_t>(n);
        while (first < pending.size() && done >= pending[first].iov_len) done -= pending[first++].iov_len;
        if (first < pending.size()) {
            pending[first].iov_base = static_cast<char*>(pending[first].iov_base) + done;
            pending[first].iov_len -= done;
        }
    }
    return true;
}

// The file's data to the disk itself: fdatasync where the system has it
// (CMake looks); else, on macOS, which does not declare it and whose fsync
// leaves the data in the drive's cache, fcntl(F_FULLFSYNC); else fsync.
bool FlushToDisk(OutputFile& file) {
#if RATING_HAVE_FDATASYNC
    return fdatasync(Fd(file.Handle)) == 0;
#elif defined(F_FULLFSYNC)
    return fcntl(Fd(file.Handle), F_FULLFSYNC) != -1;
#else
    return fsync(Fd(file.Handle)) == 0;
#endif
}

void CutBack(OutputFile& file) {
    if (ftruncate(Fd(file.Handle), static_cast<off_t>(file.Written)) == 0) lseek(Fd(file.Handle), 0, SEEK_END);
}

}  // namespace files
