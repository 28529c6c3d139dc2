// The line reader over a whole table: every line is the bytes from the
// cursor to the next CR or LF (or to the end); its end is an LF, a CR, or a
// run of CRs and an LF; lines and ends put together give back every byte of
// the table, in order, but for a DOS end mark as its last byte; the reading
// ends; past the end the reader gives empty lines and stays. Read as a CSV
// table, a line is one or more lines of the tab-separated reading, joined by
// their ends, and only quotes join them. A table in UTF-16 (as told by its
// bytes) is read as its UTF-8 text, which gives back the table's bytes
// (utf16_input.h).
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/check.h"
#include "fuzz/utf16_input.h"
#include "tablerater/table_format.h"
#include "tablerater/table_reader.h"
#include "tablerater/table_survey.h"

namespace {

bool IsLineEnd(std::string_view end) {
    if (end == "\r" || end == "\n") return true;
    return end.size() >= 2 && end.back() == '\n' && end.substr(0, end.size() - 1).find_first_not_of('\r') == std::string_view::npos;
}

// Reads the whole file with separator; where each line ended (the cursor
// after it), kept from run to run, so a run allocates nothing of its own.
void ReadAll(std::string_view file, table::FieldSeparator separator, std::vector<std::size_t>& ends) {
    ends.clear();
    table::TablePosition position = table::StartOf(file);
    // The lines are the file's bytes before a last end mark.
    const std::string_view table = file.ends_with(table::DosEndMark) ? file.substr(0, file.size() - 1) : file;
    fuzz::Check(position.TableCursor == 0 && position.TableLast + 1 == static_cast<std::ptrdiff_t>(table.size()),
                "the reader starts at the first byte and knows the last");
    static std::string again;
    again.clear();
    const bool tabs = separator == table::FieldSeparator::Tab;
    while (position.TableCursor <= position.TableLast) {
        const auto from = static_cast<std::size_t>(position.TableCursor);
        const table::TableLine read = table::ReadLine(table, position, separator);
        fuzz::Check(ends.size() < table.size(), "the reading ends");
        fuzz::Check(read.Bytes.data() == table.data() + from, "a line starts at the cursor");
        const bool oneLine = read.Bytes.find_first_of("\r\n") == std::string_view::npos;
        fuzz::Check(oneLine || (!tabs && read.Bytes.find('"') != std::string_view::npos),
                    "a line holds no CR or LF, but inside a CSV table's quotes");
        const std::size_t end = from + read.Bytes.size();
        fuzz::Check(read.End.empty() || read.End.data() == table.data() + end, "the end follows its line");
        fuzz::Check(read.End.empty() == (end == table.size()), "only the last line may have no end");
        fuzz::Check(read.End.empty() || IsLineEnd(read.End), "an end is LF, CR, or CRs and an LF");
        fuzz::Check(read.End != "\r" || end + 1 == table.size() || table[end + 1] != '\n',
                    "a CR before an LF is no end alone");
        fuzz::Check(position.TableCursor == static_cast<std::ptrdiff_t>(end + read.End.size()),
                    "the cursor moves past the line and its end");
        ends.push_back(static_cast<std::size_t>(position.TableCursor));
        again += read.Bytes;
        again += read.End;
    }
    fuzz::Check(again == table, "every byte of the table is in a line or its end");
    const table::TablePosition past = position;
    fuzz::Check(table::ReadLine(table, position, separator).Bytes.empty(), "past the end the line is empty");
    fuzz::Check(position.TableCursor == past.TableCursor, "past the end the cursor stays");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const table::Encoding encoding = table::EncodingOf(bytes);
    const std::string utf16 =
        encoding == table::Encoding::Bytes ? std::string() : fuzz::ReadUtf16(bytes, encoding == table::Encoding::Utf16Be);
    const std::string_view table = encoding == table::Encoding::Bytes ? bytes : std::string_view(utf16);

    static std::vector<std::size_t> tabEnds, csvEnds;
    ReadAll(table, table::FieldSeparator::Tab, tabEnds);
    for (const auto separator : {table::FieldSeparator::Semicolon, table::FieldSeparator::Comma}) {
        ReadAll(table, separator, csvEnds);
        std::size_t tab = 0;
        for (const std::size_t end : csvEnds) {
            while (tab < tabEnds.size() && tabEnds[tab] < end) ++tab;
            fuzz::Check(tab < tabEnds.size() && tabEnds[tab] == end, "a CSV line ends where a line of TABs does");
        }
    }
    table::SeparatorOf(table, table::RulesFor(table, ',', '\xA0'));
    return 0;
}
