/*
 * Draws every picture of a blackjack table and writes the configuration keys that place and
 * animate them, all measured from one TableLayout so that the printed felt and the live components
 * coincide. BlackJackTable::make builds that layout and a Configuration, wraps both in a Writer,
 * and hands it to a series of functions that each write one group of keys. Pictures go to the
 * FileStore as they are drawn, and the paths that come back are put into the keys. The
 * Configuration is stored last, after every group has added its keys.
 */
#include "screens/BlackJackTable.h"

#include "core/Configuration.h"
#include "core/FileStore.h"
#include "art/IconArt.h"
#include "art/Lettering.h"
#include "art/SceneArt.h"
#include "art/SharedArt.h"
#include "art/Shapes.h"
#include "art/SkinArt.h"
#include "sound/SoundBank.h"
#include "Studio.h"
#include "art/Styles.h"

#include <cmath>
#include <numbers>

namespace datagen {

namespace {

using Kind = PrintfFormat::Kind;

// The module name, and through Writer::key the prefix of the keys too: "buttons.deal" becomes
// "BlackJack.buttons.deal".
constexpr std::string_view kName = "BlackJack";
constexpr std::string_view kDirectory = "Resources/blackjack/";
constexpr double kTwoPi = 2 * std::numbers::pi;
// Sizes boxAlpha as well as the loops over the boxes, so a fourth box needs a fourth alpha in
// TableLayout.
constexpr int kBoxes = 3;
// Slot 0 is the hand of an unsplit box; slots 1 and 2 are its two hands after a split.
constexpr int kSlots = 3;
// Dealing directions for which the dealer has a reach of his own. directionAlpha spreads them
// evenly, and dealerArt draws one deal for each and one turn between each neighbouring pair.
constexpr int kDirections = 5;

// The table seen from the player: the dealer stands at `origin`; cards, spots and labels lie on
// circles around him, addressed as the dealer addresses them (alpha across the table from right
// to left, rho in table radii).
struct TableLayout {
    // In screen pixels, with y growing downwards. The rail, the printed arcs and the chip rack
    // follow this point, but dealerArea, deck and the shoe on the felt have coordinates of their
    // own and must be moved separately.
    PointF origin{320, 30};
    double tableRadius = 100;
    // The ends of the usable arc, in fractions of a full turn. An alpha of 0 to 1 is stretched
    // over this range by spin.
    double minAlpha = 0.1;
    double maxAlpha = 0.4;
    // Box 0 is on the viewer's right, since alpha runs from right to left. With the splits 0.11 to
    // either side, neighbouring hands stay apart: box 0 reaches 0.31 and box 1 begins at 0.39.
    std::array<double, kBoxes> boxAlpha{0.2, 0.5, 0.8};
    double splitAlpha = 0.11;      // slots 1 and 2 either side of the box
    double splitChipShift = 24;    // a split box's two bets either side of its spot centre
    double cardRho = 2.25;
    // The steps from card to card. Under at() a growing alpha goes to the viewer's left and a
    // shrinking rho goes towards the dealer.
    double cardDeltaAlpha = 0.04;
    double cardDeltaRho = -0.12;
    double spotRho = 3.1;
    int spotRadius = 30;
    int sevenRadius = 17;
    double dealerAlpha = 0.62;
    // Negative, so the dealer's cards step to the viewer's right from a first card placed left of
    // the middle.
    double dealerDeltaAlpha = -0.08;
    double dealerRho = 1.0;
    Size card{50, 70};
    Rect dealerArea{210, 0, 220, 86};
    PointF deck{286, 46};

