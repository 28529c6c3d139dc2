// tablerater under faults: an output that hits a size limit or a full disk,
// krv.ini or the table being something other than a regular file, and a
// table that another program writes while it is read (a table of hundreds of
// megabytes is bench/big_table.sh's).
// Each case ends with its message and exit code, and every finished row
// stays in the rated table while no partial row does.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ci_skip.h"
#include "cp866_bytes.h"
#include "process.h"
#include "tablerater_fixture.h"
#include "temp_dir.h"
#include "test_environment.h"
#include "test_files.h"

using namespace testsupport;
using namespace e2e;

namespace {

// Rated 98. The name makes every row of a table different.
std::string Imp(std::size_t i) { return "Imp" + std::to_string(i) + "\t10\t10\t1\t3\t10\t100"; }
constexpr char ImpRating[] = "\t98\r\n";
// Rated 29. Its coefficient has one digit, so any cut-off start of this row
// is either not a data row or the whole row: a table cut anywhere can only
// lose rows, never rate a row with a shortened number.
std::string Sprite(std::size_t i) { return "Sprite" + std::to_string(i) + "\t10\t10\t1\t3\t10\t9"; }
constexpr char SpriteRating[] = "\t29\r\n";

// A table of a header and rows, each ending in CR LF, and its rated copy.
struct Rows {
    std::vector<std::string> Lines;
    std::string Rating;

    std::string Table() const {
        std::string table = Header + "\r\n";
        for (const std::string& line : Lines) table += line + "\r\n";
        return table;
    }
    // The rated copy up to and with row count.
    std::string Rated(std::size_t count) const {
        std::string rated = Header + "\r\n";
        for (std::size_t i = 0; i < count; ++i) rated += Lines[i] + Rating;
        return rated;
    }
    // How many rows output holds when it is the header and the rated rows in
    // order, perhaps followed by the start of the next row without a line end
    // (a row cut off by the writer); -1 when it is anything else.
    long RatedRowsIn(std::string_view output) const {
        const std::string header = Header + "\r\n";
        if (!output.starts_with(header)) return -1;
        output.remove_prefix(header.size());
        std::size_t count = 0;
        for (; count < Lines.size() && output.starts_with(Lines[count] + Rating); ++count) {
            output.remove_prefix(Lines[count].size() + Rating.size());
        }
        const bool cutRow = count < Lines.size() && std::string_view(Lines[count]).starts_with(output);
        return output.empty() || cutRow ? static_cast<long>(count) : -1;
    }
};

Rows Numbered(std::size_t count, std::string (*row)(std::size_t), const char* rating) {
    Rows rows{{}, rating};
    for (std::size_t i = 0; i < count; ++i) rows.Lines.push_back(row(i));
    return rows;
}

using Faults = TableraterRun;

// The run failed with this message (UTF-8 text) and no other output.
void ExpectFailure(const RunResult& result, const std::string& message, const std::string& what) {
    EXPECT_EQ(result.Signal, 0) << what << ": ended by a signal (a hang is killed)";
    EXPECT_EQ(result.ExitCode, Failed) << what;
    EXPECT_EQ(result.Stderr, Line(message)) << what;
    EXPECT_EQ(result.Stdout, "") << what;
}

}  // namespace

TEST_F(Faults, OutputAtItsFileSizeLimitKeepsEveryFinishedRow) {
    if (TestingWindowsBuild()) GTEST_SKIP() << "file-size limits are a POSIX matter";
    const Rows rows = Numbered(4, Imp, ImpRating);
    Table(rows.Table());
    struct Case {
        long Limit;               // bytes the output may hold
        std::size_t FailingLine;  // the line whose write fails (1: the header)
    };
    const long header = static_cast<long>(rows.Rated(0).size());
    const long row = static_cast<long>(rows.Rated(1).size()) - header;
    const Case cases[] = {
        {0, 1},                      // not even the header
        {header - 3, 1},             // inside the header
        {header, 2},                 // the first row gets no byte
        {header + row + 5, 3},       // inside the second row
        {header + 4 * row - 1, 5},   // one byte short of the end
    };
    for (const Case& c : cases) {
        for (const bool parentIgnoresSignal : {false, true}) {
            RunOptions options;
            options.FileSizeLimitBytes = c.Limit;
            options.IgnoreSigxfsz = parentIgnoresSignal;
            const std::string what = "limit " + std::to_string(c.Limit);
            ExpectFailure(Rate(options), WriteFailed(c.FailingLine), what);
            // Nothing of the failed line stays, not even of the header.
            EXPECT_EQ(Output(), c.FailingLine == 1 ? "" : rows.Rated(c.FailingLine - 2)) << what;
        }
    }
}

