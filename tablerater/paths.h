// The table path from krv.ini, and the rated table's path beside it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace batch {

inline constexpr std::size_t MaxConfigBytes = 256;

// The path on the file's first line: a UTF-8 byte-order mark at the start is
// skipped, the line ends at the first CR or LF (or with the file), and
// blanks and TABs at its end are dropped.
std::string TablePathFromConfig(std::string_view config);

// The path with its extension replaced by ".out": after the last of ".",
// "/", "\" and ":", when that is a "."; otherwise ".out" is appended.
std::string OutputPathFor(std::string_view tablePath);

}  // namespace batch
