/*
 * Draws casino chips and coins from above and from the side and writes them as PNG files. Storing
 * the set walks the table of chip looks, then the coin values, and returns the file names grouped
 * by value. The views of a chip share one face routine, which draws around the origin, so each
 * view first moves, and for the side also flattens, the coordinate system. The chip's selection
 * animation is the top view drawn again with a growing lift.
 */
#include "art/ChipArt.h"

#include "core/DataSetError.h"
#include "core/FileStore.h"
#include "art/Lettering.h"
#include "art/Shapes.h"
#include "art/Theme.h"

#include <cmath>
#include <numbers>

namespace datagen {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kInserts = 6;
// How many pixels the halo of a lifted chip reaches beyond its rim.
constexpr double kGlow = 5.0;
constexpr int kTopSize = 48;
constexpr int kSmallSize = 30;
constexpr Size kSideSize{40, 20};
constexpr int kSideEdge = 5;
// Handed on in the chip set; the edge drawn in the side pictures takes its height from kSideEdge
// instead.
constexpr int kThickness = 4;
constexpr int kCoinTopSize = 40;
constexpr Size kCoinSideSize{36, 16};
constexpr int kCoinEdge = 3;
constexpr std::array<int, 4> kCoinCents{25, 100, 500, 2500};

// Gives 25 as "25¢", with the sign in UTF-8, and 2500 as "$25". The division drops any odd cents,
// so values from 100 up need to be whole dollars.
std::string coinLabel(int cents)
{
    return cents < 100 ? std::to_string(cents) + "\xC2\xA2" : "$" + std::to_string(cents / 100);
}

}  // namespace

// Searches the chips by value and throws when there is none. Coins are not searched, so 25 cents
// fails here although a coin of that value exists.
const ChipPictures& ChipSet::chip(int cents) const
{
    for (const ChipPictures& pictures : chips) {
        if (pictures.cents == cents) {
            return pictures;
        }
    }
    throw DataSetError("no chip of " + std::to_string(cents) + " cents");
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its order is also the order of the chips in the stored set.
const std::vector<ChipLook>& ChipArt::looks()
{
    static const std::vector<ChipLook> kLooks{
        {100, "$1", Colour::hex(0xF0EEE8), Colour::hex(0x1D4E9E), Colour::hex(0x1D4E9E)},
        {500, "$5", Colour::hex(0xC0182B), Colour::hex(0xF5F5F5), Colour::hex(0xC0182B)},
        {1000, "$10", Colour::hex(0x1D4E9E), Colour::hex(0xF5F5F5), Colour::hex(0x1D4E9E)},
        {2500, "$25", Colour::hex(0x1E7A3C), Colour::hex(0xF5F5F5), Colour::hex(0x1E7A3C)},
        {10000, "$100", Colour::hex(0x1B1B1B), Colour::hex(0xE9C65A), Colour::hex(0x1B1B1B)},
        {50000, "$500", Colour::hex(0x5B2A86), Colour::hex(0xF5F5F5), Colour::hex(0x5B2A86)},
        {100000, "$1K", Colour::hex(0xE8A317), Colour::hex(0x1B1B1B), Colour::hex(0x8A4B00)},
    };
    return kLooks;
}

// Paints a chip face centred on (0, 0), from the clay body outwards to the rim, in layers that
// cover each other. The caller sets the position and any flattening beforehand. A plain inlay
// leaves out the label.
void ChipArt::face(cairo_t* cr, const ChipLook& look, double radius, Inlay inlay) const
{
    // Clay body, lit from the upper left.
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, radius, 0, kTurn);
    cairo_pattern_t* body = cairo_pattern_create_radial(-radius * 0.3, -radius * 0.35, radius * 0.1, 0, 0, radius);
    const Colour light = look.base.lighter(0.25);
    const Colour dark = look.base.darker(0.3);
    cairo_pattern_add_color_stop_rgb(body, 0, light.red(), light.green(), light.blue());
    cairo_pattern_add_color_stop_rgb(body, 1, dark.red(), dark.green(), dark.blue());
    cairo_set_source(cr, body);
    cairo_fill(cr);
    // This gives up only the reference held here; the context keeps its own while the pattern is
    // its source.
    cairo_pattern_destroy(body);
    // Edge inserts.
    shapes::setColour(cr, look.inserts);
    for (int i = 0; i < kInserts; ++i) {
        // Each insert is 0.34 radians wide, and starting 0.17 early centres it on its sixth of the
        // turn. The outer arc runs forward and the inner one back, which closes the shape into a
        // piece of a ring.
        const double from = kTurn * i / kInserts - 0.17;
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, radius * 0.98, from, from + 0.34);
        cairo_arc_negative(cr, 0, 0, radius * 0.8, from + 0.34, from);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    // Dashed ring and inlay.
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, radius * 0.72, 0, kTurn);
    const double dashes[] = {radius * 0.12, radius * 0.08};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_width(cr, std::max(1.0, radius * 0.05));
    shapes::setColour(cr, look.inserts.withAlpha(220));
    cairo_stroke(cr);
    // The dash pattern stays set in the context until changed; without this reset the inlay
    // outline and the rim would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, radius * 0.6, 0, kTurn);
    shapes::radialGradient(cr, -radius * 0.15, -radius * 0.2, radius * 0.7, theme::kWhite, Colour::hex(0xE4DED0));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::max(0.8, radius * 0.04));
    shapes::setColour(cr, look.base.darker(0.1));
    cairo_stroke(cr);
    if (inlay == Inlay::Lettered) {
        shapes::setColour(cr, look.lettering);
        const double size = lettering_.fitting(cr, Lettering::Face::CondensedBold, radius * 0.62, look.label, radius * 1.0);
        lettering_.centred(cr, Lettering::Face::CondensedBold, size, look.label, 0, 0);
    }
    // Rim.
    cairo_new_path(cr);
    // Half a pixel inwards, the outer side of the one-pixel line ends exactly at the radius.
    cairo_arc(cr, 0, 0, radius - 0.5, 0, kTurn);
    cairo_set_line_width(cr, 1.0);
    shapes::setColour(cr, Colour::hex(0x000000, 140));
    cairo_stroke(cr);
}

