#pragma once

#include "art/Canvas.h"
#include "art/CardArt.h"
#include "art/ChipArt.h"

#include <string_view>

namespace datagen {

class Lettering;

// Larger compositions of the screens: the lobby backdrop, felt, gold lettering, cards and
// chips laid on a picture.
class SceneArt {
public:
    explicit SceneArt(const Lettering& lettering) : lettering_(lettering), cards_(lettering), chips_(lettering) {}

    // The lobby's wall: deep burgundy, a fan of gold rays from the top, a gold frame.
    Canvas backdrop(Size size) const;
    // Green felt with a soft light in the middle.
    void felt(const Canvas& canvas, Rect area, double radius) const;
    // Gold lettering with a dark shadow, centred at (x, y), shrunk to fit `width`.
    void goldLettering(const Canvas& canvas, std::string_view text, double x, double y, double size, double width,
                       int face) const;
    // A card face (or the back for code -1) centred at (x, y), turned by `angle` radians.
    void card(const Canvas& canvas, int code, double x, double y, double angle, Size size) const;
    // A stack of `count` chips of one value seen from the side, bottom centre at (x, y).
    void chipStack(const Canvas& canvas, const ChipLook& look, double x, double y, int count) const;
    // A chip seen from above centred at (x, y).
    void chip(const Canvas& canvas, const ChipLook& look, double x, double y, int size) const;
    // Lettering along a circle around (cx, cy), centred on the bottom of the circle, read from
    // left to right (the printed arcs of a table, seen from the player's side).
    void arcLettering(const Canvas& canvas, std::string_view text, double cx, double cy, double radius, double size,
                      int face, Colour colour) const;
    // "TABRINA CASINO" as a wordmark across `area`.
    void casinoWordmark(const Canvas& canvas, Rect area) const;

    const Lettering& lettering() const { return lettering_; }

private:
    const Lettering& lettering_;
    CardArt cards_;
    ChipArt chips_;
};

}  // namespace datagen
