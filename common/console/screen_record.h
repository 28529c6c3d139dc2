// What the streamed console has shown since its screen was last cleared,
// text by text with its attribute, so that the screen can be shown again
// from the program's own state where the console lost it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/console_text.h"

namespace console {

struct ShownPiece {
    std::uint8_t Attribute = 0;
    std::string Bytes;
    bool AsIs = false;  // already in the output's encoding
};

using ScreenRecord = std::vector<ShownPiece>;

// Keeps a copy of text, shown in attribute; parts that follow in the same
// attribute and encoding join the piece before.
void NoteShown(ScreenRecord& record, std::uint8_t attribute, const Text& text);

// A piece as a text again.
Text PieceText(const ShownPiece& piece);

}  // namespace console
