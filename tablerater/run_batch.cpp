#include "run_batch.h"

#include <memory>
#include <new>
#include <string>

#include "files.h"
#include "messages.h"
#include "painted_screen.h"
#include "paths.h"
#include "rating.h"
#include "row_parser.h"
#include "stop_with_message.h"
#include "table_reader.h"

namespace batch {
namespace {

// The table, read whole into one block that lives until the program ends.
struct LoadedTable {
    std::unique_ptr<char[]> Block;
    std::string_view Bytes;
    files::FileIdentity Identity;
};

std::string ReadTablePath() {
    files::InputFile config;
    if (!files::OpenForReading("krv.ini", config)) StopWithMessage(console::LightRed, NoConfigMessage);
    const std::uint64_t size = files::SizeOf(config);
    if (size == 0) StopWithMessage(console::LightRed, EmptyConfigMessage);
    if (size > MaxConfigBytes) StopWithMessage(console::LightRed, LongConfigMessage);
    char bytes[MaxConfigBytes];
    const std::int64_t got = files::ReadAll(config, bytes, size);
    files::Close(config);
    if (got <= 0) StopWithMessage(console::LightRed, EmptyConfigMessage);
    return TablePathFromConfig(std::string_view(bytes, static_cast<std::size_t>(got)));
}

LoadedTable LoadTable(const std::string& path) {
    files::InputFile file;
    if (!files::OpenForReading(path, file)) StopWithMessage(console::LightRed, NoTableMessage + path);
    const std::uint64_t size = files::SizeOf(file);
    LoadedTable table;
    table.Identity = files::IdentityOf(file);
    if (size < static_cast<std::uint64_t>(PTRDIFF_MAX)) {
        table.Block.reset(new (std::nothrow) char[static_cast<std::size_t>(size) + 1]);  // a table of 0 bytes gets a block too
    }
    if (!table.Block) StopWithMessage(console::LightRed, NoMemoryMessage);
    const std::int64_t got = files::ReadAll(file, table.Block.get(), size);
    files::Close(file);
    if (got < 0) StopWithMessage(console::LightRed, NoTableMessage + path);
    table.Bytes = std::string_view(table.Block.get(), static_cast<std::size_t>(got));
    return table;
}

files::OutputFile CreateOutput(const std::string& outputPath, const LoadedTable& table) {
    // A table already named *.out would be replaced by its own rated copy.
    if (files::PathIsFile(outputPath, table.Identity)) {
        StopWithMessage(console::LightRed, OutputIsTableMessage);
    }
    files::OutputFile output;
    if (!files::CreateOutput(outputPath, output)) StopWithMessage(console::Yellow, NoOutputMessage);
    return output;
}

// A line goes out straight from the loaded table, followed by its tail.
void Write(files::OutputFile& output, std::string_view line, std::string_view tail, std::uint64_t lineNumber) {
    if (!files::WriteDurably(output, {line, tail})) {
        StopWithMessage(console::LightRed, WriteFailedMessage(lineNumber));
    }
}

}  // namespace

void RunBatch(const std::optional<std::string>& namedTable) {
    console::painted::Open(80, 25);
    files::PrepareProcess();
    const char decimalSeparator = files::LocaleDecimalSeparator();

    const std::string tablePath = namedTable ? *namedTable : ReadTablePath();
    const LoadedTable table = LoadTable(tablePath);
    files::OutputFile output = CreateOutput(OutputPathFor(tablePath), table);

    table::TablePosition position = table::StartOf(table.Bytes);
    std::uint64_t lineNumber = 1;
    Write(output, table::ReadLine(table.Bytes, position), "\r\n", lineNumber);

    // Every rated row goes to disk before the next is read, so an
    // interrupted run keeps every finished row.
    std::string tail;
    do {
        ++lineNumber;
        const std::string_view line = table::ReadLine(table.Bytes, position);
        const auto inputs = table::ParseRow(line, decimalSeparator);
        if (!inputs) {
            // The first line that is not a creature row ends the run quietly;
            // its bytes stay in the output without a line end.
            Write(output, line, {}, lineNumber);
            console::painted::ExitProgram(0);
        }
        const auto rating = rating::ComputeRating(*inputs, rating::RoundingRule::HalfToEven);
        if (!rating) StopWithMessage(console::LightRed, UnrateableRowMessage(lineNumber));
        tail = '\t' + std::to_string(*rating) + "\r\n";
        Write(output, line, tail, lineNumber);
    } while (position.TableCursor < position.TableLast);

    console::painted::WriteLineColored(console::Yellow, SuccessMessage);
    console::painted::WaitKey();
    console::painted::ExitProgram(0);
}

}  // namespace batch
