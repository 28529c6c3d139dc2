// Plain text on POSIX: the CP866 texts as UTF-8 with LF line ends, as the
// console layer writes its plain output.
#include <unistd.h>

#include "../text_output.h"
#include "terminal.h"
#include "utf8_text.h"

namespace command_line {

void WriteText(Stream stream, std::string_view cp866) {
    console::terminal::WriteAll(stream == Stream::Output ? STDOUT_FILENO : STDERR_FILENO,
                                console::PlainLineEnds(console::Utf8FromCp866(cp866)));
}

}  // namespace command_line
