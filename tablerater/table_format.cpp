#include "table_format.h"

#include "table_reader.h"

namespace table {
namespace {

constexpr std::size_t RowFields = 7;

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Whether the first line of text, in UTF-16 whose NUL byte of each ASCII
// character is at nulAt (1: little-endian, 0: big-endian), holds at least
// one character, has a NUL there in every code unit, and ends in a CR or LF.
bool FirstLineIsAsciiUtf16(std::string_view text, std::size_t nulAt) {
    for (std::size_t unit = 0; unit + 1 < text.size(); unit += 2) {
        if (text[unit + nulAt] != '\0') return false;
        if (IsLineEnd(text[unit + 1 - nulAt])) return unit > 0;
    }
    return false;
}

// Whether line splits into seven fields at separator, any after them
// empty, with no TAB outside its quoted fields.
bool SplitsIntoSevenFields(std::string_view line, FieldSeparator separator) {
    std::size_t count = 0;
    for (FieldCut cut{{}, true, line}; cut.SeparatorFollows;) {
        cut = CutField(cut.Rest, separator);
        ++count;
        if (!cut.First.Quoted && cut.First.Bytes.find('\t') != std::string_view::npos) return false;
        if (count > RowFields && !IsBlank(cut.First.Bytes)) return false;
    }
    return count >= RowFields;
}

}  // namespace

bool HasUtf16Mark(std::string_view text) { return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"); }

Encoding EncodingOf(std::string_view table) {
    if (HasUtf16Mark(table)) return table.starts_with('\xFF') ? Encoding::Utf16Le : Encoding::Utf16Be;
    if (FirstLineIsAsciiUtf16(table, 1)) return Encoding::Utf16Le;
    if (FirstLineIsAsciiUtf16(table, 0)) return Encoding::Utf16Be;
    return Encoding::Bytes;
}

FieldSeparator SeparatorOf(std::string_view table) {
    for (const FieldSeparator separator : {FieldSeparator::Semicolon, FieldSeparator::Comma}) {
        TablePosition position = StartOf(table);
        std::string_view header = ReadLine(table, position, separator).Bytes;
        // A byte-order mark (UTF-8, or UTF-16 read as UTF-8) is no part of
        // the first field, which may then be quoted.
        if (header.starts_with("\xEF\xBB\xBF")) header.remove_prefix(3);
        const std::string_view second = ReadLine(table, position, separator).Bytes;
        if (SplitsIntoSevenFields(header, separator) && SplitsIntoSevenFields(second, separator)) return separator;
    }
    return FieldSeparator::Tab;
}

Separators SeparatorsOf(std::string_view line) {
    if (line.find('\t') != std::string_view::npos) return Separators::Tabs;
    return line.find_first_of(",;") != std::string_view::npos ? Separators::Commas : Separators::None;
}

}  // namespace table
