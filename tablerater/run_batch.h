#pragma once

namespace batch {

// The whole of tablerater: finds the table through krv.ini, writes the rated
// table beside it and reports the outcome on the console. Never returns.
[[noreturn]] void RunBatch();

}  // namespace batch
