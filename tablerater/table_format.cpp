#include "table_format.h"

namespace table {

bool IsUtf16(std::string_view table) { return table.starts_with("\xFF\xFE") || table.starts_with("\xFE\xFF"); }

Separators SeparatorsOf(std::string_view line) {
    if (line.find('\t') != std::string_view::npos) return Separators::Tabs;
    return line.find_first_of(",;") != std::string_view::npos ? Separators::Commas : Separators::None;
}

}  // namespace table
