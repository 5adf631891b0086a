/*
 * Draws a roulette wheel with cairo in wheel units: the origin is the centre, 1 is the wheel's
 * radius, and angles count pockets clockwise from the top. The picture methods set up that
 * transform and then call shared drawing layers. wheel() stacks bowl, cover and head, while
 * turret, turret shadow and ball get canvases of the same size, so they line up when laid over it.
 * closeUp() shows bowl and head larger, without the cover. order() ties pocket positions to
 * numbers, and through them to colours and labels.
 */
#include "art/WheelArt.h"

#include "art/Lettering.h"
#include "art/Shapes.h"
#include "art/Theme.h"
#include "core/DataSetError.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace datagen {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kStep = kTurn / WheelArt::kPockets;

// Radii in wheel radii.
constexpr double kRimInner = 0.92;
constexpr double kTrackInner = 0.80;
// The middle of the track, (0.80 + 0.92) / 2. The deflector, number and pocket ball radii are
// likewise the middles of their rings, so move them along with the ring edges.
constexpr double kTrackBall = 0.86;
constexpr double kBowlInner = 0.70;
constexpr double kDeflectors = 0.75;
constexpr double kNumbersInner = 0.58;
constexpr double kNumberText = 0.64;
constexpr double kPocketsInner = 0.45;
constexpr double kPocketBall = 0.515;
constexpr double kBallRadius = 0.03;
constexpr double kSpokeReach = 0.34;
constexpr int kDeflectorCount = 8;
// Pixels per wheel radius in the close-up: a pocket some 25 pixels wide.
constexpr double kCloseScale = 300;

const Colour kRed = Colour::hex(0xC41E2A);
const Colour kBlack = Colour::hex(0x161616);
const Colour kGreen = Colour::hex(0x0B7A3B);
const Colour kNumberInk = Colour::hex(0xF4EEDC);
const Colour kChrome = Colour::hex(0xD8DCE0);
const Colour kTrackWood = Colour::hex(0xC9A46A);
const Colour kRimWood = Colour::hex(0x6B3F22);

// A point at `step` and `radius` in wheel units around the origin.
double xAt(double step, double radius) { return radius * std::sin(step * kStep); }
// Negative because cairo's y grows downwards: step 0 is at the top and step 9.5, a quarter turn,
// at the right.
double yAt(double step, double radius) { return -radius * std::cos(step * kStep); }

// cairo's angle (from +x, clockwise on the screen) of a step.
double cairoAngle(double step) { return step * kStep - std::numbers::pi / 2; }

// Leaves a closed path for the caller to fill or stroke. The outer arc runs clockwise and the
// inner one back, so over a full circle the windings cancel in the hole and only the ring is
// filled.
void annulus(cairo_t* cr, double inner, double outer, double fromStep, double toStep)
{
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, outer, cairoAngle(fromStep), cairoAngle(toStep));
    cairo_arc_negative(cr, 0, 0, inner, cairoAngle(toStep), cairoAngle(fromStep));
    cairo_close_path(cr);
}

void ringLine(cairo_t* cr, double radius, double width, Colour colour)
{
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, radius, 0, kTurn);
    cairo_set_line_width(cr, width);
    shapes::setColour(cr, colour);
    cairo_stroke(cr);
}

Colour pocketColour(WheelArt::Pocket pocket)
{
    switch (pocket) {
        case WheelArt::Pocket::Red:
            return kRed;
        case WheelArt::Pocket::Black:
            return kBlack;
        case WheelArt::Pocket::Green:
            return kGreen;
    }
    return kGreen;
}

}  // namespace

const std::array<int, WheelArt::kPockets>& WheelArt::order()
{
    // From "0" to "00" and back, each half 19 pockets.
    static constexpr std::array<int, kPockets> kOrder{
        kZero,       28, 9,  26, 30, 11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1,
        kDoubleZero, 27, 10, 25, 29, 12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2};
    return kOrder;
}

// Turns a number into its position in order(), which is also its step while the head is unturned:
// 28 gives 1 and 27 gives 20. Double zero goes in as kDoubleZero; a number without a pocket
// throws.
int WheelArt::indexOf(int number)
{
    const auto& pockets = order();
    const auto found = std::find(pockets.begin(), pockets.end(), number);
    if (found == pockets.end()) {
        throw DataSetError("no pocket " + std::to_string(number) + " on the wheel");
    }
    return static_cast<int>(found - pockets.begin());
}

