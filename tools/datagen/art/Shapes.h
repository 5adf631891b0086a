#pragma once

#include "art/Colour.h"

#include <cairo.h>

namespace datagen {

// Paths and fills shared by the picture families.
namespace shapes {

void roundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius);
// A vertical gradient from `top` to `bottom` over [y, y + height] as the source.
void verticalGradient(cairo_t* cr, double y, double height, Colour top, Colour bottom);
// A radial gradient from `inner` at the centre to `outer` at `radius` as the source.
void radialGradient(cairo_t* cr, double x, double y, double radius, Colour inner, Colour outer);
void setColour(cairo_t* cr, Colour colour);

// Suit symbols centred at (x, y), `size` high, added to the path.
void heart(cairo_t* cr, double x, double y, double size);
void diamond(cairo_t* cr, double x, double y, double size);
void spade(cairo_t* cr, double x, double y, double size);
void club(cairo_t* cr, double x, double y, double size);
// The suit of a card code's suit index (0 hearts, 1 spades, 2 diamonds, 3 clubs).
void suit(cairo_t* cr, int suitIndex, double x, double y, double size);
// A five-pointed star centred at (x, y).
void star(cairo_t* cr, double x, double y, double outer, double inner);

}  // namespace shapes

}  // namespace datagen
