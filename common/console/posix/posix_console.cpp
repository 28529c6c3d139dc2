/*
 * Keeps the console record at namespace scope; State() hands out a reference into it, not a copy.
 */
#include "console/posix/posix_console.h"

#include "console/backend.h"

namespace console::posix {
namespace {

PosixConsole g_console;

}  // namespace

PosixConsole& Console() { return g_console; }

}  // namespace console::posix

console::ConsoleState& console::backend::State() { return posix::Console().Shared; }
