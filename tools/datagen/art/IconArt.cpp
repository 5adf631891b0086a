/*
 * Draws the small symbols of the user interface and stores them as pictures: buttons in their
 * states, animation frames, mouse cursors and a window icon. Button and mail pictures share one
 * routine for symbols, which draws around the origin in the current colour; its callers therefore
 * paint the background, move the origin to the middle and set the colour before calling it. Each
 * picture or frame gets a new canvas, so transformations and line settings do not carry over from
 * one to the next. The stored names are gathered into the skin, frame list or cursor that is
 * returned.
 */
#include "art/IconArt.h"

#include "core/FileStore.h"
#include "art/Lettering.h"
#include "art/NineSlice.h"
#include "art/Shapes.h"
#include "art/Theme.h"

#include <cmath>
#include <numbers>

namespace datagen {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// Draws a head that points up at angle 0. As y grows downwards, positive angles turn it clockwise,
// so a quarter turn points right.
void arrowHead(cairo_t* cr, double s, double angle)
{
    cairo_save(cr);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -0.28 * s, 0.16 * s);
    cairo_line_to(cr, 0, -0.18 * s);
    cairo_line_to(cr, 0.28 * s, 0.16 * s);
    cairo_close_path(cr);
    // Undoes the rotation but not the path, because cairo does not keep the path in its saved
    // state; the fill still finds the triangle.
    cairo_restore(cr);
    cairo_fill(cr);
}

// Hands the name back after writing, so that a caller can store a picture and record its name in
// one expression.
std::string stored(FileStore& files, const Canvas& canvas, std::string name)
{
    files.write(name, canvas.png(), FileKind::Image);
    return name;
}

}  // namespace

// Measures are fractions of `s` from the origin. The line cap, join and width are changed and not
// put back, so a caller that draws on afterwards must save the context or set them again.
void IconArt::glyph(cairo_t* cr, Glyph glyph, double s) const
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.1);
    switch (glyph) {
    case Glyph::Back:
        // The curved shaft ends at x = -0.12, under the arrow head that spans -0.3 to -0.08, so
        // the two pieces join without a gap.
        cairo_move_to(cr, 0.25 * s, 0.2 * s);
        cairo_curve_to(cr, 0.25 * s, -0.1 * s, 0.05 * s, -0.12 * s, -0.12 * s, -0.12 * s);
        cairo_stroke(cr);
        cairo_move_to(cr, -0.3 * s, -0.12 * s);
        cairo_line_to(cr, -0.08 * s, -0.3 * s);
        cairo_line_to(cr, -0.08 * s, 0.06 * s);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    case Glyph::Options:
        for (int tooth = 0; tooth < 8; ++tooth) {
            // Each tooth is added to one path under its own rotation, 45 degrees apart, and all
            // are filled together. They reach from 0.34 in to 0.22, overlapping the wheel of
            // radius 0.25.
            cairo_save(cr);
            cairo_rotate(cr, kTurn * tooth / 8);
            cairo_rectangle(cr, -0.07 * s, -0.34 * s, 0.14 * s, 0.12 * s);
            cairo_restore(cr);
        }
        cairo_fill(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 0.25 * s, 0, kTurn);
        cairo_new_sub_path(cr);
        // Runs against the direction of the outer circle. Under cairo's default winding rule the
        // two cancel out, which leaves the hub as a hole; with the same direction it would be
        // filled.
        cairo_arc_negative(cr, 0, 0, 0.1 * s, kTurn, 0);
        cairo_fill(cr);
        break;
    case Glyph::Cashier:
        lettering_.select(cr, Lettering::Face::SansBold, s * 0.62);
        lettering_.centredPath(cr, "$", 0, 0);
        cairo_fill(cr);
        break;
    case Glyph::Help:
        lettering_.select(cr, Lettering::Face::SansBold, s * 0.62);
        lettering_.centredPath(cr, "?", 0, 0);
        cairo_fill(cr);
        break;
    case Glyph::Minimise:
        cairo_move_to(cr, -0.22 * s, 0.2 * s);
        cairo_line_to(cr, 0.22 * s, 0.2 * s);
        cairo_stroke(cr);
        break;
    case Glyph::Maximise:
        cairo_set_line_width(cr, s * 0.08);
        cairo_rectangle(cr, -0.22 * s, -0.2 * s, 0.44 * s, 0.4 * s);
        cairo_stroke(cr);
        cairo_rectangle(cr, -0.22 * s, -0.2 * s, 0.44 * s, 0.1 * s);
        cairo_fill(cr);
        break;
    case Glyph::Restore:
        cairo_set_line_width(cr, s * 0.07);
        cairo_rectangle(cr, -0.12 * s, -0.26 * s, 0.36 * s, 0.3 * s);
        cairo_stroke(cr);
        cairo_rectangle(cr, -0.26 * s, -0.08 * s, 0.36 * s, 0.3 * s);
        cairo_stroke(cr);
        break;
    case Glyph::Exit:
        cairo_set_line_width(cr, s * 0.11);
        cairo_move_to(cr, -0.2 * s, -0.2 * s);
        cairo_line_to(cr, 0.2 * s, 0.2 * s);
        cairo_move_to(cr, 0.2 * s, -0.2 * s);
        cairo_line_to(cr, -0.2 * s, 0.2 * s);
        cairo_stroke(cr);
        break;
    case Glyph::Mail:
        cairo_set_line_width(cr, s * 0.06);
        cairo_rectangle(cr, -0.3 * s, -0.2 * s, 0.6 * s, 0.4 * s);
        cairo_stroke(cr);
        cairo_move_to(cr, -0.3 * s, -0.2 * s);
        cairo_line_to(cr, 0, 0.05 * s);
        cairo_line_to(cr, 0.3 * s, -0.2 * s);
        cairo_stroke(cr);
        break;
    case Glyph::ArrowUp:
        arrowHead(cr, s, 0);
        break;
    case Glyph::ArrowDown:
        arrowHead(cr, s, std::numbers::pi);
        break;
    case Glyph::ArrowLeft:
        arrowHead(cr, s, -std::numbers::pi / 2);
        break;
    case Glyph::ArrowRight:
        arrowHead(cr, s, std::numbers::pi / 2);
        break;
    }
}

