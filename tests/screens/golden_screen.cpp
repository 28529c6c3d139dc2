/*
 * Compares a recorded screen with a golden one by turning both into the same text, laid out like a
 * C++ initializer. Each public Format fills RowStrings, and the private one writes them in a
 * shortened form. SameScreen compares the two texts and, when they differ, reports the differing
 * lines and then the whole screen shown.
 */
#include "screens/golden_screen.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "charset/utf8.h"

namespace screens {
namespace {

using console::recording::ScreenGrid;

constexpr char Digits[] = "0123456789ABCDEF";

// A colour string without the digits at its end that repeat the one before
// them: the last digit goes on to the row's end anyway.
std::string Shortest(std::string_view colors) {
    // One digit stays even when all are equal: "0077" becomes "007", "777" becomes "7", and an
    // empty string stays empty.
    std::size_t end = colors.size();
    while (end > 1 && colors[end - 1] == colors[end - 2]) --end;
    return std::string(colors.substr(0, end));
}

std::string TrimmedText(std::string_view text) {
    // A row of nothing but blanks gives npos and becomes empty text.
    const std::size_t end = text.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

struct RowStrings {
    std::string Text;
    std::string Foreground;
    std::string Background;
};

std::string Format(const std::vector<RowStrings>& rows, Place cursor) {
    std::string out = "{.Rows = {\n";
    for (const RowStrings& row : rows) {
        const std::string background = Shortest(row.Background);
        // The colours under the text, a digit under each character.
        const std::string text = TrimmedText(row.Text);
        // Both opening quotes stand in the same column, which lines the digits up with the text; a
        // backslash added by Quoted shifts what follows it.
        out += "     {" + Quoted(text) + (text.empty() ? ", " : ",\n      ") + Quoted(Shortest(row.Foreground));
        // A background that is 0 along the whole row is left out, on either side of a comparison.
        if (background != "0") out += ",\n      " + Quoted(background);
        out += "},\n";
    }
    return out + " },\n .Cursor = {" + std::to_string(cursor.X) + ", " + std::to_string(cursor.Y) + "}}\n";
}

}  // namespace

std::string Format(const ScreenGrid& screen) {
    std::vector<RowStrings> rows(static_cast<std::size_t>(screen.Height));
    for (int y = 0; y < screen.Height; ++y) {
        RowStrings& row = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < screen.Width; ++x) {
            const console::recording::GridCell& cell = console::recording::CellAt(screen, x, y);
            charset::AppendUtf8(row.Text, cell.Character);
            // The low four bits pick the foreground digit and the high four the background: 0x1E
            // gives E and 1. An attribute above 0xFF would index past Digits.
            row.Foreground += Digits[cell.Attribute & 0x0F];
            row.Background += Digits[cell.Attribute >> 4];
        }
    }
    return Format(rows, {screen.CursorX, screen.CursorY});
}

std::string Format(const Golden& golden) {
    std::vector<RowStrings> rows;
    for (const Row& row : golden.Rows) {
        rows.push_back({row.Text, row.Foreground, row.Background});
    }
    return Format(rows, golden.Cursor);
}

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

::testing::AssertionResult SameScreen(const char* shownExpression, const char* goldenExpression,
                                      const ScreenGrid& shown, const Golden& golden) {
    // Comparing the formatted texts lets a golden leave out trailing blanks and repeated colour
    // digits: "07" matches a row shown as "0777".
    const std::string expected = Format(golden);
    const std::string actual = Format(shown);
    if (expected == actual) return ::testing::AssertionSuccess();
    const std::vector<std::string> expectedLines = Lines(expected);
    const std::vector<std::string> actualLines = Lines(actual);
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << shownExpression << " is not " << goldenExpression << ":\n";
    // Lines are paired by index up to the longer text, so a line present on one side alone makes
    // the lines after it differ too.
    for (std::size_t i = 0; i < std::max(expectedLines.size(), actualLines.size()); ++i) {
        const std::string none = "(none)";
        const std::string& want = i < expectedLines.size() ? expectedLines[i] : none;
        const std::string& got = i < actualLines.size() ? actualLines[i] : none;
        if (want != got) failure << "  expected " << want << "\n  shown    " << got << "\n";
    }
    return failure << "The whole screen shown:\n" << actual;
}

}  // namespace screens
