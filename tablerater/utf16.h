// Text saved as UTF-16 (Notepad's "Unicode", a spreadsheet's "Unicode
// text"), read as UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace batch {

// The UTF-16 code units in bytes (little- or big-endian, without the
// byte-order mark) as UTF-8. A surrogate without its pair becomes U+FFFD,
// and an odd last byte is dropped.
std::string Utf8FromUtf16(std::string_view bytes, bool bigEndian);

// A UTF-16 table is read as UTF-8 text that gives back its very bytes: each
// code unit, the byte-order mark too, is a character, and a surrogate
// without its pair gets the three bytes of its value (a form that no valid
// UTF-8 has), so that AppendUtf16 writes every unit as it was. An odd last
// byte is no code unit and is left out.
struct Utf16Text {
    std::size_t Size = 0;      // the bytes of the text
    bool FitsInPlace = false;  // written from the end, it never overtakes the units still to read
};
Utf16Text MeasureUtf16(std::string_view bytes, bool bigEndian);

// Writes the text of bytes so that it ends at textEnd: into a block of its
// Size of its own, or, when it FitsInPlace, over the bytes themselves, ending
// where their last code unit ends.
void WriteUtf16Text(std::string_view bytes, bool bigEndian, char* textEnd);

// Appends text (such UTF-8) in UTF-16 of the byte order; a byte of no
// character, which that text never holds, as U+FFFD.
void AppendUtf16(std::string& into, std::string_view text, bool bigEndian);

}  // namespace batch