WheelArt::Pocket WheelArt::pocket(int number)
{
    static constexpr std::array<int, 18> kReds{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    if (number == kZero || number == kDoubleZero) {
        return Pocket::Green;
    }
    return std::find(kReds.begin(), kReds.end(), number) != kReds.end() ? Pocket::Red : Pocket::Black;
}

std::string WheelArt::label(int number)
{
    return number == kZero ? "0" : (number == kDoubleZero ? "00" : std::to_string(number));
}

// The two cover bounds are steps clockwise from the top and belong to the fixed bowl, so they do
// not move with the head.
WheelArt::WheelArt(const Lettering& lettering, int size, double coverFrom, double coverTo)
    : lettering_(lettering), size_(size), coverFrom_(coverFrom), coverTo_(coverTo)
{}

void WheelArt::bowl(cairo_t* cr) const
{
    annulus(cr, kRimInner, 1.0, 0, kPockets);
    shapes::radialGradient(cr, 0, 0, 1.0, kRimWood.lighter(0.1), kRimWood.darker(0.25));
    cairo_fill(cr);
    annulus(cr, kTrackInner, kRimInner, 0, kPockets);
    shapes::radialGradient(cr, 0, 0, kRimInner, kTrackWood.darker(0.2), kTrackWood.lighter(0.15));
    cairo_fill(cr);
    annulus(cr, kBowlInner, kTrackInner, 0, kPockets);
    shapes::radialGradient(cr, 0, 0, kTrackInner, kRimWood.darker(0.1), kRimWood.lighter(0.25));
    cairo_fill(cr);
    ringLine(cr, kRimInner, 0.012, theme::kGold);
    ringLine(cr, kTrackInner, 0.008, theme::kGoldDark);
    // The deflectors that throw the ball off its course as it falls.
    shapes::setColour(cr, kChrome);
    for (int i = 0; i < kDeflectorCount; ++i) {
        // Eight deflectors over 38 steps stand 4.75 apart; the half shifts the first to 2.375, so
        // none is at the very top.
        const double step = (i + 0.5) * kPockets / kDeflectorCount;
        const double x = xAt(step, kDeflectors);
        const double y = yAt(step, kDeflectors);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, step * kStep);
        cairo_move_to(cr, 0, -0.035);
        cairo_line_to(cr, 0.016, 0);
        cairo_line_to(cr, 0, 0.035);
        cairo_line_to(cr, -0.016, 0);
        cairo_close_path(cr);
        // Cairo keeps the path already transformed, so the diamond stays in place when the
        // rotation is undone before the fill.
        cairo_restore(cr);
        cairo_fill(cr);
    }
}

// A smoked glass hood over the ball track, under which the ball runs out of sight.
void WheelArt::cover(cairo_t* cr) const
{
    annulus(cr, kTrackInner - 0.01, kRimInner + 0.01, coverFrom_, coverTo_);
    shapes::setColour(cr, Colour::hex(0x1E1208, 150));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.012);
    shapes::setColour(cr, theme::kGold);
    cairo_stroke(cr);
}

// Adds `turn` to every pocket's step, so a positive value turns the head clockwise, and 38 brings
// it round to the start. Colours come first, then frets, rings and numbers, so the later lines
// cover the seams between the fills.
void WheelArt::head(cairo_t* cr, double turn) const
{
    // The cone.
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, kPocketsInner, 0, kTurn);
    shapes::radialGradient(cr, -0.08, -0.1, kPocketsInner, Colour::hex(0xC08A52), Colour::hex(0x7A4A26));
    cairo_fill(cr);
    ringLine(cr, 0.3, 0.006, theme::kGoldDark);
    ringLine(cr, 0.16, 0.006, theme::kGoldDark);
    for (int k = 0; k < kPockets; ++k) {
        const Colour colour = pocketColour(pocket(order()[static_cast<std::size_t>(k)]));
        const double step = k + turn;
        annulus(cr, kNumbersInner, kBowlInner, step - 0.5, step + 0.5);
        shapes::setColour(cr, colour);
        cairo_fill(cr);
        annulus(cr, kPocketsInner, kNumbersInner, step - 0.5, step + 0.5);
        shapes::setColour(cr, colour.darker(0.2));
        cairo_fill(cr);
    }
    // The frets between the pockets.
    shapes::setColour(cr, kChrome);
    cairo_set_line_width(cr, 0.01);
    for (int k = 0; k < kPockets; ++k) {
        const double step = k + turn + 0.5;
        cairo_move_to(cr, xAt(step, kPocketsInner), yAt(step, kPocketsInner));
        cairo_line_to(cr, xAt(step, kBowlInner), yAt(step, kBowlInner));
    }
    cairo_stroke(cr);
    ringLine(cr, kBowlInner, 0.01, theme::kGold);
    ringLine(cr, kNumbersInner, 0.008, theme::kGold);
    ringLine(cr, kPocketsInner, 0.01, theme::kGold);
    numbers(cr, turn);
}

