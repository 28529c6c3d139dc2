/*
 * Paints how many lines are done out of the table's total, at timed intervals. StartProgress
 * stamps the start and keeps a view of the table, whose bytes must outlive it. UpdateProgress then
 * asks ProgressDue at each call.
 */
#include "tablerater/progress.h"

#include "console/console.h"
#include "tablerater/messages.h"
#include "tablerater/table_reader.h"

namespace batch {

std::uint64_t LinesIn(std::string_view table, table::FieldSeparator separator) {
    table::TablePosition position = table::StartOf(table);
    std::uint64_t lines = 0;
    // The header counts too, and an empty table gives 1.
    do {
        table::ReadLine(table, position, separator);
        ++lines;
    } while (position.TableCursor <= position.TableLast);
    return lines;
}

std::string ProgressText(std::uint64_t linesDone, std::uint64_t totalLines) {
    std::string text(Message<"Обработано строк: ">);
    return text.append(std::to_string(linesDone)).append(Message<" из ">).append(std::to_string(totalLines));
}

bool ProgressDue(const Progress& progress, Clock::time_point now) {
    // Started at 0 ms and shown at 1100, it is next due at 1350.
    return progress.Showing ? now - progress.LastShown >= ProgressInterval : now - progress.Started >= ProgressDelay;
}

Progress StartProgress(std::string_view table, table::FieldSeparator separator) {
    return {0, Clock::now(), {}, false, table, separator};
}

void UpdateProgress(Progress& progress, std::uint64_t linesDone) {
    const Clock::time_point now = Clock::now();
    if (!ProgressDue(progress, now)) return;
    // Counted only once, as this rereads the whole table.
    if (!progress.Showing) progress.TotalLines = LinesIn(progress.Table, progress.Separator);
    console::painted::ShowStatus(ProgressText(linesDone, progress.TotalLines));
    progress.LastShown = now;
    progress.Showing = true;
}

}  // namespace batch
