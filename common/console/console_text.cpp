#include "console_text.h"

namespace console {

Text& Text::Add(std::string_view cp866) {
    if (!cp866.empty()) parts_.push_back({cp866, false});
    return *this;
}

Text& Text::AddAsIs(std::string_view bytes) {
    if (!bytes.empty()) parts_.push_back({bytes, true});
    return *this;
}

std::size_t Text::Size() const {
    std::size_t size = 0;
    for (const Part& part : parts_) size += part.Bytes.size();
    return size;
}

bool Text::EndsLine() const { return !parts_.empty() && parts_.back().Bytes.back() == '\n'; }

Text CutText(const Text& text) {
    Text cut;
    std::size_t left = MaxTextBytes;
    for (const Text::Part& part : text.Parts()) {
        const std::string_view bytes = part.Bytes.substr(0, left);
        part.AsIs ? cut.AddAsIs(bytes) : cut.Add(bytes);
        left -= bytes.size();
    }
    return cut;
}

}  // namespace console
