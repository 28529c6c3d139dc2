// The line reader over a whole table: every line is the bytes from the
// cursor to the next CR or LF (or to the end); its end is an LF, a CR, or a
// run of CRs and an LF; lines and ends put together give back every byte of
// the table, in order, but for a DOS end mark as its last byte; the reading
// ends; past the end the reader gives empty lines and stays.
#include <string>
#include <string_view>

#include "check.h"
#include "table_reader.h"

namespace {

bool IsLineEnd(std::string_view end) {
    if (end == "\r" || end == "\n") return true;
    return end.size() >= 2 && end.back() == '\n' && end.substr(0, end.size() - 1).find_first_not_of('\r') == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    table::TablePosition position = table::StartOf(file);
    // The lines are the file's bytes before a last end mark.
    const std::string_view table = file.ends_with(table::DosEndMark) ? file.substr(0, size - 1) : file;
    size = table.size();
    fuzz::Check(position.TableCursor == 0 && position.TableLast + 1 == static_cast<std::ptrdiff_t>(size),
                "the reader starts at the first byte and knows the last");

    // Kept from run to run, so a run allocates nothing of its own.
    static std::string again;
    again.clear();
    std::size_t lines = 0;
    while (position.TableCursor <= position.TableLast) {
        const auto from = static_cast<std::size_t>(position.TableCursor);
        const table::TableLine read = table::ReadLine(table, position);
        ++lines;
        fuzz::Check(lines <= size, "the reading ends");
        fuzz::Check(read.Bytes.data() == table.data() + from, "a line starts at the cursor");
        fuzz::Check(read.Bytes.find_first_of("\r\n") == std::string_view::npos, "a line holds no CR or LF");
        const std::size_t end = from + read.Bytes.size();
        fuzz::Check(read.End.empty() || read.End.data() == table.data() + end, "the end follows its line");
        fuzz::Check(read.End.empty() == (end == size), "only the last line may have no end");
        fuzz::Check(read.End.empty() || IsLineEnd(read.End), "an end is LF, CR, or CRs and an LF");
        fuzz::Check(read.End != "\r" || end + 1 == size || table[end + 1] != '\n', "a CR before an LF is no end alone");
        fuzz::Check(position.TableCursor == static_cast<std::ptrdiff_t>(end + read.End.size()),
                    "the cursor moves past the line and its end");
        again += read.Bytes;
        again += read.End;
    }
    fuzz::Check(again == table, "every byte of the table is in a line or its end");
    const table::TablePosition past = position;
    fuzz::Check(table::ReadLine(table, position).Bytes.empty(), "past the end the line is empty");
    fuzz::Check(position.TableCursor == past.TableCursor, "past the end the cursor stays");
    return 0;
}
