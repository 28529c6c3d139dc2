/*
 * Works on text alone, opening no file: one function cuts krv.ini's bytes down to the table path,
 * the other derives the output path from a table path.
 */
#include "tablerater/paths.h"

#include "tablerater/table_format.h"
#include "tablerater/utf16.h"

namespace batch {

std::string TablePathFromConfig(std::string_view config) {
    // Outlives the branch below because config becomes a view into it.
    std::string decoded;
    if (table::HasUtf16Mark(config)) {
        // A mark beginning with 0xFE means the high byte of each unit comes first.
        decoded = Utf8FromUtf16(config.substr(2), config.starts_with("\xFE"));
        config = decoded;
    } else if (config.starts_with("\xEF\xBB\xBF")) {
        config.remove_prefix(3);
    }
    config = config.substr(0, config.find_first_of("\r\n"));
    const std::size_t first = config.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    config = config.substr(first, config.find_last_not_of(" \t") + 1 - first);
    // Explorer's "Copy as path" puts the path in quotes.
    if (config.size() >= 2 && config.starts_with('"') && config.ends_with('"')) config = config.substr(1, config.size() - 2);
    return std::string(config);
}

std::string OutputPathFor(std::string_view tablePath) {
    // In "maps.old/table" the slash is found last, so the folder's dot stays:
    // "maps.old/table.out".
    const std::size_t last = tablePath.find_last_of("./\\:");
    if (last != std::string_view::npos && tablePath[last] == '.') tablePath = tablePath.substr(0, last);
    return std::string(tablePath) + ".out";
}

}  // namespace batch
