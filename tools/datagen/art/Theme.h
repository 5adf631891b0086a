/*
 * Holds the palette as compile-time constants shared by the drawing code and the text styles, so a
 * change here reaches each picture that uses the name.
 */
#pragma once

#include "art/Colour.h"

namespace datagen {

// The house colours: green felt, gold lettering and trim, dark lacquer panels.
namespace theme {

inline constexpr Colour kFelt = Colour::hex(0x0E6B3A);
inline constexpr Colour kFeltDark = Colour::hex(0x063A1F);
inline constexpr Colour kGold = Colour::hex(0xD9B24C);
// Together with kGoldDark this gives the ends of the gold gradients, as on the dialog trim and the
// wheel's turret.
inline constexpr Colour kGoldLight = Colour::hex(0xF7E08E);
inline constexpr Colour kGoldDark = Colour::hex(0x8C6A1C);
inline constexpr Colour kCream = Colour::hex(0xFFF6DC);
inline constexpr Colour kWhite = Colour::hex(0xFFFFFF);
inline constexpr Colour kBlack = Colour::hex(0x000000);
inline constexpr Colour kInk = Colour::hex(0x141414);
inline constexpr Colour kCardRed = Colour::hex(0xC8102E);
inline constexpr Colour kPanel = Colour::hex(0x161A22);
inline constexpr Colour kPanelLight = Colour::hex(0x2B3240);
inline constexpr Colour kBurgundy = Colour::hex(0x6E0F1E);
inline constexpr Colour kBurgundyDark = Colour::hex(0x2A060C);
inline constexpr Colour kTextLight = Colour::hex(0xF4F0E6);
inline constexpr Colour kTextDim = Colour::hex(0xB8B2A2);
// Same value as kBlack but a name of its own, so text shadows can change alone.
inline constexpr Colour kShadow = Colour::hex(0x000000);
inline constexpr Colour kGreyDisabled = Colour::hex(0x7C7C7C);

}  // namespace theme

}  // namespace datagen