Canvas IconArt::round(Glyph symbol, int size, Face face) const
{
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const double c = size / 2.0;
    // Leaves a margin for the rim: at size 32 the disc has radius 15, and the rim, 1.5 wide at
    // radius 14.5, ends at 15.25, inside the 16 available.
    const double r = size / 2.0 - 1.0;
    cairo_arc(cr, c, c, r, 0, kTurn);
    // A pressed button runs from dark to light, the reverse of a raised one, so it looks hollow.
    // The disabled state keeps the raised background and differs in its rim and symbol.
    if (face == Face::Down) {
        shapes::verticalGradient(cr, 0, size, Colour::hex(0x07090C), Colour::hex(0x262B35));
    } else {
        shapes::verticalGradient(cr, 0, size, Colour::hex(0x3A404C), Colour::hex(0x0C0E12));
    }
    cairo_fill(cr);
    cairo_arc(cr, c, c, r - 0.5, 0, kTurn);
    cairo_set_line_width(cr, 1.5);
    shapes::verticalGradient(cr, 0, size, face == Face::Disabled ? theme::kGreyDisabled : theme::kGoldLight,
                             face == Face::Disabled ? Colour::hex(0x3C3C3C) : theme::kGoldDark);
    cairo_stroke(cr);
    cairo_save(cr);
    // Moves the symbol one pixel right and down while pressed.
    const double press = face == Face::Down ? 1.0 : 0.0;
    cairo_translate(cr, c + press, c + press);
    shapes::setColour(cr, face == Face::Disabled ? theme::kGreyDisabled : theme::kGoldLight);
    glyph(cr, symbol, size);
    cairo_restore(cr);
    return canvas;
}

