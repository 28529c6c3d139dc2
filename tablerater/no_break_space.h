// The no-break space of the system's single-byte text encoding, which a
// spreadsheet's "ANSI" text export is written in: the one byte that parts
// digit groups in a single-byte table. One implementation per platform
// (posix/ or win/), chosen by CMake.
#pragma once

namespace table {

// The byte of U+00A0 in the encoding (0xA0 in windows-1251 or ISO-8859-5,
// 0xFF in CP866, 0x9A in KOI8-R); 0 when the encoding is not a single-byte
// one (UTF-8) or has no such character.
char LocaleNoBreakSpace();

}  // namespace table
