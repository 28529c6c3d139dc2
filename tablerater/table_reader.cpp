#include "table_reader.h"

namespace table {

TablePosition StartOf(std::string_view table) {
    if (table.ends_with(DosEndMark)) table.remove_suffix(1);
    return {0, static_cast<std::ptrdiff_t>(table.size()) - 1, 0};
}

TableLine ReadLine(std::string_view table, TablePosition& position) {
    if (position.TableCursor > position.TableLast) return {};
    const auto start = static_cast<std::size_t>(position.TableCursor);
    const std::string_view rest = table.substr(start, static_cast<std::size_t>(position.TableLast) + 1 - start);
    const std::size_t at = rest.find_first_of("\r\n");
    if (at == std::string_view::npos) {
        position.TableCursor = position.TableLast + 1;
        return {rest, {}};
    }
    std::size_t endLength = 1;
    if (rest[at] == '\r' && static_cast<std::ptrdiff_t>(start + at) >= position.LoneCrsUntil) {
        const std::size_t after = rest.find_first_not_of('\r', at);
        if (after != std::string_view::npos && rest[after] == '\n') {
            endLength = after + 1 - at;
        } else {
            position.LoneCrsUntil = static_cast<std::ptrdiff_t>(start + (after == std::string_view::npos ? rest.size() : after));
        }
    }
    position.TableCursor = static_cast<std::ptrdiff_t>(start + at + endLength);
    return {rest.substr(0, at), rest.substr(at, endLength)};
}

std::string_view OutputLineEnd(const TableLine& line) { return line.End.empty() ? "\r\n" : line.End; }

}  // namespace table
