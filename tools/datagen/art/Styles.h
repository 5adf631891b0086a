/*
 * Builds ready TextLook values, so that screens agree on face and weight and choose little more
 * than size, placement or button colours. Fields not named in a builder keep the TextLook
 * defaults, such as no background.
 */
#pragma once

#include "art/Theme.h"
#include "art/TextLook.h"

namespace datagen {

// The text looks the screens share.
namespace styles {

// The text and textShadow colours from SkinArt::colours() fit the two colour parameters.
inline TextLook buttonText(Colour colour, Colour shadow, int size = 14)
{
    return {.font = {FontFace::Sans, size, Weight::Bold}, .colour = colour, .shadow = shadow, .alignment = Alignment::CenterMiddle};
}

inline TextLook goldText(int size, Alignment alignment = Alignment::LeftTop)
{
    return {.font = {FontFace::Sans, size, Weight::Bold}, .colour = theme::kGoldLight, .shadow = theme::kShadow, .alignment = alignment};
}

inline TextLook plainText(int size, Alignment alignment = Alignment::LeftTop)
{
    return {.font = {FontFace::Sans, size}, .colour = theme::kTextLight, .alignment = alignment};
}

inline TextLook ledText(int size, Alignment alignment = Alignment::RightMiddle)
{
    return {.font = {FontFace::Led, size}, .colour = Colour::hex(0xFFC23A), .alignment = alignment};
}

}  // namespace styles

}  // namespace datagen
