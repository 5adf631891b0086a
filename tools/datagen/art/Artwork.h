#pragma once

#include "core/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace datagen {

struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A stretchable picture cut into the nine pieces of a compound bitmap; each piece is a file
// name, or empty when the piece is not there.
struct CompoundArt {
    std::string center;
    std::string northwest;
    std::string northeast;
    std::string southwest;
    std::string southeast;
    std::string west;
    std::string east;
    std::string north;
    std::string south;
    Size size;       // the whole picture
    Insets insets;   // the corner sizes

    // A picture that is its own centre: drawn stretched whole.
    static CompoundArt single(std::string file, Size size) { return {.center = std::move(file), .size = size}; }
};

// The state pictures of a button. A push button has no toggled look (every click flips the
// toggled state, which must not change its look); a selection button glows while toggled.
struct ButtonSkin {
    CompoundArt up;
    CompoundArt down;
    std::optional<CompoundArt> disabled;
    std::optional<CompoundArt> toggledUp;
    std::optional<CompoundArt> toggledDown;
};

// The frames of an animation, in order, all of one size.
struct FrameArt {
    std::vector<std::string> frames;
    Size size;
};

}  // namespace datagen
