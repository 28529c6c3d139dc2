/*
 * Converts between UTF-8 and CP866 one character at a time, putting "?" where CP866 has no byte
 * for a character.
 */
#include "charset/cp866.h"

#include "charset/utf8.h"

namespace charset {

std::string Cp866FromUtf8(std::string_view utf8) {
    std::string cp866;
    cp866.reserve(utf8.size());
    while (!utf8.empty()) {
        const Utf8Sequence sequence = FirstUtf8Sequence(utf8);
        if (!sequence.Valid) {
            cp866 += '?';
            utf8.remove_prefix(1);
            continue;
        }
        cp866 += static_cast<char>(Cp866ByteOf(sequence.Character).value_or('?'));
        utf8.remove_prefix(sequence.Length);
    }
    return cp866;
}

std::string Utf8FromCp866(std::string_view cp866) {
    std::string utf8;
    utf8.reserve(cp866.size() * 3);
    for (const char byte : cp866) AppendUtf8(utf8, CharacterOfCp866(static_cast<unsigned char>(byte)));
    return utf8;
}

}  // namespace charset
