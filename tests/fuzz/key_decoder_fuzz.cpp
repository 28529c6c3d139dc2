// The key decoder: every call consumes at least one byte or asks for more;
// with no more bytes to come it never asks; bytes arriving after a key
// decided while more could come do not change it; and decoding a whole
// input key by key ends; read as UTF-8 and as single-byte characters.
#include <string>

#include "console/posix/key_decoder.h"
#include "fuzz/check.h"

namespace {

using console::DecodeKey;

bool SameKey(const console::DecodedKey& a, const console::DecodedKey& b) {
    return a.NeedMore == b.NeedMore && a.Character == b.Character && a.Consumed == b.Consumed;
}

// A terminal of single-byte characters: every byte past ASCII a letter.
console::Cp866OfByte SingleBytes() {
    console::Cp866OfByte table{};
    for (std::size_t byte = 0x80; byte < table.size(); ++byte) table[byte] = static_cast<std::uint8_t>(byte);
    return table;
}
const console::Cp866OfByte Koi8Like = SingleBytes();

// Returns the key decoded.
console::DecodedKey CheckOne(std::string_view bytes, bool moreMayFollow, const console::Cp866OfByte* singleBytes) {
    const console::DecodedKey key = DecodeKey(bytes, moreMayFollow, singleBytes);
    if (key.NeedMore) {
        fuzz::Check(key.Consumed == 0, "asking for more consumes nothing");
        fuzz::Check(moreMayFollow || bytes.empty(), "with no more bytes to come a key is always decided");
        return key;
    }
    fuzz::Check(key.Consumed >= 1 && key.Consumed <= bytes.size(), "a key consumes one byte or more of its input");
    fuzz::Check(key.Character >= 0 && key.Character <= 0xFF, "a key's character is a byte");
    if (!moreMayFollow) return key;
    // A key decided while more bytes may still come is final: its own bytes
    // decide it, whatever follows them (other bytes than those that did).
    // Only the key's bytes are copied, so a whole input is checked in time
    // linear in its length.
    static std::string ownThenMore;
    ownThenMore.assign(bytes.substr(0, key.Consumed)).append("\x1b[");
    fuzz::Check(SameKey(DecodeKey(ownThenMore, true, singleBytes), key),
                "bytes arriving after a decided key do not change it");
    fuzz::Check(SameKey(DecodeKey(bytes.substr(0, key.Consumed), false, singleBytes), key),
                "a decided key is its own bytes");
    return key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::size_t keys = 0;
    while (!bytes.empty()) {
        CheckOne(bytes, true, &Koi8Like);
        CheckOne(bytes, false, &Koi8Like);
        CheckOne(bytes, true, nullptr);
        const console::DecodedKey key = CheckOne(bytes, false, nullptr);
        bytes.remove_prefix(key.Consumed);
        fuzz::Check(++keys <= size, "decoding a whole input ends");
    }
    return 0;
}
