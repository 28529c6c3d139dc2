// Files of a batch run on Windows (kernel32). Every file is opened without
// sharing: an open fails while another program holds the file, and no other
// program can open it while the run holds it.
#include <windows.h>

#include "../files.h"

namespace files {
namespace {

HANDLE Handle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }
std::intptr_t Stored(HANDLE handle) { return reinterpret_cast<std::intptr_t>(handle); }

bool HasNul(const std::string& path) { return path.find('\0') != std::string::npos; }

// Writes of more than this are split; WriteFile and ReadFile count in DWORD.
constexpr std::uint64_t MaxTransfer = 1u << 30;

// A file on a disk: not a device such as CON or NUL, a pipe or a folder.
bool IsDiskFile(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION info{};
    return GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info) &&
           (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Identity(HANDLE handle, FileIdentity& identity) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle, &info)) return false;
    identity.Volume = info.dwVolumeSerialNumber;
    identity.Index = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return true;
}

}  // namespace

// A path on a drive that is not ready fails as an open instead of asking the
// user in a dialog box.
void PrepareProcess() { SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX); }

bool OpenForReading(const std::string& path, InputFile& file) {
    if (path.empty() || HasNul(path)) return false;
    const HANDLE handle =
        CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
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

bool PathIsFile(const std::string& path, const FileIdentity& identity) {
    if (HasNul(path)) return false;
    // Opened for its identity only: no access asked, every sharing allowed.
    const HANDLE handle = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    FileIdentity found;
    const bool same = Identity(handle, found) && found.Volume == identity.Volume && found.Index == identity.Index;
    CloseHandle(handle);
    return same;
}

bool CreateOutput(const std::string& path, OutputFile& file) {
    if (path.empty() || HasNul(path)) return false;
    // A folder or a read-only file of that name is never replaced. Windows
    // refuses to delete a read-only file by itself; the attribute is looked
    // at first all the same, for file systems (Wine's, run by a user who may
    // write anything) that would let it go.
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
        return false;
    }
    DeleteFileA(path.c_str());
    const HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    if (!IsDiskFile(handle)) {  // a device name such as NUL or CON
        CloseHandle(handle);
        return false;
    }
    file.Handle = Stored(handle);
    file.Written = 0;
    return true;
}

bool WriteAll(OutputFile& file, std::initializer_list<std::string_view> parts) {
    for (std::string_view bytes : parts) {
        while (!bytes.empty()) {
            DWORD n = 0;
            const auto want = static_cast<DWORD>(bytes.size() < MaxTransfer ? bytes.size() : MaxTransfer);
            if (!WriteFile(Handle(file.Handle), bytes.data(), want, &n, nullptr) || n == 0) return false;
            bytes.remove_prefix(n);
        }
    }
    return true;
}

bool FlushToDisk(OutputFile& file) { return FlushFileBuffers(Handle(file.Handle)) != 0; }

void CutBack(OutputFile& file) {
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(file.Written);
    if (SetFilePointerEx(Handle(file.Handle), end, nullptr, FILE_BEGIN)) SetEndOfFile(Handle(file.Handle));
}

char LocaleDecimalSeparator() {
    char separator[8] = {};
    if (GetLocaleInfoA(GetThreadLocale(), LOCALE_SDECIMAL, separator, sizeof separator) > 0 &&
        separator[0] != '\0') {
        return separator[0];
    }
    return '.';
}

}  // namespace files