    // Turns alpha into a fraction of a full turn away from straight down the screen. The quarter
    // taken off makes the middle zero: alpha 0.5 gives 0.3 * 0.5 + 0.1 - 0.25 = 0, and alpha 0.2
    // gives -0.09, about 32 degrees to the viewer's right.
    double spin(double alpha) const { return (maxAlpha - minAlpha) * alpha + minAlpha - 0.25; }
    PointF at(double alpha, double rho) const
    {
        const double angle = spin(alpha) * kTwoPi;
        const double r = rho * tableRadius;
        // The sine is subtracted because positive angles lie to the viewer's left. For the middle
        // spot, alpha 0.5 and rho 3.1, the angle is 0 and the result is (320, 30 + 310) = (320,
        // 340); for alpha 0.2 it is about (486, 292).
        return {origin.x - r * std::sin(angle), origin.y + r * std::cos(angle)};
    }
    // The unit vector from the dealer towards `alpha`, and the one across it (to the player's right).
    PointF outwards(double alpha) const
    {
        const double angle = spin(alpha) * kTwoPi;
        return {-std::sin(angle), std::cos(angle)};
    }
    PointF across(double alpha) const
    {
        const PointF out = outwards(alpha);
        // A quarter turn of the outward vector. At alpha 0.5 that vector is (0, 1), which gives
        // (1, 0), straight to the right; at the outer boxes the result tilts with the box, so
        // things set beside a spot follow the curve of the table.
        return {out.y, -out.x};
    }
    double slotAlpha(int box, int slot) const
    {
        const double base = boxAlpha[static_cast<std::size_t>(box)];
        // Slot 1 takes the smaller alpha and so lies on the viewer's right. For the middle box the
        // slots are at 0.5, 0.39 and 0.61.
        return slot == 0 ? base : base + (slot == 1 ? -splitAlpha : splitAlpha);
    }
    PointF spot(int box) const { return at(boxAlpha[static_cast<std::size_t>(box)], spotRho); }
    // The centre distance is both radii plus a gap of 10, so the rings never touch: 30 + 17 + 10 =
    // 57, which puts the middle box's side spot at (377, 340).
    PointF seven(int box) const
    {
        const PointF centre = spot(box);
        const PointF side = across(boxAlpha[static_cast<std::size_t>(box)]);
        // The side bet lies on the player's right of the main spot.
        const double reach = spotRadius + sevenRadius + 10;
        return {centre.x + side.x * reach, centre.y + side.y * reach};
    }
    PointF handCentre(int box, int slot) const { return at(slotAlpha(box, slot), cardRho); }
    // The middle of each of five equal parts of the alpha range: 0.1, 0.3, 0.5, 0.7 and 0.9.
    double directionAlpha(int direction) const { return (direction + 0.5) / kDirections; }
};

// Centres a rectangle of whole pixels on a fractional point. Only the corner is rounded, so the
// size stays exact: (320, 340) with 60 by 60 gives the corner (290, 310).
Rect around(PointF centre, Size size)
{
    return {static_cast<int>(std::lround(centre.x - size.width / 2.0)), static_cast<int>(std::lround(centre.y - size.height / 2.0)),
            size.width, size.height};
}

// Approximates a circle by a polygon in the same coordinates as `centre`, so the caller decides
// between screen and component coordinates. The last point is not a repeat of the first.
std::vector<Point> circleRegion(PointF centre, double radius, int points = 16)
{
    std::vector<Point> region;
    for (int i = 0; i < points; ++i) {
        const double angle = kTwoPi * i / points;
        region.push_back({static_cast<int>(std::lround(centre.x + radius * std::cos(angle))),
                          static_cast<int>(std::lround(centre.y + radius * std::sin(angle)))});
    }
    return region;
}

// Saves a picture in this module's directory and returns the string by which the configuration
// refers to it.
std::string store(FileStore& files, std::string_view name, const Canvas& canvas)
{
    return files.writePicture(kDirectory, name, canvas.png());
}

// ---- The felt ---------------------------------------------------------------------------

void spotRing(cairo_t* cr, PointF centre, double radius, Colour colour)
{
    cairo_new_path(cr);
    cairo_arc(cr, centre.x, centre.y, radius, 0, kTwoPi);
    shapes::setColour(cr, Colour::hex(0x000000, 40));
    // The path is kept so that the outline below runs round the same circle as the dark filling.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.0);
    shapes::setColour(cr, colour);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, centre.x, centre.y, radius - 4, 0, kTwoPi);
    cairo_set_line_width(cr, 0.8);
    shapes::setColour(cr, colour.withAlpha(150));
    cairo_stroke(cr);
}

Canvas felt(const SceneArt& scene, const TableLayout& t)
{
    // Opaque, as the felt is the background of the whole screen; the gradient below fills every
    // pixel before anything else is drawn.
    Canvas canvas(kScreenWidth, kScreenHeight, Canvas::Opacity::Opaque);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, kScreenWidth, kScreenHeight);
    shapes::radialGradient(cr, t.origin.x, t.origin.y + 200, 520, theme::kFelt.lighter(0.1), theme::kFeltDark);
    cairo_fill(cr);
    // The padded rail on the player's side.
    const double rail = t.spotRho * t.tableRadius + t.spotRadius + 62;
    cairo_new_path(cr);
    // With y pointing down, the angles from 0 to pi run through the bottom of the circle, the
    // player's side. The outer arc goes one way and the inner one comes back, so closing the path
    // leaves a band 40 wide. Here `rail` is 310 + 30 + 62 = 402, which puts the inner edge at y
    // 432 on the middle line, just where the control row of make() ends.
    cairo_arc(cr, t.origin.x, t.origin.y, rail + 40, 0, std::numbers::pi);
    cairo_arc_negative(cr, t.origin.x, t.origin.y, rail, std::numbers::pi, 0);
    cairo_close_path(cr);
    shapes::radialGradient(cr, t.origin.x, t.origin.y, rail + 40, Colour::hex(0x3A2416), Colour::hex(0x140A05));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, t.origin.x, t.origin.y, rail + 1, 0, std::numbers::pi);
    cairo_set_line_width(cr, 2.5);
    shapes::setColour(cr, theme::kGold);
    cairo_stroke(cr);
    // Dealer's chip rack along the top edge.
    shapes::roundedRectangle(cr, t.origin.x - 150, -8, 300, 24, 6);
    shapes::verticalGradient(cr, -8, 24, Colour::hex(0x2A1A10), Colour::hex(0x120A05));
    cairo_fill(cr);
    const std::vector<ChipLook>& looks = ChipArt::looks();
    // Ten columns go twice through the first five chip looks, so ChipArt::looks() must hold at
    // least five. A column is 22 wide at a pitch of 28, which leaves gaps of 6.
    for (int column = 0; column < 10; ++column) {
        const ChipLook& look = looks[static_cast<std::size_t>(column % 5)];
        cairo_rectangle(cr, t.origin.x - 140 + column * 28, 0, 22, 12);
        shapes::verticalGradient(cr, 0, 12, look.base.lighter(0.2), look.base.darker(0.3));
        cairo_fill(cr);
    }
    // The shoe at the dealer's left and the discard holder at his right.
    shapes::roundedRectangle(cr, 470, 14, 64, 44, 6);
    shapes::verticalGradient(cr, 14, 44, Colour::hex(0x5A1018), Colour::hex(0x250408));
    cairo_fill(cr);
    shapes::roundedRectangle(cr, 478, 22, 48, 30, 3);
    shapes::setColour(cr, Colour::hex(0x9E1B2E));
    cairo_fill(cr);
    shapes::roundedRectangle(cr, 106, 14, 58, 44, 6);
    shapes::setColour(cr, Colour::hex(0x000000, 90));
    cairo_fill(cr);
    // Printed arcs, flatter than the rail: their centre lies far above the table.
    const auto serif = static_cast<int>(Lettering::Face::SerifBold);
    const auto sans = static_cast<int>(Lettering::Face::SansBold);
    // The larger radius makes the curve flatter. The centre is at y -270, so the radii 445 and 464
    // cross the middle line at y 175 and 194, above the middle hand's cards, whose centre is at y
    // 255.
    const PointF print{t.origin.x, t.origin.y - 300};
    scene.arcLettering(canvas, "BLACKJACK PAYS 3 TO 2", print.x, print.y, 445, 19, serif, theme::kGoldLight);
    scene.arcLettering(canvas, "Dealer must draw to 16 and stand on all 17s", print.x, print.y, 464, 11, sans,
                       theme::kCream.withAlpha(210));
    const double band = 482;
    // Half the angle of the insurance band, about 15 degrees to either side of straight down.
    const double reach = 0.085 * std::numbers::pi;
    cairo_new_path(cr);
    cairo_arc(cr, print.x, print.y, band + 14, std::numbers::pi / 2 - reach, std::numbers::pi / 2 + reach);
    // Runs back in the opposite direction to make a closed strip. It is 18 deep, from radius 478
    // to 496, and the lettering at band + 5 = 487 lies in its middle.
    cairo_arc_negative(cr, print.x, print.y, band - 4, std::numbers::pi / 2 + reach, std::numbers::pi / 2 - reach);
    cairo_close_path(cr);
    shapes::setColour(cr, Colour::hex(0x000000, 45));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    shapes::setColour(cr, theme::kGold.withAlpha(210));
    cairo_stroke(cr);
    scene.arcLettering(canvas, "INSURANCE PAYS 2 TO 1", print.x, print.y, band + 5, 12, sans, theme::kGoldLight);
    // The betting spots and the Super 7s spots.
    for (int box = 0; box < kBoxes; ++box) {
        spotRing(cr, t.spot(box), t.spotRadius, theme::kGoldLight);
        const PointF seven = t.seven(box);
        spotRing(cr, seven, t.sevenRadius, Colour::hex(0xE8404C));
        shapes::setColour(cr, Colour::hex(0xE8404C));
        scene.lettering().centred(cr, Lettering::Face::SerifBold, 18, "7", seven.x, seven.y);
    }
    return canvas;
}

