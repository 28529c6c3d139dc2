// tablerater over random tables with CR LF, LF, CR-only, CR CR LF or mixed
// line ends: the rated table is the input with every data row followed by
// the separator, its rating and its own line end, up to the first line that
// is not a data row. That line ends the run quietly when nothing is lost (it
// is no broken creature row and no creature row follows it); otherwise the
// run stops with a message naming it and the rated table ends before it.
// Names are random CP866 text, numbers come in every form the table allows,
// some fields in double quotes. The tables are tab-separated, or CSV tables
// with commas or semicolons (whose quoted names hold separators and line
// ends), in single bytes or in UTF-16 (names then of Unicode letters, the
// table and the expected file turned into UTF-16 by the system's iconv). The
// expected file is put together here from what each generated line is meant
// to be: the generator knows the value each field stands for, and works the
// rating out by the formula in its closed form, in the test's own arithmetic.
// Rows whose rating lies within a millionth of a rounding boundary are never
// generated: there the rounding of the program's intermediate steps decides,
// which the rating's own tests check.
#include <gtest/gtest.h>
#include <langinfo.h>
#include <locale.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/ci_skip.h"
#include "support/cp866_bytes.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_environment.h"
#include "support/test_files.h"
#include "support/utf16_text.h"

using namespace testsupport;

namespace {

using Random = std::mt19937_64;

std::size_t Pick(Random& random, std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
}
bool OneIn(Random& random, std::size_t count) { return Pick(random, count) == 0; }
char Digit(Random& random) { return static_cast<char>('0' + Pick(random, 10)); }

// How a table is written: its field separator (TAB, comma or semicolon)
// and its encoding.
enum class Encoding { Bytes, Utf16LeMarked, Utf16BeMarked, Utf16LeBare };
struct Style {
    char Fields = '\t';
    Encoding Encoded = Encoding::Bytes;

