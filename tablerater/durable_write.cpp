#include "tablerater/files.h"

namespace files {

bool WriteDurably(OutputFile& file, std::initializer_list<std::string_view> parts) {
    if (!WriteAll(file, parts)) {
        CutBack(file);
        return false;
    }
    std::uint64_t size = 0;
    for (const std::string_view part : parts) size += part.size();
    // What the disk lost on a failed flush is unknown: it is not tried again.
    if (!FlushToDisk(file)) return false;
    file.Written += size;
    return true;
}

}  // namespace files
