// The table path from krv.ini, and the rated table's path beside it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace batch {

inline constexpr std::size_t MaxConfigBytes = 256;

// Every byte before the first CR, or the whole file when it holds none.
// Nothing is trimmed.
std::string TablePathFromConfig(std::string_view config);

// The path with its extension replaced by ".out": after the last of ".",
// "/", "\" and ":", when that is a "."; otherwise ".out" is appended.
std::string OutputPathFor(std::string_view tablePath);

}  // namespace batch