    char Separator() const { return Fields; }
    bool Csv() const { return Fields != '\t'; }
    bool Unicode() const { return Encoded != Encoding::Bytes; }
    // The table's bytes for its text (UTF-8 in UTF-16).
    std::string Bytes(const std::string& text) const {
        switch (Encoded) {
            case Encoding::Utf16LeMarked: return "\xFF\xFE" + Utf16(text);
            case Encoding::Utf16BeMarked: return "\xFE\xFF" + Utf16(text, true);
            case Encoding::Utf16LeBare: return Utf16(text);
            default: return text;
        }
    }
};

std::string Digits(Random& random, std::size_t count) {
    std::string digits;
    for (std::size_t i = 0; i < count; ++i) digits += Digit(random);
    return digits;
}

// A number field: its text in the table, and the number it stands for.
struct Field {
    std::string Text;
    long double Value;
};

// The value of sign, digits and a power of ten: the digits as a whole
// number, multiplied or divided once by an exact power of ten, so that it is
// the nearest long double to the decimal number (a whole number stays one).
long double DecimalValue(const std::string& sign, const std::string& digits, int powerOfTen) {
    long double whole = 0;
    for (const char digit : digits) whole = whole * 10 + (digit - '0');
    long double scale = 1;
    for (int i = 0; i < std::abs(powerOfTen); ++i) scale *= 10;
    const long double value = powerOfTen < 0 ? whole / scale : whole * scale;
    return sign == "-" ? -value : value;
}

// Bytes a field may be padded with: blanks, control bytes, but no TAB, CR or
// LF.
std::string Padding(Random& random) {
    static const std::string pads = std::string(" \x01\x0B\x0C\x0E\x1F\x1E ") + '\0';
    std::string padding;
    for (std::size_t n = Pick(random, 3); n > 0; --n) padding += pads[Pick(random, pads.size() - 1)];
    return padding;
}

// Every number form: a sign or none; digits before the point, after it, or
// both (.5 and 5. included); an exponent with e or E and a sign or none;
// padding around; the locale's comma for the point; a NUL and junk after it.
Field NumberField(Random& random, bool negativeAllowed, char separator, const Style& style) {
    static const char* const signs[] = {"", "", "+", "-"};
    std::string sign = signs[Pick(random, 4)];
    if (sign == "-" && !negativeAllowed) sign = "";
    const std::string whole = Digits(random, Pick(random, 4));
    std::string fraction = Digits(random, Pick(random, 5));
    const bool point = !fraction.empty() || OneIn(random, 3);
    if (whole.empty() && fraction.empty()) fraction = Digit(random);
    // Never "1.180": one to three digits, the first not 0, and three after
    // the point might be digit groups, which a table must settle first.
    if (!whole.empty() && whole[0] != '0' && fraction.size() == 3) fraction += Digit(random);
    std::string exponent;
    int powerOfTen = 0;
    if (OneIn(random, 4)) {
        static const char* const exponentSigns[] = {"", "+", "-"};
        const char* const exponentSign = exponentSigns[Pick(random, 3)];
        const int exponentDigit = static_cast<int>(Pick(random, 3));
        exponent = std::string(OneIn(random, 2) ? "e" : "E") + exponentSign + (OneIn(random, 3) ? "0" : "") +
                   static_cast<char>('0' + exponentDigit);
        powerOfTen = *exponentSign == '-' ? -exponentDigit : exponentDigit;
    }
    const std::string plain = sign + whole + (point || !fraction.empty() ? "." : "") + fraction + exponent;
    std::string text = plain;
    if (separator != '.' && point && OneIn(random, 2)) text[text.find('.')] = separator;
    text = Padding(random) + text + Padding(random);
    if (OneIn(random, 12)) text += std::string(1, '\0') + "x1";  // the field ends at its NUL
    // a quoted field, as a quote-all export writes it; in a CSV table one
    // that holds the separator (a decimal comma) always is
    if (OneIn(random, 5) || (style.Csv() && text.find(style.Separator()) != std::string::npos)) text = '"' + text + '"';
    return {text, DecimalValue(sign, whole + fraction, powerOfTen - static_cast<int>(fraction.size()))};
}

// The largest value each field may have, so that every rating fits.
constexpr long double Bounds[] = {300, 200, 100, 100, 10000, 1000};

// Letters of a UTF-16 table's names: ASCII and control characters, Cyrillic,
// a CJK character (three bytes in UTF-8), one beyond 16 bits (a surrogate
// pair in UTF-16) and the minus sign.
const char* const UnicodeLetters[] = {"A", "z", " ", "7", "\x0B", "\x1A", "Б", "ж", "ё", "Я", "龍", "🐉", "−"};

std::string Name(Random& random, const Style& style) {
    std::string name;
    for (std::size_t n = Pick(random, 13); n > 0; --n) {
        if (style.Unicode()) {
            name += UnicodeLetters[Pick(random, std::size(UnicodeLetters))];
            continue;
        }
        switch (Pick(random, 8)) {
            case 0: name += static_cast<char>('A' + Pick(random, 26)); break;
            case 1: name += ' '; break;
            case 2: {  // anything but TAB, CR and LF
                static const char odd[] = {'\0', '\x0B', '\x1A', '\xFF', '\xF1', '7'};
                name += odd[Pick(random, sizeof odd)];
                break;
            }
            default:  // Cyrillic letters in CP866
                name += static_cast<char>(OneIn(random, 2) ? 0x80 + Pick(random, 0x30) : 0xE0 + Pick(random, 0x12));
        }
    }
    return name;
}

// One line after the header: its bytes, whether it is a data row (or a
// creature row with a field that cannot be read), and its line end (CR LF,
// LF, or none for the table's last line).
struct Line {
    std::string Bytes;
    bool Data = false;
    std::string End = "\r\n";
    std::optional<int> Rating{};    // for data rows
    long double Coefficient = 0;
    bool Broken = false;
    bool Heading = false;           // text in the name field only: a section heading when rows follow
    std::size_t NameBytes = 0;      // where the name field ends
    std::size_t LastSeparator = 0;  // where the separator before the last field is
};

// A name, sometimes quoted with the separator and a quote ("") inside, as
// Python's csv module writes it; in a CSV table a TAB, a CR or an LF too.
std::string NameField(Random& random, const Style& style) {
    const std::string name = Name(random, style);
    if (!OneIn(random, 5)) return name;
    static const char* const inCsv[] = {"\t", "\r\n", "\n", "\r", ""};
    const std::string more = style.Csv() ? inCsv[Pick(random, std::size(inCsv))] : "";
    return "\"" + name + style.Separator() + "\"\"" + Name(random, style) + more + "\"";
}

// The line end the rated table gives a line: its own, CR LF for none.
std::string RatedEnd(const std::string& end) { return end.empty() ? "\r\n" : end; }

// The rating of attack, defence, damage, health and coefficient (percent)
// worked out in one expression: the square root of average damage ×
// (1 + attack / 20) × health, divided by the share of defence left after
// whole steps of 28, times 10/3 for every whole step, scaled by the
// coefficient; times 15.5, to the nearest whole number. Nothing when the
// rating is within a millionth of a rounding boundary.
std::optional<int> RatingOf(const std::array<long double, 6>& v) {
    const auto [attack, defense, damageMin, damageMax, health, coefficient] = v;
    const long double steps = std::trunc(defense / 28);
    const long double left = std::fmod(std::trunc(defense), 28.0L);  // the sign of defence
    const long double gain = steps > 0 ? std::pow(10.0L / 3.0L, steps) : 1.0L;
    const long double raw = (damageMin + damageMax) / 2 * (1 + attack / 20) * health * 40 / (40 - left) * gain *
                            coefficient / 100;
    const long double rating = 15.5L * std::sqrt(raw);
    const long double below = std::floor(rating);
    if (std::fabs(rating - below - 0.5L) < 1e-6L) return std::nullopt;
    return static_cast<int>(rating - below < 0.5L ? below : below + 1);
}

// withTail: separators or blanks may follow the last field.
Line DataRow(Random& random, char separator, const Style& style, bool withTail = true) {
    for (;;) {
        Line line{NameField(random, style), true};
        line.NameBytes = line.Bytes.size();
        std::array<long double, 6> values{};
        for (std::size_t i = 0; i < 6; ++i) {
            Field field;
            do {
                // Attack may go a little below 0, Defense anywhere below it.
                field = NumberField(random, i <= 1, separator, style);
                values[i] = field.Value;
            } while (values[i] > Bounds[i] || (i == 0 && values[i] <= -20) || values[i] == -777);
            line.LastSeparator = line.Bytes.size();
            line.Bytes += style.Separator();
            line.Bytes += field.Text;
        }
        const std::string split(1, style.Separator());
        const std::string tails[] = {"", "", "", split, " ", split + " " + split};
        if (withTail) line.Bytes += tails[Pick(random, 6)];
        line.Rating = RatingOf(values);
        line.Coefficient = values[5];
        if (line.Rating) return line;
    }
}

// A line that ends the run: each kind of line that is not a data row; the
// last four are broken creature rows.
Line NotARow(Random& random, char separator, const Style& style) {
    Line line = DataRow(random, separator, style, false);
    line.Data = false;
    line.Rating.reset();
    std::string& bytes = line.Bytes;
    const std::size_t lastSeparator = line.LastSeparator;
    const std::string split(1, style.Separator());
    const std::size_t kind = Pick(random, 6);
    line.Broken = kind >= 2;
    switch (kind) {
        case 0: bytes.clear(); break;                                  // an empty line
        case 1:  // no separator at all
            bytes = Name(random, style) + "x";
            line.Heading = true;
            break;
        case 2: bytes = bytes.substr(0, lastSeparator); break;         // five numbers: one missing
        case 3:  // an eighth field (after a NUL it would not count)
            bytes = bytes.substr(0, bytes.find('\0', lastSeparator)) + split + split + "7";
            break;
        case 4: bytes.insert(line.NameBytes + 1, "Z"); break;          // a letter in a number
        default: {                                                     // -777 in some form
            static const char* const errorValues[] = {"-777", " -777.0", "-7.77e2", "-7770e-1"};
            const std::string inserted = errorValues[Pick(random, 4)] + split;
            bytes.insert(line.NameBytes + 1, inserted);
            bytes.erase(lastSeparator + inserted.size());
        }
    }
    return line;
}

struct Table {
    std::string Header;
    std::string HeaderEnd = "\r\n";
    std::vector<Line> Lines{};

