/*
 * Draws dice and their covered dish with cairo vector paths, either onto a caller's context or,
 * for a single die, into a new picture. The drawing routines that take a context move its origin
 * to the given place, work in local coordinates and restore the transformation before they return.
 * A die picture is built from back to front: the shadow layers come first, then the same face
 * routine that other pictures can call directly. No state is kept between calls, so the routines
 * can be used in any order.
 */
#include "art/DiceArt.h"

#include "art/Colour.h"
#include "art/Shapes.h"
#include "art/Theme.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace datagen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

const Colour kIvory = Colour::hex(0xFFFCF2);
const Colour kIvoryShade = Colour::hex(0xE6DFCC);
const Colour kEdge = Colour::hex(0xB9AF98);
const Colour kPipBlack = Colour::hex(0x161616);
const Colour kPipRed = Colour::hex(0xC8102E);
const Colour kLacquer = Colour::hex(0x7A0E1A);
const Colour kLacquerDark = Colour::hex(0x2E0408);

struct Pip {
    double x;
    double y;
};

// Pip places in units of the distance from the middle to a corner pip.
std::span<const Pip> pipsOf(int pips)
{
    static constexpr std::array<Pip, 1> kOne{{{0, 0}}};
    static constexpr std::array<Pip, 2> kTwo{{{-1, -1}, {1, 1}}};
    static constexpr std::array<Pip, 3> kThree{{{-1, -1}, {0, 0}, {1, 1}}};
    static constexpr std::array<Pip, 4> kFour{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
    static constexpr std::array<Pip, 5> kFive{{{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}}};
    static constexpr std::array<Pip, 6> kSix{{{-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}}};
    // Counts from 1 to 5 have their own layout; every other number, not just 6, falls through to
    // the six.
    switch (pips) {
        case 1:
            return kOne;
        case 2:
            return kTwo;
        case 3:
            return kThree;
        case 4:
            return kFour;
        case 5:
            return kFive;
        default:
            return kSix;
    }
}

}  // namespace