// ---- The dealer figure ------------------------------------------------------------------

const Colour kSkin = Colour::hex(0xE0B08A);
const Colour kSleeve = Colour::hex(0xF4F4F0);
const Colour kVest = Colour::hex(0x15171C);

void arm(cairo_t* cr, PointF shoulder, PointF hand)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, shoulder.x, shoulder.y);
    // The control points lie below the shoulder and above the hand, so the sleeve leaves the
    // shoulder downwards and reaches the hand from above. It ends 6 above the hand's centre, and
    // the hand drawn afterwards covers that end.
    cairo_curve_to(cr, shoulder.x, shoulder.y + 18, hand.x, hand.y - 22, hand.x, hand.y - 6);
    cairo_set_line_width(cr, 15);
    shapes::setColour(cr, Colour::hex(0x9A9A9A));
    // The grey stroke is 15 wide and the sleeve over it 13, so an outline 1 wide remains on each
    // side. The path has to be preserved for the second stroke.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 13);
    shapes::setColour(cr, kSleeve);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, hand.x, hand.y);
    cairo_scale(cr, 1.0, 1.25);
    cairo_arc(cr, 0, 0, 7, 0, kTwoPi);
    // Restored before the stroke, so that the stretch shapes only the ellipse. Cairo keeps the
    // path across a restore, while a pen under the uneven scale would draw an outline thicker at
    // top and bottom.
    cairo_restore(cr);
    shapes::setColour(cr, kSkin);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.8);
    shapes::setColour(cr, Colour::hex(0x8A5A3A));
    cairo_stroke(cr);
}

// The dealer from the chest down: vest, bow tie, the arm that holds the deck and the dealing arm.
Canvas dealerFrame(const TableLayout& t, PointF dealingHand)
{
    const Rect area = t.dealerArea;
    Canvas canvas(area.width, area.height);
    cairo_t* cr = canvas.cr();
    // From here on everything is in table coordinates, the same as deck and dealingHand. The
    // canvas shows x 210 to 430 and y 0 to 86, and drawing outside that is cut off.
    cairo_translate(cr, -area.x, -area.y);
    const double cx = t.origin.x;
    cairo_move_to(cr, cx - 74, 0);
    cairo_line_to(cr, cx + 74, 0);
    cairo_curve_to(cr, cx + 70, 20, cx + 40, 30, cx, 30);
    cairo_curve_to(cr, cx - 40, 30, cx - 70, 20, cx - 74, 0);
    cairo_close_path(cr);
    shapes::verticalGradient(cr, 0, 30, Colour::hex(0x2A2D35), kVest);
    cairo_fill(cr);
    cairo_move_to(cr, cx - 14, 0);
    cairo_line_to(cr, cx, 20);
    cairo_line_to(cr, cx + 14, 0);
    cairo_close_path(cr);
    shapes::setColour(cr, kSleeve);
    cairo_fill(cr);
    cairo_move_to(cr, cx - 9, 2);
    // The corners are joined crosswise, so the outline crosses itself at the middle and fills as
    // two triangles that meet there: the bow.
    cairo_line_to(cr, cx + 9, 10);
    cairo_line_to(cr, cx + 9, 2);
    cairo_line_to(cr, cx - 9, 10);
    cairo_close_path(cr);
    shapes::setColour(cr, Colour::hex(0x7A0E1A));
    cairo_fill(cr);
    arm(cr, {cx - 60, 6}, {t.deck.x - 6, t.deck.y + 10});
    // Drawn after the arm with the deck, so the dealing hand passes over it.
    arm(cr, {cx + 60, 6}, dealingHand);
    return canvas;
}

double distance(PointF a, PointF b) { return std::hypot(a.x - b.x, a.y - b.y); }

PointF lerp(PointF a, PointF b, double amount)
{
    return {a.x + (b.x - a.x) * amount, a.y + (b.y - a.y) * amount};
}

// A hand card's place in the dealer's world: offsets from the dealer, face down.
Placement3D handCard(const TableLayout& t, PointF at, double lift)
{
    // The offsets are from the dealer because dealer() sets the origin as the viewpoint's offset.
    // The viewpoint has a negative postZ, so a lift is made negative to bring the card nearer to
    // the viewer.
    return {.rotY = 0.5, .postX = at.x - t.origin.x, .postY = at.y - t.origin.y, .postZ = -lift};
}

// Moves ready for the dealer's keys. flightFrames runs parallel to `dealing`, one entry for each
// direction, and transitions[n] belongs to the turn between directions n and n + 1.
struct DealerArt {
    std::vector<DealerMove> dealing;
    std::vector<DealerMove> transitions;
    std::vector<int> flightFrames;
};

