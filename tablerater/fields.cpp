/*
 * Cuts a table line from left to right: each cut yields one field and the rest of the line, which
 * feeds the next cut until no separator follows. Fields are views into the caller's line, so its
 * bytes must outlive them; only TextOf copies.
 */
#include "tablerater/fields.h"

namespace table {
namespace {

// Without the cast, bytes from 0x80 up would be negative where char is signed and count as blanks.
bool IsBlankByte(char c) { return static_cast<unsigned char>(c) <= 0x20; }

}  // namespace

bool IsBlank(std::string_view text) { return TrimBlanks(text).empty(); }

bool IsBlankOrSeparators(std::string_view text, FieldSeparator separator) {
    for (const char c : text) {
        if (!IsBlankByte(c) && c != ByteOf(separator)) return false;
    }
    return true;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlankByte(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlankByte(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view BeforeNul(std::string_view text) { return text.substr(0, text.find('\0')); }

FieldCut CutField(std::string_view line, FieldSeparator separator) {
    const char split = ByteOf(separator);
    if (line.starts_with('"')) {
        for (std::size_t quote = line.find('"', 1); quote != std::string_view::npos; quote = line.find('"', quote)) {
            const std::string_view after = line.substr(quote + 1);
            if (after.starts_with('"')) {  // a quote inside the field
                quote += 2;
                continue;
            }
            const Field field{line.substr(1, quote - 1), true};
            // Tested before the blanks: a TAB separator is itself a blank byte, and "a" with a TAB
            // after it must still announce an empty last field.
            if (after.starts_with(split)) return {field, true, after.substr(1)};
            if (IsBlank(after)) return {field, false, {}};
            // This quote closes nothing, so the search goes on behind it; if none closes, the
            // opening quote is an ordinary byte.
            ++quote;
        }
    }
    const std::size_t at = line.find(split);
    if (at == std::string_view::npos) return {{line, false}, false, {}};
    return {{line.substr(0, at), false}, true, line.substr(at + 1)};
}

LeadingFields LeadingFieldsOf(std::string_view line, FieldSeparator separator, std::size_t most) {
    LeadingFields leading;
    // Starts as if a separator came before the line, so an empty line still gives one empty field.
    leading.After = {{}, true, line};
    while (leading.Count < most && leading.Count < leading.Fields.size() && leading.After.SeparatorFollows) {
        leading.After = CutField(leading.After.Rest, separator);
        leading.Fields[leading.Count++] = leading.After.First;
    }
    return leading;
}

bool TextFollows(const FieldCut& cut, FieldSeparator separator) {
    for (FieldCut next = cut; next.SeparatorFollows;) {
        next = CutField(next.Rest, separator);
        if (!IsBlank(next.First.Bytes)) return true;
    }
    return false;
}

std::string TextOf(const Field& field) {
    std::string text(field.Bytes);
    if (!field.Quoted) return text;
    // Searching from at + 1 keeps the remaining quote from pairing again: four quotes become two,
    // not one.
    for (std::size_t at = text.find("\"\""); at != std::string::npos; at = text.find("\"\"", at + 1)) text.erase(at, 1);
    return text;
}

}  // namespace table
