// The 16-colour text-mode palette and the colour state of a console: the
// current and the previous text colours and the attribute they make.
#pragma once

#include <cstdint>

namespace console {

// Palette codes (bit 0 blue, bit 1 green, bit 2 red, bit 3 bright); these are
// the ones the programs use.
inline constexpr std::uint8_t Black = 0;
inline constexpr std::uint8_t LightGrey = 7;
inline constexpr std::uint8_t LightGreen = 10;
inline constexpr std::uint8_t LightRed = 12;
inline constexpr std::uint8_t Yellow = 14;
inline constexpr std::uint8_t White = 15;

struct ColorState {
    std::uint8_t Foreground = LightGrey;
    std::uint8_t Background = Black;
    // The value each colour had before the last change of it.
    std::uint8_t PreviousForeground = LightGrey;
    std::uint8_t PreviousBackground = Black;
    std::uint8_t Attribute = LightGrey;  // Background * 16 + Foreground
};

std::uint8_t MakeAttribute(std::uint8_t foreground, std::uint8_t background);

// Each keeps the colour it replaces as the previous one, so setting the
// previous foreground after a coloured write gives back the colour that was
// current before it.
void SetTextColor(ColorState& state, std::uint8_t color);
void SetColors(ColorState& state, std::uint8_t foreground, std::uint8_t background);

}  // namespace console