    // The table's text: its bytes, or for a UTF-16 table its UTF-8.
    std::string Text() const {
        std::string text = Header + HeaderEnd;
        for (const Line& line : Lines) text += line.Bytes + line.End;
        return text;
    }
};

// The header: two names; a CSV table's has seven fields. A UTF-16 table
// without a byte-order mark is known by the ASCII of its header.
std::string HeaderOf(Random& random, const Style& style) {
    const bool ascii = style.Encoded == Encoding::Utf16LeBare;
    if (!style.Csv() && !ascii) return Name(random, style) + "\t" + Name(random, style);
    std::string header = "Name";
    for (int i = 0; i < 6; ++i) {
        header += style.Separator();
        header += ascii ? std::string(1, static_cast<char>('A' + Pick(random, 26))) : "H" + Name(random, style);
    }
    return header;
}

// The line ends of a whole table: all CR LF, all LF, all CR, all CR CR LF,
// or CR LF and LF, line by line. (A CR end before an empty line ended by an
// LF would be one CR LF end.)
std::string (*LineEnds(Random& random))(Random&) {
    switch (Pick(random, 5)) {
        case 0: return [](Random&) { return std::string("\r\n"); };
        case 1: return [](Random&) { return std::string("\n"); };
        case 2: return [](Random&) { return std::string("\r"); };
        case 3: return [](Random&) { return std::string("\r\r\n"); };
        default: return [](Random& r) { return std::string(OneIn(r, 2) ? "\r\n" : "\n"); };
    }
}

// A CSV table is known by its line 2: it starts with a row.
Table RandomTable(Random& random, char separator, const Style& style) {
    Table table{HeaderOf(random, style)};
    const auto lineEnd = LineEnds(random);
    table.HeaderEnd = lineEnd(random);
    for (std::size_t n = Pick(random, 20) + (style.Csv() ? 1 : 0); n > 0; --n) {
        table.Lines.push_back(DataRow(random, separator, style));
    }
    switch (Pick(random, 4)) {
        case 0: break;  // the table ends with the last row's line end
        case 1:         // the last row has no line end
            if (!table.Lines.empty()) table.Lines.back().End.clear();
            break;
        case 2:  // one byte after the last line end
            table.Lines.push_back({"q", false, ""});
            break;
        default:  // a line that is not a data row, then more rows
            table.Lines.push_back(NotARow(random, separator, style));
            for (std::size_t n = Pick(random, 3); n > 0; --n) table.Lines.push_back(DataRow(random, separator, style));
    }
    for (Line& line : table.Lines) {
        if (!line.End.empty()) line.End = lineEnd(random);
    }
    return table;
}

struct Expected {
    std::string Output;
    bool Success = false;
    std::size_t FailedLine = 0;  // the line a message names (the header is 1), 0 for none
    std::string Notes = {};      // UTF-8: the lines under the final message
};

// Whether a line holds a byte above 0x20.
bool HoldsText(const std::string& bytes) {
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) > 0x20) return true;
    }
    return false;
}

