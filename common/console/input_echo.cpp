/*
 * One pass over the bytes, with the caller's afterCr carrying the state from one call to the next.
 */
#include "console/input_echo.h"

namespace console {

std::string EchoOfInput(std::string_view bytes, bool& afterCr) {
    std::string echo;
    for (const char byte : bytes) {
        // "a\r" and then "\nb" in two calls give "a\r\n" and then "b".
        const bool lfOfCrLf = byte == '\n' && afterCr;
        afterCr = byte == '\r';
        if (lfOfCrLf) continue;
        if (byte == '\r' || byte == '\n') {
            echo += "\r\n";
        } else if (static_cast<unsigned char>(byte) >= 0x20 && byte != 0x7F) {
            echo += byte;
        } else if (byte == '\t') {
            echo += byte;
        }
    }
    return echo;
}

}  // namespace console
