/*
 * Keeps input in the backend's state record as bytes plus a used offset, so line replies and key
 * reads draw on the same queue. Fetch discards the used front before reading more, which ends the
 * life of views from Pending.
 */
#include "console/input_buffer.h"

#include <algorithm>
#include <string>

#include "console/backend.h"
#include "console/key_press.h"

namespace console::input {
namespace {

// The input is the console's state's.
InputState& Own() { return backend::State().Input; }

}  // namespace

std::string_view Pending() { return std::string_view(Own().Bytes).substr(Own().Used); }

bool Fetch(bool fromConsole, std::size_t column) {
    InputState& input = Own();
    input.Bytes.erase(0, input.Used);
    input.Used = 0;
    return fromConsole ? backend::ReadConsoleLine(input.Bytes, column) : backend::ReadRedirected(input.Bytes);
}

void Consume(std::size_t count) {
    InputState& input = Own();
    input.Used += std::min(count, input.Bytes.size() - input.Used);
}

int NextByteAsKey() {
    if (Pending().empty() && !Fetch(false)) return EndOfInput;
    // The unsigned cast keeps byte 0xFF at 255, apart from EndOfInput.
    const auto key = static_cast<unsigned char>(Pending().front());
    Consume(1);
    return key;
}

}  // namespace console::input
