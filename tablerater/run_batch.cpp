#include "run_batch.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "fields.h"
#include "decimal_separator.h"
#include "files.h"
#include "line_verdict.h"
#include "messages.h"
#include "console.h"
#include "path_text.h"
#include "paths.h"
#include "no_break_space.h"
#include "percent_cells.h"
#include "process_setup.h"
#include "progress.h"
#include "rating.h"
#include "row_parser.h"
#include "stop_with_message.h"
#include "table_format.h"
#include "table_reader.h"
#include "table_survey.h"

namespace batch {
namespace {

// The table, read whole into one block that lives until the program ends.
struct LoadedTable {
    std::unique_ptr<char[]> Block;
    std::string_view Bytes;
    files::FileIdentity Identity;
    files::Spelling PathSpelling = files::Spelling::Native;
};

std::string ReadTablePath() {
    files::InputFile config;
    if (!files::OpenForReading("krv.ini", config)) StopWithMessage(console::LightRed, NoConfigMessage);
    const std::uint64_t size = files::SizeOf(config);
    if (size == 0) StopWithMessage(console::LightRed, EmptyConfigMessage);
    // Only the path line counts against the limit: comments may follow it.
    char bytes[ConfigReadBytes];
    const std::int64_t got = files::ReadAll(config, bytes, std::min<std::uint64_t>(size, ConfigReadBytes));
    files::Close(config);
    if (got <= 0) StopWithMessage(console::LightRed, EmptyConfigMessage);
    std::string path = TablePathFromConfig(std::string_view(bytes, static_cast<std::size_t>(got)));
    // A file of nothing but blanks and line ends names no table either.
    if (path.empty()) StopWithMessage(console::LightRed, EmptyConfigMessage);
    if (path.size() > MaxConfigBytes) StopWithMessage(console::LightRed, LongConfigMessage);
    return path;
}

// The message, followed by the file's path as the user wrote it.
[[noreturn]] void StopNamingFile(std::uint8_t color, std::string_view message, const std::string& path) {
    const ShownPath shown = PathForMessage(path);
    console::Text text(message);
    if (shown.AsIs) {
        text.AddAsIs(shown.Bytes);
    } else {
        text.Add(shown.Bytes);
    }
    StopWithMessage(color, text);
}

// A table named on the command line was not read through krv.ini: its
// message says nothing of krv.ini.
[[noreturn]] void StopAtTable(const std::string& path, bool named) {
    StopNamingFile(console::LightRed, named ? NoNamedTableMessage() : std::string(NoTableMessage), path);
}

LoadedTable LoadTable(const std::string& path, bool named) {
    files::InputFile file;
    if (!files::OpenForReading(path, file)) StopAtTable(path, named);
    const std::uint64_t size = files::SizeOf(file);
    LoadedTable table;
    table.Identity = files::IdentityOf(file);
    table.PathSpelling = file.PathSpelling;
    if (size < static_cast<std::uint64_t>(PTRDIFF_MAX)) {
        table.Block.reset(new (std::nothrow) char[static_cast<std::size_t>(size) + 1]);  // a table of 0 bytes gets a block too
    }
    if (!table.Block) StopWithMessage(console::LightRed, NoMemoryMessage);
    const std::int64_t got = files::ReadAll(file, table.Block.get(), size);
    files::Close(file);
    if (got < 0) StopAtTable(path, named);
    table.Bytes = std::string_view(table.Block.get(), static_cast<std::size_t>(got));
    return table;
}

files::OutputFile CreateOutput(const std::string& outputPath, const LoadedTable& table) {
    // A table already named *.out would be replaced by its own rated copy.
    // Another name of it (a symbolic link, one of its hard links) is only
    // a name: that goes, and the table stays.
    if (files::DeletingLosesFile(outputPath, table.PathSpelling, table.Identity)) {
        StopWithMessage(console::LightRed, OutputIsTableMessage);
    }
    files::OutputFile output;
    if (!files::CreateOutput(outputPath, table.PathSpelling, output)) {
        StopNamingFile(console::Yellow, std::string(NoOutputMessage) + FileNameLine(), outputPath);
    }
    return output;
}

// A line goes out straight from the loaded table, followed by its tail.
void Write(files::OutputFile& output, std::string_view line, std::string_view tail, std::uint64_t lineNumber) {
    if (!files::WriteDurably(output, {line, tail})) {
        StopWithMessage(console::LightRed, WriteFailedMessage(lineNumber));
    }
}

// What the run knows of the table besides its current line.
struct Run {
    table::NumberRules Rules;
    bool Settled = false;  // the rules' separators looked up in the whole table
    table::RatingColumn Column = table::RatingColumn::None;
    bool HeaderIsRow = false;
    std::vector<std::uint64_t> SectionRows;
    CoefficientWatch Coefficients;
    std::uint64_t Rated = 0;
};

// The lines under the final message: section headings copied unrated, a
// header that reads as a creature row (most likely a table without its
// header: its first creature is copied unrated) and coefficients that look
// like percent cells saved as fractions. Whether any was shown.
bool ShowNotes(const Run& run) {
    if (!run.SectionRows.empty()) {
        console::painted::WriteFailureLine(console::Yellow, SectionRowsMessage(run.SectionRows));
    }
    if (run.HeaderIsRow) console::painted::WriteFailureLine(console::Yellow, HeaderIsRowMessage());
    const bool rawPercent = LooksLikeRawPercent(run.Coefficients);
    if (rawPercent) console::painted::WriteFailureLine(console::Yellow, RawPercentMessage);
    return !run.SectionRows.empty() || run.HeaderIsRow || rawPercent;
}

// The run ends at a line that is not a data row. Quietly, with the line's
// bytes and no line end, when nothing is lost by it; with a message, and
// nothing of the line, when it is a creature row that cannot be read,
// creature rows follow it, or it is the first line after the header and
// holds text: a table without a single creature row.
[[noreturn]] void EndAt(files::OutputFile& output, const LoadedTable& table, table::TablePosition position,
                        std::string_view line, std::uint64_t lineNumber, const Run& run) {
    const table::LineVerdict verdict = table::JudgeLine(line, run.Rules);
    if (verdict.Kind == table::LineKind::BrokenRow) {
        StopWithMessage(console::LightRed, BrokenRowMessage(lineNumber, verdict, run.Rules));
    }
    if (lineNumber == 2 && !table::IsBlank(line)) {
        StopWithMessage(console::LightRed, NoRowsMessage(table::LooksCommaSeparated(line)));
    }
    if (table::CreatureRowsFollow(table.Bytes, position, run.Rules)) {
        StopWithMessage(console::LightRed, RowsFollowMessage(lineNumber));
    }
    Write(output, line, {}, lineNumber);
    if (ShowNotes(run)) console::painted::WaitKey();  // the notes are the run's only message
    console::painted::ExitProgram(0);
}

// The rated line in two parts: where the table has a rating column and the
// line an eighth field, the rating replaces that field; else it follows the
// line after a TAB. The line keeps its own end.
std::pair<std::string_view, std::string> RatedLine(const table::TableLine& line, std::int32_t rating,
                                                   table::RatingColumn column) {
    std::string tail = std::to_string(rating);
    const auto eighth = column == table::RatingColumn::None ? std::nullopt : table::EighthField(line.Bytes);
    std::string_view head = line.Bytes;
    if (eighth) {
        head = line.Bytes.substr(0, eighth->Begin);
        tail += line.Bytes.substr(eighth->End);
    } else {
        tail.insert(0, 1, '\t');
    }
    tail += table::OutputLineEnd(line);
    return {head, std::move(tail)};
}

// The summary under the success message, on the screen only: how many
// creatures were rated, and the .out's name as the user would write it.
void ShowSummary(std::uint64_t rated, const std::string& outputPath) {
    const ShownPath shown = PathForMessage(outputPath);
    const std::string summary = SummaryMessage(rated);  // the text only points at it
    console::Text text(summary);
    if (shown.AsIs) {
        text.AddAsIs(shown.Bytes);
    } else {
        text.Add(shown.Bytes);
    }
    console::painted::WriteScreenLine(console::LightGrey, text);
}

}  // namespace

void RunBatch(const std::optional<std::string>& namedTable) {
    console::painted::Open(80, 25);
    PrepareProcess();
    const char decimalSeparator = table::LocaleDecimalSeparator();
    const char noBreakSpace = table::LocaleNoBreakSpace();

    const std::string tablePath = namedTable ? *namedTable : ReadTablePath();
    const LoadedTable table = LoadTable(tablePath, namedTable.has_value());
    if (table::IsUtf16(table.Bytes)) StopWithMessage(console::LightRed, Utf16TableMessage());
    const std::string outputPath = OutputPathFor(tablePath);
    files::OutputFile output = CreateOutput(outputPath, table);

    Run run;
    run.Rules = table::RulesFor(table.Bytes, decimalSeparator, noBreakSpace);
    run.Column = table::RatingColumnOf(table.Bytes, run.Rules);
    table::TablePosition position = table::StartOf(table.Bytes);
    std::uint64_t lineNumber = 1;
    const table::TableLine header = table::ReadLine(table.Bytes, position);
    Write(output, header.Bytes, table::OutputLineEnd(header), lineNumber);
    run.HeaderIsRow = table::JudgeLine(header.Bytes, run.Rules).Kind == table::LineKind::DataRow;

    // Every rated row goes to disk before the next is read, so an
    // interrupted run keeps every finished row.
    const bool ratingColumn = run.Column != table::RatingColumn::None;
    Progress progress = StartProgress(table.Bytes);
    do {
        ++lineNumber;
        const table::TableLine line = table::ReadLine(table.Bytes, position);
        auto inputs = table::ParseRow(line.Bytes, run.Rules, ratingColumn);
        // A "1,180" is read only once the whole table has told whether its
        // commas are decimal ones; the table is looked through at the first
        // line that is not read, not before.
        if (!inputs && !run.Settled) {
            run.Rules = table::Settled(table.Bytes, run.Rules);
            run.Settled = true;
            inputs = table::ParseRow(line.Bytes, run.Rules, ratingColumn);
        }
        if (!inputs) {
            if (!table::IsSectionHeading(line.Bytes) || !table::CreatureRowsFollow(table.Bytes, position, run.Rules)) {
                EndAt(output, table, position, line.Bytes, lineNumber, run);
            }
            Write(output, line.Bytes, table::OutputLineEnd(line), lineNumber);
            run.SectionRows.push_back(lineNumber);
            UpdateProgress(progress, lineNumber);
            continue;
        }
        const auto rating = rating::ComputeRating(*inputs, rating::RoundingRule::HalfToEven);
        if (!rating) StopWithMessage(console::LightRed, UnrateableRowMessage(lineNumber));
        const auto [head, tail] = RatedLine(line, *rating, run.Column);
        Write(output, head, tail, lineNumber);
        Watch(run.Coefficients, inputs->Coefficient);
        ++run.Rated;
        UpdateProgress(progress, lineNumber);
    } while (position.TableCursor <= position.TableLast);

    console::painted::WriteLineColored(console::Yellow, SuccessMessage);
    ShowSummary(run.Rated, outputPath);
    ShowNotes(run);
    console::painted::WaitKey();
    console::painted::ExitProgram(0);
}

}  // namespace batch
