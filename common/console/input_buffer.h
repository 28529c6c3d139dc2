// The input read and not yet consumed, shared by line input and key waits,
// so nothing typed or sent ahead is lost between them. It is kept in the
// console's state (backend::State().Input).
#pragma once

#include <cstddef>
#include <string_view>

namespace console::input {

std::string_view Pending();
// Reads more (blocking): a typed line from the console, typed where the
// cursor stands column cells after the start of its row, or what a
// redirected input has; false at end of input.
bool Fetch(bool fromConsole, std::size_t column = 0);
void Consume(std::size_t count);

// The key of a redirected input: its next byte, or EndOfInput at its end.
int NextByteAsKey();

}  // namespace console::input
