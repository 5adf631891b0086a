/*
 * Builds cairo paths for rounded rectangles, card suits and stars, and sets colours or gradients
 * as the source. The path functions neither fill nor stroke nor clear what is already there, so
 * callers start a new path when they want a shape alone, and then paint it themselves. The source
 * functions replace the current source and draw nothing. Suit shapes are written as fractions of
 * the size around their centre, so they scale freely.
 */
#include "art/Shapes.h"

#include <cmath>
#include <numbers>

namespace datagen::shapes {

void setColour(cairo_t* cr, Colour colour)
{
    cairo_set_source_rgba(cr, colour.red(), colour.green(), colour.blue(), colour.alpha());
}

void roundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius)
{
    // A radius over half the shorter side would make the corner arcs overlap, so it is capped: a
    // 10 x 40 rectangle asked for radius 8 gets 5.
    const double r = std::min(radius, std::min(width, height) / 2);
    const double half = std::numbers::pi / 2;
    // Without a new sub-path cairo would draw a line from the current point to the first arc.
    // Between the arcs that same joining line is wanted, as it forms the straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - r, y + r, r, -half, 0);
    cairo_arc(cr, x + width - r, y + height - r, r, 0, half);
    cairo_arc(cr, x + r, y + height - r, r, half, 2 * half);
    cairo_arc(cr, x + r, y + r, r, 2 * half, 3 * half);
    cairo_close_path(cr);
}

void verticalGradient(cairo_t* cr, double y, double height, Colour top, Colour bottom)
{
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y, 0, y + height);
    cairo_pattern_add_color_stop_rgba(pattern, 0, top.red(), top.green(), top.blue(), top.alpha());
    cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.red(), bottom.green(), bottom.blue(), bottom.alpha());
    cairo_set_source(cr, pattern);
    // The context holds its own reference to the pattern, so only the local one is dropped here.
    cairo_pattern_destroy(pattern);
}

void radialGradient(cairo_t* cr, double x, double y, double radius, Colour inner, Colour outer)
{
    // Both circles share one centre and the inner has radius 0, so the colour depends on the
    // distance from (x, y) alone.
    cairo_pattern_t* pattern = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(pattern, 0, inner.red(), inner.green(), inner.blue(), inner.alpha());
    cairo_pattern_add_color_stop_rgba(pattern, 1, outer.red(), outer.green(), outer.blue(), outer.alpha());
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}

void heart(cairo_t* cr, double x, double y, double size)
{
    const double s = size;
    // The lobes peak 0.08 s above this line and the notch dips 0.08 s below it. At size 100 the
    // lobes reach 50 above the centre, the notch lies 34 above it and the tip 50 below.
    const double top = y - 0.42 * s;
    cairo_move_to(cr, x, y + 0.5 * s);
    cairo_curve_to(cr, x - 0.18 * s, y + 0.28 * s, x - 0.52 * s, y + 0.08 * s, x - 0.52 * s, y - 0.18 * s);
    cairo_curve_to(cr, x - 0.52 * s, y - 0.40 * s, x - 0.36 * s, top - 0.08 * s, x - 0.24 * s, top - 0.08 * s);
    cairo_curve_to(cr, x - 0.10 * s, top - 0.08 * s, x - 0.02 * s, top, x, top + 0.08 * s);
    cairo_curve_to(cr, x + 0.02 * s, top, x + 0.10 * s, top - 0.08 * s, x + 0.24 * s, top - 0.08 * s);
    cairo_curve_to(cr, x + 0.36 * s, top - 0.08 * s, x + 0.52 * s, y - 0.40 * s, x + 0.52 * s, y - 0.18 * s);
    cairo_curve_to(cr, x + 0.52 * s, y + 0.08 * s, x + 0.18 * s, y + 0.28 * s, x, y + 0.5 * s);
    cairo_close_path(cr);
}

void diamond(cairo_t* cr, double x, double y, double size)
{
    const double h = size / 2;
    // This is half the width, so a diamond 100 high is 76 wide.
    const double w = size * 0.38;
    cairo_move_to(cr, x, y - h);
    // The control points lie slightly inside the straight line between the corners, which bows the
    // sides inwards. The other three sides mirror this one.
    cairo_curve_to(cr, x + 0.45 * w, y - 0.45 * h, x + 0.7 * w, y - 0.2 * h, x + w, y);
    cairo_curve_to(cr, x + 0.7 * w, y + 0.2 * h, x + 0.45 * w, y + 0.45 * h, x, y + h);
    cairo_curve_to(cr, x - 0.45 * w, y + 0.45 * h, x - 0.7 * w, y + 0.2 * h, x - w, y);
    cairo_curve_to(cr, x - 0.7 * w, y - 0.2 * h, x - 0.45 * w, y - 0.45 * h, x, y - h);
    cairo_close_path(cr);
}

