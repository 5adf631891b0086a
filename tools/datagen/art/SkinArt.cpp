/*
 * Paints the controls with cairo and hands most of the pictures to NineSlice::store, together with
 * the corner insets that must not stretch. The button builders draw one picture per look through
 * button() and give each a file suffix of its own; panel() pairs panelPicture() with
 * panelInsets(). The rule is written to the store as a plain PNG, and toolbarPlate() only returns
 * its canvas. No state is kept between calls.
 */
#include "art/SkinArt.h"

#include "core/FileStore.h"
#include "art/NineSlice.h"
#include "art/Shapes.h"
#include "art/Theme.h"

#include <numbers>

namespace datagen {

namespace {

// The glow reaches 2 pixels beyond the button body, exactly this margin. Margin and radius add up
// to 2 + 5 = 7, the value of kButtonInset, so a change to either must be carried over there.
constexpr double kMargin = 2.0;
constexpr double kRadius = 5.0;
constexpr int kPanelSize = 64;

Colour grey(Colour colour)
{
    // The weights sum to 100, so white stays at 255 and the result fits a byte. For the red
    // theme's top, 218, 52, 67, it is 10345 / 100 = 103, which is then mixed half and half with a
    // fixed grey to flatten the contrast.
    const auto level = static_cast<std::uint8_t>((colour.r * 30 + colour.g * 59 + colour.b * 11) / 100);
    return Colour{level, level, level, colour.a}.mixed(Colour::hex(0x555555), 0.5);
}

}  // namespace

SkinColours SkinArt::colours(SkinTheme theme)
{
    switch (theme) {
    case SkinTheme::Gold:
        return {Colour::hex(0xF6DB86), Colour::hex(0xB07E24), Colour::hex(0x5E420E), Colour::hex(0x2A1A00), Colour::hex(0xFFF1C2)};
    case SkinTheme::Red:
        return {Colour::hex(0xDA3443), Colour::hex(0x7C0C18), Colour::hex(0x3A0208), theme::kWhite, Colour::hex(0x2A0005)};
    case SkinTheme::Green:
        return {Colour::hex(0x32A95D), Colour::hex(0x0D552A), Colour::hex(0x062E16), theme::kWhite, Colour::hex(0x021A0B)};
    case SkinTheme::Blue:
        return {Colour::hex(0x3F7BD0), Colour::hex(0x153A75), Colour::hex(0x091C3D), theme::kWhite, Colour::hex(0x050F22)};
    case SkinTheme::Black:
        return {Colour::hex(0x4C525E), Colour::hex(0x181B21), Colour::hex(0x000000), theme::kGoldLight, Colour::hex(0x000000)};
    }
    // Reached only by a value outside the enumeration; Gold has a case of its own, so the
    // recursion ends after one step.
    return colours(SkinTheme::Gold);
}

Canvas SkinArt::button(SkinTheme theme, Size size, Look look) const
{
    Canvas canvas(size.width, size.height);
    cairo_t* cr = canvas.cr();
    SkinColours c = colours(theme);
    if (look == Look::Disabled) {
        c = {grey(c.top), grey(c.bottom), grey(c.border), c.text, c.textShadow};
    }
    const bool down = look == Look::Down || look == Look::GlowDown;
    const bool glow = look == Look::Glow || look == Look::GlowDown;
    const double x = kMargin;
    const double y = kMargin;
    const double w = size.width - 2 * kMargin;
    const double h = size.height - 2 * kMargin;
    if (glow) {
        // The wider, fainter ring goes first and the narrower, stronger one over it; the body
        // painted next covers their middles. At ring 2 the shape starts at 2 - 2 = 0, the very
        // edge of the canvas.
        for (int ring = 2; ring >= 1; --ring) {
            shapes::roundedRectangle(cr, x - ring, y - ring, w + 2 * ring, h + 2 * ring, kRadius + ring);
            shapes::setColour(cr, theme::kGoldLight.withAlpha(static_cast<std::uint8_t>(ring == 2 ? 90 : 200)));
            cairo_fill(cr);
        }
    }
    shapes::roundedRectangle(cr, x, y, w, h, kRadius);
    // A pressed button swaps the two ends of the gradient, dark above and light below, so it looks
    // sunken. Down outranks glow here: GlowDown gets the pressed colours and shows its glow only
    // in the rings and the border.
    const Colour top = down ? c.bottom.darker(0.1) : (glow ? c.top.lighter(0.15) : c.top);
    const Colour bottom = down ? c.top.darker(0.15) : c.bottom;
    shapes::verticalGradient(cr, y, h, top, bottom);
    cairo_fill(cr);
    if (!down) {
        // Gloss on the upper half.
        shapes::roundedRectangle(cr, x + 1.5, y + 1.5, w - 3, h * 0.48, kRadius - 1);
        shapes::verticalGradient(cr, y, h * 0.5, theme::kWhite.withAlpha(look == Look::Disabled ? 40 : 110),
                                 theme::kWhite.withAlpha(10));
        cairo_fill(cr);
    }
    // The half pixel puts the centre of the one-pixel line in the middle of a pixel row, so it
    // stays sharp instead of spreading over two.
    shapes::roundedRectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1, kRadius);
    cairo_set_line_width(cr, 1.0);
    shapes::setColour(cr, glow ? theme::kGoldDark : c.border);
    cairo_stroke(cr);
    return canvas;
}

