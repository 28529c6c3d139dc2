// The programs' command lines, run for real in temp folders: the options of
// both programs (their texts, exit codes, and that they touch no file), and
// tablerater rating a table named on the command line instead of krv.ini.
#include <dirent.h>
#include <sys/stat.h>
#include <utime.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "e2e/help_texts.h"
#include "e2e/tablerater_fixture.h"
#include "support/cp866_bytes.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_environment.h"
#include "support/test_files.h"

using namespace testsupport;
using namespace e2e;

namespace {

const std::string Imp = "Imp\t10\t10\t1\t3\t10\t100";  // rated 98
const std::string Rated = Header + "\r\n" + Imp + "\t98\r\n";
constexpr int Usage = 2;

// A path as the program's platform writes it: below the folder, with the
// platform's separators (Wine's drive Z: is the root of the POSIX tree).
std::string Native(const std::string& path) {
    if (!TestingWindowsBuild()) return path;
    std::string windows = path;
    std::replace(windows.begin(), windows.end(), '/', '\\');
    return path.front() == '/' ? "Z:" + windows : windows;
}

std::set<std::string> Listing(const std::string& folder) {
    std::set<std::string> names;
    DIR* dir = opendir(folder.c_str());
    for (dirent* entry = dir ? readdir(dir) : nullptr; entry != nullptr; entry = readdir(dir)) names.insert(entry->d_name);
    if (dir) closedir(dir);
    return names;
}

struct Stamp {
    std::string Bytes;
    long long Seconds = 0;
    long long Nanoseconds = 0;
    bool operator==(const Stamp&) const = default;
};

Stamp StampOf(const std::string& path) {
    struct stat info{};
    stat(path.c_str(), &info);
    return Stamp{ReadFile(path), info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

class CommandLine : public ::testing::Test {
protected:
    TempDir dir;

    RunResult Start(const std::string& program, const std::vector<std::string>& arguments, RunOptions options = {}) {
        std::vector<std::string> command = ProgramCommand(program);
        command.insert(command.end(), arguments.begin(), arguments.end());
        if (options.WorkDir.empty()) options.WorkDir = dir.Path;
        options.StdinFromDevNull = true;
        return testsupport::Run(command, options);
    }
};

}  // namespace

// Each option of each program: its text on the right stream, its exit code,
// and not a file touched (a prepared krv.ini names a table whose .out keeps
// its bytes and its time; nothing is added to the folder).
TEST_F(CommandLine, OptionsShowTheirTextAndTouchNoFile) {
    struct Case {
        std::string Program;
        std::vector<std::string> Arguments;
        bool WindowsOnly;
        int ExitCode;
        std::string Stdout;  // UTF-8, as the user reads it
        std::string Stderr;
    };
    const bool windows = TestingWindowsBuild();
    const std::string tableraterHelp = TableraterHelp(windows);
    const std::string ratecalcHelp = RatecalcHelp(windows);
    const std::string unknown = "неизвестный параметр ";
    const std::string extra = "лишний аргумент ";
    const Case cases[] = {
        {"tablerater", {"--help"}, false, 0, tableraterHelp, ""},
        {"tablerater", {"-h"}, false, 0, tableraterHelp, ""},
        {"tablerater", {"/?"}, true, 0, tableraterHelp, ""},
        {"tablerater", {"--version"}, false, 0, "tablerater " RATING_PROJECT_VERSION "\r\n", ""},
        {"tablerater", {"creatures.txt", "--help"}, false, 0, tableraterHelp, ""},
        {"tablerater", {"--bogus"}, false, Usage, "", TableraterRefused(unknown + "--bogus")},
        {"tablerater", {"-x", "creatures.txt"}, false, Usage, "", TableraterRefused(unknown + "-x")},
        {"tablerater", {"creatures.txt", "more.txt"}, false, Usage, "", TableraterRefused(extra + "more.txt")},
        {"ratecalc", {"--help"}, false, 0, ratecalcHelp, ""},
        {"ratecalc", {"-h"}, false, 0, ratecalcHelp, ""},
        {"ratecalc", {"/?"}, true, 0, ratecalcHelp, ""},
        {"ratecalc", {"--version"}, false, 0, "ratecalc " RATING_PROJECT_VERSION "\r\n", ""},
        {"ratecalc", {"--bogus"}, false, Usage, "", RatecalcRefused(unknown + "--bogus")},
        {"ratecalc", {"creatures.txt"}, false, Usage, "", RatecalcRefused(extra + "creatures.txt")},
        {"ratecalc", {"--", "--help"}, false, Usage, "", RatecalcRefused(extra + "--help")},
        // the help and the version stand alone
        {"tablerater", {"--help", "creatures.txt"}, false, Usage, "", TableraterRefused(extra + "creatures.txt")},
        {"ratecalc", {"--version", "--bogus"}, false, Usage, "", RatecalcRefused(unknown + "--bogus")},
    };
    WriteFile(dir.File("krv.ini"), "creatures.txt\r\n");
    WriteFile(dir.File("creatures.txt"), Header + "\r\n" + Imp + "\r\n");
    WriteFile(dir.File("creatures.out"), "an older rating\r\n");
    const utimbuf longAgo{1000000000, 1000000000};
    utime(dir.File("creatures.out").c_str(), &longAgo);
    const Stamp before = StampOf(dir.File("creatures.out"));
    const std::set<std::string> listing = Listing(dir.Path);

    for (const Case& c : cases) {
        if (c.WindowsOnly && !TestingWindowsBuild()) continue;
        const std::string where = c.Program + " " + c.Arguments.front();
        const RunResult result = Start(c.Program, c.Arguments);
        EXPECT_EQ(result.ExitCode, c.ExitCode) << where;
        EXPECT_EQ(result.Stdout, Shown(Cp866Bytes(c.Stdout))) << where;
        EXPECT_EQ(result.Stderr, Shown(Cp866Bytes(c.Stderr))) << where;
        EXPECT_TRUE(StampOf(dir.File("creatures.out")) == before) << where;
        EXPECT_EQ(Listing(dir.Path), listing) << where;
    }
}

// The texts in the user's language, as the user reads them.
TEST_F(CommandLine, TextsAreRussian) {
    const RunResult help = Start("tablerater", {"--help"});
    EXPECT_EQ(help.Stdout.rfind(Shown(Cp866Bytes("Использование: tablerater [ТАБЛИЦА]\r\n")), 0), 0u);
    const RunResult refused = Start("ratecalc", {"extra"});
    EXPECT_EQ(refused.Stderr, Shown(Cp866Bytes("ratecalc: лишний аргумент extra\r\nИспользование: ratecalc\r\n"
                                          "Справка: ratecalc --help\r\n")));
}

// tablerater TABLE in a folder without krv.ini: relative, absolute and
// Cyrillic paths; the rated table goes beside the table.
TEST_F(CommandLine, RatesTheTableNamedWithoutKrvIni) {
    struct Case {
        std::string Folder;  // below the temp folder
        std::string Table;
        bool Absolute;
    };
    const Case cases[] = {
        {"tables", "creatures.txt", false},
        {"tables", "creatures.txt", true},
        {"таблицы", "существа.txt", false},
        {"таблицы", "существа.txt", true},
        {"", "my creatures.tab", false},
    };
    RunOptions options;
    // Wine reads the arguments and names files in the locale's character
    // set, which must have Cyrillic; its ANSI code page is then CP1251.
    options.Env = {{"LANG", "ru_RU.UTF-8"}, {"LC_ALL", "ru_RU.UTF-8"}};
    for (const Case& c : cases) {
        const std::string folder = c.Folder.empty() ? dir.Path : dir.File(c.Folder);
        mkdir(folder.c_str(), 0755);
        const std::string table = folder + "/" + c.Table;
        const std::string output = table.substr(0, table.rfind('.')) + ".out";
        WriteFile(table, Header + "\r\n" + Imp + "\r\n");
        std::remove(output.c_str());
        const std::string named = c.Absolute ? table : (c.Folder.empty() ? "" : c.Folder + "/") + c.Table;
        const RunResult result = Start("tablerater", {Native(named)}, options);
        EXPECT_EQ(result.ExitCode, 0) << named;
        EXPECT_EQ(result.Stdout, Line(Success)) << named;
        EXPECT_EQ(result.Stderr, "") << named;
        EXPECT_EQ(ReadFile(output), Rated) << named;
    }
    EXPECT_FALSE(FileExists(dir.File("krv.ini")));
}

// The table named wins: krv.ini is not read at all, whatever it holds.
TEST_F(CommandLine, ANamedTableLeavesKrvIniUnread) {
    for (const std::string& config : {std::string("other.txt\r\n"), std::string(), std::string(300, 'x')}) {
        WriteFile(dir.File("krv.ini"), config);
        WriteFile(dir.File("other.txt"), Header + "\r\n" + Imp + "\r\n");
        WriteFile(dir.File("creatures.txt"), Header + "\r\n" + Imp + "\r\n");
        const RunResult result = Start("tablerater", {"creatures.txt"});
        EXPECT_EQ(result.ExitCode, 0) << config;
        EXPECT_EQ(ReadFile(dir.File("creatures.out")), Rated) << config;
        EXPECT_FALSE(FileExists(dir.File("other.out"))) << config;
    }
}

// A table named that cannot be opened fails with a message of its own, which
// says nothing of krv.ini (not read).
TEST_F(CommandLine, ANamedTableThatIsMissingFailsNamingIt) {
    const RunResult result = Start("tablerater", {"missing.txt"});
    EXPECT_EQ(result.ExitCode, Failed);
    EXPECT_EQ(result.Stderr, Shown(Cp866Bytes(e2e::NoNamedTable + "missing.txt\r\n")));
    EXPECT_FALSE(FileExists(dir.File("missing.out")));
}