ButtonSkin IconArt::roundButton(FileStore& files, std::string_view base, Glyph symbol, int size,
                                std::optional<Glyph> toggled) const
{
    const std::string stem(base);
    ButtonSkin skin;
    skin.up = NineSlice::storeSingle(files, round(symbol, size, Face::Up), stem + "_up");
    skin.down = NineSlice::storeSingle(files, round(symbol, size, Face::Down), stem + "_down");
    skin.disabled = NineSlice::storeSingle(files, round(symbol, size, Face::Disabled), stem + "_disabled");
    // The toggled entries stay at their defaults without a second symbol, and a toggled button
    // gets no disabled picture of its own.
    if (toggled) {
        skin.toggledUp = NineSlice::storeSingle(files, round(*toggled, size, Face::Up), stem + "_toggled_up");
        skin.toggledDown = NineSlice::storeSingle(files, round(*toggled, size, Face::Down), stem + "_toggled_down");
    }
    return skin;
}

ButtonSkin IconArt::arrowButton(FileStore& files, std::string_view base, Glyph symbol, int size) const
{
    const std::string stem(base);
    ButtonSkin skin;
    // Stores just the raised and pressed pictures; the other entries of the skin keep their
    // defaults.
    for (const bool down : {false, true}) {
        Canvas canvas(size, size);
        cairo_t* cr = canvas.cr();
        // The half-pixel inset centres the one-pixel outline on whole pixels, so its straight
        // sides stay sharp.
        shapes::roundedRectangle(cr, 0.5, 0.5, size - 1, size - 1, 3);
        shapes::verticalGradient(cr, 0, size, down ? Colour::hex(0x0C0E12) : Colour::hex(0x3A404C),
                                 down ? Colour::hex(0x2A2F39) : Colour::hex(0x111318));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.0);
        shapes::setColour(cr, theme::kGoldDark);
        cairo_stroke(cr);
        cairo_translate(cr, size / 2.0, size / 2.0 + (down ? 1 : 0));
        shapes::setColour(cr, theme::kGoldLight);
        glyph(cr, symbol, size);
        (down ? skin.down : skin.up) = NineSlice::storeSingle(files, canvas, stem + (down ? "_down" : "_up"));
    }
    return skin;
}

FrameArt IconArt::mail(FileStore& files, std::string_view base, int size) const
{
    FrameArt art;
    art.size = {size, size};
    constexpr int kFrames = 6;
    for (int frame = 0; frame < kFrames; ++frame) {
        Canvas canvas(size, size);
        cairo_t* cr = canvas.cr();
        // Half a sine wave over six frames: 0, 0.5, 0.87, 1, 0.87, 0.5. The next value would be 0
        // again, which is frame 0, so the loop closes without a doubled frame. The disc's alpha
        // goes from 60 up to 230 and back.
        const double brightness = std::sin(std::numbers::pi * frame / kFrames);
        cairo_arc(cr, size / 2.0, size / 2.0, size / 2.0 - 1, 0, kTurn);
        shapes::setColour(cr, theme::kCardRed.withAlpha(static_cast<std::uint8_t>(60 + 170 * brightness)));
        cairo_fill(cr);
        cairo_translate(cr, size / 2.0, size / 2.0);
        shapes::setColour(cr, theme::kWhite.mixed(theme::kGoldLight, brightness));
        glyph(cr, Glyph::Mail, size);
        art.frames.push_back(stored(files, canvas, std::string(base) + std::to_string(frame) + ".png"));
    }
    return art;
}

FrameArt IconArt::spinner(FileStore& files, std::string_view base, int size, int frames) const
{
    FrameArt art;
    art.size = {size, size};
    for (int frame = 0; frame < frames; ++frame) {
        Canvas canvas(size, size);
        cairo_t* cr = canvas.cr();
        const double c = size / 2.0;
        // A ring of dots, the bright one running round.
        constexpr int kDots = 12;
        for (int dot = 0; dot < kDots; ++dot) {
            // Dot 0 stands at the top, and the dots follow clockwise.
            const double angle = kTurn * dot / kDots - std::numbers::pi / 2;
            // Counts how many places a dot lies behind the bright one. With 8 frames, frame 2 puts
            // the bright dot at 2 * 12 / 8 = 3: dot 3 has age 0, dot 2 age 1 and dot 4 age 11.
            // Adding `kDots` keeps the remainder from going negative. With more than 12 frames
            // some neighbouring frames look alike.
            const int age = (frame * kDots / frames - dot + kDots) % kDots;
            const double fade = 1.0 - age / static_cast<double>(kDots);
            cairo_new_path(cr);
            cairo_arc(cr, c + std::cos(angle) * size * 0.36, c + std::sin(angle) * size * 0.36, size * 0.075, 0, kTurn);
            // Squaring the fade makes the tail drop quickly: alpha is 255 at age 0, 93 at age 6
            // and 41 at age 11, so the ring never vanishes completely.
            shapes::setColour(cr, theme::kGoldLight.withAlpha(static_cast<std::uint8_t>(40 + 215 * fade * fade)));
            cairo_fill(cr);
        }
        art.frames.push_back(stored(files, canvas, std::string(base) + std::to_string(frame) + ".png"));
    }
    return art;
}

