/*
 * Composes larger pictures from gradients, suit shapes, lettering, cards and chips. Apart from
 * backdrop, which makes and returns its own canvas, the methods draw onto the caller's canvas, so
 * the order of calls decides what lies on top. They share the canvas's cairo context and leave its
 * source colour, line width and font changed; only the turned elements save and restore it. Text
 * goes through Lettering, which must outlive this object because it is held by reference.
 */
#include "art/SceneArt.h"

#include "art/Lettering.h"
#include "art/Shapes.h"
#include "art/Theme.h"

#include <cmath>
#include <string>
#include <numbers>

namespace datagen {

namespace {

// Number of rays, spread evenly over a half circle.
constexpr int kRays = 28;

}  // namespace

Canvas SceneArt::backdrop(Size size) const
{
    Canvas canvas(size.width, size.height, Canvas::Opacity::Opaque);
    cairo_t* cr = canvas.cr();
    const double w = size.width;
    const double h = size.height;
    cairo_rectangle(cr, 0, 0, w, h);
    shapes::radialGradient(cr, w / 2, h * 0.35, h * 0.9, Colour::hex(0x5A0C1A), theme::kBurgundyDark);
    cairo_fill(cr);
    // Art-deco rays from above the top edge.
    for (int ray = 0; ray < kRays; ++ray) {
        // The half step keeps the fan symmetric and no ray horizontal: the first lies at about 3.2
        // degrees, the last at about 176.8. Since y grows downwards, the positive sines point into
        // the picture.
        const double angle = std::numbers::pi * (ray + 0.5) / kRays;
        cairo_move_to(cr, w / 2, -h * 0.15);
        // A length of 1.5 widths carries the rays past the side edges, where the canvas cuts them
        // off.
        cairo_line_to(cr, w / 2 + std::cos(angle) * w * 1.5, -h * 0.15 + std::sin(angle) * w * 1.5);
    }
    cairo_set_line_width(cr, 1.0);
    shapes::setColour(cr, theme::kGold.withAlpha(28));
    cairo_stroke(cr);
    // A large, faint spade.
    cairo_new_path(cr);
    // Centred at 0.55 h and 0.7 h high, the spade reaches from 0.2 h to 0.9 h.
    shapes::spade(cr, w / 2, h * 0.55, h * 0.7);
    shapes::setColour(cr, Colour::hex(0x000000, 40));
    cairo_fill(cr);
    // The half-pixel offset lets a line of width 1 cover exactly one pixel row, here from 4 to 5,
    // instead of blurring over two. The inner frame does the same at 8.5.
    cairo_rectangle(cr, 4.5, 4.5, w - 9, h - 9);
    cairo_set_line_width(cr, 1.0);
    shapes::setColour(cr, theme::kGold.withAlpha(140));
    cairo_stroke(cr);
    cairo_rectangle(cr, 8.5, 8.5, w - 17, h - 17);
    shapes::setColour(cr, theme::kGold.withAlpha(60));
    cairo_stroke(cr);
    return canvas;
}

void SceneArt::felt(const Canvas& canvas, Rect area, double radius) const
{
    cairo_t* cr = canvas.cr();
    shapes::roundedRectangle(cr, area.x, area.y, area.width, area.height, radius);
    // Beyond the radius a cairo gradient keeps its last colour, so corners farther out than 0.7 of
    // the longer side are plain kFeltDark.
    shapes::radialGradient(cr, area.x + area.width / 2.0, area.y + area.height * 0.45, std::max(area.width, area.height) * 0.7,
                           theme::kFelt.lighter(0.12), theme::kFeltDark);
    cairo_fill(cr);
}

void SceneArt::goldLettering(const Canvas& canvas, std::string_view text, double x, double y, double size, double width,
                             int face) const
{
    cairo_t* cr = canvas.cr();
    // The face arrives as an int because the header only forward-declares Lettering and so cannot
    // name its nested enum. The value must be one of that enum's, since it ends up as an array
    // index.
    const auto letterFace = static_cast<Lettering::Face>(face);
    const double fitted = lettering_.fitting(cr, letterFace, size, text, width);
    // fitting leaves the requested size selected, so the reduced one has to be set before any path
    // is made.
    lettering_.select(cr, letterFace, fitted);
    cairo_new_path(cr);
    lettering_.centredPath(cr, text, x + 1.5, y + 2);
    shapes::setColour(cr, Colour::hex(0x000000, 170));
    cairo_fill(cr);
    cairo_new_path(cr);
    lettering_.centredPath(cr, text, x, y);
    // The gradient spans one font size centred on y, following the fitted size so that shrunken
    // text still shows the full range from light to dark.
    shapes::verticalGradient(cr, y - fitted * 0.5, fitted, theme::kGoldLight, theme::kGoldDark);
    // The path is kept for the outline stroked next. Its width follows the letters, 2 at size 80,
    // but never falls below 0.6, which is reached at size 24.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::max(0.6, fitted / 40));
    shapes::setColour(cr, Colour::hex(0x4A3508));
    cairo_stroke(cr);
}

void SceneArt::card(const Canvas& canvas, int code, double x, double y, double angle, Size size) const
{
    // Any negative code selects the back, not just -1.
    const Canvas picture = code < 0 ? cards_.back(size) : cards_.face(code, size);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // Moving the origin to the card's centre before rotating makes it turn about that point. The
    // shadow is drawn in the same turned space, so its offset of 2 and 3 turns with the card.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    shapes::roundedRectangle(cr, -size.width / 2.0 + 2, -size.height / 2.0 + 3, size.width, size.height, size.width * 0.08);
    shapes::setColour(cr, Colour::hex(0x000000, 80));
    cairo_fill(cr);
    canvas.paint(picture, -size.width / 2.0, -size.height / 2.0);
    cairo_restore(cr);
}

void SceneArt::chipStack(const Canvas& canvas, const ChipLook& look, double x, double y, int count) const
{
    const Size size{40, 20};
    const Canvas picture = chips_.side(look, size, 5);
    // Drawn from the bottom up so that each chip covers part of the one below. The lowest picture
    // ends at y and each further one sits 4 higher: with y = 100 the tops are at 80, 76, 72. A
    // count of zero or less draws nothing.
    for (int i = 0; i < count; ++i) {
        canvas.paint(picture, x - size.width / 2.0, y - size.height - 4.0 * i);
    }
}

void SceneArt::chip(const Canvas& canvas, const ChipLook& look, double x, double y, int size) const
{
    canvas.paint(chips_.top(look, size, 0.0), x - size / 2.0, y - size / 2.0);
}

void SceneArt::arcLettering(const Canvas& canvas, std::string_view text, double cx, double cy, double radius, double size,
                            int face, Colour colour) const
{
    cairo_t* cr = canvas.cr();
    lettering_.select(cr, static_cast<Lettering::Face>(face), size);
    const double total = lettering_.measure(cr, text).x_advance;
    // Walking from left to right along the bottom of the circle means turning clockwise from the
    // angle of the text's start.
    double angle = std::numbers::pi / 2 + total / radius / 2;
    shapes::setColour(cr, colour);
    // The text is taken byte by byte, so it must be plain ASCII; a multi-byte UTF-8 character
    // would be torn apart.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view glyph = text.substr(i, 1);
        const double advance = lettering_.measure(cr, glyph).x_advance;
        const double middle = angle - advance / radius / 2;
        cairo_save(cr);
        cairo_translate(cr, cx + radius * std::cos(middle), cy + radius * std::sin(middle));
        // At the bottom of the circle the turn is zero and the letter stands upright; elsewhere
        // its top points to the centre.
        cairo_rotate(cr, middle - std::numbers::pi / 2);
        cairo_new_path(cr);
        // The baseline lies a little outside the circle, so that the letters straddle it rather
        // than stand on it.
        cairo_move_to(cr, -advance / 2, size * 0.35);
        const std::string terminated(glyph);
        cairo_text_path(cr, terminated.c_str());
        cairo_fill(cr);
        cairo_restore(cr);
        angle -= advance / radius;
    }
}

