/*
 * Checks how a list of arguments becomes one Command, and which bytes the help, version and
 * refusal texts hold. The first test is a table of cases: the arguments, whether the program takes
 * a table and the platform's syntax go into ReadArguments, and the four fields of the Command are
 * compared. The text tests compare raw CP866 bytes, so the Russian words are written as escapes.
 * The refusal test builds its Commands by hand and therefore does not depend on ReadArguments.
 */
#include "command_line/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line/texts.h"

using namespace command_line;

namespace {

// The first three fields go into ReadArguments, the other four are what must come out. Table is
// optional because an empty argument is still a name: {""} expects "", while no arguments expect
// nullopt.
struct Case {
    std::vector<std::string> Arguments;
    Operands Takes;
    Syntax Rules;
    Action What;
    std::optional<std::string> Table;
    std::string Offending;
    bool UnknownOption;
};

constexpr Operands Table = Operands::OptionalTable;
constexpr Operands None = Operands::None;
constexpr Syntax Posix = Syntax::Posix;
constexpr Syntax Windows = Syntax::Windows;

// The brackets keep empty arguments visible in a failure message: {"--", ""} shows as "[--][]",
// and an empty list as nothing.
std::string Shown(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) line += "[" + argument + "]";
    return line;
}

}  // namespace

TEST(ReadArguments, TellsWhatToDo) {
    // An extra argument does not settle the result at once: "a", "b", "--version" still shows the
    // version. An unknown option does, so "--bogus" before "--help" is refused. Once help or
    // version has been read, anything further is refused, even "--" or another known option;
    // UnknownOption is then false for these two, since they are extra and not unknown.
    const Case cases[] = {
        // No arguments: the run as it always was.
        {{}, Table, Posix, Action::Run, std::nullopt, "", false},
        {{}, None, Windows, Action::Run, std::nullopt, "", false},
        // A table named.
        {{"creatures.txt"}, Table, Posix, Action::Run, "creatures.txt", "", false},
        {{"C:\\tables\\creatures.txt"}, Table, Windows, Action::Run, "C:\\tables\\creatures.txt", "", false},
        {{"-"}, Table, Posix, Action::Run, "-", "", false},  // a lone "-" is a name
        {{""}, Table, Posix, Action::Run, "", "", false},
        {{"--", "--help"}, Table, Posix, Action::Run, "--help", "", false},
        {{"--", "-x.txt"}, Table, Posix, Action::Run, "-x.txt", "", false},
        {{"--"}, Table, Posix, Action::Run, std::nullopt, "", false},
        {{"/?"}, Table, Posix, Action::Run, "/?", "", false},  // a path on POSIX
        // Help and version, for either program, with nothing after them.
        {{"--help"}, Table, Posix, Action::ShowHelp, std::nullopt, "", false},
        {{"-h"}, None, Posix, Action::ShowHelp, std::nullopt, "", false},
        {{"/?"}, None, Windows, Action::ShowHelp, std::nullopt, "", false},
        {{"/?"}, Table, Windows, Action::ShowHelp, std::nullopt, "", false},
        {{"--version"}, Table, Windows, Action::ShowVersion, std::nullopt, "", false},
        {{"--version"}, None, Posix, Action::ShowVersion, std::nullopt, "", false},
        {{"a.txt", "--help"}, Table, Posix, Action::ShowHelp, std::nullopt, "", false},
        {{"a", "b", "--version"}, Table, Posix, Action::ShowVersion, std::nullopt, "", false},

        {{"x", "-h"}, None, Posix, Action::ShowHelp, std::nullopt, "", false},
        // Refused: an unknown option (the first decides) or an extra argument.
        {{"--bogus", "--help"}, Table, Posix, Action::UsageError, std::nullopt, "--bogus", true},
        {{"-H"}, Table, Posix, Action::UsageError, std::nullopt, "-H", true},
        {{"--HELP"}, None, Windows, Action::UsageError, std::nullopt, "--HELP", true},
        {{"--help=1"}, None, Posix, Action::UsageError, std::nullopt, "--help=1", true},
        {{"-hv"}, None, Posix, Action::UsageError, std::nullopt, "-hv", true},
        {{"--ver"}, Table, Posix, Action::UsageError, std::nullopt, "--ver", true},
        {{"a.txt", "b.txt"}, Table, Posix, Action::UsageError, std::nullopt, "b.txt", false},
        {{"a.txt", "--", "b.txt"}, Table, Windows, Action::UsageError, std::nullopt, "b.txt", false},
        {{"x"}, None, Posix, Action::UsageError, std::nullopt, "x", false},
        {{"--", "--help"}, None, Posix, Action::UsageError, std::nullopt, "--help", false},
        {{"/?"}, None, Posix, Action::UsageError, std::nullopt, "/?", false},
        // Anything after the help or the version.
        {{"--help", "--bogus"}, Table, Posix, Action::UsageError, std::nullopt, "--bogus", true},
        {{"--help", "a.txt"}, Table, Posix, Action::UsageError, std::nullopt, "a.txt", false},
        {{"--version", "--help"}, None, Posix, Action::UsageError, std::nullopt, "--help", false},
        {{"-h", "--"}, Table, Posix, Action::UsageError, std::nullopt, "--", false},
        {{"/?", "x"}, Table, Windows, Action::UsageError, std::nullopt, "x", false},
        {{"a.txt", "--version", "b"}, Table, Posix, Action::UsageError, std::nullopt, "b", false},
    };
    for (const Case& c : cases) {
        const Command command = ReadArguments(c.Arguments, c.Takes, c.Rules);
        // The arguments alone do not identify a row: "/?" by itself stands in the table with all
        // four pairs of syntax and operands.
        const std::string where = Shown(c.Arguments) + (c.Rules == Windows ? " windows" : " posix") +
                                  (c.Takes == Table ? " table" : " none");
        EXPECT_EQ(command.What, c.What) << where;
        // Compares optionals, so a missing name and an empty one differ. A name already read must
        // be dropped on help or refusal: "a.txt", "b.txt" expects nullopt here.
        EXPECT_EQ(command.Table, c.Table) << where;
        EXPECT_EQ(command.Offending, c.Offending) << where;
        EXPECT_EQ(command.UnknownOption, c.UnknownOption) << where;
    }
}

