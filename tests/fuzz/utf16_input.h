// A fuzz input in UTF-16 read as tablerater reads a UTF-16 table, with what
// that reading promises checked on the way: the text written over the
// input's own bytes (where it fits) is the text written on its own, and it
// gives back every byte of the input but an odd last one.
#pragma once

#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "tablerater/utf16.h"

namespace fuzz {

inline std::string ReadUtf16(std::string_view bytes, bool bigEndian) {
    const batch::Utf16Text measured = batch::MeasureUtf16(bytes, bigEndian);
    std::string text(measured.Size, '\0');
    batch::WriteUtf16Text(bytes, bigEndian, text.data() + text.size());
    const std::size_t even = bytes.size() & ~std::size_t{1};
    if (measured.FitsInPlace) {
        std::string block(bytes);
        batch::WriteUtf16Text(block, bigEndian, block.data() + even);
        Check(block.substr(even - text.size(), text.size()) == text, "the text read in place is the text read on its own");
    }
    std::string back;
    batch::AppendUtf16(back, text, bigEndian);
    Check(back == bytes.substr(0, even), "the text gives back the table's bytes");
    return text;
}

}  // namespace fuzz
