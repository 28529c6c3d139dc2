#include "table_format.h"

namespace table {

bool IsUtf16(std::string_view table) { return table.starts_with("\xFF\xFE") || table.starts_with("\xFE\xFF"); }

bool LooksCommaSeparated(std::string_view line) {
    return line.find('\t') == std::string_view::npos && line.find_first_of(",;") != std::string_view::npos;
}

}  // namespace table
