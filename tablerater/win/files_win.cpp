// Files of a batch run on Windows (kernel32). Every file is opened without
// sharing: an open fails while another program holds the file, and no other
// program can read or write it while the run holds it (the rated table may
// be deleted or renamed, as moving it onto its name needs).
#include <windows.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "charset/utf8.h"
#include "charset/win/code_page.h"
#include "tablerater/files.h"

namespace files {
namespace {

HANDLE Handle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }
std::intptr_t Stored(HANDLE handle) { return reinterpret_cast<std::intptr_t>(handle); }

// Writes of more than this are split; WriteFile and ReadFile count in DWORD.
constexpr std::uint64_t MaxTransfer = 1u << 30;

// A test build (RATING_FILE_CALL_LOG=1) appends a line for each call that
// creates, writes, flushes, moves or deletes the rated table to the file that
// the environment variable RATING_FILE_CALL_LOG names, for a test of their
// order: the call and what it named or wrote, then "ok" or "failed", TAB
// between them (a TAB, CR, LF or backslash in them escaped as \t, \r, \n,
// \\). Any other build logs nothing and reads no variable.
#ifndef RATING_FILE_CALL_LOG
#define RATING_FILE_CALL_LOG 0
#endif
void LogCall(std::initializer_list<std::string_view> parts, bool ok) {
    if constexpr (RATING_FILE_CALL_LOG != 0) {
        static const HANDLE log = [] {
            char name[MAX_PATH];
            const DWORD n = GetEnvironmentVariableA("RATING_FILE_CALL_LOG", name, MAX_PATH);
            if (n == 0 || n >= MAX_PATH) return INVALID_HANDLE_VALUE;
            return CreateFileA(name, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                               nullptr);
        }();
        std::string line;
        for (const std::string_view part : parts) {
            for (const char c : part) {
                const std::string_view escapes = "\\\\\tt\rr\nn";  // each byte, then the letter that stands for it
                const std::size_t at = escapes.find(c);
                if (at != std::string_view::npos && at % 2 == 0) {
                    line += '\\';
                    line += escapes[at + 1];
                } else {
                    line += c;
                }
            }
            line += '\t';
        }
        line += ok ? "ok\n" : "failed\n";
        DWORD written = 0;
        if (log != INVALID_HANDLE_VALUE) {
            WriteFile(log, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
        }
    }
}

// A file on a disk: not a device such as CON or NUL, a pipe or a folder.
bool IsDiskFile(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION info{};
    return GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info) &&
           (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Identity(HANDLE handle, FileIdentity& identity, DWORD* links = nullptr) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle, &info)) return false;
    identity.Volume = info.dwVolumeSerialNumber;
    identity.Index = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    if (links != nullptr) *links = info.nNumberOfLinks;
    return true;
}

// A path as the wide-character API takes it: what its UTF-8 says, or nothing
// when it is not valid UTF-8 or holds nothing but ASCII (which the ANSI code
// page spells the same).
std::wstring WideFromUtf8(const std::string& path) {
    if (!charset::IsUtf8BeyondAscii(path)) return {};
    return charset::win::WideFromCodePage(CP_UTF8, path, MB_ERR_INVALID_CHARS);
}

// A path in the spelling that found the table: ANSI, or UTF-8 through the
// wide-character API.
struct SpelledPath {
    const std::string& Ansi;
    std::wstring Wide;  // used when not empty

    SpelledPath(const std::string& path, Spelling spelling)
        : Ansi(path), Wide(spelling == Spelling::Utf8 ? WideFromUtf8(path) : std::wstring()) {}

    HANDLE Open(DWORD access, DWORD share, DWORD disposition, DWORD flags) const {
        if (!Wide.empty()) return CreateFileW(Wide.c_str(), access, share, nullptr, disposition, flags, nullptr);
        return CreateFileA(Ansi.c_str(), access, share, nullptr, disposition, flags, nullptr);
    }
    DWORD Attributes() const {
        return Wide.empty() ? GetFileAttributesA(Ansi.c_str()) : GetFileAttributesW(Wide.c_str());
    }
    void Delete() const {
        LogCall({"DeleteFile", Ansi}, Wide.empty() ? DeleteFileA(Ansi.c_str()) : DeleteFileW(Wide.c_str()));
    }
    // Moves the file onto another name, replacing any file of that name; with
    // the move written through, it returns only when the move is on disk.
    bool MoveOnto(const SpelledPath& to) const {
        const DWORD flags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
        const bool moved = Wide.empty() ? MoveFileExA(Ansi.c_str(), to.Ansi.c_str(), flags)
                                        : MoveFileExW(Wide.c_str(), to.Wide.c_str(), flags);
        LogCall({"MoveFileEx", Ansi, to.Ansi, "MOVEFILE_REPLACE_EXISTING|MOVEFILE_WRITE_THROUGH"}, moved);
        return moved;
    }
};

}  // namespace

