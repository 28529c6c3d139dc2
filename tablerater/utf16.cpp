#include "tablerater/utf16.h"

#include "charset/utf8.h"

namespace batch {
namespace {

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
char32_t FromPair(char32_t high, char32_t low) { return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00); }

// The code unit whose first byte is at.
char32_t UnitAt(std::string_view bytes, std::size_t at, bool bigEndian) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return static_cast<char32_t>(bigEndian ? first << 8 | second : second << 8 | first);
}

// The character whose code units end at byte end (a pair, or a unit of its
// own, a lone surrogate too), and how many bytes they take.
struct Unit {
    char32_t Character;
    std::size_t Bytes;
};
Unit CharacterBefore(std::string_view bytes, std::size_t end, bool bigEndian) {
    const char32_t last = UnitAt(bytes, end - 2, bigEndian);
    if (IsLowSurrogate(last) && end >= 4) {
        const char32_t high = UnitAt(bytes, end - 4, bigEndian);
        if (IsHighSurrogate(high)) return {FromPair(high, last), 4};
    }
    return {last, 2};
}

std::size_t EvenPart(std::string_view bytes) { return bytes.size() & ~std::size_t{1}; }

void AppendUnit(std::string& into, char32_t unit, bool bigEndian) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    into += bigEndian ? high : low;
    into += bigEndian ? low : high;
}

}  // namespace

std::string Utf8FromUtf16(std::string_view bytes, bool bigEndian) {
    const std::size_t units = bytes.size() / 2;
    const auto unit = [&](std::size_t i) { return UnitAt(bytes, 2 * i, bigEndian); };
    std::string text;
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t c = unit(i);
        if (IsHighSurrogate(c) && i + 1 < units && IsLowSurrogate(unit(i + 1))) {
            charset::AppendUtf8(text, FromPair(c, unit(i + 1)));
            ++i;
        } else {
            charset::AppendUtf8(text, IsSurrogate(c) ? 0xFFFD : c);
        }
    }
    return text;
}

// The text is measured and written from the last code unit back: pairs are
// found alike either way (a high surrogate pairs with the unit after it, a
// low one with the unit before), and the text written at the block's end
// may then cover the units already read.
Utf16Text MeasureUtf16(std::string_view bytes, bool bigEndian) {
    Utf16Text text{0, true};
    for (std::size_t end = EvenPart(bytes); end > 0;) {
        const Unit unit = CharacterBefore(bytes, end, bigEndian);
        end -= unit.Bytes;
        text.Size += charset::Utf8Length(unit.Character);
        text.FitsInPlace = text.FitsInPlace && text.Size <= EvenPart(bytes) - end;
    }
    return text;
}

void WriteUtf16Text(std::string_view bytes, bool bigEndian, char* textEnd) {
    char* at = textEnd;
    for (std::size_t end = EvenPart(bytes); end > 0;) {
        const Unit unit = CharacterBefore(bytes, end, bigEndian);
        end -= unit.Bytes;
        at -= charset::Utf8Length(unit.Character);
        charset::PutUtf8(unit.Character, at);
    }
}

void AppendUtf16(std::string& into, std::string_view text, bool bigEndian) {
    while (!text.empty()) {
        const charset::Utf8Sequence sequence = charset::FirstUtf8Sequence(text);
        // A lone surrogate's three bytes are whole but not valid UTF-8.
        const bool loneSurrogate = sequence.Length == 3 && sequence.Taken == 3 &&
                                   IsSurrogate(sequence.Character);
        const char32_t c = sequence.Valid || loneSurrogate ? sequence.Character : 0xFFFD;
        if (c >= 0x10000) {
            AppendUnit(into, 0xD800 + ((c - 0x10000) >> 10), bigEndian);
            AppendUnit(into, 0xDC00 + ((c - 0x10000) & 0x3FF), bigEndian);
        } else {
            AppendUnit(into, c, bigEndian);
        }
        text.remove_prefix(sequence.Taken);
    }
}

}  // namespace batch
