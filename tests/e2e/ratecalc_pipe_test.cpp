// ratecalc through pipes: a script of replies in, the dialogue out as plain
// text, each reply echoed after its prompt as a terminal would show it.
#include <gtest/gtest.h>

#include <vector>

#include "cp866.h"
#include "process.h"
#include "test_environment.h"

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
const std::string Hint = "Введите целое число!\r\n";
const std::string Start = Cp866("Брантиль v2.0 2B\r\n") + Rule;

// The prompts from the first, each with the echo of its reply and a line
// end; a reply that is not a whole number is followed by the hint and the
// same prompt again (bad[i] such replies before the good one, echoed first).
std::string Prompted(const std::vector<std::string>& echoes, const std::vector<std::vector<std::string>>& bad = {}) {
    std::string text;
    for (std::size_t i = 0; i < echoes.size(); ++i) {
        if (i < bad.size()) {
            for (const std::string& wrong : bad[i]) text += Cp866(Prompts[i]) + wrong + "\r\n" + Cp866(Hint);
        }
        text += Cp866(Prompts[i]) + echoes[i] + "\r\n";
    }
    return text;
}

// One whole pass as plain output shows it, without the line end after it.
std::string Pass(const std::vector<std::string>& echoes, const std::string& rating,
                 const std::vector<std::vector<std::string>>& bad = {}) {
    return Start + Prompted(echoes, bad) + Rule + Cp866("Брантиль = ") + Cp866(rating) +
           Cp866("\r\nНажмите ESC для выхода или любую другую клавишу для повтора");
}

// Passes one after another, each new one on a new line; the output ends
// with a line end.
std::string Passes(std::initializer_list<std::string> passes) {
    std::string shown;
    for (const std::string& pass : passes) shown += Shown(pass + "\r\n");
    return shown;
}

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

TEST(RatecalcPipe, AsksAgainAfterAReplyThatIsNotAWholeNumber) {
    // Beyond the 32-bit range a decimal reply is refused, not wrapped round;
    // a reply is one whole number, with nothing but blanks after it. The
    // script is in the character set the programs write in, as a user's is.
    const RunResult result = RunCalculator(
        "abc\n1 000\n10\n1.5\n$\n4294967296\n99999999999\n4294967295\n2147483648\n10\n12 5\n1\n" +
        Shown(Cp866("1000 штук")) + "\n3\n10\n100\n");
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Stdout,
              Passes({Pass(MossToad, "98",
                           {{"abc", "1 000"},
                            {"1.5", "$", "4294967296", "99999999999", "4294967295", "2147483648"},
                            {"12 5"},
                            {Cp866("1000 штук")}})}));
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
    EXPECT_EQ(result.Stdout, Shown(Start + Prompted({"10", "10", "1", "3"}) + Cp866(Prompts[4]) + "\r\n"));
}

TEST(RatecalcPipe, EndsAtOnceWhenThereIsNoInput) {
    const RunResult result = RunCalculator("");
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Stdout, Shown(Start + Cp866(Prompts[0]) + "\r\n"));
}
