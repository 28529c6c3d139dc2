/*
 * Pins how table lines are counted, how the progress text reads and when it is due; time points
 * are passed in, so no test waits.
 */
#include "tablerater/progress.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "reference/reference_charset.h"

using namespace std::chrono_literals;

TEST(LinesIn, CountsTheLinesAsTheReaderCutsThem) {
    // CR CR LF is one line end, so the last case holds H, A and an empty line: 3. A final line end
    // opens no further line, yet an empty table counts 1.
    const std::pair<std::string, std::uint64_t> cases[] = {
        {"", 1}, {"H", 1}, {"H\r\n", 1}, {"H\r\nA\r\nB", 3}, {"H\rA\rB\r", 3}, {"H\r\r\nA\n\n", 3},
    };
    for (const auto& [table, lines] : cases) {
        EXPECT_EQ(batch::LinesIn(table, table::FieldSeparator::Tab), lines) << table;
    }
    // A line end inside a CSV table's quotes ends no line.
    EXPECT_EQ(batch::LinesIn("H\r\n\"A\r\nB\",1\r\nC", table::FieldSeparator::Comma), 3u);
}

TEST(ProgressText, SaysTheLinesDoneOfAllLines) {
    EXPECT_EQ(batch::ProgressText(1234, 200001), reference::Cp866FromUtf8("Обработано строк: 1234 из 200001"));
}

TEST(ProgressDue, AfterASecondThenAFewTimesASecond) {
    const batch::Clock::time_point start{};
    batch::Progress progress{10, start, {}, false, {}};
    const std::pair<batch::Clock::duration, bool> first[] = {{0ms, false}, {999ms, false}, {1000ms, true}, {5s, true}};
    for (const auto& [after, due] : first) EXPECT_EQ(batch::ProgressDue(progress, start + after), due);
    // Once showing, the wait runs from LastShown: 2 s plus 250 ms, so 2249 ms is early and 2250 ms
    // due.
    progress.Showing = true;
    progress.LastShown = start + 2s;
    const std::pair<batch::Clock::duration, bool> next[] = {{2s, false}, {2249ms, false}, {2250ms, true}};
    for (const auto& [after, due] : next) EXPECT_EQ(batch::ProgressDue(progress, start + after), due);
}
