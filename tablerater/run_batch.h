#pragma once

#include <optional>
#include <string>

namespace batch {

// The whole of tablerater: finds the table through krv.ini (unless it is
// named on the command line), writes the rated table beside it and reports
// the outcome on the console. Never returns.
[[noreturn]] void RunBatch(const std::optional<std::string>& namedTable = std::nullopt);

}  // namespace batch