// Every animation of the dealer begins and ends in one resting pose, so that the stopped ones,
// which stay on screen, show one figure.
DealerArt dealerArt(FileStore& files, const TableLayout& t)
{
    // How far the hand has gone from rest towards its target, frame by frame: 0 is the resting
    // pose and 1 the full reach. The first and last entries must both be 0, or a stopped animation
    // would show another pose than the next one starts with.
    constexpr std::array<double, 6> kReach{0.0, 0.35, 0.75, 1.0, 0.5, 0.0};
    constexpr std::array<double, 4> kLean{0.0, 0.6, 0.6, 0.0};
    // The frame in which the card leaves the hand, where kReach is 1.0. It is an index into kReach
    // and must move along with the peak when frames are added.
    constexpr int kFlightFrame = 3;
    const PointF rest{t.deck.x + 30, t.deck.y + 6};
    const ComponentKeys place{.bounds = t.dealerArea};
    // A turn between two directions is a glance, quicker than the reach of a deal.
    constexpr int kDealFrameMs = 45;
    constexpr int kTurnFrameMs = 30;
    // Gives a move without frames, with the size, place and timing that all the dealer's
    // animations share. It stays visible when stopped, since the stopped animation is what shows
    // the dealer between moves.
    const auto newMove = [&](int frameMs) {
        return DealerMove{.animation = {.frames = {.size = t.dealerArea.size()}, .delayBetweenFrames = frameMs, .invisibleWhileStopped = false},
                          .component = place};
    };
    DealerArt art;
    for (int direction = 0; direction < kDirections; ++direction) {
        // Half a table radius towards the direction dealt to. For the middle direction that is
        // (320, 80), and the hand rests at (316, 52), so at reach 0.35 it is at about (317, 62).
        const PointF out = t.at(t.directionAlpha(direction), 0.5);
        DealerMove move = newMove(kDealFrameMs);
        for (std::size_t frame = 0; frame < kReach.size(); ++frame) {
            const PointF hand = lerp(rest, out, kReach[frame]);
            // Each pass adds one picture, one top card and one bottom card, so the three lists
            // stay equally long and one index fits them all.
            move.animation.frames.frames.push_back(store(
                files, "dealer_deal" + std::to_string(direction) + "_" + std::to_string(frame), dealerFrame(t, hand)));
            const bool holding = frame <= static_cast<std::size_t>(kFlightFrame);
            // Up to and including the flight frame the top card travels with the hand, 8 below its
            // centre and lifted by 4. After that it is back on the deck with a lift of 1, just
            // above the bottom card, which never leaves the deck.
            move.topCard.push_back(handCard(t, holding ? PointF{hand.x, hand.y + 8} : t.deck, holding ? 4 : 1));
            move.bottomCard.push_back(handCard(t, t.deck, 0));
        }
        art.dealing.push_back(std::move(move));
        art.flightFrames.push_back(kFlightFrame);
    }
    // One turn fewer than there are directions, since a turn lies between two neighbours: 0 to 1
    // up to 3 to 4.
    for (int direction = 0; direction + 1 < kDirections; ++direction) {
        // Turning, the dealer's hand leans a little towards the next direction and comes back.
        const PointF lean = t.at(t.directionAlpha(direction + 1), 0.3);
        DealerMove move = newMove(kTurnFrameMs);
        for (std::size_t frame = 0; frame < kLean.size(); ++frame) {
            const PointF hand = lerp(rest, lean, kLean[frame]);
            move.animation.frames.frames.push_back(store(
                files, "dealer_turn" + std::to_string(direction) + "_" + std::to_string(frame), dealerFrame(t, hand)));
            // No card is in the hand during a turn, so both stay on the deck in every frame.
            move.topCard.push_back(handCard(t, t.deck, 1));
            move.bottomCard.push_back(handCard(t, t.deck, 0));
        }
        art.transitions.push_back(std::move(move));
    }
    return art;
}

// ---- Small animations ---------------------------------------------------------------------

FrameArt sevens(FileStore& files, const Lettering& lettering)
{
    constexpr int kSize = 72;
    constexpr int kFrames = 8;
    FrameArt art{.size = {kSize, kSize}};
    for (int frame = 0; frame < kFrames; ++frame) {
        // Grows in even steps from 0.35 in the first frame to exactly 1 in the last: with 8
        // frames, frame 7 gives 0.35 + 0.65 * 7 / 7. The divisor is a double, and kFrames must be
        // above 1.
        const double grow = 0.35 + 0.65 * frame / (kFrames - 1.0);
        Canvas canvas(kSize, kSize);
        cairo_t* cr = canvas.cr();
        cairo_new_path(cr);
        cairo_arc(cr, kSize / 2.0, kSize / 2.0, kSize * 0.45 * grow, 0, kTwoPi);
        // The glow fades to nothing at its rim. At full growth its radius is 32.4, inside the half
        // width of 36, so the picture's edge does not cut it.
        shapes::radialGradient(cr, kSize / 2.0, kSize / 2.0, kSize * 0.45 * grow, theme::kGoldLight.withAlpha(220),
                               theme::kGold.withAlpha(0));
        cairo_fill(cr);
        // The path call below takes neither face nor size, so both have to be selected on the
        // context first, and again for each frame because every frame has a canvas of its own.
        lettering.select(cr, Lettering::Face::SerifBold, kSize * 0.8 * grow);
        cairo_new_path(cr);
        lettering.centredPath(cr, "7", kSize / 2.0, kSize / 2.0);
        shapes::verticalGradient(cr, 0, kSize, Colour::hex(0xFF4A5A), Colour::hex(0x9A0A1A));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2.0);
        shapes::setColour(cr, theme::kGoldLight);
        cairo_stroke(cr);
        files.write(std::string(kDirectory) + "seven" + std::to_string(frame) + ".png", canvas.png(), FileKind::Image);
        // Must be put together just as in the write above, since the animation finds its frames by
        // these paths.
        art.frames.push_back(std::string(kDirectory) + "seven" + std::to_string(frame) + ".png");
    }
    return art;
}

// ---- Keys -----------------------------------------------------------------------------------

struct Writer {
    // All three are references, so the studio, the layout and the configuration must outlive the
    // Writer; in make() they do.
    const Studio& studio;
    const TableLayout& t;
    Configuration& config;

    // Const, yet it gives access for writing: the constness of a Writer does not reach through its
    // reference to the configuration. That is why the functions below can take a const Writer.
    const ToolkitWriter& w() const { return config.toolkit(); }
    KeyWriter& keys() const { return config.keys(); }
    static std::string key(std::string_view name) { return std::string(kName) + "." + std::string(name); }
};

void settings(const Writer& out)
{
    KeyWriter& keys = out.keys();
    // The toolbars made in controls() carry the same 160 as their hide time, while the chip bar
    // uses 300.
    keys.integer(Writer::key("data.slideToolbarTime"), 160);
    keys.integer(Writer::key("data.fadeButtonTime"), 160);
    keys.integer(Writer::key("data.splitCardsTime"), 160);
    keys.integer(Writer::key("data.clickButtonDelay"), 1000);
    keys.integer(Writer::key("buttons.slideTime"), 500);
    keys.integer(Writer::key("buttons.fadeTime"), 500);
    keys.integer(Writer::key("bettingChips.slideOutTime"), 500);
    keys.integer(Writer::key("bettingChips.fadeOutTime"), 500);
    // Chips bound for the dealer vanish at the top of the screen above him, and chips bound for
    // the player at the bottom edge below the middle box.
    keys.integer(Writer::key("bettingChips.dealerHidePointX"), static_cast<int>(out.t.origin.x));
    keys.integer(Writer::key("bettingChips.dealerHidePointY"), 0);
    keys.integer(Writer::key("bettingChips.playerHidePointX"), static_cast<int>(out.t.origin.x));
    keys.integer(Writer::key("bettingChips.playerHidePointY"), kScreenHeight);
    out.w().font(Writer::key("fonts.font0"), {FontFace::Sans, 13, Weight::Bold});
    out.w().font(Writer::key("fonts.font1"), {FontFace::Sans, 11});
    out.w().music(Writer::key("GameContainer.backgroundMusic"), out.studio.sounds.tableMusic);
    keys.text(Writer::key("GameContainer.Help.Page.TEXT"), "https://help.tabrina.invalid/blackjack");
}