// Rotation comes after the move to (x, y), so the die turns about its own middle and the pips turn
// with it. The fill keeps the outline path, which the edge stroke then uses up before the pips are
// added.
void DiceArt::face(cairo_t* cr, int pips, double x, double y, double size, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const double half = size / 2;
    shapes::roundedRectangle(cr, -half, -half, size, size, size * 0.2);
    shapes::radialGradient(cr, -half * 0.4, -half * 0.4, size, kIvory, kIvoryShade);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::max(0.6, size / 40));
    shapes::setColour(cr, kEdge);
    cairo_stroke(cr);
    // The one is a large pip; on these dice the one and the four are red.
    const double reach = size * 0.27;
    // For a die 100 across, corner pips sit 27 from the middle with radius 9.5, so they end 36.5
    // out, inside the half width of 50. The single pip has radius 15.
    const double radius = pips == 1 ? size * 0.15 : size * 0.095;
    shapes::setColour(cr, pips == 1 || pips == 4 ? kPipRed : kPipBlack);
    for (const Pip& pip : pipsOf(pips)) {
        // Starts a separate outline for each pip; without it cairo would join one circle to the
        // next with a straight line, and the common fill would show it.
        cairo_new_sub_path(cr);
        cairo_arc(cr, pip.x * reach, pip.y * reach, radius, 0, kTwoPi);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

Canvas DiceArt::die(int pips, int pictureSize, double size, double angle)
{
    Canvas canvas(pictureSize, pictureSize);
    cairo_t* cr = canvas.cr();
    const double middle = pictureSize / 2.0;
    // A soft shadow to the lower right: a few widening outlines of falling strength.
    for (int ring = 3; ring >= 1; --ring) {
        // The largest and faintest layer goes first: rings 3, 2 and 1 grow the half size by 2.4,
        // 1.6 and 0.8 with alpha 28, 40 and 52. The layers overlap, so the shadow darkens towards
        // the die.
        cairo_save(cr);
        // The offset is applied before the rotation, so the shadow falls to the lower right
        // whatever the angle of the die.
        cairo_translate(cr, middle + 1.5, middle + 2);
        cairo_rotate(cr, angle);
        const double grown = size / 2 + ring * 0.8;
        shapes::roundedRectangle(cr, -grown, -grown, 2 * grown, 2 * grown, size * 0.22);
        shapes::setColour(cr, Colour::hex(0x000000, static_cast<std::uint8_t>(28 + 12 * (3 - ring))));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    face(cr, pips, middle, middle, size, angle);
    return canvas;
}

void DiceArt::shaker(cairo_t* cr, double x, double y, double width, double tilt)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    const double half = width / 2;
    // The foot: a gold plate seen a little from above.
    cairo_save(cr);
    // Squashes the circle into a flat ellipse. The path keeps that shape after the restore, while
    // the gradient is then set in unsquashed coordinates.
    cairo_scale(cr, 1.0, 0.28);
    cairo_arc(cr, 0, -half * 0.3, half, 0, kTwoPi);
    cairo_restore(cr);
    shapes::verticalGradient(cr, -half * 0.36, half * 0.36, theme::kGoldLight, theme::kGoldDark);
    cairo_fill(cr);
    // The cover: a lacquered dome with a gold band and knob.
    const double dome = width * 0.78;
    const double base = -half * 0.12;
    cairo_move_to(cr, -half * 0.86, base);
    // With both control points at 0.75 of `dome`, the curve peaks at three quarters of that. For a
    // width of 100, `dome` is 78 and the top lies about 44 above the base; the knob's centre at
    // 0.58 of `dome` is about 45 above it, so the knob sits on the top.
    cairo_curve_to(cr, -half * 0.86, base - dome * 0.75, half * 0.86, base - dome * 0.75, half * 0.86, base);
    cairo_close_path(cr);
    cairo_pattern_t* lacquer = cairo_pattern_create_linear(-half, 0, half, 0);
    cairo_pattern_add_color_stop_rgb(lacquer, 0, kLacquerDark.red(), kLacquerDark.green(), kLacquerDark.blue());
    // The light stop lies left of the middle, which makes the dome look round and lit from the
    // left.
    cairo_pattern_add_color_stop_rgb(lacquer, 0.35, kLacquer.lighter(0.25).red(), kLacquer.lighter(0.25).green(),
                                     kLacquer.lighter(0.25).blue());
    cairo_pattern_add_color_stop_rgb(lacquer, 1, kLacquerDark.red(), kLacquerDark.green(), kLacquerDark.blue());
    cairo_set_source(cr, lacquer);
    // The context holds its own reference to the pattern, so this one can be dropped before the
    // fill.
    cairo_pattern_destroy(lacquer);
    cairo_fill(cr);
    cairo_rectangle(cr, -half * 0.86, base - dome * 0.1, width * 0.86, dome * 0.08);
    shapes::setColour(cr, theme::kGold);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0, base - dome * 0.58, width * 0.07, 0, kTwoPi);
    shapes::radialGradient(cr, -width * 0.02, base - dome * 0.6, width * 0.08, theme::kGoldLight, theme::kGoldDark);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DiceArt::openDish(cairo_t* cr, double x, double y, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // From here one unit is a full radius, so the offset of 0.04 below is 4% of `ry`. Both radii
    // must be non-zero, as cairo cannot use a scale that has no inverse.
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0.04, 1.0, 0, kTwoPi);
    shapes::setColour(cr, Colour::hex(0x000000, 110));
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, 1.0, 0, kTwoPi);
    shapes::radialGradient(cr, -0.3, -0.3, 1.5, theme::kGoldLight, theme::kGoldDark);
    cairo_fill(cr);
    // The well where the dice lie: red cloth, darker towards the rim.
    cairo_arc(cr, 0, 0, 0.88, 0, kTwoPi);
    shapes::radialGradient(cr, 0, -0.1, 0.95, Colour::hex(0xA3182A), Colour::hex(0x4A0610));
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace datagen