namespace {

// The stem and foot shared by spades and clubs.
void stem(cairo_t* cr, double x, double y, double s)
{
    cairo_move_to(cr, x - 0.04 * s, y + 0.12 * s);
    // The foot widens from 0.04 s to 0.24 s on either side and ends at y + 0.5 s, the lower limit
    // of the symbol's height.
    cairo_curve_to(cr, x - 0.05 * s, y + 0.32 * s, x - 0.14 * s, y + 0.44 * s, x - 0.24 * s, y + 0.5 * s);
    cairo_line_to(cr, x + 0.24 * s, y + 0.5 * s);
    cairo_curve_to(cr, x + 0.14 * s, y + 0.44 * s, x + 0.05 * s, y + 0.32 * s, x + 0.04 * s, y + 0.12 * s);
    cairo_close_path(cr);
}

}  // namespace

void spade(cairo_t* cr, double x, double y, double size)
{
    const double s = size;
    // Shifts the body up, so that its lobes end at y + 0.36 s and leave the rest of the height to
    // the foot.
    const double c = y - 0.06 * s;
    cairo_move_to(cr, x, y - 0.5 * s);
    cairo_curve_to(cr, x + 0.12 * s, c - 0.30 * s, x + 0.50 * s, c - 0.10 * s, x + 0.50 * s, c + 0.16 * s);
    cairo_curve_to(cr, x + 0.50 * s, c + 0.34 * s, x + 0.36 * s, c + 0.42 * s, x + 0.24 * s, c + 0.42 * s);
    cairo_curve_to(cr, x + 0.12 * s, c + 0.42 * s, x + 0.04 * s, c + 0.36 * s, x, c + 0.28 * s);
    cairo_curve_to(cr, x - 0.04 * s, c + 0.36 * s, x - 0.12 * s, c + 0.42 * s, x - 0.24 * s, c + 0.42 * s);
    cairo_curve_to(cr, x - 0.36 * s, c + 0.42 * s, x - 0.50 * s, c + 0.34 * s, x - 0.50 * s, c + 0.16 * s);
    cairo_curve_to(cr, x - 0.50 * s, c - 0.10 * s, x - 0.12 * s, c - 0.30 * s, x, y - 0.5 * s);
    cairo_close_path(cr);
    stem(cr, x, y, s);
}

void club(cairo_t* cr, double x, double y, double size)
{
    const double s = size;
    const double r = 0.23 * s;
    // Each circle needs its own sub-path, or cairo would link it to the previous one with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y - 0.26 * s, r, 0, 2 * std::numbers::pi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x - 0.25 * s, y + 0.08 * s, r, 0, 2 * std::numbers::pi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + 0.25 * s, y + 0.08 * s, r, 0, 2 * std::numbers::pi);
    cairo_new_sub_path(cr);
    // This block fills the hole between the three lobes: the point (x, y) is about 0.26 s from
    // each circle's centre, more than their radius of 0.23 s.
    cairo_move_to(cr, x - 0.12 * s, y - 0.1 * s);
    cairo_line_to(cr, x + 0.12 * s, y - 0.1 * s);
    cairo_line_to(cr, x + 0.12 * s, y + 0.12 * s);
    cairo_line_to(cr, x - 0.12 * s, y + 0.12 * s);
    cairo_close_path(cr);
    stem(cr, x, y, s);
}

void suit(cairo_t* cr, int suitIndex, double x, double y, double size)
{
    switch (suitIndex) {
    case 0:
        heart(cr, x, y, size);
        break;
    case 1:
        spade(cr, x, y, size);
        break;
    case 2:
        diamond(cr, x, y, size);
        break;
    // Index 3 lands here, as does any value outside 0 to 3.
    default:
        club(cr, x, y, size);
        break;
    }
}

void star(cairo_t* cr, double x, double y, double outer, double inner)
{
    for (int i = 0; i < 10; ++i) {
        // Ten points, 36 degrees apart, start straight up and alternate between the radii. With
        // outer 10 and inner 4 the first lies at (x, y - 10) and the second at about (x + 2.35, y
        // - 3.24).
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 == 0 ? outer : inner;
        if (i == 0) {
            cairo_move_to(cr, x + r * std::cos(angle), y + r * std::sin(angle));
        } else {
            cairo_line_to(cr, x + r * std::cos(angle), y + r * std::sin(angle));
        }
    }
    cairo_close_path(cr);
}

}  // namespace datagen::shapes