// Whether a creature row, rated or broken, follows line i.
bool RowsAfter(const Table& table, std::size_t i) {
    for (std::size_t j = i + 1; j < table.Lines.size(); ++j) {
        if (table.Lines[j].Data || table.Lines[j].Broken) return true;
    }
    return false;
}

// The run goes line by line: a data row is written with TAB, its rating and
// its line end; the first line that is not (or the empty line past the end)
// is written bare and ends the run, unless it is a broken row or rows follow
// it, or it is the first line after the header and holds text (a table of
// no creature row at all): then nothing of it is written and a message
// names it; after a row, a
// table with no unread byte left is done.
Expected Rated(const Table& table, const Style& style) {
    Expected expected{table.Header + RatedEnd(table.HeaderEnd)};
    std::vector<std::size_t> headings;
    bool coefficientsBelowTen = true;
    bool fraction = false;
    bool rated = false;
    // Under the final message: the section headings copied unrated, and
    // coefficients that look like percent cells saved as fractions.
    const auto notes = [&] {
        std::string text;
        for (std::size_t i = 0; i < headings.size(); ++i) {
            text += (i == 0 ? headings.size() == 1 ? "Без рейтинга (заголовки разделов): строка "
                                                   : "Без рейтинга (заголовки разделов): строки "
                            : ", ") +
                    std::to_string(headings[i]);
        }
        if (!headings.empty()) text += "\r\n";
        if (rated && coefficientsBelowTen && fraction) {
            text += "Внимание: все коэффициенты меньше 10, и есть дробные - похоже, это ячейки в процентах, "
                    "сохранённые как доли (1 = 100%): рейтинги занижены! Сохраните таблицу с числами, как они "
                    "показаны.\r\n";
        }
        return text;
    };
    std::size_t left = table.Text().size() - table.Header.size() - table.HeaderEnd.size();
    for (std::size_t i = 0;; ++i) {
        const Line line = i < table.Lines.size() ? table.Lines[i] : Line{};
        if (!line.Data && line.Heading && RowsAfter(table, i)) {
            expected.Output += line.Bytes + RatedEnd(line.End);
            headings.push_back(i + 2);
            left -= line.Bytes.size() + line.End.size();
            continue;
        }
        if (!line.Data) {
            const bool noRowAtAll = i == 0 && HoldsText(line.Bytes);
            if (line.Broken || RowsAfter(table, i) || noRowAtAll) {
                expected.FailedLine = i + 2;
            } else {
                expected.Output += line.Bytes;
                expected.Notes = notes();
            }
            return expected;
        }
        expected.Output += line.Bytes + style.Separator() + std::to_string(*line.Rating) + RatedEnd(line.End);
        const long double coefficient = line.Coefficient;
        rated = true;
        coefficientsBelowTen = coefficientsBelowTen && coefficient < 10;
        fraction = fraction || coefficient != std::trunc(coefficient);
        left -= line.Bytes.size() + line.End.size();
        if (left == 0) {
            expected.Success = true;
            expected.Notes = notes();
            return expected;
        }
    }
}

