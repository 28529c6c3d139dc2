// The arguments of a Windows program arrive as UTF-16; the programs work
// with byte strings.
#pragma once

#include <string>
#include <string_view>

namespace command_line::win {

// The argument in the ANSI code page when it converts there and back
// unchanged (so every path the system's byte functions can open stays as
// they read it), otherwise in UTF-8, which the file layer opens through the
// wide-character functions.
std::string NarrowArgument(std::wstring_view wide);

}  // namespace command_line::win
