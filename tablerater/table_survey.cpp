/*
 * Scans the table ahead of rating to learn how its numbers read and whether an eighth column
 * already holds ratings. NumberRules pass from step to step: RulesFor sets the encoding and leaves
 * both separators unsettled, Settled turns on the flags that the numbers prove, and RatingColumnOf
 * tests rows in a lenient reading of the rules it gets. Each scan starts its own position with
 * StartOf and takes the header first, so the scans share no cursor.
 */
#include "tablerater/table_survey.h"

#include <array>
#include <string>

#include "charset/cp866.h"
#include "charset/utf8.h"
#include "tablerater/fields.h"
#include "tablerater/table_reader.h"

namespace table {
namespace {

constexpr std::size_t RowFields = 7;
// A creature row's fields and a rating after them.
constexpr std::size_t RowAndRating = RowFields + 1;

// The letters of "рейтинг" in the single-byte encodings a Russian table may
// be saved in, lower case; upper case is each of them 0x20 off.
struct SingleByteSpelling {
    std::array<unsigned char, 7> Lower;
    int ToUpper;
};
constexpr SingleByteSpelling RatingSpellings[] = {
    {{0xF0, 0xE5, 0xE9, 0xF2, 0xE8, 0xED, 0xE3}, -0x20},  // windows-1251
    {{0xD2, 0xC5, 0xCA, 0xD4, 0xC9, 0xCE, 0xC7}, +0x20},  // KOI8-R
};

bool SpellsInSingleByte(std::string_view text, const SingleByteSpelling& spelling) {
    if (text.size() != spelling.Lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Each byte is tried in both cases on its own, so mixed case matches: windows-1251 0xF0
        // also accepts 0xF0 - 0x20 = 0xD0.
        if (byte != spelling.Lower[i] && byte != spelling.Lower[i] + spelling.ToUpper) return false;
    }
    return true;
}

// Cyrillic and Latin capitals as small letters.
char32_t Lowered(char32_t c) {
    if ((c >= U'А' && c <= U'Я') || (c >= U'A' && c <= U'Z')) return c + 0x20;
    return c;
}

bool SpellsInUnicode(const std::string& utf8) {
    std::u32string lowered;
    for (std::size_t i = 0; i < utf8.size();) {
        const charset::Utf8Sequence sequence = charset::FirstUtf8Sequence(std::string_view(utf8).substr(i));
        // One bad sequence rejects the whole name, which leaves single-byte text to the other
        // tests in IsRatingName.
        if (!sequence.Valid) return false;
        lowered += Lowered(sequence.Character);
        i += sequence.Length;
    }
    return lowered == U"рейтинг" || lowered == U"rating";
}

}  // namespace

NumberRules RulesFor(std::string_view table, char decimalSeparator, char noBreakSpace) {
    NumberRules rules(decimalSeparator);
    rules.Utf8 = charset::IsUtf8BeyondAscii(table);
    // In UTF-8 a byte such as 0xA0 can be the tail of a letter (D0 A0 is "Р"), so no single byte
    // may stand for a no-break space.
    rules.NoBreakSpace = rules.Utf8 ? '\0' : noBreakSpace;
    rules.CommaSettled = false;
    rules.PointSettled = false;
    return rules;
}

NumberRules Settled(std::string_view table, NumberRules rules, FieldSeparator separator) {
    TablePosition position = StartOf(table);
    ReadLine(table, position, separator);  // the header
    while (position.TableCursor <= position.TableLast && !(rules.CommaSettled && rules.PointSettled)) {
        const LeadingFields line = LeadingFieldsOf(ReadLine(table, position, separator).Bytes, separator, RowFields);
        // The first field is left out: it may be free text, where a comma or point proves nothing
        // about numbers.
        for (std::size_t i = 1; i < line.Count; ++i) {
            if (line.Fields[i].Bytes.find_first_of(",.") == std::string_view::npos) continue;  // most fields
            const auto plain = PlainNumberText(line.Fields[i].Bytes, rules);
            if (!plain) continue;
            rules.CommaSettled = rules.CommaSettled || ShowsDecimal(*plain, ',');
            rules.PointSettled = rules.PointSettled || ShowsDecimal(*plain, '.');
        }
    }
    return rules;
}

RatingColumn RatingColumnOf(std::string_view table, const NumberRules& rules, FieldSeparator separator) {
    TablePosition position = StartOf(table);
    const LeadingFields header = LeadingFieldsOf(ReadLine(table, position, separator).Bytes, separator, RowAndRating);
    if (TextFollows(header.After, separator)) return RatingColumn::None;
    const std::string name = header.Count > RowFields ? TextOf(header.Fields[RowFields]) : std::string();
    const bool named = IsRatingName(name);
    if (!named && !IsBlank(name)) return RatingColumn::None;

    // Which lines are creature rows: a number in either reading.
    const NumberRules lenient = EitherReading(rules);
    bool rated = false;
    while (position.TableCursor <= position.TableLast) {
        const LeadingFields line = LeadingFieldsOf(ReadLine(table, position, separator).Bytes, separator, RowAndRating);
        // Headings and blank lines are passed over, so they cannot rule the column out; the count
        // test also guards Fields[1].
        if (line.Count < 2 || !NumberIn(line.Fields[1].Bytes, lenient)) continue;
        if (TextFollows(line.After, separator)) return RatingColumn::None;
        const std::string_view rating = line.Count > RowFields ? line.Fields[RowFields].Bytes : std::string_view();
        const bool whole = IsWholeNumber(rating, lenient);
        // An empty cell passes only under a named header; without the name, one creature row of
        // seven fields is enough to answer None.
        if (!whole && !(named && IsBlank(rating))) return RatingColumn::None;
        rated = rated || whole;
    }
    if (named) return RatingColumn::Named;
    // Without a name, each creature row that got this far had a whole number, so rated is false
    // only when there was no such row.
    return rated ? RatingColumn::Earlier : RatingColumn::None;
}

bool IsWholeNumber(std::string_view text, const NumberRules& rules) {
    const auto plain = PlainNumberText(text, rules);
    if (!plain) return false;
    // Drops one leading sign: "-7" leaves "7", while "-" alone leaves nothing and is refused.
    const std::string_view digits = std::string_view(*plain).substr(plain->starts_with('-') || plain->starts_with('+'));
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsRatingName(std::string_view text) {
    const std::string_view name = TrimBlanks(text);
    if (SpellsInUnicode(std::string(name))) return true;
    for (const SingleByteSpelling& spelling : RatingSpellings) {
        if (SpellsInSingleByte(name, spelling)) return true;
    }
    // CP866 cannot join RatingSpellings, which holds one offset per encoding: its "р" is 0x50 from
    // its capital (0xE0, 0x90), its "е" only 0x20 (0xA5, 0x85).
    return SpellsInUnicode(charset::Utf8FromCp866(name));
}

}  // namespace table
