#pragma once

#include "art/Canvas.h"

#include <cairo.h>

namespace datagen {

// Dice and the covered dish they are shaken in. The dice are ivory cubes with rounded edges,
// the one and the four in red and the other faces in black, as on the dice of the tables.
class DiceArt {
public:
    static constexpr int kFaces = 6;

    // A die face `size` across centred at (x, y), turned by `angle` radians.
    static void face(cairo_t* cr, int pips, double x, double y, double size, double angle = 0.0);
    // A die on its own: a transparent square picture of `pictureSize` holding a die `size`
    // across, turned by `angle` radians, with its shadow on the cloth below.
    static Canvas die(int pips, int pictureSize, double size, double angle);
    // The covered dish seen from the front at table height: `width` across, the middle of its
    // foot at (x, y), tilted by `tilt` radians about the foot.
    static void shaker(cairo_t* cr, double x, double y, double width, double tilt = 0.0);
    // The dish with its cover off, seen from above: an ellipse of radii `rx` and `ry` about (x, y).
    static void openDish(cairo_t* cr, double x, double y, double rx, double ry);
};

}  // namespace datagen
