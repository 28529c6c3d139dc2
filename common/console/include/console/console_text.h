// A text for the console. Most texts are CP866 byte strings, which every
// console backend converts to what its console shows. A part may instead hold
// bytes that are already in the output's encoding (a file path as the file
// system spells it, a script's line): those are shown as they are, but for
// their control characters (C0, DEL, C1), each of which every output shows as
// "?", on the screen, in a file or a pipe alike.
//
// A text keeps its own copy of its bytes, so it may be built from a
// temporary string and kept as long as the caller likes. Texts are short
// (a line, a prompt) and written at the pace of a dialogue or a report.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// Texts handed to the coloured writes are cut after this many bytes.
inline constexpr std::size_t MaxTextBytes = 255;

class Text {
public:
    struct Part {
        std::string Bytes;
        bool AsIs = false;  // already in the output's encoding
    };

    Text() = default;
    Text(std::string_view cp866) { Add(cp866); }
    Text(const char* cp866) : Text(std::string_view(cp866)) {}
    Text(std::string cp866);

    // Each adds a copy of its bytes as a part.
    Text& Add(std::string_view cp866);
    Text& AddAsIs(std::string_view bytes);

    const std::vector<Part>& Parts() const { return parts_; }
    std::size_t Size() const;
    bool Empty() const { return Size() == 0; }
    // Whether the last byte is a line feed.
    bool EndsLine() const;

private:
    std::vector<Part> parts_;
};

// The length of the first character of bytes already in the output's
// encoding (at least 1).
using CharacterLength = std::size_t (*)(std::string_view bytes);

// The first MaxTextBytes bytes of text. A part already in the output's
// encoding is cut before the character that would cross the limit, so no
// character is shown in half.
Text CutText(const Text& text, CharacterLength asIsLength);

}  // namespace console