void texts(const Writer& out)
{
    KeyWriter& keys = out.keys();
    keys.text(Writer::key("data.strings.placeYourBet.text"), "Please Place Your Bets");
    // The space at the end is part of the text, here and in the next entry.
    keys.text(Writer::key("data.strings.minBet.text"), "Min Bet ");
    keys.text(Writer::key("data.strings.maxBet.text"), "Max Bet ");
    keys.text(Writer::key("data.strings.or.text"), "/");
    keys.text(Writer::key("data.strings.blackjack.text"), "Blackjack");
    keys.text(Writer::key("data.strings.bust.text"), "Bust");
    keys.text(Writer::key("data.strings.push.text"), "Push");
    keys.text(Writer::key("data.strings.uWin.text"), "You win");
    keys.text(Writer::key("data.strings.playerWinsInsurance.text"), "Player wins Insurance bet");
    keys.text(Writer::key("data.strings.playerWinsInsuranceBet.text"), "Player wins insurance bet");
    keys.text(Writer::key("data.strings.dealerDoesNotHaveBlackjack.text"), "Dealer does not have blackjack");
    // The list names the kind of each argument the format takes, so it has to match the
    // conversions in the string: one "%.2f", one Real.
    keys.format(Writer::key("data.strings.dollarFormat.text"), "%.2f", {Kind::Real});
}

void sounds(const Writer& out)
{
    const SoundSet& s = out.studio.sounds;
    const ToolkitWriter& w = out.w();
    // The pairs hold references into the studio's sound set, so no sound keys are copied. The
    // names on the left become parts of keys and keep their uneven capitals.
    const std::pair<std::string_view, const SoundKeys&> table[] = {
        {"TossChip", s.chipToss},           {"super7sWin", s.winBig},
        {"waitForBets", s.placeYourBets},   {"dealerBlackjack", s.dealerBlackjack},
        {"playerBlackjack", s.blackjack},   {"dealerBust", s.dealerBusts},
        {"playerBust", s.bust},             {"buyInsurance", s.insurance},
        {"checkForBJ", s.checkingForBlackjack}, {"firstCardSeven", s.luckySeven},
        {"playerHasTwoSevens", s.twoSevens}, {"playerHasThreeSevens", s.threeSevens},
        {"playerWins", s.playerWins},        {"playerPushes", s.push},
    };
    for (const auto& [name, sound] : table) {
        w.sound(Writer::key("sounds." + std::string(name)), sound);
    }
    // The list counts from 0 and the keys from 1, so s.numbers[0] is written as number1.
    for (std::size_t n = 0; n < s.numbers.size(); ++n) {
        w.sound(Writer::key("sounds.numbers.number" + std::to_string(n + 1)), s.numbers[n]);
    }
}

// Lists the chips in the reverse of their order in the shared art. stackAt gives place n to entry
// n of this list, so the order also decides which denomination stands where.
std::vector<ChipDenomination> stackDenominations(const SharedArt& art)
{
    std::vector<ChipDenomination> denominations;
    for (auto chip = art.chips.chips.rbegin(); chip != art.chips.chips.rend(); ++chip) {
        denominations.push_back({chip->side, chip->cents, art.chips.thickness});
    }
    return denominations;
}

// Which way a stack's further denominations go from its spot: either way, or away from a
// neighbour on the other side (the two bets of a split box).
enum class Spread { Around, Rightwards, Leftwards };

// A chip stack with a place for every denomination, so that any amount stands as one stack per
// denomination. The places recede up and to the right, the nearer ones drawn over the farther
// ones as on a real table; the component is just large enough for them, so that it covers
// nothing around it.
ChipStackKeys stackAt(const SharedArt& art, PointF spot, int maxHeight, Spread spread = Spread::Around)
{
    // From one place to the next: 18 to the right and 7 up.
    constexpr Point kStep{18, -7};
    const Size chip = art.chips.sideSize;
    // Integer division loses half a pixel on an odd width, and the 1 added makes up for it: a chip
    // 35 wide gives 17 + 1 = 18.
    const int halfWidth = chip.width / 2 + 1;
    // A stack grows upwards from its place, so the full stack height is needed above the centre,
    // while below it half a chip is enough.
    const int above = maxHeight + chip.height / 2 + 1;
    const int below = chip.height / 2 + 1;
    std::vector<ChipDenomination> denominations = stackDenominations(art);
    const int places = static_cast<int>(denominations.size());
    // The index of the place that lies exactly on the spot. With five denominations it is 2 for
    // Around, with two places to each side; 0 for Rightwards, so that the rest go right and up;
    // and 4 for Leftwards, so that the rest go left and down.
    const int home = spread == Spread::Around ? places / 2 : (spread == Spread::Rightwards ? 0 : places - 1);
    const Point centre{static_cast<int>(std::lround(spot.x)), static_cast<int>(std::lround(spot.y))};
    const auto place = [&](int index) { return Point{centre.x + (index - home) * kStep.x, centre.y + (index - home) * kStep.y}; };
    const Point first = place(0);
    const Point last = place(places - 1);
    // The first place is the lowest and leftmost and the last the highest and rightmost, so these
    // two fix the box. With five places it is 72 wide and 28 high before the margins for the chips
    // are added.
    const Rect bounds{first.x - halfWidth, last.y - above, last.x - first.x + 2 * halfWidth, first.y - last.y + above + below};
    std::vector<Point> positions;
    for (int index = 0; index < places; ++index) {
        const Point at = place(index);
        // Bounds are on the screen, but positions count from the corner of the component.
        positions.push_back({at.x - bounds.x, at.y - bounds.y});
    }
    return {.component = {.bounds = bounds},
            .denominations = std::move(denominations),
            .positions = std::move(positions),
            .maxStackHeight = maxHeight,
            .initPositionIndex = home};
}

