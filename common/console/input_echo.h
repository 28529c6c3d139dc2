// Replies read from a script (input that is not a console) are shown after
// their prompts as a terminal would have shown them typed.
#pragma once

#include <string>
#include <string_view>

namespace console {

// Printable bytes (and TAB) as they are, every line end (CR LF, a lone CR, a
// lone LF) as CR LF, other control bytes left out. afterCr says whether the
// bytes before ended with a CR, so that a LF starting these belongs to it;
// it is updated.
std::string EchoOfInput(std::string_view bytes, bool& afterCr);

}  // namespace console