void WheelArt::numbers(cairo_t* cr, double turn) const
{
    shapes::setColour(cr, kNumberInk);
    for (int k = 0; k < kPockets; ++k) {
        const double step = k + turn;
        const std::string text = label(order()[static_cast<std::size_t>(k)]);
        cairo_save(cr);
        cairo_translate(cr, xAt(step, kNumberText), yAt(step, kNumberText));
        // Turns each label with its pocket, so its top points to the rim.
        cairo_rotate(cr, step * kStep);
        const double size = lettering_.fitting(cr, Lettering::Face::CondensedBold, 0.085, text, 0.085);
        lettering_.centred(cr, Lettering::Face::CondensedBold, size, text, 0, 0);
        cairo_restore(cr);
    }
}

// Four arms with knobs around a dome; the shadow is the same shape, dark and a little away
// from the light at the upper left.
void WheelArt::turret(cairo_t* cr, double turn, bool shadow) const
{
    if (shadow) {
        // Moved before the arms are rotated, so the shadow falls to the lower right at whatever
        // turn. The shift is not undone here and applies to anything drawn on this context
        // afterwards.
        cairo_translate(cr, 0.035, 0.045);
    }
    const Colour metal = shadow ? Colour::hex(0x000000, 95) : theme::kGold;
    for (int arm = 0; arm < 4; ++arm) {
        // The arms are 38 / 4 = 9.5 steps apart, so the turret looks the same again after a turn
        // of 9.5.
        const double step = turn + arm * kPockets / 4.0;
        cairo_save(cr);
        cairo_rotate(cr, step * kStep);
        cairo_move_to(cr, -0.03, -0.05);
        cairo_line_to(cr, -0.012, -kSpokeReach);
        cairo_line_to(cr, 0.012, -kSpokeReach);
        cairo_line_to(cr, 0.03, -0.05);
        cairo_close_path(cr);
        // Without a new sub-path the arc would be joined to the arm by a stray line. Both outlines
        // run clockwise, so their overlap stays filled.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, -kSpokeReach, 0.032, 0, kTurn);
        if (shadow) {
            shapes::setColour(cr, metal);
        } else {
            cairo_pattern_t* shine = cairo_pattern_create_linear(-0.03, 0, 0.03, 0);
            cairo_pattern_add_color_stop_rgb(shine, 0, theme::kGoldDark.red(), theme::kGoldDark.green(),
                                             theme::kGoldDark.blue());
            cairo_pattern_add_color_stop_rgb(shine, 0.5, theme::kGoldLight.red(), theme::kGoldLight.green(),
                                             theme::kGoldLight.blue());
            cairo_pattern_add_color_stop_rgb(shine, 1, theme::kGoldDark.red(), theme::kGoldDark.green(),
                                             theme::kGoldDark.blue());
            // Set while the rotation is in force, so the shine runs across each arm. The context
            // then holds its own reference, which is why the pattern can be released before the
            // fill.
            cairo_set_source(cr, shine);
            cairo_pattern_destroy(shine);
        }
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 0.09, 0, kTurn);
    if (shadow) {
        shapes::setColour(cr, metal);
    } else {
        shapes::radialGradient(cr, -0.03, -0.035, 0.1, theme::kGoldLight, theme::kGoldDark);
    }
    cairo_fill(cr);
}

void WheelArt::ball(cairo_t* cr, double x, double y, double radius, double alpha) const
{
    if (alpha >= 1.0) {
        cairo_new_path(cr);
        cairo_arc(cr, x + radius * 0.3, y + radius * 0.4, radius, 0, kTurn);
        shapes::setColour(cr, Colour::hex(0x000000, 70));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, x, y, radius, 0, kTurn);
    // Alpha must lie within 0 to 1 to fit the byte; 0.25 becomes 64.
    const auto a = static_cast<std::uint8_t>(std::lround(255 * alpha));
    shapes::radialGradient(cr, x - radius * 0.35, y - radius * 0.4, radius * 1.4, Colour::hex(0xFFFFFF, a),
                           Colour::hex(0xC4C8CC, a));
    cairo_fill(cr);
}

Canvas WheelArt::wheel(double turn) const
{
    Canvas canvas(size_, size_);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, centre(), centre());
    cairo_scale(cr, radius(), radius());
    bowl(cr);
    cover(cr);
    head(cr, turn);
    return canvas;
}

Canvas WheelArt::spokes(double turn) const
{
    Canvas canvas(size_, size_);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, centre(), centre());
    cairo_scale(cr, radius(), radius());
    turret(cr, turn, false);
    return canvas;
}

