// A long run's progress on the screen, so that it never looks hung.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "tablerater/fields.h"

namespace batch {

using Clock = std::chrono::steady_clock;

// Shown once the run has taken this long, then at most this often.
inline constexpr Clock::duration ProgressDelay = std::chrono::seconds(1);
inline constexpr Clock::duration ProgressInterval = std::chrono::milliseconds(250);

struct Progress {
    std::uint64_t TotalLines = 0;  // counted when the progress is first shown
    Clock::time_point Started;
    Clock::time_point LastShown;
    bool Showing = false;
    std::string_view Table;
    table::FieldSeparator Separator = table::FieldSeparator::Tab;
};

// The count of the table's lines, as the line reader cuts them.
std::uint64_t LinesIn(std::string_view table, table::FieldSeparator separator);

// "Обработано строк: N из M" (CP866).
std::string ProgressText(std::uint64_t linesDone, std::uint64_t totalLines);

// Whether the progress is due at now; after a first showing the next is due
// a ProgressInterval later.
bool ProgressDue(const Progress& progress, Clock::time_point now);

// A run that ends within ProgressDelay never counts the table's lines.
Progress StartProgress(std::string_view table, table::FieldSeparator separator);
// Called after every line: shows the lines done when due. The final
// message, painted on the progress's row, blanks it.
void UpdateProgress(Progress& progress, std::uint64_t linesDone);

}  // namespace batch
