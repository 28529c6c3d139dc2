// tablerater run for real in temp folders: krv.ini, a table, the rated table
// beside it, the messages and exit codes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "e2e/tablerater_fixture.h"
#include "support/ci_skip.h"
#include "support/cp866_bytes.h"
#include "support/process.h"
#include "support/test_files.h"

using namespace testsupport;
using namespace e2e;

namespace {

const std::string Imp = "Imp\t10\t10\t1\t3\t10\t100";        // rated 98
const std::string Golem = "Golem\t0\t0\t3\t3\t3\t100";       // rated 46 (46.5 to even)
const std::string Wyrm = "Wyrm\t5\t56\t1\t1\t9\t100";        // rated 173

using Tablerater = TableraterRun;

}  // namespace

TEST_F(Tablerater, RatesEveryRowWithOrWithoutTheLastLineEnd) {
    const std::string expected = Header + "\r\n" + Imp + "\t98\r\n" + Golem + "\t46\r\n";
    for (const std::string& ending : {std::string("\r\n"), std::string()}) {
        Table(Header + "\r\n" + Imp + "\r\n" + Golem + ending);
        const RunResult result = Rate();
        EXPECT_EQ(result.ExitCode, 0);
        EXPECT_EQ(Output(), expected);
        EXPECT_EQ(result.Stdout, Line(Success));
        EXPECT_EQ(result.Stderr, "");
    }
}

TEST_F(Tablerater, EndsQuietlyAtTheFirstLineThatIsNotARow) {
    struct Case {
        std::string Table;
        std::string Output;
    };
    const Case cases[] = {
        {Header + "\r\n", Header + "\r\n"},                // a header only
        {Header, Header + "\r\n"},
        {"", "\r\n"},                                       // an empty table
        {Header + "\r\n" + Imp + "\r\nTotal: 1\r\n", Header + "\r\n" + Imp + "\t98\r\nTotal: 1"},  // a footer
        {Header + "\r\n" + Imp + "\r\n\r\n", Header + "\r\n" + Imp + "\t98\r\n"},  // a trailing empty line
    };
    for (const Case& c : cases) {
        Table(c.Table);
        const RunResult result = Rate();
        EXPECT_EQ(result.ExitCode, 0) << c.Table;
        EXPECT_EQ(Output(), c.Output) << c.Table;
        EXPECT_EQ(result.Stdout + result.Stderr, "") << c.Table;  // no message
    }
}

// A table without its header: the first creature is taken as the header and
// stays unrated, as always, but the user is told under the final message.
TEST_F(Tablerater, WarnsOfAHeaderThatIsACreatureRow) {
    const std::string warning =
        "Внимание: строка 1 таблицы похожа на строку существа, но взята как заголовок и не обработана!";
    struct Case {
        std::string Table;
        std::string Output;
        std::string Stdout;
    };
    const Case cases[] = {
        {Imp + "\r\n" + Golem + "\r\n", Imp + "\r\n" + Golem + "\t46\r\n", Line(Success)},
        {Imp + "\r\n" + Golem + "\r\nTotal\r\n", Imp + "\r\n" + Golem + "\t46\r\nTotal", ""},  // a quiet end
    };
    for (const Case& c : cases) {
        Table(c.Table);
        const RunResult result = Rate();
        EXPECT_EQ(result.ExitCode, 0) << c.Table;
        EXPECT_EQ(Output(), c.Output) << c.Table;
        EXPECT_EQ(result.Stdout, c.Stdout) << c.Table;
        EXPECT_EQ(result.Stderr, Line(warning)) << c.Table;
    }
}

TEST_F(Tablerater, ReportsConfigurationFailures) {
    struct Case {
        std::string Config;  // empty: no krv.ini at all
        std::string Message;
    };
    const std::string longMessage =
        "Длинна пути, указанная в файле krv.ini превышает допустимые значения (мах=256 символов)!";
    const Case cases[] = {
        {"", NoConfig},
        {"-", "Файл krv.ini не содержит пути к таблице!"},
        {"missing.txt\r\n; a comment", NoTable + "missing.txt"},
        // The message's 255 bytes end before a letter of the path that would
        // cross them (in UTF-8, two bytes); in CP866 (Windows) it is one and fits.
        {std::string(189, 'd') + "ж", NoTable + std::string(189, 'd') + (TestingWindowsBuild() ? "ж" : "")},
        {std::string(257, 'p') + "\r\n", longMessage},          // a path of 257 bytes
        {std::string("\"").append(257, 'p') + "\"", longMessage},  // without its quotes
        {"x.txt\r\n" + std::string(250, ';'), NoTable + "x.txt"},  // only the path line counts
    };
    WriteFile(dir.File("creatures.txt"), Header + "\r\n" + Imp + "\r\n");
    for (const Case& c : cases) {
        if (c.Config == "-") {
            Config("");
        } else if (c.Config.empty()) {
            std::remove(dir.File("krv.ini").c_str());
        } else {
            Config(c.Config);
        }
        const RunResult result = Rate();
        EXPECT_EQ(result.ExitCode, Failed) << c.Config;
        EXPECT_EQ(result.Stderr, Line(c.Message)) << c.Config;
        EXPECT_FALSE(FileExists(dir.File("creatures.out"))) << c.Config;
    }
}