Canvas WheelArt::spokeShadow(double turn) const
{
    Canvas canvas(size_, size_);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, centre(), centre());
    cairo_scale(cr, radius(), radius());
    turret(cr, turn, true);
    return canvas;
}

Canvas WheelArt::ballOnTrack(double step) const
{
    Canvas canvas(size_, size_);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, centre(), centre());
    cairo_scale(cr, radius(), radius());
    // The trail lies behind: clockwise of the ball, which runs anticlockwise.
    constexpr std::array<double, 3> kTrail{0.25, 0.14, 0.07};
    // Counts down from the farthest ghost, 1.65 steps behind with alpha 0.07, to the nearest at
    // 0.55, so the stronger ones lie on top. The test comes before the decrement, so the unsigned
    // index does not wrap inside the loop.
    for (std::size_t i = kTrail.size(); i-- > 0;) {
        const double behind = step + 0.55 * static_cast<double>(i + 1);
        ball(cr, xAt(behind, kTrackBall), yAt(behind, kTrackBall), kBallRadius, kTrail[i]);
    }
    ball(cr, xAt(step, kTrackBall), yAt(step, kTrackBall), kBallRadius, 1.0);
    return canvas;
}

// The step is a place on the screen and not a pocket index: for pocket k of a head drawn with
// `turn`, pass k + turn.
Canvas WheelArt::ballInPocket(double step) const
{
    Canvas canvas(size_, size_);
    cairo_t* cr = canvas.cr();
    cairo_translate(cr, centre(), centre());
    cairo_scale(cr, radius(), radius());
    ball(cr, xAt(step, kPocketBall), yAt(step, kPocketBall), kBallRadius, 1.0);
    return canvas;
}

Canvas WheelArt::empty() const { return Canvas(size_, size_); }

void WheelArt::closeTransform(cairo_t* cr, Size window) const
{
    // Puts the wheel's centre 0.515 * 300 = 154.5 pixels below the middle of the window, so the
    // ball's place in the top pocket falls exactly on the middle.
    cairo_translate(cr, window.width / 2.0, window.height / 2.0 + kPocketBall * kCloseScale);
    cairo_scale(cr, kCloseScale, kCloseScale);
}

Canvas WheelArt::closeUp(Size window, int k, bool withBall) const
{
    Canvas canvas(window.width, window.height, Canvas::Opacity::Opaque);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    closeTransform(cr, window);
    bowl(cr);
    // `k` is a position in order(), not a number. Turning by -k brings that pocket to step 0 at
    // the top, the spot closeTransform() centres.
    head(cr, -k);
    if (withBall) {
        ball(cr, 0, -kPocketBall, kBallRadius, 1.0);
    }
    cairo_restore(cr);
    // A little shade towards the window's edges, as under a lens.
    cairo_rectangle(cr, 0, 0, window.width, window.height);
    // Clear up to 0.45 of the height and darkest from 0.62 of the width: in a window of 200 by 100
    // that is 45 and 124 pixels from the middle.
    cairo_pattern_t* vignette =
        cairo_pattern_create_radial(window.width / 2.0, window.height / 2.0, window.height * 0.45, window.width / 2.0,
                                    window.height / 2.0, window.width * 0.62);
    cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.45);
    cairo_set_source(cr, vignette);
    cairo_fill(cr);
    cairo_pattern_destroy(vignette);
    return canvas;
}

// With `lift` 0 the ball has the place and size it has in closeUp(), radius 0.03 * 300 = 9, so it
// can be laid over that picture without a jump.
Canvas WheelArt::closeUpBall(Size window, double lift) const
{
    Canvas canvas(window.width, window.height);
    cairo_t* cr = canvas.cr();
    const double x = window.width / 2.0;
    const double y = window.height / 2.0;
    const double r = kBallRadius * kCloseScale;
    // The shadow stays on the pocket and shrinks as the ball rises.
    cairo_save(cr);
    cairo_translate(cr, x + 2, y + r * 0.6);
    cairo_scale(cr, 1.0, 0.45);
    // The radius falls to zero at a lift of 6 * 9 = 54 pixels, and `lift` must not exceed that; 27
    // gives 4.5.
    cairo_arc(cr, 0, 0, r * (1.0 - lift / (6 * r)), 0, kTurn);
    cairo_restore(cr);
    shapes::setColour(cr, Colour::hex(0x000000, 90));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x, y - lift, r, 0, kTurn);
    shapes::radialGradient(cr, x - r * 0.35, y - lift - r * 0.4, r * 1.4, Colour::hex(0xFFFFFF), Colour::hex(0xC4C8CC));
    cairo_fill(cr);
    return canvas;
}

}  // namespace datagen