void boxes(const Writer& out)
{
    const TableLayout& t = out.t;
    const SharedArt& art = out.studio.art;
    const ToolkitWriter& w = out.w();
    const TextLook amount = styles::goldText(12, Alignment::CenterMiddle);
    const TextLook points{.font = {FontFace::Sans, 13, Weight::Bold}, .colour = theme::kWhite, .shadow = theme::kShadow,
                          .background = Colour::hex(0x0A2A16), .alignment = Alignment::CenterMiddle};
    // The result lies over the hand's cards, so it gets a plate of its own to stay readable.
    TextLook result = styles::goldText(15, Alignment::CenterMiddle);
    result.background = Colour::hex(0x0A2A16);
    // A split box's two results stand side by side: each is narrower than the gap between the
    // hands, in a size at which "Dealer Wins" still fits.
    const Size splitResult{static_cast<int>(distance(t.handCentre(1, 1), t.handCentre(1, 2))) - 4, 22};
    TextLook splitLook = result;
    splitLook.font.pointSize = 12;
    // Drawn and saved once before the loop; the boxes share the same files.
    const FrameArt sevenFrames = sevens(out.studio.files, out.studio.lettering);
    const FrameArt pointerFrames = IconArt(out.studio.lettering).pointer(out.studio.files, std::string(kDirectory) + "pointer", {28, 34}, 10);
    constexpr int kMaxStack = 60;
    for (int box = 0; box < kBoxes; ++box) {
        const std::string b = std::to_string(box);
        const PointF spot = t.spot(box);
        const PointF seven = t.seven(box);
        const double alpha = t.boxAlpha[static_cast<std::size_t>(box)];
        const PointF side = t.across(alpha);
        w.textButton(Writer::key("buttons.bets.bet" + b),
                     {.bounds = around(spot, {2 * t.spotRadius, 2 * t.spotRadius}),
                      .tooltip = "Left click: add the chip. Right click: take it back.",
                      .region = circleRegion(spot, t.spotRadius)});
        w.textButton(Writer::key("buttons.betsSuper7.bet" + b),
                     {.bounds = around(seven, {2 * t.sevenRadius, 2 * t.sevenRadius}),
                      .tooltip = "Super 7s: $1 to $10 on sevens among your first three cards.",
                      .region = circleRegion(seven, t.sevenRadius, 12)});
        w.textButton(Writer::key("labels.super7Bets.super7Bet" + b),
                     {.bounds = around({seven.x, seven.y + t.sevenRadius + 9}, {60, 16}), .look = amount});
        // At 72 square the animation is larger than the side spot, 34 across, and spreads over its
        // surroundings evenly because both have the same centre.
        w.animation(Writer::key("animations.scaling7s.scaling7" + b), {.bounds = around(seven, sevenFrames.size)},
                    {.frames = sevenFrames, .delayBetweenFrames = 60});
        // The 6 added to y sets the chips a little low on the spot. The other stacks on and beside
        // the spots are lowered by the same amount.
        w.chipStack(Writer::key("bettingChips.super7Chips.stack" + b), stackAt(art, {seven.x, seven.y + 6}, 24));
        w.chipStack(Writer::key("bettingChips.super7WinChips.stack" + b),
                    stackAt(art, {seven.x + side.x * 30, seven.y + side.y * 30 + 6}, 24));
        // Subtracting `side` goes to the player's left, away from the Super 7s spot. For the
        // middle box the stack is centred 30 + 42 = 72 to the left, at (248, 346).
        w.chipStack(Writer::key("bettingChips.insureChips.stack" + b),
                    stackAt(art, {spot.x - side.x * (t.spotRadius + 42), spot.y - side.y * (t.spotRadius + 42) + 6}, 32));
        // Above the spot: for the middle box the centre is at y 340 - 50 = 290 and the 34 high
        // frame ends at 307, just short of the ring at 310. It stays visible when stopped, so
        // halting the pointers does not remove them.
        w.animation(Writer::key("animations.betsPointers(" + b + ").betsPointer"),
                    {.bounds = around({spot.x, spot.y - t.spotRadius - 20}, pointerFrames.size)},
                    {.frames = pointerFrames, .delayBetweenFrames = 40, .repetitions = -1, .invisibleWhileStopped = false});
        for (int slot = 0; slot < kSlots; ++slot) {
            const std::string bs = b + std::to_string(slot);
            const double slotAlpha = t.slotAlpha(box, slot);
            const PointF hand = t.handCentre(box, slot);
            // A split box keeps its two bets side by side on its spot (the first hand's on the
            // right, as its cards) and is paid towards the dealer, clear of the Super 7s spot;
            // an unsplit box is paid on the player's left.
            const double shift = slot == 0 ? 0.0 : (slot == 1 ? t.splitChipShift : -t.splitChipShift);
            const PointF slotSpot{spot.x + side.x * shift, spot.y + side.y * shift};
            const PointF chips{slotSpot.x, slotSpot.y + 6};
            // The vector points away from the dealer, so it is subtracted below to go towards him.
            // It uses the box's alpha rather than the slot's, which moves both payouts in parallel
            // and keeps the distance between them.
            const PointF inwards = t.outwards(alpha);
            // For the middle box an unsplit hand is paid at (292, 342), and the first hand of a
            // split, whose bet stands at (344, 346), at (344, 308).
            const PointF paid = slot == 0 ? PointF{chips.x - side.x * 28, chips.y - side.y * 28 - 4}
                                          : PointF{chips.x - inwards.x * 38, chips.y - inwards.y * 38};
            // The first split bet lies right of the centre and spreads further right, the second
            // left and further left, so their stacks do not run into each other.
            const Spread spread = slot == 0 ? Spread::Around : (slot == 1 ? Spread::Rightwards : Spread::Leftwards);
            w.chipStack(Writer::key("bettingChips.playerChips.stack" + bs), stackAt(art, chips, kMaxStack, spread));
            w.chipStack(Writer::key("bettingChips.playerWinChips.stack" + bs), stackAt(art, paid, kMaxStack, spread));
            w.textButton(Writer::key("labels.dollarsBets.dollarsBet" + bs),
                         {.bounds = around({slotSpot.x, slotSpot.y + t.spotRadius + 9}, {slot == 0 ? 70 : 48, 16}),
                          .look = amount});
            // Half a table radius beyond the hand, so that the total lies between the cards and
            // the spot: y 305 for the middle box.
            const PointF below = t.at(slotAlpha, t.cardRho + 0.5);
            w.textButton(Writer::key("labels.points.points" + bs), {.bounds = around(below, {64, 18}), .look = points});
            w.textButton(Writer::key("labels.resultDisplays.resultDisplay" + bs),
                         {.bounds = around({hand.x, hand.y - 6}, slot == 0 ? Size{176, 22} : splitResult),
                          .look = slot == 0 ? result : splitLook});
            const PointF pointer = t.at(slotAlpha, t.cardRho - 0.62);
            const Rect pointerAt = around(pointer, pointerFrames.size);
            const std::string position = Writer::key("animations.pointer.positions.position" + bs);
            // Upper left corners, not centres, for a frame of the pointer's size, so they can be
            // compared directly with the bounds of the one pointer written after the loop.
            out.keys().integer(position + ".x", pointerAt.x);
            out.keys().integer(position + ".y", pointerAt.y);
            const std::string cards = Writer::key("dealerAndCards.playerHands(" + b + ").playerHand(" + std::to_string(slot) + ").cardPosition");
            // Written as alpha and rho rather than pixels; dealer() writes the radius and the
            // alpha range needed to turn them into places on the table.
            out.keys().number(cards + ".initAlpha", slotAlpha);
            out.keys().number(cards + ".deltaAlpha", t.cardDeltaAlpha);
            out.keys().number(cards + ".initRho", t.cardRho);
            out.keys().number(cards + ".deltaRho", t.cardDeltaRho);
            out.keys().number(cards + ".sidewaysAlpha", t.cardDeltaAlpha * 2);
            out.keys().number(cards + ".sidewaysRho", t.cardDeltaRho * 2);
        }
    }
    // A single animation serves all hands. Its bounds here are only a start, on the middle hand,
    // beside the nine positions written above.
    w.animation(Writer::key("animations.pointer"), {.bounds = around(t.handCentre(1, 0), pointerFrames.size)},
                {.frames = pointerFrames, .delayBetweenFrames = 40, .repetitions = -1});
}