ButtonSkin SkinArt::pushButton(FileStore& files, std::string_view base, SkinTheme theme, Size natural) const
{
    const Insets insets{kButtonInset, kButtonInset, kButtonInset, kButtonInset};
    const std::string stem(base);
    ButtonSkin skin;
    skin.up = NineSlice::store(files, button(theme, natural, Look::Up), insets, stem + "_up");
    skin.down = NineSlice::store(files, button(theme, natural, Look::Down), insets, stem + "_down");
    skin.disabled = NineSlice::store(files, button(theme, natural, Look::Disabled), insets, stem + "_disabled");
    return skin;
}

// Calls pushButton() for the three plain looks and then adds the toggled pair, so a change there
// reaches both kinds. There is no toggled disabled look.
ButtonSkin SkinArt::selectButton(FileStore& files, std::string_view base, SkinTheme theme, Size natural) const
{
    ButtonSkin skin = pushButton(files, base, theme, natural);
    const Insets insets{kButtonInset, kButtonInset, kButtonInset, kButtonInset};
    const std::string stem(base);
    skin.toggledUp = NineSlice::store(files, button(theme, natural, Look::Glow), insets, stem + "_glow");
    skin.toggledDown = NineSlice::store(files, button(theme, natural, Look::GlowDown), insets, stem + "_glowdown");
    return skin;
}

ButtonSkin SkinArt::linkButton(FileStore& files, std::string_view base, SkinTheme theme, Size natural, Joint joint) const
{
    if (joint == Joint::Single) {
        return pushButton(files, base, theme, natural);
    }
    // Drawn wider than needed and cut where the neighbour joins, so the cut side runs straight.
    constexpr int kOverhang = 2 * kButtonInset;
    const Size wide{natural.width + 2 * kOverhang, natural.height};
    // With an overhang of 14 and a natural width of 50 the button is drawn 78 wide. The left piece
    // takes 0 to 50, the middle one 14 to 64, the right one 28 to 78. A cut therefore lies at
    // least 14 pixels from a rounded end, well past the 7 of the corner, and has neither margin
    // nor border.
    const int x = joint == Joint::Left ? 0 : (joint == Joint::Right ? 2 * kOverhang : kOverhang);
    const Rect cut{x, 0, natural.width, natural.height};
    const Insets insets{kButtonInset, kButtonInset, kButtonInset, kButtonInset};
    const std::string stem(base);
    ButtonSkin skin;
    skin.up = NineSlice::store(files, button(theme, wide, Look::Up).cropped(cut), insets, stem + "_up");
    skin.down = NineSlice::store(files, button(theme, wide, Look::Down).cropped(cut), insets, stem + "_down");
    skin.disabled = NineSlice::store(files, button(theme, wide, Look::Disabled).cropped(cut), insets, stem + "_disabled");
    return skin;
}

// Each inset must enclose the corner rounding and the trim, or these would be stretched with the
// panel. For Dialog and Felt the inner line starts at 6.5 and curves over 6, reaching 12.5, or 13
// with half its width, which is inside the 14.
Insets SkinArt::panelInsets(Panel panel)
{
    switch (panel) {
    case Panel::Paper:
        return {4, 4, 4, 4};
    case Panel::Glass:
        return {8, 8, 8, 8};
    case Panel::Dialog:
    case Panel::Felt:
        return {14, 14, 14, 14};
    }
    return {};
}

