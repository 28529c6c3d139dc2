// What the fuzz targets share: a failed property stops the run with its
// name, so libFuzzer keeps the input as a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

inline void Check(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

// The first input byte picks the decimal separator; the rest is the text.
struct SeparatorAndText {
    char Separator = '.';
    std::string_view Text;
};

inline SeparatorAndText SplitSeparator(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return {};
    return {(data[0] & 1) != 0 ? ',' : '.', std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)};
}

}  // namespace fuzz
