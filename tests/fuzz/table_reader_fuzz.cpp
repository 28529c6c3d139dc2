// The line reader over a whole table: every line is the bytes from the
// cursor to the next CR or LF (or to the end), the cursor always moves past
// them and past an LF, or a CR and the byte after it, and the reading ends;
// past the end the reader gives empty lines and stays.
#include <string_view>

#include "check.h"
#include "table_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view table(reinterpret_cast<const char*>(data), size);
    table::TablePosition position = table::StartOf(table);
    fuzz::Check(position.TableCursor == 0 && position.TableLast + 1 == static_cast<std::ptrdiff_t>(size),
                "the reader starts at the first byte and knows the last");

    std::size_t lines = 0;
    while (position.TableCursor <= position.TableLast) {
        const auto from = static_cast<std::size_t>(position.TableCursor);
        const table::TableLine read = table::ReadLine(table, position);
        const std::string_view line = read.Bytes;
        ++lines;
        fuzz::Check(lines <= size, "the reading ends");
        fuzz::Check(line.data() == table.data() + from, "a line starts at the cursor");
        fuzz::Check(line.find_first_of("\r\n") == std::string_view::npos, "a line holds no CR or LF");
        const std::size_t end = from + line.size();
        if (end < size && table[end] == '\r') {
            fuzz::Check(read.End == table::LineEnd::Cr, "a CR ends a line");
            fuzz::Check(position.TableCursor == static_cast<std::ptrdiff_t>(end) + 2, "the byte after a CR is skipped");
        } else if (end < size) {
            fuzz::Check(table[end] == '\n' && read.End == table::LineEnd::Lf, "otherwise an LF ends a line");
            fuzz::Check(position.TableCursor == static_cast<std::ptrdiff_t>(end) + 1, "the LF is skipped");
        } else {
            fuzz::Check(read.End == table::LineEnd::None, "the table's end ends the last line");
            fuzz::Check(position.TableCursor == position.TableLast + 1, "the last line moves the cursor past the end");
        }
    }
    const table::TablePosition past = position;
    fuzz::Check(table::ReadLine(table, position).Bytes.empty(), "past the end the line is empty");
    fuzz::Check(position.TableCursor == past.TableCursor, "past the end the cursor stays");
    return 0;
}
