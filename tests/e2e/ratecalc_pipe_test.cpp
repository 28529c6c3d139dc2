// ratecalc through pipes: replies in, the dialogue out as plain text.
#include <gtest/gtest.h>

#include "process.h"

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

// One pass as plain output shows it; hints[i] wrong replies before prompt i.
std::string Pass(const std::string& result, const int (&hints)[6] = {0, 0, 0, 0, 0, 0}) {
    std::string text = Cp866("Брантиль v2.0 2B\r\n") + Rule;
    for (int i = 0; i < 6; ++i) {
        for (int h = 0; h < hints[i]; ++h) text += Cp866(Prompts[i]) + Cp866(Hint);
        text += Cp866(Prompts[i]);
    }
    return text + Rule + Cp866("Брантиль = ") + Cp866(result) +
           Cp866("\r\nНажмите ESC для выхода или любую другую клавишу для повтора");
}

// Passes one after another: every new pass starts on a new line.
std::string Passes(std::initializer_list<std::string> passes) {
    std::string shown;
    for (const std::string& pass : passes) {
        if (!shown.empty()) shown += Shown("\r\n");
        shown += Shown(pass);
    }
    return shown;
}

}  // namespace

TEST(RatecalcPipe, ShowsTheRatingAndEndsWithTheInput) {
    const RunResult result = RunCalculator("10\n10\n1\n3\n10\n100\n");
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Stdout, Shown(Pass("98")));
}

TEST(RatecalcPipe, ReadsRepliesAsTheConsoleWouldGiveThem) {
    struct Case {
        std::string Replies;
        std::string Rating;
    };
    const Case cases[] = {
        {"0\n0\n3\n3\n3\n100\n", "47"},                 // 46.5 rounds away from zero
        {"$a\r\n10\r\n1\r\n3\r\n10\r\n100\r\n", "98"},  // "$" hexadecimal, CR LF line ends
        {"10 20\n\n\n   10\n1\n3 x y\n10\n100\n", "98"}, // the rest of a line goes; empty lines wait
        {"10\n797\n1\n3\n10\n100\n", "Рейтинг не вычисляется для этих значений"},
        {"10\n10\n1\n3\n", "0"},                         // the input ends: 0 for the rest
        {"10\n10\n\x1a" "1\n3\n10\n100\n", "0"},         // Ctrl+Z: 0 from there on
    };
    for (const Case& c : cases) {
        const RunResult result = RunCalculator(c.Replies);
        EXPECT_EQ(result.ExitCode, 0) << c.Replies;
        const bool stopsOnCtrlZ = c.Replies.find('\x1a') != std::string::npos;
        // After a Ctrl+Z the key wait takes it as a key and a new pass starts.
        if (stopsOnCtrlZ) {
            EXPECT_EQ(result.Stdout.rfind(Shown(Pass(c.Rating)), 0), 0u) << c.Replies;
        } else {
            EXPECT_EQ(result.Stdout, Shown(Pass(c.Rating))) << c.Replies;
        }
    }
}

TEST(RatecalcPipe, AsksAgainAfterAReplyThatIsNotAWholeNumber) {
    const RunResult result = RunCalculator("abc\n10\n1.5\n$\n4294967296\n10\n1\n3\n10\n100\n");
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Stdout, Shown(Pass("98", {1, 3, 0, 0, 0, 0})));
}

TEST(RatecalcPipe, AnyKeyButEscStartsAnotherPass) {
    const std::string pass = "10\n10\n1\n3\n10\n100\n";
    RunResult result = RunCalculator(pass + "x" + "0\n0\n3\n3\n3\n100\n" + "\x1b" + pass);
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Stdout, Passes({Pass("98"), Pass("47")}));  // ESC ended it: no third pass
}

TEST(RatecalcPipe, EndsAtOnceWhenThereIsNoInput) {
    const RunResult result = RunCalculator("");
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Stdout, Shown(Pass("0")));
}