ButtonBarKeys toolbar(FileStore& files, std::string_view name, Rect bounds, int hideTime)
{
    constexpr int kPadding = 8;
    return {.component = {.bounds = bounds},
            .hideTime = hideTime,
            .method = TransitionMethod::SlideByValue,
            .slideValue = kScreenHeight - bounds.y,
            .background = {{store(files, name, SkinArt::toolbarPlate(bounds.size())), bounds.size()}},
            .slider = {.bounds = {0, 0, 0, 0}},
            .container = {.bounds = {kPadding, (bounds.height - 32) / 2, bounds.width - 2 * kPadding, 32}}};
}

void controls(const Writer& out, const Rect& controlRow)
{
    const SharedArt& art = out.studio.art;
    const ToolkitWriter& w = out.w();
    FileStore& files = out.studio.files;
    const Size button = art.actionSize;
    constexpr int kGap = 6;
    constexpr int kPadding = 8;
    // Makes a bar just wide enough for its buttons and centres it in the control row. With buttons
    // 80 wide, two need 160 + 6 + 16 = 182, and the bar starts at 130 + (380 - 182) / 2 = 229.
    const auto barRect = [&](int buttons) {
        const int width = buttons * button.width + (buttons - 1) * kGap + 2 * kPadding;
        return Rect{controlRow.x + (controlRow.width - width) / 2, controlRow.y, width, controlRow.height};
    };
    // Buttons per bar: "Hit" and "Stand" on each, and the rest "Double" or "Split". The sum of 12
    // equals the four hits, four stands, two doubles and two splits written below, so a change to
    // either has to be carried over to the other.
    constexpr std::array<int, 4> kButtons{2, 3, 3, 4};
    for (int bar = 0; bar < 4; ++bar) {
        const std::string n = std::to_string(bar);
        w.buttonBar(Writer::key("toolbars.standHit" + n),
                    toolbar(files, "toolbar" + n, barRect(kButtons[static_cast<std::size_t>(bar)]), 160));
    }
    w.buttonBar(Writer::key("toolbars.insurePass"), toolbar(files, "toolbar_insure", barRect(2), 160));
    const auto action = [&](std::string_view key, std::string_view caption, const ButtonSkin& skin, SkinTheme theme,
                            std::string_view tip) {
        const SkinColours colours = SkinArt::colours(theme);
        // The bounds hold only a size, the same for every action button, which is what barRect
        // counts on.
        w.button(Writer::key(key), {.bounds = {0, 0, button.width, button.height}, .text = std::string(caption),
                                    .look = styles::buttonText(colours.text, colours.textShadow, 14), .tooltip = std::string(tip)},
                 skin, out.studio.sounds.click);
    };
    for (int bar = 0; bar < 4; ++bar) {
        const std::string n = std::to_string(bar);
        action("buttons.hit.hit" + n, "Hit", art.action, SkinTheme::Green, "Take another card");
        action("buttons.stand.stand" + n, "Stand", art.actionRed, SkinTheme::Red, "Keep this hand");
    }
    for (int n = 0; n < 2; ++n) {
        action("buttons.double.double" + std::to_string(n), "Double", art.actionBlue, SkinTheme::Blue, "Double the bet for one more card");
        action("buttons.split.split" + std::to_string(n), "Split", art.actionBlack, SkinTheme::Black, "Split the pair into two hands");
    }
    action("buttons.insure", "Insure", art.actionGold, SkinTheme::Gold, "Insure against a dealer blackjack for half your bet");
    action("buttons.pass", "No", art.actionBlack, SkinTheme::Black, "No insurance");
}

void chipBar(const Writer& out, const Rect& controlRow)
{
    const SharedArt& art = out.studio.art;
    const Size coin = art.chips.topSize;
    // Values in cents, so the lowest is 100. Each must exist in the shared chip art, where its
    // pictures are looked up.
    constexpr std::array<int, 5> kOffered{100, 500, 2500, 10000, 50000};
    constexpr int kDistance = 6;
    constexpr int kPadding = 8;
    // Five coins with four gaps of 6 and a padding of 8 at both ends, that is five coin widths
    // plus 40.
    const int width = static_cast<int>(kOffered.size()) * coin.width + static_cast<int>(kOffered.size() - 1) * kDistance + 2 * kPadding;
    const Rect bounds{controlRow.x + (controlRow.width - width) / 2, controlRow.y - 2, width, coin.height + 4};
    CoinBarKeys bar{.bar = toolbar(out.studio.files, "chipbar", bounds, 300), .distanceBetweenCoins = kDistance};
    // Replaces the 32 high strip from toolbar() by one as high as the coins, 2 below the top of a
    // bar that is 4 higher than a coin.
    bar.bar.container = {.bounds = {kPadding, 2, width - 2 * kPadding, coin.height}};
    // Counted from the coin's corner, so one region serves all coins. The radius of 0.42 of the
    // width leaves out the rim of the picture.
    bar.coinRegion = circleRegion({coin.width / 2.0, coin.height / 2.0}, coin.width * 0.42, 12);
    const std::vector<SoundKeys>& clacks = out.studio.sounds.chipClacks;
    for (std::size_t i = 0; i < kOffered.size(); ++i) {
        const int cents = kOffered[i];
        const ChipPictures& chip = art.chips.chip(cents);
        bar.coins.push_back({.animation = {.frames = chip.selection, .delayBetweenFrames = 40, .invisibleWhileStopped = false,
                                           .sound = clacks[i % clacks.size()]},
                             .component = {.bounds = {0, 0, coin.width, coin.height}},
                             .cents = cents,
                             .selected = cents == 500});
    }
    out.w().coinBar(Writer::key("theChipBar"), bar);
}