FrameArt IconArt::pointer(FileStore& files, std::string_view base, Size size, int frames) const
{
    FrameArt art;
    art.size = size;
    for (int frame = 0; frame < frames; ++frame) {
        Canvas canvas(size.width, size.height);
        cairo_t* cr = canvas.cr();
        // A cosine swing that starts at the top and returns to it after the last frame. For a
        // height of 40 and 4 frames the arrow is lowered by 0, 5, 10 and 5 pixels.
        const double bob = (size.height * 0.25) * (0.5 - 0.5 * std::cos(kTurn * frame / frames));
        const double w = size.width;
        const double top = bob + 1;
        // Together with the largest swing of a quarter of the height this nearly fills the
        // picture: at height 40 the lowest tip is at 10 + 1 + 28.8 = 39.8.
        const double h = size.height * 0.72;
        cairo_move_to(cr, w * 0.32, top);
        cairo_line_to(cr, w * 0.68, top);
        cairo_line_to(cr, w * 0.68, top + h * 0.45);
        cairo_line_to(cr, w * 0.95, top + h * 0.45);
        cairo_line_to(cr, w * 0.5, top + h);
        cairo_line_to(cr, w * 0.05, top + h * 0.45);
        cairo_line_to(cr, w * 0.32, top + h * 0.45);
        cairo_close_path(cr);
        // The gradient starts at `top`, so the shading travels with the arrow instead of staying
        // fixed in the picture.
        shapes::verticalGradient(cr, top, h, theme::kGoldLight, theme::kGoldDark);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.0);
        shapes::setColour(cr, Colour::hex(0x3A2A05));
        cairo_stroke(cr);
        art.frames.push_back(stored(files, canvas, std::string(base) + std::to_string(frame) + ".png"));
    }
    return art;
}