namespace {

// A small tmpfs mounted on a folder for one test; nothing when mounting is
// not allowed here.
struct SmallDisk {
    std::string Path;
    bool Mounted = false;

    SmallDisk(const std::string& path, const char* size) : Path(path) {
        mkdir(path.c_str(), 0755);
        Mounted = mount("tmpfs", path.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) == 0;
    }
    ~SmallDisk() {
        if (Mounted) umount2(Path.c_str(), MNT_DETACH);
    }
    // Fills the disk until only free bytes are left.
    void LeaveFree(unsigned long long free) const {
        struct statvfs info {};
        ASSERT_EQ(statvfs(Path.c_str(), &info), 0);
        const unsigned long long available = info.f_bavail * info.f_frsize;
        ASSERT_GT(available, free);
        WriteFile(Path + "/filler", std::string(available - free, 'x'));
    }
};

}  // namespace

TEST_F(Faults, FullDiskKeepsEveryFinishedRow) {
    if (TestingWindowsBuild()) GTEST_SKIP() << "the disk is filled through a POSIX mount";
    const SmallDisk disk(dir.File("disk"), "256k");
    if (!disk.Mounted) {
        SKIP_OR_FAIL_IN_CI("cannot mount a small tmpfs here (needs root)");
    }
    const Rows rows = Numbered(400, Imp, ImpRating);
    WriteFile(disk.Path + "/creatures.txt", rows.Table());
    disk.LeaveFree(8192);
    Config(disk.Path + "/creatures.txt");

    const RunResult result = Rate();
    const std::string output = ReadFile(disk.Path + "/creatures.out");
    const long finished = rows.RatedRowsIn(output);
    ASSERT_GE(finished, 0) << "the output is not whole rated rows";
    EXPECT_EQ(output, rows.Rated(static_cast<std::size_t>(finished)));
    EXPECT_LT(finished, 400);
    EXPECT_GT(output.size(), 8192u - 64u) << "the disk was filled, not just a row written";
    ExpectFailure(result, WriteFailed(static_cast<std::size_t>(finished) + 2), "full disk");
}

TEST_F(Faults, KrvIniOrTableThatIsNoRegularFileIsRefusedWithoutWaiting) {
    struct Case {
        const char* What;
        bool Posix;  // made with POSIX calls: not on the Windows build
        std::function<void(const std::string&)> Make;
    };
    int writer = -1;  // a FIFO writer the test holds while the program runs
    const Case kinds[] = {
        {"a folder", false, [](const std::string& path) { mkdir(path.c_str(), 0755); }},
        {"a FIFO with no writer", true, [](const std::string& path) { mkfifo(path.c_str(), 0644); }},
        {"a FIFO with a silent writer", true,
         [&writer](const std::string& path) {
             mkfifo(path.c_str(), 0644);
             writer = open(path.c_str(), O_RDWR | O_NONBLOCK);
         }},
        {"the special file /dev/zero", true, [](const std::string& path) { symlink("/dev/zero", path.c_str()); }},
    };
    for (const Case& kind : kinds) {
        if (kind.Posix && TestingWindowsBuild()) continue;
        for (const bool config : {true, false}) {
            TempDir work;
            if (config) {
                kind.Make(work.File("krv.ini"));
            } else {
                WriteFile(work.File("krv.ini"), "creatures.txt\r\n");
                kind.Make(work.File("creatures.txt"));
            }
            RunOptions options;
            options.WorkDir = work.Path;
            options.StdinFromDevNull = true;
            options.TimeoutSeconds = 20;
            const std::string what = std::string(config ? "krv.ini as " : "the table as ") + kind.What;
            ExpectFailure(testsupport::Run(ProgramCommand("tablerater"), options), config ? NoConfig : NoTable + "creatures.txt", what);
            EXPECT_FALSE(FileExists(work.File("creatures.out"))) << what;
            if (writer >= 0) close(writer);
            writer = -1;
        }
    }
}