void labels(const Writer& out, const Rect& controlRow)
{
    const TableLayout& t = out.t;
    const ToolkitWriter& w = out.w();
    const SharedArt& art = out.studio.art;
    const TextLook banner = styles::goldText(18, Alignment::CenterMiddle);
    // The prompt stands where the middle hand's cards will lie; the end-of-round prompt in the
    // control row, which is empty while the round waits for the click.
    w.textButton(Writer::key("labels.placeYourBets"), {.bounds = around(t.handCentre(1, 0), {320, 26}), .look = banner});
    w.textButton(Writer::key("labels.clickToContinue"),
                 {.bounds = controlRow, .text = "Click to continue", .look = banner, .showing = false});
    w.textButton(Writer::key("labels.dealerBust"),
                 // Beside the dealer's cards, on his left, where no hand lies.
                 {.bounds = around({t.origin.x + 130, t.origin.y + 95}, {170, 30}), .text = "DEALER BUSTS",
                  .look = TextLook{.font = {FontFace::Sans, 20, Weight::Bold}, .colour = Colour::hex(0xFF4A5A),
                                   .shadow = theme::kShadow, .alignment = Alignment::CenterMiddle},
                  .showing = false});
    // The dealer's total stands left of his first card: below his cards the pointer of a middle
    // hand would cover it.
    const Size dealerTotal{64, 18};
    const PointF hole = t.at(t.dealerAlpha, t.dealerRho);
    w.textButton(Writer::key("labels.dealerPoints"),
                 {.bounds = around({hole.x - t.card.width / 2.0 - 8 - dealerTotal.width / 2.0, hole.y - 12}, dealerTotal),
                  .look = TextLook{.font = {FontFace::Sans, 13, Weight::Bold}, .colour = theme::kWhite, .shadow = theme::kShadow,
                                   .background = Colour::hex(0x0A2A16), .alignment = Alignment::CenterMiddle}});
    const TextLook limits = styles::goldText(11, Alignment::LeftMiddle);
    w.textButton(Writer::key("labels.minBet"), {.bounds = {14, 64, 130, 16}, .look = limits});
    w.textButton(Writer::key("labels.maxBet"), {.bounds = {14, 80, 130, 16}, .look = limits});
    // The deal button fills the right end of the control row; a skin of its own keeps it from
    // growing to the shared start skin's width, past the screen's edge.
    const SkinColours green = SkinArt::colours(SkinTheme::Green);
    // Begins 6 to the right of the control row and ends 8 before the screen's edge: 516 + (width -
    // 524) = width - 8. The pointer button on the left keeps the same margin of 8.
    const Rect deal{controlRow.right() + 6, controlRow.y, kScreenWidth - controlRow.right() - 14, controlRow.height};
    const std::string dealSkin = std::string(kDirectory) + "deal";
    w.button(Writer::key("buttons.deal"),
             {.bounds = deal, .text = "Deal", .look = styles::buttonText(green.text, green.textShadow, 17), .tooltip = "Deal the cards"},
             SkinArt().pushButton(out.studio.files, dealSkin, SkinTheme::Green, deal.size()), out.studio.sounds.click);
    const SkinColours black = SkinArt::colours(SkinTheme::Black);
    w.button(Writer::key("buttons.animateArrows"),
             {.bounds = {8, controlRow.y + 8, art.selectSize.width, art.selectSize.height}, .text = "Pointers",
              .look = styles::buttonText(black.text, black.textShadow, 12), .tooltip = "Stop or start the moving bet pointers"},
             art.select, out.studio.sounds.softClick);
}

void dealer(const Writer& out)
{
    const TableLayout& t = out.t;
    const SharedArt& art = out.studio.art;
    FileStore& files = out.studio.files;
    DealerArt moves = dealerArt(files, t);
    // Both sides show the card back, so a card in the dealer's hands gives nothing away whichever
    // side is towards the viewer.
    const ImageKeys3D handCardKeys{.front = art.tableCards.back, .back = art.tableCards.back, .size = t.card};
    out.w().dealer(Writer::key("dealerAndCards.dealer"),
                   {.component = {.bounds = {0, 0, kScreenWidth, kScreenHeight}},
                    .viewpoint = {.postZ = -120, .offset = {static_cast<int>(t.origin.x), static_cast<int>(t.origin.y)}, .zscale = 120},
                    .tableRadius = t.tableRadius,
                    .minDealingAlpha = t.minAlpha,
                    .maxDealingAlpha = t.maxAlpha,
                    .animationsOffsetX = 0,
                    .dealing = std::move(moves.dealing),
                    .transitions = std::move(moves.transitions),
                    .flightFrames = std::move(moves.flightFrames),
                    .topCard = handCardKeys,
                    .bottomCard = handCardKeys,
                    .dealSound = out.studio.sounds.cardDeal});
    KeyWriter& keys = out.keys();
    const std::string hand = Writer::key("dealerAndCards.dealerHand.cardPosition");
    keys.number(hand + ".initAlpha", t.dealerAlpha);
    keys.number(hand + ".deltaAlpha", t.dealerDeltaAlpha);
    keys.number(hand + ".initRho", t.dealerRho);
    // With no step in rho, the dealer's cards lie on one circle around him.
    keys.number(hand + ".deltaRho", 0.0);
    const std::string peek = Writer::key("dealerAndCards.checkDealerBlackjackCardPosition");
    // The peeked card is turned up beside the dealer's hand, clear of his figure.
    keys.number(peek + ".alpha", t.dealerAlpha + 0.14);
    keys.number(peek + ".rho", t.dealerRho + 0.05);
    // The index in the key is the face's position in the shared list, so the order of that list
    // decides which face belongs to which card code.
    for (std::size_t code = 0; code < art.tableCards.faces.size(); ++code) {
        out.w().bitmap(Writer::key("dealerAndCards.cardBitmaps(" + std::to_string(code) + ")"), art.tableCards.faces[code]);
    }
    out.w().bitmap(Writer::key("dealerAndCards.cardBack"), art.tableCards.back);
}

}  // namespace

void BlackJackTable::make(const Studio& studio)
{
    // The one layout used for both the felt and the keys. Moving a spot here moves its printed
    // ring, its button and its chips together.
    const TableLayout layout;
    const SceneArt scene(studio.lettering);
    Configuration config = Configuration::module(kName, studio.registry, studio.files);
    const Writer out{studio, layout, config};
    // The container covers the screen and takes the felt as its picture; its key is the bare
    // module name, under which all the others are placed.
    config.toolkit().zcontainer(kName, {.bounds = {0, 0, kScreenWidth, kScreenHeight}},
                                store(studio.files, "felt", felt(scene, layout)));
    // The row above the HUD where the chip bar, the toolbars and the deal button take turns.
    const Rect controlRow{130, 388, 380, 44};
    settings(out);
    texts(out);
    sounds(out);
    boxes(out);
    controls(out, controlRow);
    chipBar(out, controlRow);
    labels(out, controlRow);
    dealer(out);
    // Has to stay last: the functions above only add keys to the configuration, and this call
    // hands the collected result to the file store.
    config.store(studio.files);
}

}  // namespace datagen
