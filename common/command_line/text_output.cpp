// The texts go out as the console layer writes texts to a standard stream:
// to a console in its characters, to a file or a pipe as plain text.
#include "text_output.h"

#include "console.h"

namespace command_line {

void WriteText(Stream stream, std::string_view cp866) {
    console::WriteStandardText(stream == Stream::Output ? console::StandardStream::Output
                                                        : console::StandardStream::Error,
                               cp866);
}

}  // namespace command_line
