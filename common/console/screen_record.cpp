/*
 * Keeps shown text as runs of one attribute and encoding, and turns a run back into a text.
 */
#include "console/screen_record.h"

namespace console {

void NoteShown(ScreenRecord& record, std::uint8_t attribute, const Text& text) {
    for (const Text::Part& part : text.Parts()) {
        if (part.Bytes.empty()) continue;
        // AsIs must match too, since PieceText reads a whole piece in one encoding.
        if (record.empty() || record.back().Attribute != attribute || record.back().AsIs != part.AsIs) {
            record.push_back({attribute, {}, part.AsIs});
        }
        record.back().Bytes += part.Bytes;
    }
}

Text PieceText(const ShownPiece& piece) {
    return piece.AsIs ? Text().AddAsIs(piece.Bytes) : Text(piece.Bytes);
}

}  // namespace console
