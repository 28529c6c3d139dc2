// tablerater with files that only 64-bit sizes and times describe, which a
// 32-bit build (armhf, i386) must read as a 64-bit one does: tables and old
// rated tables of more than 2 and 4 GiB, and files dated after 2038. The
// large files are sparse, so they take no disk space, and the runs may
// write no byte to them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <string>

#include "e2e/tablerater_fixture.h"
#include "support/ci_skip.h"

using namespace e2e;
using namespace testsupport;

namespace {

constexpr std::uint64_t GiB = std::uint64_t{1} << 30;
const std::string Imp = "Imp\t10\t10\t1\t3\t10\t100";  // rated 98

// 2040-01-01 00:00 UTC: past 2038-01-19, where 32-bit times end.
constexpr std::time_t In2040 = 2208988800;

// The disk space a file takes, in bytes.
std::uint64_t Allocated(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<std::uint64_t>(info.st_blocks) * 512 : 0;
}

// A file of size bytes that starts with bytes and takes no more disk space
// than they do; false where the file system cannot hold it so.
bool MakeSparse(const std::string& path, const std::string& bytes, std::uint64_t size) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const bool made = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                      ftruncate(fd, static_cast<off_t>(size)) == 0;
    close(fd);
    return made && Allocated(path) < (1u << 20);
}

bool DateIn2040(const std::string& path) {
    const timespec times[2] = {{In2040, 0}, {In2040, 0}};
    struct stat info {};
    return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0 && stat(path.c_str(), &info) == 0 &&
           info.st_mtime == In2040;
}

// Where a program can have all the memory it asks for, a table of gigabytes
// would be read whole (and rated in gigabytes): each run may have 1 GiB of
// memory, less than any table here, and may write no more than 1 MiB.
RunOptions WithinOneGibibyte() {
    RunOptions options;
    options.DataLimitBytes = static_cast<long>(GiB);
    options.FileSizeLimitBytes = 1 << 20;
    options.IgnoreSigxfsz = true;
    return options;
}

// A sanitized build maps terabytes for its own bookkeeping, which no memory
// limit leaves room for, and reports a failed allocation itself.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
constexpr bool Sanitized = __has_feature(address_sanitizer);
#else
constexpr bool Sanitized = false;
#endif

using LargeAndLateFiles = TableraterRun;

}  // namespace

TEST_F(LargeAndLateFiles, TableTooLargeForMemoryGetsItsMessageAndNothingIsWritten) {
    if (TestingWindowsBuild()) GTEST_SKIP() << "the memory limit is a POSIX one";
    if (Sanitized) GTEST_SKIP() << "no memory limit leaves a sanitized program room to start";
    // 4 GiB + 1 is 1 byte in 32 bits.
    for (const std::uint64_t size : {2 * GiB + 1, 3 * GiB, 4 * GiB + 1, 5 * GiB}) {
        const std::string what = std::to_string(size) + " bytes";
        if (!MakeSparse(TablePath(), Header + "\r\n" + Imp + "\r\n", size)) {
            SKIP_OR_FAIL_IN_CI("the temp folder's file system keeps no sparse file of " + what);
        }
        Config("creatures.txt\r\n");
        const std::uint64_t allocated = Allocated(TablePath());
        const RunResult result = Rate(WithinOneGibibyte());
        EXPECT_EQ(result.Signal, 0) << what;
        EXPECT_EQ(result.ExitCode, Failed) << what;
        EXPECT_EQ(result.Stderr, Line(NoMemory)) << what;
        EXPECT_EQ(result.Stdout, "") << what;
        EXPECT_FALSE(FileExists(dir.File("creatures.out"))) << what;
        EXPECT_EQ(Allocated(TablePath()), allocated) << what << ": the table was written to";
    }
}

TEST_F(LargeAndLateFiles, OldRatedTableOfGigabytesOrDatedAfter2038IsReplaced) {
    struct Case {
        const char* What;
        std::uint64_t Size;
        bool Dated2040;
    };
    const Case cases[] = {{"3 GiB", 3 * GiB, false}, {"5 GiB", 5 * GiB, false}, {"dated 2040", 100, true}};
    for (const Case& c : cases) {
        Table(Header + "\r\n" + Imp + "\r\n");
        if (!MakeSparse(dir.File("creatures.out"), "old", c.Size)) {
            SKIP_OR_FAIL_IN_CI(std::string("the temp folder's file system keeps no sparse file of ") + c.What);
        }
        if (c.Dated2040 && !DateIn2040(dir.File("creatures.out"))) {
            SKIP_OR_FAIL_IN_CI("the temp folder's file system keeps no date in 2040");
        }
        const RunResult result = Rate();
        EXPECT_EQ(result.ExitCode, 0) << c.What;
        EXPECT_EQ(result.Stdout, Line(Success)) << c.What;
        EXPECT_EQ(Output(), Header + "\r\n" + Imp + "\t98\r\n") << c.What;
    }
}

TEST_F(LargeAndLateFiles, TableAndKrvIniDatedAfter2038AreRead) {
    Table(Header + "\r\n" + Imp + "\r\n");
    for (const char* name : {"creatures.txt", "krv.ini"}) {
        if (!DateIn2040(dir.File(name))) {
            SKIP_OR_FAIL_IN_CI("the temp folder's file system keeps no date in 2040");
        }
    }
    const RunResult result = Rate();
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Stdout, Line(Success));
    EXPECT_EQ(result.Stderr, "");
    EXPECT_EQ(Output(), Header + "\r\n" + Imp + "\t98\r\n");
}
