#include "tablerater/table_reader.h"

namespace table {
namespace {

constexpr std::size_t None = std::string_view::npos;

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The first double quote at or after from in text (the table up to its last
// byte), None for none; found again from the position's note of the last
// search when from lies within the bytes it looked through.
std::size_t NextQuote(std::string_view text, std::size_t from, TablePosition& position) {
    const auto start = static_cast<std::ptrdiff_t>(from);
    if (position.NextQuote < 0 || start < position.QuotesSearchedFrom || start > position.NextQuote) {
        const std::size_t quote = text.find('"', from);
        position.QuotesSearchedFrom = start;
        position.NextQuote = static_cast<std::ptrdiff_t>(quote == None ? text.size() : quote);
    }
    const auto quote = static_cast<std::size_t>(position.NextQuote);
    return quote == text.size() ? None : quote;
}

// Whether a quote whose next byte is at after closes its field: the
// separator follows it, or blanks up to a line end or the end of text.
bool ClosesField(std::string_view text, std::size_t after, char separator) {
    if (after < text.size() && text[after] == separator) return true;
    while (after < text.size() && static_cast<unsigned char>(text[after]) <= 0x20 && !IsLineEnd(text[after])) ++after;
    return after == text.size() || IsLineEnd(text[after]);
}

// Where the field that starts with the quote at open goes on after its
// closing quote; open itself when the field is no quoted one.
std::size_t PastQuotedField(std::string_view text, std::size_t open, char separator, TablePosition& position) {
    std::size_t quote = NextQuote(text, open + 1, position);
    while (quote != None && quote + 1 < text.size() && text[quote + 1] == '"') {  // a quote inside the field
        quote = NextQuote(text, quote + 2, position);
    }
    if (quote == None || !ClosesField(text, quote + 1, separator)) return open;
    return quote + 1;
}

// Where the line that starts at from in text ends: its first CR or LF; in a
// CSV table the first outside quoted fields. None when it runs to the end.
std::size_t LineEndAfter(std::string_view text, std::size_t from, FieldSeparator separator,
                         TablePosition& position) {
    if (separator == FieldSeparator::Tab) return text.find_first_of("\r\n", from);
    const char stops[] = {'\r', '\n', ByteOf(separator)};
    for (std::size_t field = from;;) {
        if (field < text.size() && text[field] == '"') field = PastQuotedField(text, field, stops[2], position);
        const std::size_t stop = text.find_first_of(std::string_view(stops, 3), field);
        if (stop == None || IsLineEnd(text[stop])) return stop;
        field = stop + 1;
    }
}

}  // namespace

TablePosition StartOf(std::string_view table) {
    if (table.ends_with(DosEndMark)) table.remove_suffix(1);
    return {0, static_cast<std::ptrdiff_t>(table.size()) - 1, 0};
}

TableLine ReadLine(std::string_view table, TablePosition& position, FieldSeparator separator) {
    if (position.TableCursor > position.TableLast) return {};
    const auto start = static_cast<std::size_t>(position.TableCursor);
    const std::string_view text = table.substr(0, static_cast<std::size_t>(position.TableLast) + 1);
    const std::string_view rest = text.substr(start);
    const std::size_t end = LineEndAfter(text, start, separator, position);
    if (end == None) {
        position.TableCursor = position.TableLast + 1;
        return {rest, {}};
    }
    const std::size_t at = end - start;
    std::size_t endLength = 1;
    if (rest[at] == '\r' && static_cast<std::ptrdiff_t>(end) >= position.LoneCrsUntil) {
        const std::size_t after = rest.find_first_not_of('\r', at);
        if (after != std::string_view::npos && rest[after] == '\n') {
            endLength = after + 1 - at;
        } else {
            position.LoneCrsUntil = static_cast<std::ptrdiff_t>(start + (after == std::string_view::npos ? rest.size() : after));
        }
    }
    position.TableCursor = static_cast<std::ptrdiff_t>(end + endLength);
    return {rest.substr(0, at), rest.substr(at, endLength)};
}

std::string_view OutputLineEnd(const TableLine& line) { return line.End.empty() ? "\r\n" : line.End; }

}  // namespace table