// Draws the chip from above; the lift runs from 0, lying on the table, to 1, fully raised. Lifting
// makes the chip up to 3% larger, moves it up by as much as 2 pixels and brings up the glow. The
// canvas keeps its size, so pictures with different lifts can serve as frames of one animation.
Canvas ChipArt::top(const ChipLook& look, int size, double lift) const
{
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const double centre = size / 2.0;
    const double radius = size * 0.41 * (1.0 + 0.03 * lift);
    cairo_save(cr);
    cairo_translate(cr, centre, centre - 2.0 * lift);
    if (lift > 0) {
        // The lift must not exceed 1, or the alpha would no longer fit into a byte. A lift of 0.5
        // gives 127.
        const Colour glow = theme::kGoldLight.withAlpha(static_cast<std::uint8_t>(255 * lift));
        cairo_pattern_t* halo = cairo_pattern_create_radial(0, 0, radius * 0.9, 0, 0, radius + kGlow);
        cairo_pattern_add_color_stop_rgba(halo, 0, glow.red(), glow.green(), glow.blue(), glow.alpha());
        cairo_pattern_add_color_stop_rgba(halo, 1, glow.red(), glow.green(), glow.blue(), 0);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, radius + kGlow, 0, kTurn);
        cairo_set_source(cr, halo);
        cairo_fill(cr);
        cairo_pattern_destroy(halo);
    }
    cairo_new_path(cr);
    // The origin has moved up by 2 x lift, and the same amount is added here, so the shadow keeps
    // its place on the table while the chip rises from it.
    cairo_arc(cr, 1.2, 1.8 + 2.0 * lift, radius, 0, kTurn);
    shapes::setColour(cr, Colour::hex(0x000000, 90));
    cairo_fill(cr);
    face(cr, look, radius, Inlay::Lettered);
    cairo_restore(cr);
    return canvas;
}

// Shows the chip lying flat and seen at a slant: a flattened face above a band that forms its
// edge.
Canvas ChipArt::side(const ChipLook& look, Size size, int edge) const
{
    Canvas canvas(size.width, size.height);
    cairo_t* cr = canvas.cr();
    const double radius = size.width / 2.0 - 0.5;
    // Leaves room for the edge and a pixel of margin. For 40 x 20 with an edge of 5 this is 14 /
    // 40 = 0.35; the radius is 19.5, the face reaches down to 14.15 and the edge to 19.15.
    const double squash = (size.height - edge - 1.0) / size.width;
    const double centreY = radius * squash + 0.5;
    // The edge: a band below the face, striped with the inserts.
    cairo_save(cr);
    cairo_translate(cr, size.width / 2.0, centreY);
    cairo_scale(cr, 1.0, squash);
    cairo_new_path(cr);
    // The scale flattens offsets as well, so the edge is divided by it first: 5 / 0.35 is about
    // 14.3 units, which come out as 5 pixels. The second arc returns along the lower rim of the
    // face and closes the band.
    cairo_arc(cr, 0, edge / squash, radius, 0, std::numbers::pi);
    cairo_arc_negative(cr, 0, 0, radius, std::numbers::pi, 0);
    cairo_close_path(cr);
    // The path keeps its flattened shape after the restore, while the gradient and the stripes
    // that follow are measured in plain pixels.
    cairo_restore(cr);
    shapes::verticalGradient(cr, centreY, radius * squash + edge, look.base.darker(0.15), look.base.darker(0.45));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    shapes::setColour(cr, look.inserts.darker(0.1));
    for (int i = 0; i < 3; ++i) {
        // The stripes start at 18%, 50% and 82% of the width, so at 7.2, 20 and 32.8 on a picture
        // 40 wide, and the clip trims them to the band.
        const double x = size.width * (0.18 + 0.32 * i);
        cairo_rectangle(cr, x, 0, size.width * 0.12, size.height);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    // The face.
    cairo_save(cr);
    cairo_translate(cr, size.width / 2.0, centreY);
    cairo_scale(cr, 1.0, squash);
    face(cr, look, radius, Inlay::Plain);
    cairo_restore(cr);
    return canvas;
}

Canvas ChipArt::coinTop(int cents, int size) const
{
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const double r = size * 0.46;
    // This shift stays in force for the rest of the drawing, so everything below is placed around
    // the coin's centre.
    cairo_translate(cr, size / 2.0, size / 2.0);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, 0, kTurn);
    shapes::radialGradient(cr, -r * 0.35, -r * 0.4, r * 1.3, theme::kGoldLight, theme::kGoldDark);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r * 0.8, 0, kTurn);
    cairo_set_line_width(cr, r * 0.08);
    shapes::setColour(cr, theme::kGoldDark.withAlpha(200));
    cairo_stroke(cr);
    // The 24 marks, 15 degrees apart, gather in one path and are stroked together. They lie
    // between 0.88 and 0.97 of the radius, outside the ring, which ends at 0.84.
    for (int i = 0; i < 24; ++i) {
        const double a = kTurn * i / 24;
        cairo_move_to(cr, std::cos(a) * r * 0.88, std::sin(a) * r * 0.88);
        cairo_line_to(cr, std::cos(a) * r * 0.97, std::sin(a) * r * 0.97);
    }
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    shapes::setColour(cr, Colour::hex(0x6B4E10));
    const std::string label = coinLabel(cents);
    const double textSize = lettering_.fitting(cr, Lettering::Face::SerifBold, r * 0.7, label, r * 1.3);
    lettering_.centred(cr, Lettering::Face::SerifBold, textSize, label, 0, 0);
    return canvas;
}

