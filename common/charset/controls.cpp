/*
 * Masks control bytes in a copy of the text one for one; the 0x80 bound spares bytes that
 * IsControlCharacter counts as C1.
 */
#include "charset/controls.h"

namespace charset {

std::string ControlBytesShown(std::string_view text) {
    std::string shown(text);
    for (char& byte : shown) {
        if (IsControlCharacter(static_cast<unsigned char>(byte)) && static_cast<unsigned char>(byte) < 0x80) {
            byte = ControlShownAs;
        }
    }
    return shown;
}

}  // namespace charset
