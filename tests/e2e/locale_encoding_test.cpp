// The programs' texts through pipes in the character set of the user's
// locale: locales of our own made with localedef (KOI8-R, CP1251; see
// TestLocales), so the test needs no installed locales; the C locale keeps
// UTF-8.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/help_texts.h"
#include "support/ci_skip.h"
#include "support/cp866_bytes.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_environment.h"
#include "support/test_files.h"

using namespace testsupport;

namespace {

const std::string Header = "Name\tAttack\tDefense\tMin\tMax\tHealth\tCoef";
const std::string Imp = "Imp\t10\t10\t1\t3\t10\t100";  // rated 98
const std::string Rule = std::string(48, '-') + "\r\n";

struct Locale {
    std::string Name;     // as LC_ALL names it
    std::string Charmap;  // localedef's -f; empty: a locale every system has
    std::string Codeset;  // what the texts must come out in
};

const Locale Locales[] = {
    {"ru_RU.KOI8-R", "KOI8-R", "KOI8-R"},
    {"ru_RU.CP1251", "CP1251", "CP1251"},
    {"C", "", "UTF-8"},  // as before the locale was read
};

struct Case {
    std::string Program;
    std::vector<std::string> Arguments;
    std::string Stdin;    // empty: /dev/null
    bool WithTable;       // a krv.ini naming a good table
    int ExitCode;
    std::string Stdout;   // CP866
    std::string Stderr;   // CP866
};

std::string Dialogue() {
    const char* const prompts[] = {"Атака: ", "Защита: ", "Уpон мин: ", "Уpон мах: ", "Жизнь: ",
                                   "Коэффициент (умноженный на 100): "};
    const char* const replies[] = {"10", "10", "1", "3", "10", "100"};
    std::string text = Cp866Bytes("Брантиль v2.0 2B\r\n") + Rule;
    for (int i = 0; i < 6; ++i) text += Cp866Bytes(prompts[i]) + replies[i] + "\r\n";
    return text + Rule + Cp866Bytes("Брантиль = 98\r\nНажмите ESC для выхода или любую другую клавишу для повтора\r\n");
}

const Case Cases[] = {
    {"tablerater", {}, "", true, 0, Cp866Bytes("Всё прошло успешно!\r\n"), ""},
    {"tablerater", {}, "", false, 255, "", Cp866Bytes("Не могу найти или открыть файл krv.ini!\r\n")},
    {"tablerater", {"--help"}, "", false, 0,
     Cp866Bytes(e2e::TableraterHelp(false)), ""},
    {"ratecalc", {}, "10\n10\n1\n3\n10\n100\n", false, 0, Dialogue(), ""},
};

// LC_ALL and LOCPATH for the locale; false where localedef could not make it.
bool Environment(const Locale& locale, RunOptions& options) {
    options.Env = {{"LC_ALL", locale.Name}};
    if (locale.Charmap.empty()) return true;
    if (!FileExists(TestLocales() + "/" + locale.Name)) return false;
    options.Env["LOCPATH"] = TestLocales();
    return true;
}

}  // namespace

TEST(LocaleEncoding, TextsGoOutInTheLocalesCharacterSet) {
    if (TestingWindowsBuild()) GTEST_SKIP() << "the locale's character set is a POSIX matter";
    for (const Locale& locale : Locales) {
        RunOptions options;
        if (!Environment(locale, options)) {
            SKIP_OR_FAIL_IN_CI("localedef cannot make " + locale.Name);
        }
        for (const Case& c : Cases) {
            TempDir dir;
            if (c.WithTable) {
                WriteFile(dir.File("creatures.txt"), Header + "\r\n" + Imp + "\r\n");
                WriteFile(dir.File("krv.ini"), "creatures.txt\r\n");
            }
            options.WorkDir = dir.Path;
            options.Stdin = c.Stdin;
            options.StdinFromDevNull = c.Stdin.empty();
            std::vector<std::string> command = ProgramCommand(c.Program);
            command.insert(command.end(), c.Arguments.begin(), c.Arguments.end());
            const RunResult result = testsupport::Run(command, options);
            const std::string what = locale.Name + ": " + c.Program + (c.Arguments.empty() ? "" : " " + c.Arguments[0]);
            EXPECT_EQ(result.ExitCode, c.ExitCode) << what;
            EXPECT_EQ(result.Stdout, ShownIn(c.Stdout, locale.Codeset)) << what;
            EXPECT_EQ(result.Stderr, ShownIn(c.Stderr, locale.Codeset)) << what;
        }
    }
}

// The Russian locale's decimal comma is still read in the table.
TEST(LocaleEncoding, Koi8RBytesAreTheOnesItsTableHasAndTheDecimalCommaStays) {
    if (TestingWindowsBuild()) GTEST_SKIP() << "the locale's character set is a POSIX matter";
    RunOptions options;
    if (!Environment(Locales[0], options)) {
        SKIP_OR_FAIL_IN_CI("localedef cannot make " + Locales[0].Name);
    }
    TempDir dir;
    const std::string elf = "Elf\t10,0\t10\t1\t3\t10\t100";
    WriteFile(dir.File("creatures.txt"), Header + "\r\n" + elf + "\r\n" + Imp + "\r\n");
    WriteFile(dir.File("krv.ini"), "creatures.txt\r\n");
    options.WorkDir = dir.Path;
    options.StdinFromDevNull = true;
    // "Всё прошло успешно!" in KOI8-R, byte by byte.
    EXPECT_EQ(testsupport::Run(ProgramCommand("tablerater"), options).Stdout,
              "\xF7\xD3\xA3 \xD0\xD2\xCF\xDB\xCC\xCF \xD5\xD3\xD0\xC5\xDB\xCE\xCF!\n");
    EXPECT_EQ(ReadFile(dir.File("creatures.out")), Header + "\r\n" + elf + "\t98\r\n" + Imp + "\t98\r\n");
}
