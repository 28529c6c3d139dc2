// Plain text on Windows: through the wide-character console functions when
// the stream is a console (so Cyrillic reads right whatever its code page),
// otherwise the CP866 bytes as they are, as the console layer writes them.
#include <windows.h>

#include <string>

#include "../text_output.h"
#include "wide_text.h"

namespace command_line {

// The texts are short: one write each.
void WriteText(Stream stream, std::string_view cp866) {
    const HANDLE handle = GetStdHandle(stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring wide = console::win::WideFromCp866(cp866, false);
        WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    } else {
        WriteFile(handle, cp866.data(), static_cast<DWORD>(cp866.size()), &written, nullptr);
    }
}

}  // namespace command_line
