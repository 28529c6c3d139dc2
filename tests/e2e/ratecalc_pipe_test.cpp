// ratecalc through pipes: a script of replies in, the dialogue out as plain
// text, each reply echoed after its prompt as a terminal would show it.
#include <gtest/gtest.h>

#include <vector>

#include "support/cp866_bytes.h"
#include "support/process.h"
#include "support/test_environment.h"

using namespace testsupport;

namespace {

RunResult RunCalculator(const std::string& replies) {
    RunOptions options;
    options.Stdin = replies;
    if (replies.empty()) options.StdinFromDevNull = true;
    return Run(ProgramCommand("ratecalc"), options);
}

const std::string Rule = std::string(48, '-') + "\r\n";
const char* const Prompts[] = {"Атака: ", "Защита: ", "Уpон мин: ", "Уpон мах: ", "Жизнь: ",
                               "Коэффициент (умноженный на 100): "};
const std::string Start = Cp866Bytes("Брантиль v2.0 2B\r\n") + Rule;

// The prompts from the first, each with the echo of its reply and a line
// end.
std::string Prompted(const std::vector<std::string>& echoes) {
    std::string text;
    for (std::size_t i = 0; i < echoes.size(); ++i) text += Cp866Bytes(Prompts[i]) + echoes[i] + "\r\n";
    return text;
}

// One whole pass as plain output shows it, without the line end after it.
std::string Pass(const std::vector<std::string>& echoes, const std::string& rating) {
    return Start + Prompted(echoes) + Rule + Cp866Bytes("Брантиль = ") + Cp866Bytes(rating) +
           Cp866Bytes("\r\nНажмите ESC для выхода или любую другую клавишу для повтора");
}

// Passes one after another, each new one on a new line; the output ends
// with a line end.
std::string Passes(std::initializer_list<std::string> passes) {
    std::string shown;
    for (const std::string& pass : passes) shown += Shown(pass + "\r\n");
    return shown;
}

std::string Zeros(std::size_t count) { return std::string(count, '0'); }

const std::vector<std::string> MossToad = {"10", "10", "1", "3", "10", "100"};

}  // namespace

TEST(RatecalcPipe, ShowsTheRatingAndEndsWithTheInput) {
    const RunResult result = RunCalculator("10\n10\n1\n3\n10\n100\n");
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Stdout, Passes({Pass(MossToad, "98")}));
}

TEST(RatecalcPipe, ReadsRepliesAsTheConsoleWouldGiveThem) {
    struct Case {
        std::string Replies;
        std::vector<std::string> Echoes;
        std::string Rating;
    };
    const Case cases[] = {
        {"0\n0\n3\n3\n3\n100\n", {"0", "0", "3", "3", "3", "100"}, "47"},  // 46.5 rounds away from zero
        // just below 790.5 in the extended format (a wider one rounds it to 791)
        {"31\n16\n4\n47\n16\n150\n", {"31", "16", "4", "47", "16", "150"}, "790"},
        // "$" hexadecimal, CR LF line ends
        {"$a\r\n10\r\n1\r\n3\r\n10\r\n100\r\n", {"$a", "10", "1", "3", "10", "100"}, "98"},
        // blanks after a reply go with its line; empty lines are passed over
        {"10 \t\n\n\n   10\n1\n3   \n10\n100\n", {"10 \t", "\r\n\r\n   10", "1", "3   ", "10", "100"}, "98"},
        {"10\n797\n1\n3\n10\n100\n", {"10", "797", "1", "3", "10", "100"}, "Рейтинг не вычисляется для этих значений"},
        // Ctrl+Z: 0 from there on, and no further pass
        {"10\n10\n\x1a" "1\n3\n10\n100\n", {"10", "10", "", "", "", ""}, "0"},
        // the ends of the 32-bit range, and $FFFFFFFF as -1
        {"10\n$FFFFFFFF\n1\n3\n10\n100\n", {"10", "$FFFFFFFF", "1", "3", "10", "100"}, "84"},
        {"10\n-1\n1\n3\n10\n100\n", {"10", "-1", "1", "3", "10", "100"}, "84"},
        {"10\n-2147483648\n1\n3\n10\n100\n", {"10", "-2147483648", "1", "3", "10", "100"}, "72"},
    };
    for (const Case& c : cases) {
        const RunResult result = RunCalculator(c.Replies);
        EXPECT_EQ(result.ExitCode, 0) << c.Replies;
        EXPECT_EQ(result.Stdout, Passes({Pass(c.Echoes, c.Rating)})) << c.Replies;
    }
}

