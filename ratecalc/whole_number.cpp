#include "ratecalc/whole_number.h"

#include <optional>

namespace calc {
namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20 && c != CtrlZ && c != Escape; }
bool InReply(char c) { return static_cast<unsigned char>(c) > 0x20; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A decimal value is read as itself or refused: one outside the 32-bit
// signed range (2147483648 up, below -2147483648) is never wrapped round to a
// plausible wrong number.
std::optional<std::int32_t> Decimal(std::string_view digits, bool negative) {
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT32_MIN) : INT32_MAX;
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::optional<std::uint32_t> Hexadecimal(std::string_view digits) {
    std::uint32_t value = 0;
    int significant = 0;
    for (const char c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0) return std::nullopt;
        if (significant > 0 || digit != 0) ++significant;
        if (significant > 8) return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return value;
}

std::optional<std::int32_t> Value(std::string_view reply) {
    const bool negative = reply.front() == '-';
    if (negative || reply.front() == '+') reply.remove_prefix(1);
    const bool hexadecimal = !reply.empty() && reply.front() == '$';
    if (hexadecimal) reply.remove_prefix(1);
    if (reply.empty()) return std::nullopt;
    if (!hexadecimal) return Decimal(reply, negative);
    // "$" values are the 32 bits as written: $FFFFFFFF is -1.
    const auto bits = Hexadecimal(reply);
    if (!bits) return std::nullopt;
    return static_cast<std::int32_t>(negative ? 0u - *bits : *bits);
}

// The end of the line that starts at from, past its line end (CR LF, CR or
// LF); a Ctrl+Z ends it unread. Nothing when the line is not all there yet.
std::optional<std::size_t> LineEnd(std::string_view bytes, std::size_t from, bool endOfInput) {
    for (std::size_t i = from; i < bytes.size(); ++i) {
        if (bytes[i] == CtrlZ) return i;
        if (bytes[i] == '\n') return i + 1;
        if (bytes[i] == '\r') {
            if (i + 1 < bytes.size()) return bytes[i + 1] == '\n' ? i + 2 : i + 1;
            return endOfInput ? std::optional<std::size_t>(i + 1) : std::nullopt;
        }
    }
    return endOfInput ? std::optional<std::size_t>(bytes.size()) : std::nullopt;
}

// Where the text of the line that starts at from ends: at its line end or
// a Ctrl+Z.
std::size_t TextEnd(std::string_view bytes, std::size_t from) {
    std::size_t end = from;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n' && bytes[end] != CtrlZ) ++end;
    return end;
}

// span without the blanks at its ends.
Span Trimmed(std::string_view bytes, Span span) {
    while (span.Length > 0 && !InReply(bytes[span.Start])) ++span.Start, --span.Length;
    while (span.Length > 0 && !InReply(bytes[span.Start + span.Length - 1])) --span.Length;
    return span;
}

// One whole number and nothing else: "1 000", "12 5" or "1000 штук" are not
// one, and none of their parts is taken for it. A longer reply is refused
// rather than cut to a number never typed.
std::optional<std::int32_t> OneNumber(std::string_view reply) {
    if (reply.empty() || reply.size() > MaxReplyBytes) return std::nullopt;
    for (const char c : reply) {
        if (!InReply(c)) return std::nullopt;
    }
    return Value(reply);
}

// A row of cells copied from a spreadsheet: six whole numbers separated by
// TABs, blanks around each.
bool ReadRow(std::string_view bytes, Span written, Reply& reply) {
    std::size_t cell = 0;
    std::size_t from = written.Start;
    const std::size_t end = written.Start + written.Length;
    for (;;) {
        if (cell == RowValues) return false;
        std::size_t tab = bytes.find('\t', from);
        if (tab == std::string_view::npos || tab > end) tab = end;
        reply.Cells[cell] = Trimmed(bytes, {from, tab - from});
        const auto value = OneNumber(bytes.substr(reply.Cells[cell].Start, reply.Cells[cell].Length));
        if (!value) return false;
        reply.Values[cell++] = *value;
        if (tab == end) return cell == RowValues;
        from = tab + 1;
    }
}

Reply Result(ReplyStatus status, std::size_t consumed) {
    Reply reply;
    reply.Status = status;
    reply.Consumed = consumed;
    return reply;
}

std::size_t BlanksBefore(std::string_view bytes) {
    std::size_t start = 0;
    while (start < bytes.size() && IsBlank(bytes[start])) ++start;
    return start;
}

}  // namespace

std::optional<bool> RepliesEnded(std::string_view bytes, bool endOfInput) {
    const std::size_t start = BlanksBefore(bytes);
    if (start == bytes.size()) return endOfInput ? std::optional<bool>(true) : std::nullopt;
    return bytes[start] == Escape || bytes[start] == CtrlZ;
}

Reply ParseWholeNumber(std::string_view bytes, bool endOfInput, bool rowAllowed) {
    const std::size_t start = BlanksBefore(bytes);
    if (start == bytes.size()) {
        return Result(endOfInput ? ReplyStatus::Ended : ReplyStatus::NeedMore, start);
    }
    if (bytes[start] == Escape) return Result(ReplyStatus::Ended, start);
    if (bytes[start] == CtrlZ) return Result(ReplyStatus::Number, start);

    const std::size_t textEnd = TextEnd(bytes, start);
    const std::optional<std::size_t> lineEnd = LineEnd(bytes, textEnd, endOfInput);
    if (!lineEnd) return Result(ReplyStatus::NeedMore, start);

    Reply reply = Result(ReplyStatus::NotANumber, *lineEnd);
    reply.Written = Trimmed(bytes, {start, textEnd - start});
    const std::string_view written = bytes.substr(reply.Written.Start, reply.Written.Length);
    if (written.find('\t') != std::string_view::npos) {
        if (rowAllowed && ReadRow(bytes, reply.Written, reply)) reply.Status = ReplyStatus::Row;
        return reply;
    }
    if (const auto value = OneNumber(written)) {
        reply.Status = ReplyStatus::Number;
        reply.Value = *value;
    }
    return reply;
}

std::size_t CountLineEnds(std::string_view bytes, bool& afterCr) {
    std::size_t count = 0;
    for (const char byte : bytes) {
        if (byte == '\r' || (byte == '\n' && !afterCr)) ++count;
        afterCr = byte == '\r';
    }
    return count;
}

}  // namespace calc
