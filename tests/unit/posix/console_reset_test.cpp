// The console's state is one record: a fresh one is a console not yet
// opened, so two runs in one process share nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/console_state.h"
#include "console/streamed_console.h"

namespace {

// A temporary file holding bytes, read from its start.
int FileHolding(std::string_view bytes) {
    const int fd = fileno(std::tmpfile());
    EXPECT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    lseek(fd, 0, SEEK_SET);
    return fd;
}

std::string ReadAll(int fd) {
    std::string bytes;
    lseek(fd, 0, SEEK_SET);
    char buffer[256];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(n));
    return bytes;
}

// Runs run with its standard input reading input (a script) and its standard
// output going to a file, and answers what it wrote there. The test's own
// streams are back before it returns.
std::string RunWithStreams(std::string_view input, const std::function<void()>& run) {
    std::fflush(stdout);
    const int savedIn = dup(STDIN_FILENO);
    const int savedOut = dup(STDOUT_FILENO);
    const int in = FileHolding(input);
    const int out = FileHolding("");
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    run();
    dup2(savedIn, STDIN_FILENO);
    dup2(savedOut, STDOUT_FILENO);
    close(savedIn);
    close(savedOut);
    return ReadAll(out);
}

}  // namespace

// The first run leaves a reply read ahead, a script's reply still open and
// a line not ended; after a reset the second run starts from none of them.
TEST(ConsoleReset, AFreshStateStartsTheNextRunFromNothing) {
    namespace streamed = console::streamed;
    console::backend::State() = console::ConsoleState{};
    std::string pendingAfterFirst;
    const std::string first = RunWithStreams("12\n34\n", [&] {
        streamed::Open();
        streamed::WritePrompt(console::White, "Attack? ");
        ASSERT_TRUE(streamed::FetchInput());
        streamed::ConsumeInput(3);
        streamed::WritePrompt(console::White, "Defence? ");
        pendingAfterFirst = streamed::PendingInput();
    });
    EXPECT_EQ(first, "Attack? 12\nDefence? ");
    EXPECT_EQ(pendingAfterFirst, "34\n");

    console::backend::State() = console::ConsoleState{};
    std::string pendingBeforeFetch;
    std::string pendingAfterFetch;
    const std::string second = RunWithStreams("56\n", [&] {
        streamed::Open();
        streamed::ClearScreen();
        streamed::WritePrompt(console::White, "Health? ");
        pendingBeforeFetch = streamed::PendingInput();
        ASSERT_TRUE(streamed::FetchInput());
        pendingAfterFetch = streamed::PendingInput();
        streamed::ConsumeInput(pendingAfterFetch.size());
    });
    // No line end left over from the first run's open line, no reply of its.
    EXPECT_EQ(second, "Health? 56\n");
    EXPECT_EQ(pendingBeforeFetch, "");
    EXPECT_EQ(pendingAfterFetch, "56\n");
    console::backend::State() = console::ConsoleState{};
}
