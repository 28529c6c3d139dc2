#include "table_reader.h"

namespace table {

TablePosition StartOf(std::string_view table) {
    return {0, static_cast<std::ptrdiff_t>(table.size()) - 1};
}

TableLine ReadLine(std::string_view table, TablePosition& position) {
    if (position.TableCursor > position.TableLast) return {};
    const auto start = static_cast<std::size_t>(position.TableCursor);
    const auto end = static_cast<std::size_t>(position.TableLast) + 1;
    const std::size_t at = table.substr(0, end).find_first_of("\r\n", start);
    if (at == std::string_view::npos) {
        position.TableCursor = position.TableLast + 1;
        return {table.substr(start, end - start), LineEnd::None};
    }
    const bool cr = table[at] == '\r';
    position.TableCursor = static_cast<std::ptrdiff_t>(at) + (cr ? 2 : 1);
    return {table.substr(start, at - start), cr ? LineEnd::Cr : LineEnd::Lf};
}

std::string_view OutputLineEnd(LineEnd end) { return end == LineEnd::Lf ? "\n" : "\r\n"; }

}  // namespace table