TEST_F(Faults, OutputNameTakenByAFifoIsRefused) {
    if (TestingWindowsBuild()) GTEST_SKIP() << "FIFOs are a POSIX matter";
    Table(Numbered(2, Imp, ImpRating).Table());
    ASSERT_EQ(mkfifo(dir.File("creatures.out").c_str(), 0644), 0);
    RunOptions options;
    options.TimeoutSeconds = 20;
    ExpectFailure(Rate(options), NoOutput + "creatures.out", "creatures.out as a FIFO");
    struct stat info {};
    ASSERT_EQ(lstat(dir.File("creatures.out").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the FIFO stays";
}

TEST_F(Faults, TableHeldExclusivelyByAnotherProgramIsNotRead) {
    if (TestingWindowsBuild()) GTEST_SKIP() << "the lock is a POSIX one; Windows has its own sharing modes";
    Table(Numbered(2, Imp, ImpRating).Table());
    const int holder = open(TablePath().c_str(), O_RDWR);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    ExpectFailure(Rate(), NoTable + "creatures.txt", "a locked table");
    close(holder);
    EXPECT_FALSE(FileExists(dir.File("creatures.out")));
}

namespace {

// Writes to the table from a thread of the test while tablerater reads it:
// each row goes in with one write, as an editor or a spreadsheet would save
// it line by line.
class TableWriter {
public:
    explicit TableWriter(std::function<void(const std::atomic<bool>& stop)> work)
        : thread_([this, work] { work(stop_); }) {}
    ~TableWriter() {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

void Append(int fd, const std::string& line) {
    ASSERT_EQ(write(fd, line.data(), line.size()), static_cast<ssize_t>(line.size()));
}

}  // namespace

TEST_F(Faults, GrowingTableIsRatedUpToWhereItWasRead) {
    const Rows rows = Numbered(2000, Sprite, SpriteRating);
    Table(Header + "\r\n" + rows.Lines[0] + "\r\n");
    RunResult result;
    // The rows the table held when the rated table was first seen: the table
    // was read whole before that file was made, so no more can be rated.
    std::size_t heldWhenOutputSeen = rows.Lines.size();
    {
        // Each row is flushed to disk as it is written, which paces the writer
        // like a program saving as it goes; it stops a few rows after the
        // rated table appears, when the table has surely been read.
        const TableWriter writer([&](const std::atomic<bool>& stop) {
            const int fd = open(TablePath().c_str(), O_WRONLY | O_APPEND);
            std::size_t after = 0;
            for (std::size_t i = 1; i < rows.Lines.size() && !stop && after < 20; ++i) {
                const bool seen = FileExists(dir.File("creatures.out"));
                if (seen && after == 0) heldWhenOutputSeen = i;
                Append(fd, rows.Lines[i] + "\r\n");
                fdatasync(fd);
                if (seen) ++after;
            }
            close(fd);
        });
        result = Rate();
    }
    EXPECT_EQ(result.Signal, 0);
    EXPECT_EQ(result.ExitCode, 0);
    const std::string output = Output();
    const long rated = rows.RatedRowsIn(output);
    ASSERT_GE(rated, 1) << "the output is not the header and whole rated rows, the first row among them";
    EXPECT_LE(static_cast<std::size_t>(rated), heldWhenOutputSeen) << "rows written after the table was read were rated";
    // Every row read was rated and the run said so; a row read in half (the
    // writer caught in the middle of a write) ends the run quietly.
    if (output == rows.Rated(static_cast<std::size_t>(rated))) {
        EXPECT_EQ(result.Stdout, Line(Success));
    } else {
        EXPECT_EQ(result.Stdout, "");
    }
    EXPECT_EQ(result.Stderr, "");
    std::cout << rated << " of " << heldWhenOutputSeen << " rows held when the rated table appeared were rated\n";
}

namespace {

// True when bytes can be what a read of the table at offset `at` gave while
// another program cut the table back and wrote it again: the table's own
// bytes, some perhaps read as NUL (a part not yet written back).
bool ReadFrom(std::string_view table, std::size_t at, std::string_view bytes) {
    if (at > table.size() || bytes.size() > table.size() - at) return false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != table[at + i] && bytes[i] != '\0') return false;
    }
    return true;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// What a program can promise for a table changed while it is read: it read
// some start of the table (perhaps ending inside a row, perhaps with NUL
// bytes), so every line of its output is a line of that table in order, each
// one after the header rated (TAB, digits, then its line end), and only the
// line that ended the run is left without a line end. A line ends as the
// table's does, in CR LF, or in a lone CR where the LF after it was read as
// NUL (or not read at all): a CR alone ends a line. Empty when output is such
// a rated copy; otherwise what is wrong with it. A whole row, read as it is
// in the table, must have the table's rating (rating: TAB, digits, CR LF).
std::string WhyNotARatedCopyOfWhatWasRead(std::string_view table, std::string_view rating, std::string_view output) {
    std::size_t at = 0;  // where the table's next line starts
    for (std::size_t line = 1; !output.empty(); ++line) {
        const std::string where = "line " + std::to_string(line) + " of the output";
        const std::size_t end = output.find('\r');
        if (end == std::string_view::npos) {
            return ReadFrom(table, at, output) ? "" : where + " (the last) is not a line of the table";
        }
        const std::size_t endSize = output.substr(end).starts_with("\r\n") ? 2 : 1;
        std::string_view row = output.substr(0, end);
        output.remove_prefix(end + endSize);
        std::string_view rated;
        if (line > 1) {
            const std::size_t tab = row.rfind('\t');
            if (tab == std::string_view::npos || !AllDigits(row.substr(tab + 1))) {
                return where + " does not end in TAB, digits and its line end";
            }
            rated = row.substr(tab);
            row = row.substr(0, tab);
        }
        if (!ReadFrom(table, at, row)) return where + " is not a line of the table";
        const bool whole = table.substr(at, row.size()) == row && table.substr(at + row.size()).starts_with('\r');
        if (line > 1 && whole && std::string(rated) + "\r\n" != rating) return where + " is a whole row with a wrong rating";
        at += row.size();
        if (at < table.size() && table[at] == '\r') {
            at += endSize;  // after a lone CR, the next line starts with the LF read as NUL
        } else if (!output.empty()) {
            return where + " is a row cut off where the table ended, yet more follows";
        }
    }
    return "";
}

}  // namespace

TEST_F(Faults, ShrinkingTableIsRatedUpToWhereItWasRead) {
    const Rows rows = Numbered(300, Sprite, SpriteRating);
    Table(rows.Table());
    const std::size_t header = Header.size() + 2;
    const std::size_t row = rows.Lines[0].size() + 2;  // rows 0-9 are as long as each other
    const std::string whole = rows.Table();
    // Cuts the table back, within one of its first ten rows, then writes the
    // rest back; over and over. What the program reads is then a matter of
    // timing: it may end anywhere, even inside a number, and hold bytes not
    // yet written back. The test asks only what holds for any such read.
    const TableWriter writer([&](const std::atomic<bool>& stop) {
        const int fd = open(TablePath().c_str(), O_WRONLY);
        for (std::size_t cut = 0; !stop; cut = (cut + 7) % 10) {
            const std::size_t keep = header + cut * row + cut % 7;
            ASSERT_EQ(ftruncate(fd, static_cast<off_t>(keep)), 0);
            const std::string_view rest = std::string_view(whole).substr(keep);
            ASSERT_EQ(pwrite(fd, rest.data(), rest.size(), static_cast<off_t>(keep)), static_cast<ssize_t>(rest.size()));
        }
        close(fd);
    });
    for (int run = 0; run < 5; ++run) {
        const RunResult result = Rate();
        const std::string what = "run " + std::to_string(run);
        EXPECT_EQ(result.Signal, 0) << what << ": ended by a signal (a hang is killed)";
        EXPECT_TRUE(result.ExitCode == 0 || result.ExitCode == Failed) << what << ": exit code " << result.ExitCode;
        const std::string output = Output();
        EXPECT_EQ(WhyNotARatedCopyOfWhatWasRead(whole, rows.Rating, output), "") << what << ", output:\n" << output;
        std::cout << what << ": " << std::count(output.begin(), output.end(), '\n') << " lines written\n";
    }
}
