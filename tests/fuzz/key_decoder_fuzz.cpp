// The key decoder: every call consumes at least one byte or asks for more;
// with no more bytes to come it never asks; bytes arriving after a key
// decided while more could come do not change it; and decoding a whole
// input key by key ends.
#include <string>

#include "check.h"
#include "key_decoder.h"

namespace {

using console::DecodeKey;

bool SameKey(const console::DecodedKey& a, const console::DecodedKey& b) {
    return a.NeedMore == b.NeedMore && a.Character == b.Character && a.Consumed == b.Consumed;
}

void CheckOne(std::string_view bytes, bool moreMayFollow) {
    const console::DecodedKey key = DecodeKey(bytes, moreMayFollow);
    if (key.NeedMore) {
        fuzz::Check(key.Consumed == 0, "asking for more consumes nothing");
        fuzz::Check(moreMayFollow || bytes.empty(), "with no more bytes to come a key is always decided");
        return;
    }
    fuzz::Check(key.Consumed >= 1 && key.Consumed <= bytes.size(), "a key consumes one byte or more of its input");
    fuzz::Check(key.Character >= 0 && key.Character <= 0xFF, "a key's character is a byte");
    if (!moreMayFollow) return;
    // A key decided while more bytes may still come is final.
    fuzz::Check(SameKey(DecodeKey(std::string(bytes) + "\x1b[", true), key),
                "bytes arriving after a decided key do not change it");
    fuzz::Check(SameKey(DecodeKey(bytes.substr(0, key.Consumed), false), key), "a decided key is its own bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::size_t keys = 0;
    while (!bytes.empty()) {
        CheckOne(bytes, true);
        CheckOne(bytes, false);
        const console::DecodedKey key = DecodeKey(bytes, false);
        bytes.remove_prefix(key.Consumed);
        fuzz::Check(++keys <= size, "decoding a whole input ends");
    }
    return 0;
}
