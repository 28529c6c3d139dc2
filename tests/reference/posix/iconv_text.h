// Text from one character set to another by iconv; a character the target
// lacks, or bytes the source does not spell, throw.
#pragma once

#include <string>

namespace reference {

std::string IconvText(const std::string& text, const char* to, const char* from);

}  // namespace reference