void SceneArt::casinoWordmark(const Canvas& canvas, Rect area) const
{
    const double cx = area.x + area.width / 2.0;
    goldLettering(canvas, "TABRINA", cx, area.y + area.height * 0.38, area.height * 0.62, area.width * 0.8,
                  static_cast<int>(Lettering::Face::SerifBold));
    cairo_t* cr = canvas.cr();
    shapes::setColour(cr, theme::kGoldLight);
    lettering_.centred(cr, Lettering::Face::SansBold, area.height * 0.2, "C  A  S  I  N  O", cx, area.y + area.height * 0.85);
    const double y = area.y + area.height * 0.85;
    // For an area 300 wide starting at x = 0, the rules run from 90 out to 24 and from 210 out to
    // 276, leaving the middle to the word between them. The suits then sit at 15 and 285.
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + side * area.width * 0.2, y);
        cairo_line_to(cr, cx + side * area.width * 0.42, y);
    }
    cairo_set_line_width(cr, 1.0);
    shapes::setColour(cr, theme::kGold);
    cairo_stroke(cr);
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        // The left side gets suit 1, a spade in light gold, and the right side suit 0, a heart in
        // card red.
        shapes::suit(cr, side < 0 ? 1 : 0, cx + side * area.width * 0.45, area.y + area.height * 0.4, area.height * 0.3);
        shapes::setColour(cr, side < 0 ? theme::kGoldLight : theme::kCardRed);
        cairo_fill(cr);
    }
}

}  // namespace datagen
