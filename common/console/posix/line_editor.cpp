/*
 * Applies decoded keys to a line held in memory and plans how the terminal is redrawn to match.
 * StartLine comes before the first EditLine of a reply; EditLine then updates the line, the
 * history position or the paste state, and reports whether editing goes on, the line is done or
 * input has ended. PlanRedraw compares the line before and after a key, using MoveBetween to turn
 * text positions into row and column moves.
 */
#include "console/posix/line_editor.h"

#include <algorithm>

#include "console/key_press.h"

namespace console::posix {
namespace {

constexpr int Backspace = 8;
constexpr int CtrlD = 4;

void Show(LineEditor& editor, const std::string& text) {
    editor.Line.Text = text;
    editor.Line.Cursor = text.size();
}

void Recall(LineEditor& editor, std::size_t entry) {
    editor.Recalled = entry;
    // An entry equal to the history's size stands for the empty line past the newest one, so Down
    // from the newest clears the line.
    Show(editor, entry < editor.History.size() ? editor.History[entry] : std::string());
}

void EraseAt(EditedLine& line, std::size_t at) {
    if (at < line.Text.size()) line.Text.erase(at, 1);
}

EditOutcome EndLine(LineEditor& editor) {
    const std::string& text = editor.Line.Text;
    // Empty lines and a repeat of the newest entry are not stored, so Up never shows the same text
    // twice running.
    if (!text.empty() && (editor.History.empty() || editor.History.back() != text)) editor.History.push_back(text);
    return EditOutcome::LineDone;
}

EditOutcome Character(LineEditor& editor, int character) {
    EditedLine& line = editor.Line;
    switch (character) {
    case '\r':
    case '\n': return EndLine(editor);
    case KeyEscape: Show(editor, {}); break;
    case Backspace:
        // The cursor steps back before the erase: "abc" with the cursor at 2 becomes "ac" with it
        // at 1.
        if (line.Cursor > 0) EraseAt(line, --line.Cursor);
        break;
    case CtrlD:
        if (line.Text.empty()) return EditOutcome::EndOfInput;
        EraseAt(line, line.Cursor);
        break;
    default:
        // Keys without a character and other control keys change nothing; a
        // TAB is kept, so two values it separates are never read as one.
        if ((character < 0x20 && character != '\t') || character == 0x7F || line.Text.size() >= MaxLineBytes) break;
        line.Text.insert(line.Cursor++, 1, static_cast<char>(character));
    }
    return EditOutcome::Editing;
}

}  // namespace

void StartLine(LineEditor& editor) {
    editor.Line = {};
    editor.Recalled = editor.History.size();
}

EditOutcome EditLine(LineEditor& editor, const DecodedKey& key) {
    EditedLine& line = editor.Line;
    const bool afterCr = editor.AfterCr;
    editor.AfterCr = key.Name == KeyName::Character && key.Character == '\r';
    switch (key.Name) {
    case KeyName::Character:
        // AfterCr outlives StartLine, so the LF of a CR LF does not finish a second, empty reply;
        // blank lines inside a paste are skipped too.
        if ((key.Character == '\r' || key.Character == '\n') && line.Text.empty() &&
            (editor.Pasting || (afterCr && key.Character == '\n'))) {
            break;
        }
        return Character(editor, key.Character);
    case KeyName::Left: line.Cursor -= line.Cursor > 0 ? 1 : 0; break;
    case KeyName::Right: line.Cursor += line.Cursor < line.Text.size() ? 1 : 0; break;
    case KeyName::Home: line.Cursor = 0; break;
    case KeyName::End: line.Cursor = line.Text.size(); break;
    case KeyName::Delete: EraseAt(line, line.Cursor); break;
    case KeyName::Up:
        if (editor.Recalled > 0) Recall(editor, editor.Recalled - 1);
        break;
    case KeyName::Down:
        if (editor.Recalled < editor.History.size()) Recall(editor, editor.Recalled + 1);
        break;
    case KeyName::PasteStart: editor.Pasting = true; break;  // pasted text is typed as it comes
    case KeyName::PasteEnd: editor.Pasting = false; break;
    }
    return EditOutcome::Editing;
}

CursorMove MoveBetween(std::size_t from, std::size_t to, ReplyPlace place) {
    const std::size_t width = std::max<std::size_t>(place.Width, 1);
    const auto row = [&](std::size_t at) { return static_cast<int>((place.Start + at) / width); };
    // With Start 5 and Width 10, going from 3 to 7 leads from column 8 to column 2, one row down.
    return {row(to) - row(from), (place.Start + to) % width, from == to, (place.Start + from) % width};
}

bool StartsAtRowStart(ReplyPlace place) {
    return place.Start > 0 && place.Start % std::max<std::size_t>(place.Width, 1) == 0;
}

LineRedraw PlanRedraw(const EditedLine& before, const EditedLine& after, ReplyPlace place) {
    const auto differ = std::mismatch(before.Text.begin(), before.Text.end(), after.Text.begin(), after.Text.end());
    const auto same = static_cast<std::size_t>(differ.first - before.Text.begin());
    // Everything from the first change (or from the cursor, if it stands
    // before it) is written again.
    const std::size_t from = std::min(same, before.Cursor);
    LineRedraw redraw;
    redraw.ToChange = MoveBetween(before.Cursor, from, place);
    redraw.Text = after.Text.substr(from);
    // A TAB is drawn as one blank because the position sums count one cell for each byte of text.
    std::replace(redraw.Text.begin(), redraw.Text.end(), '\t', ' ');
    redraw.Blanks = before.Text.size() > after.Text.size() ? before.Text.size() - after.Text.size() : 0;
    const std::size_t end = from + redraw.Text.size() + redraw.Blanks;
    // Text that ends exactly at the right edge needs an explicit step to the next row, where
    // ToCursor assumes the cursor stands: Start 5, Width 10 and end 5 give column 0.
    redraw.NextRow = end > from && MoveBetween(0, end, place).Column == 0;
    redraw.ToCursor = MoveBetween(end, after.Cursor, place);
    return redraw;
}

}  // namespace console::posix
