#include "table_reader.h"

namespace table {

TablePosition StartOf(std::string_view table) {
    return {0, static_cast<std::ptrdiff_t>(table.size()) - 1};
}

std::string_view ReadLine(std::string_view table, TablePosition& position) {
    if (position.TableCursor > position.TableLast) return {};
    const auto start = static_cast<std::size_t>(position.TableCursor);
    const auto end = static_cast<std::size_t>(position.TableLast) + 1;
    const std::size_t cr = table.substr(0, end).find('\r', start);
    if (cr == std::string_view::npos) {
        position.TableCursor = position.TableLast + 1;
        return table.substr(start, end - start);
    }
    position.TableCursor = static_cast<std::ptrdiff_t>(cr) + 2;
    return table.substr(start, cr - start);
}

}  // namespace table