// A CSV table (comma or semicolon) in single bytes or in UTF-16, or a
// tab-separated table in UTF-16.
Style SpreadsheetStyle(Random& random) {
    static const char separators[] = {',', ';', '\t'};
    static const Encoding encodings[] = {Encoding::Bytes, Encoding::Utf16LeMarked, Encoding::Utf16BeMarked,
                                         Encoding::Utf16LeBare};
    Style style{separators[Pick(random, 3)], encodings[Pick(random, 4)]};
    if (!style.Csv() && !style.Unicode()) style.Encoded = Encoding::Utf16LeMarked;
    return style;
}

// Tab-separated tables in single bytes, or (spreadsheets) tables of the
// other formats.
void RateRandomTables(const std::string& locale, char separator, std::uint64_t firstSeed, bool spreadsheets = false) {
    const std::string success = Shown(Cp866Bytes("Всё прошло успешно!") + "\r\n");
    // Each run of the Windows build starts Wine, which takes seconds.
    const std::uint64_t tables = TestingWindowsBuild() ? 8 : 30;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + tables; ++seed) {
        Random random(seed);
        const Style style = spreadsheets ? SpreadsheetStyle(random) : Style{};
        const Table table = RandomTable(random, separator, style);
        const Expected expected = Rated(table, style);

        TempDir dir;
        WriteFile(dir.File("creatures.txt"), style.Bytes(table.Text()));
        WriteFile(dir.File("krv.ini"), "creatures.txt\r\n");
        RunOptions options;
        options.WorkDir = dir.Path;
        options.StdinFromDevNull = true;
        options.Env = {{"LC_ALL", locale}};
        const RunResult result = Run(ProgramCommand("tablerater"), options);

        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(ReadFile(dir.File("creatures.out")), style.Bytes(expected.Output));
        EXPECT_EQ(result.Stdout, expected.Success ? success : "");
        if (expected.FailedLine == 0) {
            EXPECT_EQ(result.ExitCode, 0);
            EXPECT_EQ(result.Stderr, expected.Notes.empty() ? "" : Shown(Cp866Bytes(expected.Notes)));
        } else {
            EXPECT_EQ(result.ExitCode, 255);
            const std::string named = Shown(Cp866Bytes("Строка " + std::to_string(expected.FailedLine) + " таблицы"));
            EXPECT_TRUE(result.Stderr.starts_with(named)) << result.Stderr;
        }
    }
}

// An installed locale whose decimal separator is a comma, if there is one.
std::optional<std::string> CommaLocale() {
    for (const char* name : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        const locale_t locale = newlocale(LC_NUMERIC_MASK, name, nullptr);
        if (locale == nullptr) continue;
        const bool comma = *nl_langinfo_l(RADIXCHAR, locale) == ',';
        freelocale(locale);
        if (comma) return name;
    }
    return std::nullopt;
}

}  // namespace

TEST(TableProperty, RandomTablesWithAPointAreRatedRowByRow) { RateRandomTables("C", '.', 1); }

TEST(TableProperty, RandomTablesWithTheLocalesCommaAreRatedRowByRow) {
    const std::optional<std::string> locale = CommaLocale();
    if (!locale) {
        SKIP_OR_FAIL_IN_CI("no installed locale with a decimal comma (ru_RU.UTF-8: localedef -i ru_RU -f UTF-8 ru_RU.UTF-8)");
    }
    RateRandomTables(*locale, ',', 1001);
}

TEST(TableProperty, RandomCsvAndUtf16TablesAreRatedRowByRow) { RateRandomTables("C", '.', 2001, true); }

TEST(TableProperty, RandomCsvAndUtf16TablesWithTheLocalesCommaAreRatedRowByRow) {
    const std::optional<std::string> locale = CommaLocale();
    if (!locale) {
        SKIP_OR_FAIL_IN_CI("no installed locale with a decimal comma (ru_RU.UTF-8: localedef -i ru_RU -f UTF-8 ru_RU.UTF-8)");
    }
    RateRandomTables(*locale, ',', 3001, true);
}
