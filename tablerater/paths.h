// The table path from krv.ini, and the rated table's path beside it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace batch {

// The longest table path krv.ini may hold.
inline constexpr std::size_t MaxConfigBytes = 256;
// How much of krv.ini is read: the path and a comment or two after it.
inline constexpr std::size_t ConfigReadBytes = 4096;

// The path on the file's first line: a file in UTF-16 (with its byte-order
// mark) is read as UTF-8, a UTF-8 byte-order mark at the start is skipped,
// the line ends at the first CR or LF (or with the file), blanks and TABs
// before and after the path are dropped, and then one pair of double quotes
// around it.
std::string TablePathFromConfig(std::string_view config);

// The path with its extension replaced by ".out": after the last of ".",
// "/", "\" and ":", when that is a "."; otherwise ".out" is appended.
std::string OutputPathFor(std::string_view tablePath);

}  // namespace batch
