#include "tablerater/run_batch.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "rating/rating.h"
#include "tablerater/decimal_separator.h"
#include "tablerater/fields.h"
#include "tablerater/files.h"
#include "tablerater/messages.h"
#include "tablerater/no_break_space.h"
#include "tablerater/path_text.h"
#include "tablerater/paths.h"
#include "tablerater/percent_cells.h"
#include "tablerater/process_setup.h"
#include "tablerater/progress.h"
#include "tablerater/row_reader.h"
#include "tablerater/stop_with_message.h"
#include "tablerater/table_format.h"
#include "tablerater/table_reader.h"
#include "tablerater/table_survey.h"
#include "tablerater/unrated_lines.h"
#include "tablerater/utf16.h"

namespace batch {
namespace {

// The table, read whole into one block that lives until the program ends.
struct LoadedTable {
    std::unique_ptr<char[]> Block;
    std::string_view Bytes;  // the table's text: its bytes, or those of a UTF-16 table read as UTF-8
    table::Encoding Encoding = table::Encoding::Bytes;
    files::FileIdentity Identity;
    files::Spelling PathSpelling = files::Spelling::Native;
};

// The rated table, written in the table's own encoding.
struct RatedTable {
    files::OutputFile File;
    table::Encoding Encoding = table::Encoding::Bytes;
    std::string Encoded;  // a line in UTF-16, its room kept from line to line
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

// A path as shown, added to text; the text points at shown, which the
// caller keeps while the text is written.
void AddPath(console::Text& text, const ShownPath& shown) {
    if (shown.AsIs) {
        text.AddAsIs(shown.Bytes);
    } else {
        text.Add(shown.Bytes);
    }
}

// The message, followed by the file's path as the user wrote it.
[[noreturn]] void StopNamingFile(std::uint8_t color, std::string_view message, const std::string& path) {
    const ShownPath shown = PathForMessage(path);
    console::Text text(message);
    AddPath(text, shown);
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
    table.Encoding = table::EncodingOf(table.Bytes);
    return table;
}

// A UTF-16 table is read as UTF-8 text, written over the table's own bytes
// where it fits, else into a block of its own that takes the table's place:
// the table is held once.
void ReadAsUtf8(LoadedTable& table) {
    const bool bigEndian = table.Encoding == table::Encoding::Utf16Be;
    const Utf16Text text = MeasureUtf16(table.Bytes, bigEndian);
    std::unique_ptr<char[]> block;
    char* end = table.Block.get() + (table.Bytes.size() & ~std::size_t{1});
    if (!text.FitsInPlace) {
        block.reset(new (std::nothrow) char[text.Size + 1]);
        if (!block) StopWithMessage(console::LightRed, NoMemoryMessage);
        end = block.get() + text.Size;
    }
    WriteUtf16Text(table.Bytes, bigEndian, end);
    if (block) table.Block = std::move(block);
    table.Bytes = std::string_view(end - text.Size, text.Size);
}

// A line and its tail as the rated table holds them: as they are, or for a
// UTF-16 table in UTF-16 again, in output.Encoded.
std::string_view Encoded(RatedTable& output, std::string_view line, std::string_view tail) {
    const bool bigEndian = output.Encoding == table::Encoding::Utf16Be;
    output.Encoded.clear();
    AppendUtf16(output.Encoded, line, bigEndian);
    AppendUtf16(output.Encoded, tail, bigEndian);
    return output.Encoded;
}

// A line goes out straight from the loaded table, followed by its tail.
void Write(RatedTable& output, std::string_view line, std::string_view tail, std::uint64_t lineNumber) {
    const bool written = output.Encoding == table::Encoding::Bytes
                             ? files::WriteDurably(output.File, {line, tail})
                             : files::WriteDurably(output.File, {Encoded(output, line, tail)});
    if (!written) StopWithMessage(console::LightRed, WriteFailedMessage(lineNumber));
}

// The rated table, created with its header on disk under a name that is on
// disk too, so that a power cut from here on keeps the rated table.
RatedTable StartOutput(const std::string& outputPath, const LoadedTable& table, const table::TableLine& header) {
    // A table already named *.out would be replaced by its own rated copy.
    // Another name of it (a symbolic link, one of its hard links) is only
    // a name: that goes, and the table stays.
    if (files::DeletingLosesFile(outputPath, table.PathSpelling, table.Identity)) {
        StopWithMessage(console::LightRed, OutputIsTableMessage);
    }
    RatedTable output{{}, table.Encoding, {}};
    const std::string_view headerEnd = table::OutputLineEnd(header);
    const files::OutputStart started =
        table.Encoding == table::Encoding::Bytes
            ? files::StartOutput(outputPath, table.PathSpelling, {header.Bytes, headerEnd}, output.File)
            : files::StartOutput(outputPath, table.PathSpelling, {Encoded(output, header.Bytes, headerEnd)}, output.File);
    switch (started) {
        case files::OutputStart::Started:
            break;
        case files::OutputStart::NotCreated:
            StopNamingFile(console::Yellow, std::string(NoOutputMessage) + FileNameLine(), outputPath);
        case files::OutputStart::HeaderNotWritten:
            StopWithMessage(console::LightRed, WriteFailedMessage(1));
    }
    return output;
}

// What the run knows of the table besides its current line.
struct Run {
    table::NumberRules Rules;
    table::FieldSeparator Separator = table::FieldSeparator::Tab;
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
[[noreturn]] void EndAt(RatedTable& output, const LoadedTable& table, table::TablePosition position,
                        std::string_view line, const table::RowReading& reading, std::uint64_t lineNumber,
                        const Run& run) {
    const table::FieldSeparator separator = run.Separator;
    if (reading.Kind == table::LineKind::BrokenRow) {
        StopWithMessage(console::LightRed, BrokenRowMessage(lineNumber, reading.Broken, run.Rules));
    }
    if (lineNumber == 2 && !table::IsBlankOrSeparators(line, separator)) {
        StopWithMessage(console::LightRed, NoRowsMessage(table::SeparatorsOf(line)));
    }
    if (table::CreatureRowsFollow(table.Bytes, position, run.Rules, separator)) {
        StopWithMessage(console::LightRed, RowsFollowMessage(lineNumber));
    }
    Write(output, line, {}, lineNumber);
    if (ShowNotes(run)) console::painted::WaitKey();  // the notes are the run's only message
    console::painted::ExitProgram(0);
}

// The rated line in two parts: where the row has a rating field, the rating
// replaces that field; else it follows the line after the table's
// separator. The line keeps its own end.
std::pair<std::string_view, std::string> RatedLine(const table::TableLine& line, std::int32_t rating,
                                                   const table::CreatureRow& row, table::FieldSeparator separator) {
    std::string tail = std::to_string(rating);
    std::string_view head = line.Bytes;
    if (const auto& field = row.RatingField) {
        head = line.Bytes.substr(0, field->Begin);
        tail += line.Bytes.substr(field->End);
    } else {
        tail.insert(0, 1, table::ByteOf(separator));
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
    AddPath(text, shown);
    console::painted::WriteScreenLine(console::LightGrey, text);
}

}  // namespace

void RunBatch(const std::optional<std::string>& namedTable) {
    console::painted::Open(80, 25);
    PrepareProcess();
    const char decimalSeparator = table::LocaleDecimalSeparator();
    const char noBreakSpace = table::LocaleNoBreakSpace();

    const std::string tablePath = namedTable ? *namedTable : ReadTablePath();
    LoadedTable table = LoadTable(tablePath, namedTable.has_value());
    if (table.Encoding != table::Encoding::Bytes) ReadAsUtf8(table);
    const std::string outputPath = OutputPathFor(tablePath);

    Run run;
    run.Rules = table::RulesFor(table.Bytes, decimalSeparator, noBreakSpace);
    run.Separator = table::SeparatorOf(table.Bytes, run.Rules);
    const table::FieldSeparator separator = run.Separator;
    run.Column = table::RatingColumnOf(table.Bytes, run.Rules, separator);
    table::TablePosition position = table::StartOf(table.Bytes);
    std::uint64_t lineNumber = 1;
    const table::TableLine header = table::ReadLine(table.Bytes, position, separator);
    RatedTable output = StartOutput(outputPath, table, header);
    run.HeaderIsRow = table::ReadRow(header.Bytes, run.Rules, separator).Kind == table::LineKind::DataRow;

    // Every rated row goes to disk before the next is read, so an
    // interrupted run keeps every finished row.
    const bool ratingColumn = run.Column != table::RatingColumn::None;
    Progress progress = StartProgress(table.Bytes, separator);
    do {
        ++lineNumber;
        const table::TableLine line = table::ReadLine(table.Bytes, position, separator);
        table::RowReading reading = table::ReadRow(line.Bytes, run.Rules, separator, ratingColumn);
        // A "1,180" is read only once the whole table has told whether its
        // commas are decimal ones; the table is looked through at the first
        // line that is not read, not before.
        if (reading.Kind != table::LineKind::DataRow && !run.Settled) {
            run.Rules = table::Settled(table.Bytes, run.Rules, separator);
            run.Settled = true;
            reading = table::ReadRow(line.Bytes, run.Rules, separator, ratingColumn);
        }
        if (reading.Kind != table::LineKind::DataRow) {
            if (!table::IsSectionHeading(line.Bytes, separator) ||
                !table::CreatureRowsFollow(table.Bytes, position, run.Rules, separator)) {
                EndAt(output, table, position, line.Bytes, reading, lineNumber, run);
            }
            Write(output, line.Bytes, table::OutputLineEnd(line), lineNumber);
            run.SectionRows.push_back(lineNumber);
            UpdateProgress(progress, lineNumber);
            continue;
        }
        const table::CreatureRow& row = reading.Row;
        const auto rating = rating::ComputeRating(row.Values, rating::RoundingRule::HalfToEven);
        if (!rating) StopWithMessage(console::LightRed, UnrateableRowMessage(lineNumber));
        const auto [head, tail] = RatedLine(line, *rating, row, separator);
        Write(output, head, tail, lineNumber);
        Watch(run.Coefficients, row.Values.Coefficient);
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