TEST(CommandLineTexts, HelpShowsTheUsageAndThePlatformsOptions) {
    // "Использование: tablerater [ТАБЛИЦА]"
    const std::string tableraterUsage =
        "\x88\xE1\xAF\xAE\xAB\xEC\xA7\xAE\xA2\xA0\xAD\xA8\xA5: tablerater [\x92\x80\x81\x8B\x88\x96\x80]\r\n";
    const std::string posix = HelpText(Tablerater, Syntax::Posix);
    const std::string windows = HelpText(Tablerater, Syntax::Windows);
    // rfind with position 0 can match only at the very start, so this checks that the help begins
    // with the usage line.
    EXPECT_EQ(posix.rfind(tableraterUsage, 0), 0u);
    EXPECT_NE(posix.find("krv.ini"), std::string::npos);
    // The trailing spaces are part of the check. This string and the two Windows ones below are
    // each 19 bytes long, which keeps the descriptions in one column.
    EXPECT_NE(posix.find("  -h, --help       "), std::string::npos);
    EXPECT_EQ(posix.find("/?"), std::string::npos);
    EXPECT_NE(windows.find("  -h, --help, /?   "), std::string::npos);
    EXPECT_NE(windows.find("      --version    "), std::string::npos);
    EXPECT_EQ(HelpText(Ratecalc, Syntax::Posix).rfind("\x88\xE1\xAF\xAE\xAB\xEC\xA7\xAE\xA2\xA0\xAD\xA8\xA5: ratecalc\r\n", 0),
              0u);
    // Every line fits an 80-column screen and ends in CR LF.
    for (const std::string& text : {posix, windows, HelpText(Ratecalc, Syntax::Windows)}) {
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            // Must be an ASSERT: after a failed search end is npos, and end + 2 would wrap round
            // to 1 and scan the text again.
            ASSERT_NE(end, std::string::npos) << text.substr(start);
            // CP866 has one byte for each character, so the byte count is the width on screen; at
            // most 79 columns pass.
            EXPECT_LT(end - start, 80u) << text.substr(start, end - start);
            start = end + 2;
        }
    }
}

TEST(CommandLineTexts, VersionIsTheProjects) {
    // The expected number comes from the same macro, so raising the version needs no change here.
    EXPECT_EQ(VersionText(Tablerater), std::string("tablerater ") + RATING_PROJECT_VERSION + "\r\n");
    EXPECT_EQ(VersionText(Ratecalc), std::string("ratecalc ") + RATING_PROJECT_VERSION + "\r\n");
}

TEST(CommandLineTexts, UsageNamesWhatWasRefused) {
    // "tablerater: неизвестный параметр" / "ratecalc: лишний аргумент"
    const std::string unknown = "tablerater: \xAD\xA5\xA8\xA7\xA2\xA5\xE1\xE2\xAD\xEB\xA9 \xAF\xA0\xE0\xA0\xAC\xA5\xE2\xE0";
    const std::string extra = "ratecalc: \xAB\xA8\xE8\xAD\xA8\xA9 \xA0\xE0\xA3\xE3\xAC\xA5\xAD\xE2";
    const std::string tableraterTail = "\x88\xE1\xAF\xAE\xAB\xEC\xA7\xAE\xA2\xA0\xAD\xA8\xA5: tablerater [\x92\x80\x81\x8B\x88\x96\x80]\r\n"
                                       "\x91\xAF\xE0\xA0\xA2\xAA\xA0: tablerater --help\r\n";
    struct UsageCase {
        const Program& Of;
        Command Refused;
        std::string FirstLine;
    };
    // The refused argument is repeated after a space only when it can be shown. Otherwise the line
    // ends right after the message, without a trailing space, as it does for the empty argument in
    // the last row.
    const UsageCase cases[] = {
        {Tablerater, {Action::UsageError, {}, "--bogus", true}, unknown + " --bogus"},
        {Tablerater, {Action::UsageError, {}, "-\xD0\xAF", true}, unknown},  // not ASCII: not shown
        {Tablerater, {Action::UsageError, {}, "-\x1B[2J", true}, unknown},   // a control: not shown
        {Ratecalc, {Action::UsageError, {}, "table.txt", false}, extra + " table.txt"},
        {Ratecalc, {Action::UsageError, {}, "", false}, extra},
    };
    for (const UsageCase& c : cases) {
        const std::string text = UsageText(c.Of, c.Refused);
        // Only the first line is compared here, without its CR LF.
        EXPECT_EQ(text.substr(0, text.find("\r\n")), c.FirstLine) << c.Refused.Offending;
    }
    // One refusal is compared whole, to pin the two lines that follow the message and their line
    // ends.
    EXPECT_EQ(UsageText(Tablerater, cases[0].Refused), unknown + " --bogus\r\n" + tableraterTail);
}