// A path on a drive that is not ready fails as an open instead of asking the
// user in a dialog box.
bool OpenForReading(const std::string& path, InputFile& file) {
    if (path.empty() || HasNul(path)) return false;
    // The ANSI code page first; a path saved as UTF-8 (Notepad's default)
    // is tried through the wide-character API when that finds nothing.
    file.PathSpelling = Spelling::Native;
    HANDLE handle = SpelledPath(path, Spelling::Native).Open(GENERIC_READ, 0, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (handle == INVALID_HANDLE_VALUE && !WideFromUtf8(path).empty()) {
        file.PathSpelling = Spelling::Utf8;
        handle = SpelledPath(path, Spelling::Utf8).Open(GENERIC_READ, 0, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    }
    if (handle == INVALID_HANDLE_VALUE) return false;
    if (!IsDiskFile(handle)) {
        CloseHandle(handle);
        return false;
    }
    file.Handle = Stored(handle);
    return true;
}

std::uint64_t SizeOf(const InputFile& file) {
    LARGE_INTEGER size{};
    return GetFileSizeEx(Handle(file.Handle), &size) ? static_cast<std::uint64_t>(size.QuadPart) : 0;
}

FileIdentity IdentityOf(const InputFile& file) {
    FileIdentity identity;
    return Identity(Handle(file.Handle), identity) ? identity : FileIdentity{};
}

std::int64_t ReadAll(InputFile& file, char* into, std::uint64_t size) {
    std::uint64_t got = 0;
    while (got < size) {
        DWORD n = 0;
        const auto want = static_cast<DWORD>(size - got < MaxTransfer ? size - got : MaxTransfer);
        if (!ReadFile(Handle(file.Handle), into + got, want, &n, nullptr)) return -1;
        if (n == 0) break;  // the file became shorter while it was read
        got += n;
    }
    return static_cast<std::int64_t>(got);
}

void Close(InputFile& file) {
    CloseHandle(Handle(file.Handle));
    file.Handle = -1;
}

bool DeletingLosesFile(const std::string& path, Spelling spelling, const FileIdentity& identity) {
    if (HasNul(path)) return false;
    // Opened for its identity only: no access asked, every sharing allowed;
    // a symbolic link is looked at itself, not followed.
    const HANDLE handle =
        SpelledPath(path, spelling)
            .Open(0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING,
                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT);
    if (handle == INVALID_HANDLE_VALUE) return false;
    FileIdentity found;
    DWORD links = 0;
    const bool same = Identity(handle, found, &links) && found.Volume == identity.Volume &&
                      found.Index == identity.Index && links == 1;
    CloseHandle(handle);
    return same;
}

OutputStart StartOutput(const std::string& path, Spelling spelling, std::initializer_list<std::string_view> header,
                        OutputFile& file) {
    if (path.empty() || HasNul(path)) return OutputStart::NotCreated;
    const SpelledPath spelled(path, spelling);
    // A folder or a read-only file of that name is never replaced. Windows
    // refuses to replace a read-only file by itself; the attribute is looked
    // at first all the same, for file systems (Wine's, run by a user who may
    // write anything) that would let it go.
    const DWORD attributes = spelled.Attributes();
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
        return OutputStart::NotCreated;
    }
    // Nothing documents that flushing a file puts its new name on disk, but
    // MoveFileEx with MOVEFILE_WRITE_THROUGH returns only once the move is on
    // disk. So the header goes to a file beside the rated table and is
    // flushed there, that file is moved onto the rated table's name, and the
    // rows follow in it. No other program may read or write it meanwhile;
    // deleting and renaming it are shared, as the move needs them.
    const std::string besideName = path + ".tmp";
    const SpelledPath beside(besideName, spelling);
    const HANDLE handle =
        beside.Open(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_DELETE, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL);
    LogCall({"CreateFile", besideName}, handle != INVALID_HANDLE_VALUE);
    if (handle == INVALID_HANDLE_VALUE) return OutputStart::NotCreated;
    if (!IsDiskFile(handle)) {  // a device name such as NUL or CON
        CloseHandle(handle);
        return OutputStart::NotCreated;
    }
    file.Handle = Stored(handle);
    file.Written = 0;
    OutputStart start = OutputStart::Started;
    if (!WriteDurably(file, header)) {
        start = OutputStart::HeaderNotWritten;
    } else if (!beside.MoveOnto(spelled)) {
        start = OutputStart::NotCreated;
    }
    if (start != OutputStart::Started) {
        CloseHandle(handle);
        beside.Delete();
    }
    return start;
}

bool WriteAll(OutputFile& file, std::initializer_list<std::string_view> parts) {
    for (std::string_view bytes : parts) {
        while (!bytes.empty()) {
            DWORD n = 0;
            const auto want = static_cast<DWORD>(bytes.size() < MaxTransfer ? bytes.size() : MaxTransfer);
            const bool wrote = WriteFile(Handle(file.Handle), bytes.data(), want, &n, nullptr) && n != 0;
            LogCall({"WriteFile", bytes.substr(0, n)}, wrote);
            if (!wrote) return false;
            bytes.remove_prefix(n);
        }
    }
    return true;
}

bool FlushToDisk(OutputFile& file) {
    const bool flushed = FlushFileBuffers(Handle(file.Handle)) != 0;
    LogCall({"FlushFileBuffers"}, flushed);
    return flushed;
}

void CutBack(OutputFile& file) {
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(file.Written);
    if (SetFilePointerEx(Handle(file.Handle), end, nullptr, FILE_BEGIN)) SetEndOfFile(Handle(file.Handle));
}

}  // namespace files
