#include "console/posix/sgr.h"

namespace console {
namespace {

// The console palette has blue in bit 0 and red in bit 2; terminal colours
// the other way round. Green (bit 1) stays.
int AnsiIndex(std::uint8_t color) { return ((color & 4) >> 2) | (color & 2) | ((color & 1) << 2); }
bool Bright(std::uint8_t color) { return (color & 8) != 0; }

}  // namespace

int SgrForeground(std::uint8_t color) { return (Bright(color) ? 90 : 30) + AnsiIndex(color); }
int SgrBackground(std::uint8_t color) { return (Bright(color) ? 100 : 40) + AnsiIndex(color); }

std::string SgrForAttribute(std::uint8_t attribute) {
    return "\x1b[0;" + std::to_string(SgrForeground(attribute & 0x0F)) + ';' +
           std::to_string(SgrBackground(static_cast<std::uint8_t>(attribute >> 4))) + 'm';
}

}  // namespace console