CursorArt IconArt::cursor(FileStore& files, std::string_view base, CursorShape shape) const
{
    // The outlines and hotspots below are absolute pixels for this size, so changing it alone
    // would not scale them.
    constexpr int kSize = 32;
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // This is the arrow's hotspot, the pixel whose middle is the tip at (1.5, 1.5). The other
    // shapes replace it, and a change to an outline has to move its hotspot too.
    Point hotspot{1, 1};
    switch (shape) {
    case CursorShape::Arrow:
        cairo_move_to(cr, 1.5, 1.5);
        cairo_line_to(cr, 1.5, 22);
        cairo_line_to(cr, 6.5, 17);
        cairo_line_to(cr, 10, 25);
        cairo_line_to(cr, 13.5, 23.5);
        cairo_line_to(cr, 10, 15.5);
        cairo_line_to(cr, 16.5, 15.5);
        cairo_close_path(cr);
        shapes::verticalGradient(cr, 0, 25, theme::kWhite, theme::kGoldLight);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.2);
        shapes::setColour(cr, theme::kBlack);
        cairo_stroke(cr);
        break;
    case CursorShape::Hand:
        // The fingertip: the finger spans x from 7 to 11.5 and its curve peaks near y = 1.5.
        hotspot = {9, 1};
        // Index finger up, three fingers folded, thumb at the side, a gold cuff.
        cairo_new_path(cr);
        cairo_move_to(cr, 7, 15);
        cairo_line_to(cr, 7, 3.5);
        cairo_curve_to(cr, 7, 0.8, 11.5, 0.8, 11.5, 3.5);
        cairo_line_to(cr, 11.5, 11);
        cairo_curve_to(cr, 11.5, 9, 15.5, 9, 15.5, 11.5);
        cairo_curve_to(cr, 15.5, 10, 19.5, 10, 19.5, 12.5);
        cairo_curve_to(cr, 19.5, 11.5, 23.5, 11.5, 23.5, 14);
        cairo_line_to(cr, 23.5, 21);
        cairo_curve_to(cr, 23.5, 24, 21.5, 26, 19, 26);
        cairo_line_to(cr, 10, 26);
        cairo_curve_to(cr, 8, 26, 6.5, 25, 5.5, 23);
        cairo_line_to(cr, 2, 17.5);
        cairo_curve_to(cr, 1, 15.5, 3.5, 13.5, 5.5, 15.5);
        cairo_close_path(cr);
        shapes::setColour(cr, theme::kWhite);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.2);
        shapes::setColour(cr, theme::kBlack);
        cairo_stroke(cr);
        // The creases between the folded fingers, still in the black of the outline. Their thinner
        // line width also applies to the edge of the cuff below.
        cairo_move_to(cr, 15.5, 11.5);
        cairo_line_to(cr, 15.5, 15);
        cairo_move_to(cr, 19.5, 12.5);
        cairo_line_to(cr, 19.5, 15.5);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        shapes::roundedRectangle(cr, 8.5, 26.5, 15, 4.5, 1.5);
        shapes::setColour(cr, theme::kGold);
        cairo_fill_preserve(cr);
        shapes::setColour(cr, theme::kGoldDark);
        cairo_stroke(cr);
        break;
    case CursorShape::Wait:
        hotspot = {16, 16};
        cairo_move_to(cr, 8, 3);
        // The outline passes through (16, 16) twice, giving two triangles that meet at the waist,
        // where the hotspot lies.
        cairo_line_to(cr, 24, 3);
        cairo_line_to(cr, 16, 16);
        cairo_line_to(cr, 24, 29);
        cairo_line_to(cr, 8, 29);
        cairo_line_to(cr, 16, 16);
        cairo_close_path(cr);
        shapes::setColour(cr, Colour::hex(0xFFFFFF, 220));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.4);
        shapes::setColour(cr, theme::kBlack);
        cairo_stroke(cr);
        cairo_move_to(cr, 11, 27.5);
        cairo_line_to(cr, 21, 27.5);
        cairo_line_to(cr, 16, 20);
        cairo_close_path(cr);
        shapes::setColour(cr, theme::kGold);
        cairo_fill(cr);
        // The end bars come last so that they cover the outline at the top and bottom edges of the
        // glass.
        cairo_rectangle(cr, 6, 1, 20, 3);
        cairo_rectangle(cr, 6, 28, 20, 3);
        shapes::setColour(cr, theme::kGoldDark);
        cairo_fill(cr);
        break;
    }
    return {stored(files, canvas, std::string(base) + ".png"), hotspot};
}

std::string IconArt::windowIcon(FileStore& files, std::string_view base, int size) const
{
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const double c = size / 2.0;
    cairo_arc(cr, c, c, c - 1, 0, kTurn);
    shapes::radialGradient(cr, c * 0.7, c * 0.6, c * 1.3, Colour::hex(0x3A3A3A), Colour::hex(0x0A0A0A));
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        // Each mark is 0.4 radians wide and starts 0.2 early, which centres the six marks on
        // multiples of 60 degrees.
        const double from = kTurn * i / 6 - 0.2;
        cairo_new_path(cr);
        cairo_arc(cr, c, c, c - 1.5, from, from + 0.4);
        // Returns along the inner radius in the opposite direction; cairo adds the straight side
        // between the arcs, and closing the path adds the other. At size 64 the mark lies between
        // radius 24.96 and 30.5.
        cairo_arc_negative(cr, c, c, c * 0.78, from + 0.4, from);
        cairo_close_path(cr);
        shapes::setColour(cr, theme::kGold);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    shapes::spade(cr, c, c, size * 0.5);
    shapes::verticalGradient(cr, c - size * 0.25, size * 0.5, theme::kGoldLight, theme::kGold);
    cairo_fill(cr);
    return stored(files, canvas, std::string(base) + ".png");
}

}  // namespace datagen
