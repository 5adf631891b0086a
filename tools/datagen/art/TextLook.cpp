/*
 * Turns font faces and alignments into toolkit names, using the enumerator's value as an index
 * into a table.
 */
#include "art/TextLook.h"

#include <array>

namespace datagen {

std::string_view faceName(FontFace face)
{
    // Must keep the order of the enum: Sans is 2 and picks FontFace_SANS.
    static constexpr std::array<std::string_view, 5> kNames{"FontFace_FIXED", "FontFace_SERIF", "FontFace_SANS",
                                                            "FontFace_LED", "FontFace_SPECIAL"};
    return kNames[static_cast<std::size_t>(face)];
}

std::string_view alignmentName(Alignment alignment)
{
    // Three vertical places per column, so RightMiddle is 2 * 3 + 1 = 7.
    static constexpr std::array<std::string_view, 9> kNames{"LEFTTOP",    "LEFTMIDDLE",    "LEFTBOTTOM",
                                                            "CENTERTOP",  "CENTERMIDDLE",  "CENTERBOTTOM",
                                                            "RIGHTTOP",   "RIGHTMIDDLE",   "RIGHTBOTTOM"};
    return kNames[static_cast<std::size_t>(alignment)];
}

}  // namespace datagen
