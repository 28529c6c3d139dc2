// Palette codes of the text-mode console as terminal colours (SGR): every
// colour sent to a terminal is made here.
#pragma once

#include <cstdint>
#include <string>

namespace console {

// Foreground: 30-37, bright 90-97.
int SgrForeground(std::uint8_t color);
// Background: 40-47, bright 100-107.
int SgrBackground(std::uint8_t color);
// The control sequence that sets both colours of attribute.
std::string SgrForAttribute(std::uint8_t attribute);
// The terminal's own colours again.
inline constexpr char SgrReset[] = "\x1b[0m";

}  // namespace console
