// UTF-16 text for the tables the tests write, made by the system's iconv,
// not by the programs' own converter.
#pragma once

#include <string>

namespace testsupport {

// UTF-8 text in UTF-16 of either byte order, without a byte-order mark.
std::string Utf16(const std::string& utf8, bool bigEndian = false);

}  // namespace testsupport
