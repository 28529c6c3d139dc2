#include "paths.h"

namespace batch {

std::string TablePathFromConfig(std::string_view config) {
    if (config.starts_with("\xEF\xBB\xBF")) config.remove_prefix(3);
    config = config.substr(0, config.find_first_of("\r\n"));
    const std::size_t last = config.find_last_not_of(" \t");
    return std::string(config.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

std::string OutputPathFor(std::string_view tablePath) {
    const std::size_t last = tablePath.find_last_of("./\\:");
    if (last != std::string_view::npos && tablePath[last] == '.') tablePath = tablePath.substr(0, last);
    return std::string(tablePath) + ".out";
}

}  // namespace batch
