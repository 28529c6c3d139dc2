// tablerater under faults: an output that hits a size limit or a full disk,
// krv.ini or the table being something other than a regular file, and a
// table that another program writes while it is read (a table of hundreds of
// megabytes is bench/big_table.sh's).
// Each case ends with its message and exit code, and every finished row
// stays in the rated table while no partial row does.
#include <fcntl.h>
#include <signal.h>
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

#include "e2e/tablerater_fixture.h"
#include "support/ci_skip.h"
#include "support/cp866_bytes.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_environment.h"
#include "support/test_files.h"

using namespace testsupport;
using namespace e2e;

namespace {

// Rated 98. The name makes every row of a table different.
std::string Imp(std::size_t i) { return "Imp" + std::to_string(i) + "\t10\t10\t1\t3\t10\t100"; }
constexpr char ImpRating[] = "\t98\r\n";
// Rated 29. Its coefficient has one digit, so no cut-off start of this row
// is rated with a shortened number: cut within its name (with or without the
// TAB after it) it is no creature row, cut after its second to sixth field
// it is a creature row with a field missing or empty, and only whole it is
// rated.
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

namespace {

const char* const ColumnNames[] = {"Имя", "Атака", "Защита", "Мин. урон", "Макс. урон", "Здоровье", "Коэффициент"};

// The message for a table whose line 3 is the start of a creature row cut
// after its second to sixth field: the first field the cut leaves missing,
// or empty when the cut is right after a TAB.
std::string CutRowMessage(const std::string& cut) {
    const auto tabs = static_cast<std::size_t>(std::count(cut.begin(), cut.end(), '\t'));
    const std::string why = cut.ends_with('\t')
                                ? "столбец " + std::to_string(tabs + 1) + " (" + ColumnNames[tabs] + ") пуст!"
                                : "нет столбца " + std::to_string(tabs + 2) + " (" + ColumnNames[tabs + 1] + ")!";
    return "Строка 3 таблицы не прочитана: " + why;
}

}  // namespace

// What a program reads of a table that another program is writing row by row
// ends after a whole row or inside one: every such end, on the second row.
TEST_F(Faults, TableReadWhileARowWasWrittenEndsAsTheCutDecides) {
    const Rows rows = Numbered(2, Sprite, SpriteRating);
    const std::string row = rows.Lines[1] + "\r\n";
    const std::size_t name = rows.Lines[1].find('\t');
    for (std::size_t cut = 0; cut <= row.size(); ++cut) {
        const std::string written = row.substr(0, cut);
        Table(Header + "\r\n" + rows.Lines[0] + "\r\n" + written);
        const RunResult result = Rate();
        const std::string what = "the second row cut after " + std::to_string(cut) + " bytes";
        EXPECT_EQ(result.Signal, 0) << what;
        if (cut == 0 || cut >= rows.Lines[1].size()) {
            // No byte of it, or all its fields: the rows read are rated, a
            // row with its own line end (a lone CR when the LF was not yet
            // written), the last one without one with CR LF.
            const std::string end = cut == row.size() - 1 ? "\r" : "\r\n";
            EXPECT_EQ(result.ExitCode, 0) << what;
            EXPECT_EQ(Output(), cut == 0 ? rows.Rated(1) : rows.Rated(1) + rows.Lines[1] + "\t29" + end) << what;
            EXPECT_EQ(result.Stdout, Line(Success)) << what;
            EXPECT_EQ(result.Stderr, "") << what;
        } else if (cut <= name + 1) {
            // Its name alone is no creature row: the run ends quietly there.
            EXPECT_EQ(result.ExitCode, 0) << what;
            EXPECT_EQ(Output(), rows.Rated(1) + written) << what;
            EXPECT_EQ(result.Stdout + result.Stderr, "") << what;
        } else {
            // A creature row with fields missing is not dropped in silence.
            ExpectFailure(result, CutRowMessage(written), what);
            EXPECT_EQ(Output(), rows.Rated(1)) << what;
        }
    }
}

namespace {

#ifdef RATING_STOP_AT_SYNC_LIBRARY
constexpr const char* StopAtSyncLibrary = RATING_STOP_AT_SYNC_LIBRARY;
#else
constexpr const char* StopAtSyncLibrary = nullptr;
#endif

// Whether the process is stopped (by a signal).
bool Stopped(int pid) {
    const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t end = stat.rfind(')');
    return end != std::string::npos && stat.size() > end + 2 && stat[end + 2] == 'T';
}

}  // namespace

// The table is read once, whole: rows that another program adds once the
// rated table has been started, while rows are still being rated, are not
// rated, and the run ends as for the table it read. Where the program runs
// natively it is held after its first rated row while the rows are added;
// elsewhere (under Wine or an emulator) they are added once its rated table
// holds the first row, at the latest before it ends.
TEST_F(Faults, RowsAddedAfterTheTableWasReadAreNotRated) {
    const Rows rows = Numbered(200, Sprite, SpriteRating);
    const std::size_t read = 100;
    Rows held{{rows.Lines.begin(), rows.Lines.begin() + read}, rows.Rating};
    Table(held.Table());
    const bool holdable = StopAtSyncLibrary != nullptr && ProgramCommand("tablerater").size() == 1;
    RunOptions options;
    if (holdable) {
        const char* asan = std::getenv("ASAN_OPTIONS");
        options.Env = {{"LD_PRELOAD", StopAtSyncLibrary},
                       {"RATING_STOP_AT_SYNC", "2"},  // the header, then the first row
                       {"ASAN_OPTIONS", std::string(asan != nullptr ? asan : "") + ":verify_asan_link_order=0"}};
    }
    bool added = false;
    bool wasHeld = false;
    options.WhileRunning = [&](int pid) {
        if (added) return;
        if (holdable ? !Stopped(pid) : Output().size() < held.Rated(1).size()) return;
        const int fd = open(TablePath().c_str(), O_WRONLY | O_APPEND);
        for (std::size_t i = read; i < rows.Lines.size(); ++i) Append(fd, rows.Lines[i] + "\r\n");
        Append(fd, rows.Lines[0].substr(0, 12));  // and the start of one more
        close(fd);
        wasHeld = holdable && Output() == held.Rated(1);
        added = true;
        if (holdable) kill(pid, SIGCONT);
    };
    const RunResult result = Rate(options);
    EXPECT_TRUE(added) << "the rated table never held its first row";
    EXPECT_TRUE(wasHeld || !holdable) << "the program was not held after its first rated row";
    EXPECT_EQ(result.Signal, 0);
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(Output(), held.Rated(read));
    EXPECT_EQ(result.Stdout, Line(Success));
    EXPECT_EQ(result.Stderr, "");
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
