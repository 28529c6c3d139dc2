// How tablerater stops on a failure.
#pragma once

#include <cstdint>

#include "console/console.h"

namespace batch {

// Exit code of a failure: all 32 bits set (the shell sees 255).
inline constexpr int ExitFailure = -1;

// Shows text as a failure, waits for a key and ends the process with
// ExitFailure. Nothing after the call runs.
[[noreturn]] void StopWithMessage(std::uint8_t color, const console::Text& text);

}  // namespace batch