// Uses the same flattened geometry as the side of a chip, without stripes or label. The value
// plays no part, so all coins look alike from the side.
Canvas ChipArt::coinSide(Size size, int edge) const
{
    Canvas canvas(size.width, size.height);
    cairo_t* cr = canvas.cr();
    const double radius = size.width / 2.0 - 0.5;
    const double squash = (size.height - edge - 1.0) / size.width;
    cairo_translate(cr, size.width / 2.0, radius * squash + 0.5);
    cairo_scale(cr, 1.0, squash);
    cairo_new_path(cr);
    cairo_arc(cr, 0, edge / squash, radius, 0, std::numbers::pi);
    cairo_arc_negative(cr, 0, 0, radius, std::numbers::pi, 0);
    cairo_close_path(cr);
    shapes::setColour(cr, theme::kGoldDark);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, radius, 0, kTurn);
    shapes::radialGradient(cr, -radius * 0.3, -radius * 0.3, radius * 1.2, theme::kGoldLight, theme::kGold);
    cairo_fill(cr);
    return canvas;
}

// Writes the pictures and records the same names in the set. The value in cents is part of each
// name, as in chip500_top.png, and the different prefixes keep a chip and a coin of equal value
// apart.
ChipSet ChipArt::store(FileStore& files, std::string_view directory) const
{
    ChipSet set;
    set.topSize = {kTopSize, kTopSize};
    set.sideSize = kSideSize;
    set.thickness = kThickness;
    const std::string base(directory);
    for (const ChipLook& look : looks()) {
        ChipPictures pictures;
        pictures.cents = look.cents;
        const std::string stem = base + "/chip" + std::to_string(look.cents);
        pictures.top = stem + "_top.png";
        files.write(pictures.top, top(look, kTopSize, 0.0).png(), FileKind::Image);
        pictures.side = stem + "_side.png";
        files.write(pictures.side, side(look, kSideSize, kSideEdge).png(), FileKind::Image);
        pictures.small = stem + "_small.png";
        files.write(pictures.small, top(look, kSmallSize, 0.0).png(), FileKind::Image);
        pictures.selection.size = {kTopSize, kTopSize};
        // The resting picture doubles as the first frame, so only the raised ones are written in
        // the loop. Their lift grows in equal steps and reaches 1 in the last frame.
        pictures.selection.frames.push_back(pictures.top);
        for (int frame = 1; frame < kSelectionFrames; ++frame) {
            const std::string name = stem + "_lift" + std::to_string(frame) + ".png";
            files.write(name, top(look, kTopSize, static_cast<double>(frame) / (kSelectionFrames - 1)).png(), FileKind::Image);
            pictures.selection.frames.push_back(name);
        }
        set.chips.push_back(std::move(pictures));
    }
    for (const int cents : kCoinCents) {
        CoinPictures coin;
        coin.cents = cents;
        const std::string stem = base + "/coin" + std::to_string(cents);
        coin.top = stem + "_top.png";
        files.write(coin.top, coinTop(cents, kCoinTopSize).png(), FileKind::Image);
        coin.side = stem + "_side.png";
        files.write(coin.side, coinSide(kCoinSideSize, kCoinEdge).png(), FileKind::Image);
        set.coins.push_back(std::move(coin));
    }
    return set;
}

}  // namespace datagen
