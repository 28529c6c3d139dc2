#include "input_buffer.h"

#include <algorithm>
#include <string>

#include "backend.h"
#include "key_press.h"

namespace console::input {
namespace {

std::string g_bytes;
std::size_t g_used = 0;

}  // namespace

std::string_view Pending() { return std::string_view(g_bytes).substr(g_used); }

bool Fetch(bool fromConsole, std::size_t column) {
    g_bytes.erase(0, g_used);
    g_used = 0;
    return fromConsole ? backend::ReadConsoleLine(g_bytes, column) : backend::ReadRedirected(g_bytes);
}

void Consume(std::size_t count) { g_used += std::min(count, g_bytes.size() - g_used); }

int NextByteAsKey() {
    if (Pending().empty() && !Fetch(false)) return EndOfInput;
    const auto key = static_cast<unsigned char>(Pending().front());
    Consume(1);
    return key;
}

}  // namespace console::input