TEST(RatecalcPipe, StopsAtAScriptsReplyThatIsNotAWholeNumber) {
    // A script's reply cannot be asked for again: each later line would
    // answer the wrong prompt. The program stops at the first refused reply,
    // names it and its line, and rates nothing more. Beyond the 32-bit range
    // a decimal reply is refused, not wrapped round; a reply is one whole
    // number, with nothing but blanks after it. The scripts are in the
    // character set the programs write in, as a user's are.
    struct Case {
        std::string Replies;
        std::vector<std::string> Echoes;  // the replies taken before the refused one
        std::string Refused;              // the refused reply as echoed
        std::string Named;                // as the message names it
        int Line;
    };
    const std::string creature = "10\n10\n1\n3\n10\n100\n";
    const Case cases[] = {
        {"14.5\n12\n6\n9\n60\n110\n" + creature, {}, "14.5", "14.5", 1},
        {"10\r\n\r\n10\r\n12 5\r\n3\r\n10\r\n100\r\n", {"10", "\r\n10"}, "12 5", "12 5", 4},
        {"10\n10\n" + Shown(Cp866Bytes("1000 штук")) + "\n3\n10\n100\n", {"10", "10"}, Cp866Bytes("1000 штук"),
         Cp866Bytes("1000 штук"), 3},
        {"abc\n" + creature, {}, "abc", "abc", 1},
        {"10\n4294967296\n" + creature, {"10"}, "4294967296", "4294967296", 2},
        {"10\n10\n1\n3\n10\n" + Zeros(32) + "5\n", {"10", "10", "1", "3", "10"}, Zeros(32) + "5", Zeros(32) + "5", 6},
        // a TAB never glues two values; a row of values only at the first prompt
        {"4\t3\n" + creature, {}, "4\t3", "4 3", 1},
        {"10\n10\t10\t1\t3\t10\t100\n", {"10"}, "10\t10\t1\t3\t10\t100", "10 10 1 3 10 100", 2},
        {"10\t10\t1\t3\t10\n" + creature, {}, "10\t10\t1\t3\t10", "10 10 1 3 10", 1},
    };
    for (const Case& c : cases) {
        const RunResult result = RunCalculator(c.Replies);
        EXPECT_EQ(result.ExitCode, 255) << c.Replies;
        EXPECT_EQ(result.Stdout, Shown(Start + Prompted(c.Echoes) + Cp866Bytes(Prompts[c.Echoes.size()]) + c.Refused +
                                       "\r\n" + Cp866Bytes("Ответ в строке ") + std::to_string(c.Line) +
                                       Cp866Bytes(" ввода - не целое число: \"") + c.Named + "\"\r\n"))
            << c.Replies;
    }
}

TEST(RatecalcPipe, RatesASpreadsheetRowGivenAtTheFirstPrompt) {
    // Six values separated by TABs, as a spreadsheet copies a row of cells,
    // fill the six prompts, each shown as if typed there; a TAB or CR LF
    // after the row is ignored.
    struct Case {
        std::string Replies;
        std::string Shown;
    };
    const Case cases[] = {
        {"10\t10\t1\t3\t10\t100\n", Passes({Pass(MossToad, "98")})},
        {"0\t0\t3\t3\t3\t100\t\r\n10\n10\n1\n3\n10\n100\n",
         Passes({Pass({"0", "0", "3", "3", "3", "100"}, "47"), Pass(MossToad, "98")})},
        {" $a\t10 \t1\t+3\t10\t100", Passes({Pass({" $a", "10", "1", "+3", "10", "100"}, "98")})},
        {"10\t10\t1\t3\t10\t100\n0\t0\t3\t3\t3\t100\n",
         Passes({Pass(MossToad, "98"), Pass({"0", "0", "3", "3", "3", "100"}, "47")})},
    };
    for (const Case& c : cases) {
        const RunResult result = RunCalculator(c.Replies);
        EXPECT_EQ(result.ExitCode, 0) << c.Replies;
        EXPECT_EQ(result.Stdout, c.Shown) << c.Replies;
    }
}

TEST(RatecalcPipe, RatesOneCreatureAfterAnotherWithoutFillers) {
    // A line end between creatures is an empty line, passed over.
    const RunResult result = RunCalculator("10\n10\n1\n3\n10\n100\n0\n0\n3\n3\n3\n100\n\n10\n10\n1\n3\n10\n100\n");
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Stdout, Passes({Pass(MossToad, "98"), Pass({"0", "0", "3", "3", "3", "100"}, "47"),
                                     Pass({"\r\n10", "10", "1", "3", "10", "100"}, "98")}));
}

TEST(RatecalcPipe, AnEscWhereTheNextPassWouldStartEndsIt) {
    const std::string pass = "10\n10\n1\n3\n10\n100\n";
    const RunResult result = RunCalculator(pass + "\x1b" + pass);
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Stdout, Passes({Pass(MossToad, "98")}));
}

TEST(RatecalcPipe, TheEndOfInputInTheMiddleOfAPassEndsItWithoutARating) {
    const RunResult result = RunCalculator("10\n10\n1\n3\n");
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Stdout, Shown(Start + Prompted({"10", "10", "1", "3"}) + Cp866Bytes(Prompts[4]) + "\r\n"));
}

TEST(RatecalcPipe, EndsAtOnceWhenThereIsNoInput) {
    const RunResult result = RunCalculator("");
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Stdout, Shown(Start + Cp866Bytes(Prompts[0]) + "\r\n"));
}
