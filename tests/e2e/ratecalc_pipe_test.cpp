// ratecalc through pipes: replies in, the dialogue out as plain text.
#include <gtest/gtest.h>

#include "process.h"

using namespace testsupport;

namespace {

RunResult RunCalculator(const std::string& replies) {
    RunOptions options;
    options.Stdin = replies;
    return Run(ProgramCommand("ratecalc"), options);
}

const std::string Prompts = "Атака: Защита: Уpон мин: Уpон мах: Жизнь: Коэффициент (умноженный на 100): ";
const std::string Rule = std::string(48, '-') + "\r\n";

std::string Pass(const std::string& result) {
    return Cp866("Брантиль v2.0 2B\r\n") + Rule + Cp866(Prompts) + Rule + Cp866("Брантиль = ") + result +
           Cp866("\r\nНажмите ESC для выхода или любую другую клавишу для повтора");
}

}  // namespace

TEST(RatecalcPipe, ShowsTheRatingAndEndsWithTheInput) {
    const RunResult result = RunCalculator("10\n10\n1\n3\n10\n100\n");
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Stdout, Shown(Pass("98")));
}
