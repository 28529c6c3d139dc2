/*
 * Stores a text as a list of parts, each marked as CP866 or as already encoded, and cuts it to the
 * byte limit part by part. Empty pieces are not stored, which lets EndsLine look at the last byte
 * of the last part directly.
 */
#include "console/console_text.h"

#include <algorithm>
#include <utility>

namespace console {

Text::Text(std::string cp866) {
    if (!cp866.empty()) parts_.push_back({std::move(cp866), false});
}

Text& Text::Add(std::string_view cp866) {
    if (!cp866.empty()) parts_.push_back({std::string(cp866), false});
    return *this;
}

Text& Text::AddAsIs(std::string_view bytes) {
    if (!bytes.empty()) parts_.push_back({std::string(bytes), true});
    return *this;
}

std::size_t Text::Size() const {
    std::size_t size = 0;
    for (const Part& part : parts_) size += part.Bytes.size();
    return size;
}

bool Text::EndsLine() const { return !parts_.empty() && parts_.back().Bytes.back() == '\n'; }

namespace {

// How many of bytes' first bytes, at most limit, end on a whole character.
std::size_t WholeCharacters(std::string_view bytes, std::size_t limit, CharacterLength length) {
    std::size_t taken = 0;
    while (taken < bytes.size()) {
        // At least one byte is taken per round, so the loop ends even if length answers 0.
        const std::size_t next = std::max<std::size_t>(length(bytes.substr(taken)), 1);
        // Here taken is at most limit, so the subtraction cannot wrap around.
        if (next > limit - taken) break;
        taken += next;
    }
    return taken;
}

}  // namespace

Text CutText(const Text& text, CharacterLength asIsLength) {
    Text cut;
    std::size_t left = MaxTextBytes;
    for (const Text::Part& part : text.Parts()) {
        // After 254 CP866 bytes, 1 is left: a three-byte character in an as-is part then gives
        // size 0, and the cut text stays at 254 bytes.
        const std::size_t size =
            part.AsIs ? WholeCharacters(part.Bytes, left, asIsLength) : std::min(part.Bytes.size(), left);
        const std::string_view bytes = std::string_view(part.Bytes).substr(0, size);
        part.AsIs ? cut.AddAsIs(bytes) : cut.Add(bytes);
        left -= size;
        // A shortened part ends the text, so a later, shorter part cannot slip in after the gap.
        if (size < part.Bytes.size()) break;
    }
    return cut;
}

}  // namespace console
