#include "tablerater/field_value.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "charset/utf8.h"
#include "tablerater/fields.h"

namespace table {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i;
}

// [+|-] digits [. digits] [(e|E) [+|-] digits], at least one digit before
// the exponent, nothing else: no "inf", "nan", hexadecimal or blanks inside.
bool IsNumber(std::string_view text) {
    std::size_t i = !text.empty() && IsSign(text[0]) ? 1 : 0;
    std::size_t end = SkipDigits(text, i);
    std::size_t digits = end - i;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        digits += fractionEnd - end - 1;
        end = fractionEnd;
    }
    if (digits == 0) return false;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t e = end + 1;
        if (e < text.size() && IsSign(text[e])) ++e;
        end = SkipDigits(text, e);
        if (end == e) return false;
    }
    return end == text.size();
}

// The spaces that part digit groups, all written as " " in a plain text.
constexpr char32_t NoBreakSpace = 0x00A0;
constexpr char32_t NarrowNoBreakSpace = 0x202F;
constexpr char32_t MinusSign = 0x2212;

// The field's characters in ASCII: a minus sign as "-", a no-break space as
// " "; nothing for any other character beyond ASCII. Blanks around the field
// are gone, and the field ends at its first NUL.
std::optional<std::string> AsciiCharacters(std::string_view text, const NumberRules& rules) {
    const std::string_view field = TrimBlanks(BeforeNul(text));
    if (field.size() > MaxFieldBytes) return std::nullopt;
    std::string ascii;
    ascii.reserve(field.size());
    for (std::size_t i = 0; i < field.size();) {
        if (static_cast<unsigned char>(field[i]) < 0x80) {
            ascii += field[i++];
            continue;
        }
        char32_t c = 0;
        std::size_t length = 1;
        if (rules.Utf8) {
            const charset::Utf8Sequence sequence = charset::FirstUtf8Sequence(field.substr(i));
            if (!sequence.Valid) return std::nullopt;
            c = sequence.Character;
            length = sequence.Length;
        } else if (rules.NoBreakSpace != 0 && field[i] == rules.NoBreakSpace) {
            c = NoBreakSpace;
        }
        if (c == MinusSign) {
            ascii += '-';
        } else if (c == NoBreakSpace || c == NarrowNoBreakSpace) {
            ascii += ' ';
        } else {
            return std::nullopt;
        }
        i += length;
    }
    return ascii;
}

// Digit groups joined: [sign] one to three digits (the first not 0), then
// groups of a space and three digits, then the rest with no space. Only a
// comma locale parts groups with spaces; any other space stays, and the
// text reads as no number. A fraction may follow the groups, an exponent
// may not.
std::optional<std::string> JoinedGroups(const std::string& ascii, char decimalSeparator) {
    if (ascii.find(' ') == std::string::npos) return ascii;
    if (decimalSeparator != ',') return std::nullopt;
    const std::size_t start = !ascii.empty() && IsSign(ascii[0]) ? 1 : 0;
    std::size_t end = SkipDigits(ascii, start);
    if (end == start || end - start > 3 || ascii[start] == '0') return std::nullopt;
    std::string joined = ascii.substr(0, end);
    while (end < ascii.size() && ascii[end] == ' ') {
        const std::size_t groupEnd = SkipDigits(ascii, end + 1);
        if (groupEnd - end - 1 != 3) return std::nullopt;
        joined.append(ascii, end + 1, 3);
        end = groupEnd;
    }
    // After the groups only a fraction: no exponent, no other space.
    if (ascii.find_first_of(" eE", end) != std::string::npos) return std::nullopt;
    return joined.append(ascii, end);
}

std::optional<rating::Extended> ValueOfPlain(std::string number, const NumberRules& rules) {
    if (const auto readings = ReadingsOf(number)) {
        if (!IsSettled(rules, readings->Separator)) return std::nullopt;
    }
    if (const std::size_t at = number.find(rules.DecimalSeparator); at != std::string::npos) number[at] = '.';
    if (!IsNumber(number)) return std::nullopt;

    // Beyond the format's range the value is an infinity; below it, 0 (or
    // the nearest subnormal value).
    const rating::Extended value = rating::DecimalValue<rating::Extended>(number);
    using std::isinf;
    if (isinf(value)) return std::nullopt;
    return value;
}

}  // namespace

bool IsSettled(const NumberRules& rules, char separator) {
    return separator == ',' ? rules.CommaSettled : rules.PointSettled;
}

NumberRules WithGroupByteOf(std::string_view text, NumberRules rules) {
    const auto high = std::find_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    rules.NoBreakSpace = high == text.end() ? '\0' : *high;
    return rules;
}

NumberRules EitherReading(NumberRules rules) {
    rules.CommaSettled = true;
    rules.PointSettled = true;
    return rules;
}

std::optional<std::string> PlainNumberText(std::string_view text, const NumberRules& rules) {
    const auto ascii = AsciiCharacters(text, rules);
    if (!ascii) return std::nullopt;
    return JoinedGroups(*ascii, rules.DecimalSeparator);
}

std::optional<rating::Extended> NumberIn(std::string_view text, const NumberRules& rules) {
    auto plain = PlainNumberText(text, rules);
    if (!plain) return std::nullopt;
    return ValueOfPlain(std::move(*plain), rules);
}

std::optional<rating::Extended> CoefficientIn(std::string_view text, const NumberRules& rules) {
    auto ascii = AsciiCharacters(text, rules);
    if (!ascii) return std::nullopt;
    // "100%", or "100 %" with a (no-break) space before the sign.
    if (ascii->ends_with('%')) {
        ascii->pop_back();
        while (ascii->ends_with(' ')) ascii->pop_back();
    }
    auto plain = JoinedGroups(*ascii, rules.DecimalSeparator);
    if (!plain) return std::nullopt;
    return ValueOfPlain(std::move(*plain), rules);
}

rating::Extended FieldValue(std::string_view text, const NumberRules& rules) {
    return NumberIn(text, rules).value_or(FieldErrorValue);
}

std::optional<TwoReadings> ReadingsOf(std::string_view plain) {
    const std::size_t start = !plain.empty() && IsSign(plain[0]) ? 1 : 0;
    const std::size_t end = SkipDigits(plain, start);
    if (end == start || end - start > 3 || plain[start] == '0') return std::nullopt;
    if (end >= plain.size() || (plain[end] != ',' && plain[end] != '.')) return std::nullopt;
    if (SkipDigits(plain, end + 1) != plain.size() || plain.size() - end - 1 != 3) return std::nullopt;
    TwoReadings readings{plain[end], std::string(plain.substr(0, end)), std::string(plain.substr(0, end))};
    std::string_view fraction = plain.substr(end + 1);
    readings.Grouped += fraction;
    while (fraction.ends_with('0')) fraction.remove_suffix(1);
    if (!fraction.empty()) readings.Decimal.append(1, readings.Separator).append(fraction);
    return readings;
}

bool ShowsDecimal(std::string_view plain, char separator) {
    if (plain.ends_with('%')) plain.remove_suffix(1);  // a coefficient shown in percent
    if (std::count(plain.begin(), plain.end(), separator) != 1 || ReadingsOf(plain)) return false;
    std::string pointed(plain);
    pointed[pointed.find(separator)] = '.';
    return IsNumber(pointed);
}

}  // namespace table
