// A Windows path from krv.ini is in the ANSI code page, or in UTF-8 where
// it is valid UTF-8 with non-ASCII bytes (it is then opened as UTF-8 too).
#include <windows.h>

#include "charset/controls.h"
#include "charset/cp866.h"
#include "charset/utf8.h"
#include "charset/win/code_page.h"
#include "tablerater/path_text.h"

namespace batch {

// Control bytes show as "?" (C1 controls in UTF-8 have no CP866 letter and
// become "?" too).
ShownPath PathForMessage(std::string_view path) {
    if (charset::IsUtf8BeyondAscii(path)) return {charset::ControlBytesShown(charset::Cp866FromUtf8(path))};
    return {charset::ControlBytesShown(
        charset::win::CodePageFromWide(866, charset::win::WideFromCodePage(CP_ACP, path), "?"))};
}

}  // namespace batch
