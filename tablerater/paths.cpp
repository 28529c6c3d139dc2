#include "paths.h"

namespace batch {

std::string TablePathFromConfig(std::string_view config) {
    return std::string(config.substr(0, config.find('\r')));
}

std::string OutputPathFor(std::string_view tablePath) {
    const std::size_t last = tablePath.find_last_of("./\\:");
    if (last != std::string_view::npos && tablePath[last] == '.') tablePath = tablePath.substr(0, last);
    return std::string(tablePath) + ".out";
}

}  // namespace batch