Canvas SkinArt::panelPicture(Panel panel) const
{
    Canvas canvas(kPanelSize, kPanelSize);
    cairo_t* cr = canvas.cr();
    const double s = kPanelSize;
    switch (panel) {
    case Panel::Dialog:
    case Panel::Felt: {
        shapes::roundedRectangle(cr, 1, 1, s - 2, s - 2, 10);
        if (panel == Panel::Dialog) {
            shapes::verticalGradient(cr, 0, s, Colour::hex(0x232935, 245), Colour::hex(0x0F1218, 245));
        } else {
            shapes::verticalGradient(cr, 0, s, theme::kFelt.lighter(0.05), theme::kFeltDark);
        }
        cairo_fill(cr);
        shapes::roundedRectangle(cr, 2, 2, s - 4, s - 4, 9);
        cairo_set_line_width(cr, 2.0);
        shapes::verticalGradient(cr, 0, s, theme::kGoldLight, theme::kGoldDark);
        cairo_stroke(cr);
        shapes::roundedRectangle(cr, 6.5, 6.5, s - 13, s - 13, 6);
        cairo_set_line_width(cr, 1.0);
        shapes::setColour(cr, theme::kGold.withAlpha(150));
        cairo_stroke(cr);
        break;
    }
    case Panel::Glass:
        shapes::roundedRectangle(cr, 0.5, 0.5, s - 1, s - 1, 6);
        shapes::setColour(cr, Colour::hex(0x0B0E13, 200));
        // Keeps the path for the stroke below; a plain cairo_fill would clear it and leave no
        // border.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.0);
        shapes::setColour(cr, theme::kGold.withAlpha(170));
        cairo_stroke(cr);
        break;
    case Panel::Paper:
        shapes::roundedRectangle(cr, 0.5, 0.5, s - 1, s - 1, 3);
        shapes::setColour(cr, Colour::hex(0xFFF8E1));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.0);
        shapes::setColour(cr, Colour::hex(0x5E420E));
        cairo_stroke(cr);
        break;
    }
    return canvas;
}

CompoundArt SkinArt::panel(FileStore& files, std::string_view base, Panel panel) const
{
    return NineSlice::store(files, panelPicture(panel), panelInsets(panel), base);
}

CompoundArt SkinArt::entryField(FileStore& files, std::string_view base) const
{
    constexpr Size kSize{40, 26};
    Canvas canvas(kSize.width, kSize.height);
    cairo_t* cr = canvas.cr();
    shapes::roundedRectangle(cr, 0.5, 0.5, kSize.width - 1, kSize.height - 1, 4);
    shapes::verticalGradient(cr, 0, kSize.height, Colour::hex(0xE9E4D6), Colour::hex(0xFFFDF6));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.0);
    shapes::setColour(cr, theme::kGoldDark);
    cairo_stroke(cr);
    return NineSlice::store(files, canvas, {5, 5, 5, 5}, base);
}

std::string SkinArt::rule(FileStore& files, std::string_view base, int width) const
{
    Canvas canvas(width, 3);
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, 0, width, 0);
    // Both ends have alpha 0, so the line fades in from the left, is solid in the middle and fades
    // out to the right.
    cairo_pattern_add_color_stop_rgba(pattern, 0, theme::kGold.red(), theme::kGold.green(), theme::kGold.blue(), 0);
    cairo_pattern_add_color_stop_rgba(pattern, 0.5, theme::kGoldLight.red(), theme::kGoldLight.green(), theme::kGoldLight.blue(), 1);
    cairo_pattern_add_color_stop_rgba(pattern, 1, theme::kGold.red(), theme::kGold.green(), theme::kGold.blue(), 0);
    cairo_rectangle(cr, 0, 1, width, 1);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
    const std::string name = std::string(base) + ".png";
    files.write(name, canvas.png(), FileKind::Image);
    return name;
}

Canvas SkinArt::toolbarPlate(Size size)
{
    Canvas canvas(size.width, size.height);
    cairo_t* cr = canvas.cr();
    shapes::roundedRectangle(cr, 0.5, 0.5, size.width - 1, size.height - 1, 8);
    shapes::setColour(cr, Colour::hex(0x0B0E13, 190));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.0);
    shapes::setColour(cr, theme::kGold.withAlpha(190));
    cairo_stroke(cr);
    return canvas;
}

}  // namespace datagen
