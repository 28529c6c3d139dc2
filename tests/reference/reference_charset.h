// CP866 by the system's own tables, not by the programs' converter: what a
// test expects the programs' bytes to be. A character the conversion cannot
// make fails the test (an exception).
#pragma once

#include <string>

namespace reference {

std::string Cp866FromUtf8(const std::string& utf8);
std::string Utf8FromCp866(const std::string& cp866);

}  // namespace reference
