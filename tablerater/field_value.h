// Reads one number field of the creature table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rating/extended.h"

namespace table {

// What an unreadable field reads as; a field of this value makes its line
// not a data row.
inline constexpr int FieldErrorValue = -777;
// Longer fields (after trimming) are unreadable.
inline constexpr std::size_t MaxFieldBytes = 255;

// How the numbers of one table are written: the locale's decimal separator,
// and what the run learns of the table before its rows are read.
struct NumberRules {
    char DecimalSeparator = '.';
    // The table is UTF-8 text: a minus sign (U+2212) reads as "-", and the
    // no-break spaces U+00A0 and U+202F can part digit groups.
    bool Utf8 = false;
    // The byte of the no-break space in a single-byte table's encoding, when
    // that encoding is known (0xA0 in windows-1251); 0 when not.
    char NoBreakSpace = 0;
    // Whether a "," (a ".") that is followed by exactly three digits is the
    // decimal separator: "1,180" is 1,18 then, not 1180. It is when another
    // number of the table shows that separator followed by other than three
    // digits; while it is not known, such a field reads as no number.
    bool CommaSettled = true;
    bool PointSettled = true;

    NumberRules() = default;
    // Rules of the separator alone: no character beyond ASCII, and every
    // separator read as the decimal one.
    NumberRules(char decimalSeparator) : DecimalSeparator(decimalSeparator) {}  // NOLINT: implicit on purpose
};

// Whether the rules read a "1,180" (separator ',') or a "1.180" ('.') as a
// decimal.
bool IsSettled(const NumberRules& rules, char separator);

// The rules with the first byte of text beyond ASCII taken for the
// no-break space of its single-byte encoding (0, none, when it has no such
// byte): how a field whose digit groups are parted by that byte would read.
NumberRules WithGroupByteOf(std::string_view text, NumberRules rules);

// The rules with "," and "." both settled: whether a text is a number at
// all, in either reading of a "1,180".
NumberRules EitherReading(NumberRules rules);

// The field's value: the text ends at its first NUL; bytes 0x00-0x20 are
// trimmed at both ends; a minus sign reads as "-"; in a comma locale digit
// groups of three parted by a space or a no-break space read as one number
// ("1 180"); the first decimal separator of the rules reads as "."; the rest
// must be [+|-] digits [. digits] [(e|E) [+|-] digits] with at least one
// digit before the exponent. Read locale-independently and correctly
// rounded into the extended format; a value beyond its range is unreadable,
// one too small for it reads as 0.
rating::Extended FieldValue(std::string_view text, const NumberRules& rules);

// The same reading, with nothing for an unreadable field, so that a field
// that really holds -777 can be told from one that cannot be read.
std::optional<rating::Extended> NumberIn(std::string_view text, const NumberRules& rules);

// A coefficient, which may be followed by "%" as a spreadsheet shows
// percent cells ("100%" is 100).
std::optional<rating::Extended> CoefficientIn(std::string_view text, const NumberRules& rules);

// The field's text as a plain ASCII number, with "-" for a minus sign and
// the digit groups joined; nothing when it holds a character that no
// number has (in the table's encoding), or groups other than of three.
std::optional<std::string> PlainNumberText(std::string_view text, const NumberRules& rules);

// A field that reads both as a decimal and as digit groups: one "," or "."
// after one to three digits (the first not 0), followed by exactly three
// digits, nothing else but a sign. Its two readings, as the message shows
// them: "1,18" (trailing zeros dropped) and "1180".
struct TwoReadings {
    char Separator = 0;
    std::string Decimal;
    std::string Grouped;
};
std::optional<TwoReadings> ReadingsOf(std::string_view plain);

// Whether the separator in the plain number text can only be a decimal one:
// the text holds it once and reads as a number with it as the point (a "%"
// after it allowed), and is not of the two readings above.
bool ShowsDecimal(std::string_view plain, char separator);

}  // namespace table
