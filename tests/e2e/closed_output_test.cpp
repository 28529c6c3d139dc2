// ratecalc with an endless script whose output pipe's reader goes after a
// few bytes (yes 10 | ratecalc | head -c 20): the closed output ends it as the
// end of its input does, with exit code 0, neither killed by SIGPIPE nor
// rating on into a pipe that nobody reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/process.h"
#include "support/test_environment.h"

using namespace testsupport;

TEST(ClosedOutput, EndsRatecalcAsTheEndOfItsInputDoes) {
    // The shell reports the program's exit code on its standard error.
    std::vector<std::string> command = {"sh", "-c", "{ yes 10 | \"$@\"; echo \"exit $?\" >&2; } | head -c 20 > /dev/null",
                                        "sh"};
    for (const std::string& word : ProgramCommand("ratecalc")) command.push_back(word);
    RunOptions options;
    options.StdinFromDevNull = true;
    options.TimeoutSeconds = 30;
    const RunResult result = testsupport::Run(command, options);
    EXPECT_EQ(result.Signal, 0);
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Stderr, "exit 0\n");
}
