// The files of a batch run: krv.ini and the table are opened, read whole and
// closed; the rated table is created anew and kept open until the end. One
// implementation per platform (posix/ or win/), chosen by CMake.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace files {

// How a path's bytes name a file: in the system's own encoding, or (on
// Windows, when the ANSI code page finds nothing) as UTF-8 through the
// wide-character API.
enum class Spelling { Native, Utf8 };

struct InputFile {
    std::intptr_t Handle = -1;
    Spelling PathSpelling = Spelling::Native;  // the spelling that opened it
};

// Which file a path names, to tell whether two paths meet in one file.
struct FileIdentity {
    std::uint64_t Volume = 0;
    std::uint64_t Index = 0;
};

struct OutputFile {
    std::intptr_t Handle = -1;
    std::uint64_t Written = 0;  // bytes known to be in the file
};

// Whether a path holds a NUL byte: no system call takes such a path, so it
// names no file (it is refused, never cut at the NUL).
inline bool HasNul(std::string_view path) { return path.find('\0') != std::string_view::npos; }

// Opens a regular file for reading; nothing for a missing file, a folder, a
// FIFO or a device, or a file another program holds exclusively. On Windows
// a path that the ANSI code page does not find is tried as UTF-8 when it is
// valid UTF-8 with non-ASCII bytes.
bool OpenForReading(const std::string& path, InputFile& file);
std::uint64_t SizeOf(const InputFile& file);
FileIdentity IdentityOf(const InputFile& file);
// Reads up to size bytes into into; the count read, or -1 on a read error.
std::int64_t ReadAll(InputFile& file, char* into, std::uint64_t size);
void Close(InputFile& file);

// Whether deleting path would delete the file of identity: the name is that
// file's own (not a symbolic link to it) and the file has no other name.
bool DeletingLosesFile(const std::string& path, Spelling spelling, const FileIdentity& identity);

// How the start of the rated table went.
enum class OutputStart {
    Started,           // the file holds the header, and its name is on disk
    NotCreated,        // no file could be made under that name
    HeaderNotWritten,  // the header could not be written or flushed
};

// Creates the rated table anew under path, replacing any file of that name
// (a symbolic link itself, not what it points to), and writes the header
// into it durably. Once it has started, a power cut leaves path naming this
// file with at least the header in it: the name is made as durable as the
// data (on POSIX the folder is synced before the header is written; on
// Windows the header goes to a file beside it that is then moved onto path
// with the move written through). Refused (NotCreated, the file left as it
// was) when the name is a folder or a special file, or an existing file
// that may not be written.
OutputStart StartOutput(const std::string& path, Spelling spelling, std::initializer_list<std::string_view> header,
                        OutputFile& file);
// Writes all the parts at the end of the file, in one system call where the
// platform gathers them; false on a failed write.
bool WriteAll(OutputFile& file, std::initializer_list<std::string_view> parts);
// Flushes what was written to disk.
bool FlushToDisk(OutputFile& file);
// Cuts the file back to its Written bytes.
void CutBack(OutputFile& file);

// Writes the parts one after another, straight from where they are, and
// flushes them to disk. On a failed write the file is cut back to what it
// held before, so no partial row stays; a failed flush is not tried again.
bool WriteDurably(OutputFile& file, std::initializer_list<std::string_view> parts);

}  // namespace files