TEST_F(Tablerater, CutsAMessageAtTwoHundredFiftyFiveBytes) {
    const std::string path = std::string(240, 'p') + ".txt";
    Config(path + "\r\n");
    const RunResult result = Rate();
    EXPECT_EQ(result.ExitCode, Failed);
    EXPECT_EQ(result.Stderr, Shown((Cp866Bytes(NoTable) + path).substr(0, 255) + "\r\n"));
}

TEST_F(Tablerater, NamesTheOutputAfterTheTable) {
    struct Case {
        std::string Table;
        std::string Output;
    };
    mkdir(dir.File("old.tables").c_str(), 0755);
    const Case cases[] = {
        {"creatures.txt", "creatures.out"},
        {"creatures", "creatures.out"},
        {"old.tables/creatures", "old.tables/creatures.out"},
        {"creatures.v2.tab", "creatures.v2.out"},
    };
    for (const Case& c : cases) {
        Table(Header + "\r\n" + Imp + "\r\n", c.Table);
        EXPECT_EQ(Rate().ExitCode, 0) << c.Table;
        EXPECT_EQ(Output(c.Output), Header + "\r\n" + Imp + "\t98\r\n") << c.Table;
    }
}

TEST_F(Tablerater, RefusesAnOutputItMayNotReplace) {
    Table(Header + "\r\n" + Imp + "\r\n");
    mkdir(dir.File("creatures.out").c_str(), 0755);
    RunResult result = Rate();
    EXPECT_EQ(result.ExitCode, Failed);
    EXPECT_EQ(result.Stderr, Line(NoOutput + "creatures.out"));
    rmdir(dir.File("creatures.out").c_str());

    WriteFile(dir.File("creatures.out"), "kept");
    chmod(dir.File("creatures.out").c_str(), 0444);
    result = Rate();
    EXPECT_EQ(result.ExitCode, Failed);
    EXPECT_EQ(result.Stderr, Line(NoOutput + "creatures.out"));
    EXPECT_EQ(Output(), "kept");
}

TEST_F(Tablerater, NeverReplacesATableNamedLikeItsOutput) {
    const std::string table = Header + "\r\n" + Imp + "\r\n";
    Table(table, "creatures.out");
    const RunResult result = Rate();
    EXPECT_EQ(result.ExitCode, Failed);
    EXPECT_EQ(result.Stderr, Line("Таблица уже имеет расширение .out: выходной файл заменил бы её!"));
    EXPECT_EQ(Output(), table);
}

TEST_F(Tablerater, StopsAtARowWithoutARatingKeepingTheRowsBefore) {
    // Attack below -20: a negative value under the square root.
    Table(Header + "\r\n" + Imp + "\r\nGhoul\t-30\t10\t1\t3\t10\t100\r\n" + Wyrm + "\r\n");
    const RunResult result = Rate();
    EXPECT_EQ(result.ExitCode, Failed);
    EXPECT_EQ(result.Stderr, Line("Рейтинг не вычисляется для строки 3 таблицы!"));
    EXPECT_EQ(Output(), Header + "\r\n" + Imp + "\t98\r\n");
}

TEST_F(Tablerater, ReadsTheDecimalSeparatorOfTheUsersLocale) {
    // A Russian locale of our own, so the test needs no installed locales.
    const std::string& locales = TestLocales();
    if (!FileExists(locales + "/ru_RU.UTF-8")) {
        SKIP_OR_FAIL_IN_CI("localedef cannot make ru_RU.UTF-8");
    }
    Table(Header + "\r\nElf\t10,0\t10\t1\t3\t10\t100\r\nOrc\t10.0\t10\t1\t3\t10\t100\r\n");
    RunOptions options;
    options.Env = {{"LOCPATH", locales}, {"LC_ALL", "ru_RU.UTF-8"}};
    EXPECT_EQ(Rate(options).ExitCode, 0);
    EXPECT_EQ(Output(), Header + "\r\nElf\t10,0\t10\t1\t3\t10\t100\t98\r\nOrc\t10.0\t10\t1\t3\t10\t100\t98\r\n");

    // With the "C" locale's point, a comma makes the row unreadable, and
    // the message says which separator the system has.
    options.Env = {{"LC_ALL", "C"}};
    const RunResult result = Rate(options);
    EXPECT_EQ(result.ExitCode, Failed);
    EXPECT_EQ(result.Stderr, Line("Строка 2 таблицы не прочитана: в столбце 2 (Атака) десятичная запятая, а "
                                  "разделитель в настройках системы - точка: \"10,0\""));
    EXPECT_EQ(Output(), Header + "\r\n");
}
