/*
 * Draws and describes the roulette table: its felt, payout plate, bet spots, winning-number
 * marker, history panel, wheel animations and sounds. Three layout structs hold the measurements,
 * and both the painting and the written keys read them, so a printed box, its click area and its
 * chip place move together. RouletteTable::make builds one configuration, passes it with the
 * studio through a Writer to one function per part, and stores it last, once the parts have added
 * their keys. Pictures and sounds are written to files along the way, and the keys refer to them
 * by the names that come back.
 */
#include "screens/RouletteTable.h"

#include "Studio.h"
#include "art/Lettering.h"
#include "art/Shapes.h"
#include "art/SharedArt.h"
#include "art/Styles.h"
#include "art/WheelArt.h"
#include "core/Configuration.h"
#include "core/FileStore.h"
#include "screens/LayoutTableData.h"
#include "sound/SoundBank.h"
#include "sound/SoundFiles.h"
#include "sound/Speech.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace datagen {

namespace {

constexpr std::string_view kName = "Roulette";
constexpr std::string_view kDirectory = "Resources/roulette/";
constexpr int kPockets = WheelArt::kPockets;
constexpr int kRows = 12;
constexpr int kColumns = 3;
// Spots count from 1, so this is also the number of the last one, kTrio below; the two must stay
// equal.
constexpr int kSpots = 159;
constexpr double kTwoPi = 2 * std::numbers::pi;

// ---- Geometry -------------------------------------------------------------------------------

// The betting layout as seen from the player: the zeros at the left, the twelve rows of three
// numbers running to the right with 1 at the bottom, the column bets at the right end, the
// dozens and the even-money bets below. A number n lies in row (n - 1) / 3 and column
// (n - 1) % 3, as the server numbers its spots.
struct FeltLayout {
    // With these defaults the grid of numbers runs from x 78 to 558 and from y 212 to 326, and the
    // whole layout ends at y 384.
    int left = 38;
    int top = 212;
    int zeroWidth = 40;
    Size box{40, 38};
    int columnWidth = 44;
    int dozenHeight = 28;
    int outsideHeight = 30;

    int gridLeft() const { return left + zeroWidth; }
    int gridRight() const { return gridLeft() + kRows * box.width; }
    int gridBottom() const { return top + kColumns * box.height; }
    int bottom() const { return gridBottom() + dozenHeight + outsideHeight; }
    // The line left of row r (0..12), and the top line of column c's boxes.
    int rowLine(int r) const { return gridLeft() + r * box.width; }
    // Counts from the bottom up: column 0, which holds 1, has its top at y 288, column 1 at 250
    // and column 2 at 212.
    int columnLine(int c) const { return top + (kColumns - 1 - c) * box.height; }
    // The line between "0" below and "00" above.
    int zerosLine() const { return top + kColumns * box.height / 2; }

    Rect number(int n) const
    {
        // The zeros stand outside the grid, so they must be caught before the row and column
        // arithmetic, which would give them a box past the last row.
        if (n == WheelArt::kZero) {
            return {left, zerosLine(), zeroWidth, gridBottom() - zerosLine()};
        }
        if (n == WheelArt::kDoubleZero) {
            return {left, top, zeroWidth, zerosLine() - top};
        }
        // For 17 the row is 16 / 3 = 5 and the column 16 % 3 = 1, which gives the box at x 278, y
        // 250.
        return {rowLine((n - 1) / kColumns), columnLine((n - 1) % kColumns), box.width, box.height};
    }
    Rect column(int c) const { return {gridRight(), columnLine(c), columnWidth, box.height}; }
    // A dozen spans four rows, 160 pixels, so three of them fill the twelve rows exactly.
    Rect dozen(int d) const { return {rowLine(4 * d), gridBottom(), 4 * box.width, dozenHeight}; }
    // The even-money boxes left to right: 1-18, EVEN, RED, BLACK, ODD, 19-36.
    Rect outside(int place) const
    {
        // Two rows wide, so six boxes of 80 pixels end flush with the grid at x 558.
        return {rowLine(2 * place), gridBottom() + dozenHeight, 2 * box.width, outsideHeight};
    }
};

// Spots by the server's numbering.
constexpr int kColumnFirst = 39;
// Each constant is the first spot of a kind and also ends the kind before it. spotOf relies on
// that, so the values must keep rising and leave no gaps.
constexpr int kDozenFirst = 42;
constexpr int kOutsideFirst = 45;
// Two splits in each of the twelve rows, 24 spots from 51 to 74.
constexpr int kRowSplitFirst = 51;
// Three splits on each of the eleven lines between rows, 33 spots from 75 to 107.
constexpr int kColumnSplitFirst = 75;
constexpr int kZerosSplit = 108;
constexpr int kFive = 109;
constexpr int kStreetFirst = 110;
constexpr int kSixLineFirst = 122;
// Two corners on each of the eleven lines between rows, 22 spots from 133 to 154.
constexpr int kCornerFirst = 133;
constexpr int kSplitColumnsFirst = 155;
constexpr int kSplitDozensFirst = 157;
constexpr int kTrio = 159;
// The even-money spots 45..50 (low, high, even, odd, red, black) by their place on the felt.
constexpr std::array<int, 6> kOutsidePlace{0, 5, 1, 4, 2, 3};

// Click areas of the spots on lines: long enough to find, short of the crossings, so that a
// corner keeps its crossing and a number the middle of its box.
constexpr int kLineArea = 10;
// A crossing reaches 6 pixels from its centre and a line area stops 8 short of it, so 2 pixels
// stay between them.
constexpr int kCrossingArea = 12;
constexpr int kLineMargin = 8;

Point centreOf(Rect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// Halves in whole pixels, so the even sizes used for click areas are centred exactly.
Rect around(Point centre, Size size)
{
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

// The chip sits in the middle of the clickable box. The rank is the spot number, which puts the
// line spots, numbered from 51, above the boxes.
BetSpot onArea(int number, Rect area)
{
    return {.number = number, .chip = centreOf(area), .rank = number, .area = area};
}

// Takes the chip's point as given and builds the click area around it, so a chip on a line may
// overlap the boxes beside it while its clicks stay near the line.
BetSpot onLine(int number, Point chip, Size area)
{
    return {.number = number, .chip = chip, .rank = number, .area = around(chip, area)};
}

// Where spot s takes its chips and its clicks: on the box it names, or on the line or crossing
// between the boxes of the numbers it covers. The smaller spots lie above the boxes.
BetSpot spotOf(const FeltLayout& f, int s)
{
    const int w = f.box.width;
    const int h = f.box.height;
    // With boxes of 40 by 38 this gives 24 by 10 pixels along a horizontal line, and 10 by 22
    // along an upright one.
    const Size across{w - 2 * kLineMargin, kLineArea};
    const Size upright{kLineArea, h - 2 * kLineMargin};
    const Size crossing{kCrossingArea, kCrossingArea};
    // The tests run upwards through the ranges, each relying on the earlier ones to have returned.
    // A new kind of spot has to go in at its place by number.
    if (s < kColumnFirst) {
        return onArea(s, f.number(s));
    }
    if (s < kDozenFirst) {
        return onArea(s, f.column(s - kColumnFirst));
    }
    if (s < kOutsideFirst) {
        return onArea(s, f.dozen(s - kDozenFirst));
    }
    // Spot 48, odd, has index 3 and so place 4, the box that starts at x 398. The table is needed
    // because the numbering pairs opposites while the felt spreads them out.
    if (s < kRowSplitFirst) {
        return onArea(s, f.outside(kOutsidePlace[static_cast<std::size_t>(s - kOutsideFirst)]));
    }
    if (s < kColumnSplitFirst) {
        // t / 2 is the row and t % 2 the lower column of the pair. Spot 54 gives t = 3, row 1 and
        // column 1: the line between 5 and 6, with its chip at 138, 250.
        const int t = s - kRowSplitFirst;
        return onLine(s, {f.rowLine(t / 2) + w / 2, f.columnLine(t % 2)}, across);
    }
    if (s < kZerosSplit) {
        const int t = s - kColumnSplitFirst;
        return onLine(s, {f.rowLine(t / kColumns + 1), f.columnLine(t % kColumns) + h / 2}, upright);
    }
    if (s == kZerosSplit) {
        return onLine(s, {f.left + f.zeroWidth / 2, f.zerosLine()}, {f.zeroWidth - 2 * kLineMargin, kLineArea});
    }
    // The lower left corner of the grid, where the zeros, the first row and the dozens meet.
    if (s == kFive) {
        return onLine(s, {f.gridLeft(), f.gridBottom()}, crossing);
    }
    // A street is bet on the bottom edge of its row, in the middle of the box. Spot 110 is the row
    // of 1, 2 and 3.
    if (s < kSixLineFirst) {
        return onLine(s, {f.rowLine(s - kStreetFirst) + w / 2, f.gridBottom()}, across);
    }
    // On the same bottom edge as the streets, but where two rows meet: spot 122 lies between the
    // rows of 1 and 4.
    if (s < kCornerFirst) {
        return onLine(s, {f.rowLine(s - kSixLineFirst + 1), f.gridBottom()}, crossing);
    }
    if (s < kSplitColumnsFirst) {
        const int t = s - kCornerFirst;
        return onLine(s, {f.rowLine(t / 2 + 1), f.columnLine(t % 2)}, crossing);
    }
    // The line between two neighbouring column boxes; 155 joins the lower two and 156 the upper
    // two.
    if (s < kSplitDozensFirst) {
        return onLine(s, {f.gridRight() + f.columnWidth / 2, f.columnLine(s - kSplitColumnsFirst)},
                      {f.columnWidth - 2 * kLineMargin, kLineArea});
    }
    // The line between two neighbouring dozens, at rows 4 and 8. The area is 14 high, which keeps
    // it 7 pixels clear of the dozen's top and bottom edges.
    if (s < kTrio) {
        return onLine(s, {f.rowLine(4 * (s - kSplitDozensFirst + 1)), f.gridBottom() + f.dozenHeight / 2},
                      {kLineArea, f.dozenHeight - 14});
    }
    // What remains is kTrio: the end of the line between the zeros, which meets the middle of the
    // box of 2.
    return onLine(s, {f.gridLeft(), f.zerosLine()}, crossing);
}

// The wheel chain. Places on the wheel are pocket steps clockwise from the top; the ball runs
// anticlockwise on the track at an even pace, one of its frames per wheel frame, and after its
// circuits vanishes under the cover at the landing step, where it drops into the pocket that
// stands there. The chain lasts some six seconds: the circuits and the landing, the bounce in
// the close-up, and one turn of the close-up coming to rest.
struct WheelLayout {
    // One circuit lasts 24 * 40 = 960 ms, and three of them 2.88 seconds. The wheel takes 40 ms
    // for each pocket step it turns.
    Rect wheel{12, 8, 192, 192};
    int landing = 0;
    int ballFrames = 24;     // one circuit
    int hiddenFrom = 22;     // the frames from here to the last show no ball
    int ballCircuits = 3;    // before the ball may land
    double lastSeen = 0.6;   // past the landing step, in the last frame showing the ball
    double coverGap = 0.65;  // between the ball coming out and the cover's end: its radius and a little
    int frameMs = 40;
    Rect closeUpBorder{212, 8, 176, 116};
    int closeUpFrame = 6;  // the border's width around the window
    std::array<double, 6> bounce{0, 7, 11, 12, 9, 4};
    int bounceRepetitions = 2;

    // The border less its frame on all four sides: 164 by 104 pixels at 218, 14. The close-up
    // animations are drawn at exactly this size.
    Rect closeUpWindow() const
    {
        return {closeUpBorder.x + closeUpFrame, closeUpBorder.y + closeUpFrame, closeUpBorder.width - 2 * closeUpFrame,
                closeUpBorder.height - 2 * closeUpFrame};
    }
    // The outside ball's step in a frame; frame ballFrames is the next circuit's first.
    double ballStep(int frame) const
    {
        // Steps fall as frames rise, since the ball runs anticlockwise. Frame 21, the last to show
        // it, gives landing + 0.6. With 38 pockets each frame moves it 38 / 24 = 1.58 steps, so
        // frame 24 gives -4.15, which is one circuit away from the 33.85 of frame 0 and lets the
        // animation repeat without a jump.
        return landing + lastSeen - (frame - (hiddenFrom - 1)) * static_cast<double>(kPockets) / ballFrames;
    }
    // The cover hides the ball from the landing step to where it comes out again.
    double coverFrom() const { return ballStep(ballFrames) + coverGap; }
    // With the values above the cover runs from step -3.5 to -0.3. The ball would stand at about
    // -0.98 and -2.57 in the hidden frames 22 and 23, so both fall under it.
    double coverTo() const { return landing - 0.3; }
};

// The history panel beside the layout, one line per winning number, newest first.
struct LcdLayout {
    // Below the window's own buttons in the top right corner, above the layout.
    Rect panel{548, 34, 84, 176};
    // Seven lines of 18 with gaps of 2 take 138 pixels. They start 26 below the panel's top and
    // end at 164, inside its height of 176; more lines need a taller panel.
    int title = 22;  // the panel's own caption above the lines
    int margin = 8;
    int lineHeight = 18;
    int gap = 2;
    int lines = 7;
};

// Layers and ids of the table's own components (the shared ones come from LayoutTableData).
constexpr int kWheelLayer = 200;
// The ball in its pocket goes between the wheel below and the spokes above, so the spokes pass
// over it.
constexpr int kBallInsideLayer = 210;
constexpr int kSpokesLayer = 230;
constexpr int kLcdLayer = 100;
constexpr int kLcdLinesLayer = 101;
// The close-up stacks turning wheel, bouncing ball, final picture and border in that order from
// the overlay layer up, so the border covers the edges of the rest.
constexpr int kCloseWheelLayer = LayoutTableData::kOverlayLayer;
constexpr int kCloseBallLayer = LayoutTableData::kOverlayLayer + 10;
constexpr int kCloseFinalLayer = LayoutTableData::kOverlayLayer + 20;
constexpr int kCloseBorderLayer = LayoutTableData::kOverlayLayer + 30;
// The ids are handed out by hand as offsets from here, 3201 to 3209 without a repeat. A new
// component needs the next free offset.
constexpr int kFirstId = 3201;

// Bundles what the functions below need to write pictures and keys. It holds references only, so
// the studio and the configuration must outlive it.
struct Writer {
    const Studio& studio;
    Configuration& config;

    const ToolkitWriter& w() const { return config.toolkit(); }
    KeyWriter& keys() const { return config.keys(); }
    static std::string key(std::string_view name) { return std::string(kName) + "." + std::string(name); }
    // Saves a canvas as PNG in the table's folder and returns the name under which the keys refer
    // to it.
    std::string store(std::string_view name, const Canvas& canvas) const
    {
        return studio.files.writePicture(kDirectory, name, canvas.png());
    }
};

// ---- The felt -------------------------------------------------------------------------------

const Colour kLine = Colour::hex(0xF4EEDC);
const Colour kRedBox = Colour::hex(0xB3121F);
const Colour kBlackBox = Colour::hex(0x151515);
const Colour kGreenBox = Colour::hex(0x16954E);

void boxLines(cairo_t* cr, Rect r)
{
    // The half pixel puts the line on pixel centres. Neighbouring boxes draw their common edge at
    // the same coordinate, so it stays one line.
    cairo_rectangle(cr, r.x + 0.5, r.y + 0.5, r.width, r.height);
    cairo_set_line_width(cr, 1.5);
    shapes::setColour(cr, kLine);
    cairo_stroke(cr);
}

void caption(cairo_t* cr, const Lettering& lettering, Rect r, std::string_view text, double size)
{
    shapes::setColour(cr, kLine);
    // Leaves 3 pixels free on either side; the fitted size is what gets drawn, in both axes
    // centred on the box.
    const double fitted = lettering.fitting(cr, Lettering::Face::SansBold, size, text, r.width - 6);
    lettering.centred(cr, Lettering::Face::SansBold, fitted, text, r.x + r.width / 2.0, r.y + r.height / 2.0);
}

void numberBox(cairo_t* cr, const Lettering& lettering, Rect r, int n)
{
    const WheelArt::Pocket pocket = WheelArt::pocket(n);
    const Colour fill =
        pocket == WheelArt::Pocket::Green ? kGreenBox : (pocket == WheelArt::Pocket::Red ? kRedBox : kBlackBox);
    // The frame lines run at 0.5 and at width + 0.5, so an offset of 4 with 7 taken off the size
    // leaves 3.5 pixels of felt on each side.
    shapes::roundedRectangle(cr, r.x + 4, r.y + 4, r.width - 7, r.height - 7, 4);
    shapes::setColour(cr, fill);
    cairo_fill(cr);
    boxLines(cr, r);
    caption(cr, lettering, r, WheelArt::label(n), 16);
}

void diamond(cairo_t* cr, Rect r, Colour colour)
{
    const Point c = centreOf(r);
    cairo_move_to(cr, c.x - 26, c.y);
    cairo_line_to(cr, c.x, c.y - 10);
    cairo_line_to(cr, c.x + 26, c.y);
    cairo_line_to(cr, c.x, c.y + 10);
    cairo_close_path(cr);
    shapes::setColour(cr, colour);
    // Keeps the path, so that the outline follows the same diamond.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.0);
    shapes::setColour(cr, kLine);
    cairo_stroke(cr);
}

// Paints from the same rectangles that spotOf uses for clicks, so the print and the bets cannot
// drift apart.
void printedLayout(cairo_t* cr, const Lettering& lettering, const FeltLayout& f)
{
    for (int n = 1; n <= WheelArt::kDoubleZero; ++n) {
        numberBox(cr, lettering, f.number(n), n);
    }
    for (int c = 0; c < kColumns; ++c) {
        boxLines(cr, f.column(c));
        caption(cr, lettering, f.column(c), "2 TO 1", 10);
    }
    constexpr std::array<std::string_view, 3> kDozens{"1st 12", "2nd 12", "3rd 12"};
    for (int d = 0; d < 3; ++d) {
        boxLines(cr, f.dozen(d));
        caption(cr, lettering, f.dozen(d), kDozens[static_cast<std::size_t>(d)], 13);
    }
    // The two empty captions are the red and black boxes, which get diamonds instead. Their places
    // 2 and 3 must agree with kOutsidePlace.
    constexpr std::array<std::string_view, 6> kOutside{"1-18", "EVEN", "", "", "ODD", "19-36"};
    for (int place = 0; place < 6; ++place) {
        const Rect r = f.outside(place);
        boxLines(cr, r);
        if (!kOutside[static_cast<std::size_t>(place)].empty()) {
            caption(cr, lettering, r, kOutside[static_cast<std::size_t>(place)], 13);
        }
    }
    diamond(cr, f.outside(2), kRedBox);
    diamond(cr, f.outside(3), kBlackBox);
}

// Paints the opaque background of the whole screen. What is drawn later covers what came before:
// gradient, wheel shadow, printed layout, title.
Canvas felt(const Lettering& lettering, const FeltLayout& f, const WheelLayout& wheel)
{
    Canvas canvas(kScreenWidth, kScreenHeight, Canvas::Opacity::Opaque);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, kScreenWidth, kScreenHeight);
    shapes::radialGradient(cr, kScreenWidth / 2.0, f.top + 60, 520, theme::kFelt.lighter(0.1), theme::kFeltDark);
    cairo_fill(cr);
    // The wheel's shadow on the felt; its frames cover the rest.
    const Point hub = centreOf(wheel.wheel);
    // An arc is joined by a line to a current point if there is one, so the circle starts on an
    // empty path.
    cairo_new_path(cr);
    // Slightly larger than the wheel and moved 3 right and 4 down, so a dark rim shows mainly at
    // the lower right.
    cairo_arc(cr, hub.x + 3, hub.y + 4, wheel.wheel.width / 2.0 + 3, 0, kTwoPi);
    shapes::setColour(cr, Colour::hex(0x000000, 110));
    cairo_fill(cr);
    printedLayout(cr, lettering, f);
    // The table's name in the free felt between the plate and the history panel.
    shapes::setColour(cr, theme::kGoldLight);
    lettering.centred(cr, Lettering::Face::SerifBold, 20, "ROULETTE", 470, f.top - 18);
    return canvas;
}

// The payout plate: what each kind of bet pays, in gold on a dark lacquer plate.
Canvas payoutPlate(const Lettering& lettering, Size size)
{
    Canvas canvas(size.width, size.height);
    cairo_t* cr = canvas.cr();
    shapes::roundedRectangle(cr, 1, 1, size.width - 2, size.height - 2, 8);
    shapes::verticalGradient(cr, 0, size.height, theme::kPanelLight, theme::kPanel);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    shapes::setColour(cr, theme::kGold);
    cairo_stroke(cr);
    // Apart from the five numbers, each line pays 36 divided by the numbers covered, less one for
    // the stake: a corner gives 36 / 4 - 1 = 8, and two dozens 36 / 24 - 1 = 1 to 2. Five numbers
    // would give 6.2 and pay 6.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kPays{{{"STRAIGHT UP", "35 TO 1"},
                                                                                  {"SPLIT", "17 TO 1"},
                                                                                  {"STREET, 0-00-2", "11 TO 1"},
                                                                                  {"CORNER", "8 TO 1"},
                                                                                  {"FIVE NUMBERS", "6 TO 1"},
                                                                                  {"SIX LINE", "5 TO 1"},
                                                                                  {"COLUMN, DOZEN", "2 TO 1"},
                                                                                  {"EVEN MONEY", "1 TO 1"},
                                                                                  {"TWO COLUMNS OR DOZENS", "1 TO 2"}}};
    constexpr double kSize = 9.5;
    constexpr double kMargin = 9;
    // On a plate 116 high each of the nine lines gets 102 / 9 = 11.3 pixels, with the text's
    // baseline three quarters of the way down.
    const double line = (size.height - 14.0) / kPays.size();
    for (std::size_t i = 0; i < kPays.size(); ++i) {
        const double y = 7 + line * (static_cast<double>(i) + 0.75);
        const std::string odds(kPays[i].second);
        // The font has to be chosen again in each round, because the kind of bet drawn in the
        // round before may have left a smaller size.
        lettering.select(cr, Lettering::Face::SansBold, kSize);
        const double oddsWidth = lettering.measure(cr, odds).x_advance;
        shapes::setColour(cr, theme::kCream);
        // The odds are measured first and set against the right margin; the kind of bet is then
        // fitted into what is left, less a gap of 6 pixels.
        cairo_move_to(cr, size.width - kMargin - oddsWidth, y);
        cairo_show_text(cr, odds.c_str());
        const std::string kind(kPays[i].first);
        lettering.select(
            cr, Lettering::Face::SansBold,
            lettering.fitting(cr, Lettering::Face::SansBold, kSize, kind, size.width - 2 * kMargin - oddsWidth - 6));
        shapes::setColour(cr, theme::kGoldLight);
        cairo_move_to(cr, kMargin, y);
        cairo_show_text(cr, kind.c_str());
    }
    return canvas;
}

// ---- Keys -----------------------------------------------------------------------------------

void spots(const Writer& out, const LayoutTable& table, const FeltLayout& f)
{
    for (int s = 1; s <= kSpots; ++s) {
        LayoutTableData::spot(out.config, table, spotOf(f, s));
    }
    KeyWriter& keys = out.keys();
    const std::string stuff = Writer::key("InvisibleChipStuff.");
    keys.integer(stuff + "OUTSIDEBETSTARTID", kColumnFirst);
    keys.integer(stuff + "OUTSIDEBETENDID", kRowSplitFirst - 1);
    keys.integer(stuff + "INSIDEBETSTARTID", 1);
    keys.integer(stuff + "INSIDEBETENDID", kColumnFirst - 1);
    keys.integer(stuff + "INSIDEBETSTART2ID", kRowSplitFirst);
    keys.integer(stuff + "INSIDEBETEND2ID", kSpots);
}

// The marker: a gold ring the size of a number's box, centred on the winning number.
void marker(const Writer& out, const FeltLayout& f)
{
    const int size = std::min(f.box.width, f.box.height) - 4;
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    // The radius leaves room for half the 3.5 pixel stroke: 14.5 + 1.75 = 16.25, within the 17
    // from the centre to the edge.
    cairo_arc(cr, size / 2.0, size / 2.0, size / 2.0 - 2.5, 0, kTwoPi);
    shapes::setColour(cr, theme::kGoldLight.withAlpha(70));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3.5);
    shapes::setColour(cr, theme::kGoldLight);
    cairo_stroke(cr);
    const std::string file = out.store("marker", canvas);
    out.w().button(Writer::key("DiscButton"), {.bounds = {0, 0, size, size}, .showing = false},
                   {.up = CompoundArt::single(file, {size, size}), .down = CompoundArt::single(file, {size, size})},
                   std::nullopt);
    for (int n = 1; n <= WheelArt::kDoubleZero; ++n) {
        const Point centre = centreOf(f.number(n));
        const std::string t = Writer::key("DiscButtonLocation.T" + std::to_string(n));
        // The client gets the upper left corner, not the centre. For 1 the centre is 98, 307 and
        // the ring 34 wide, so the values are 81 and 290.
        out.keys().integer(t + ".VAL1", centre.x - size / 2);
        out.keys().integer(t + ".VAL2", centre.y - size / 2);
    }
}

Canvas lcdPanel(const Lettering& lettering, const LcdLayout& lcd)
{
    const Rect p = lcd.panel;
    Canvas canvas(p.width, p.height);
    cairo_t* cr = canvas.cr();
    shapes::roundedRectangle(cr, 1, 1, p.width - 2, p.height - 2, 7);
    shapes::verticalGradient(cr, 0, p.height, Colour::hex(0x3A3F48), Colour::hex(0x15181D));
    cairo_fill(cr);
    // The dark field for the lines begins right under the caption and stops 5 pixels short of the
    // other three edges.
    shapes::roundedRectangle(cr, 5, lcd.title, p.width - 10, p.height - lcd.title - 5, 4);
    shapes::setColour(cr, Colour::hex(0x06090C));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.0);
    shapes::setColour(cr, theme::kGoldDark);
    cairo_stroke(cr);
    shapes::setColour(cr, theme::kGoldLight);
    lettering.centred(cr, Lettering::Face::SansBold, 10, "HISTORY", p.width / 2.0, lcd.title / 2.0 + 1);
    return canvas;
}

void lcd(const Writer& out, const LcdLayout& l)
{
    const Rect p = l.panel;
    out.w().picture(Writer::key("LcdButton"), {.bounds = {p.x, p.y, 0, 0}},
                    out.store("lcd", lcdPanel(out.studio.lettering, l)));
    // One text button stands for the first line; the offsets below tell the client how to set the
    // others.
    out.w().textButton(Writer::key("LcdContents"),
                       {.bounds = {p.x + l.margin, p.y + l.title + 4, p.width - 2 * l.margin, l.lineHeight},
                        .look = styles::ledText(14, Alignment::CenterMiddle)});
    KeyWriter& keys = out.keys();
    const std::string c = Writer::key("LcdColors.");
    // Black numbers are written light to read on the dark panel.
    keys.colour(c + "BLACK", Colour::hex(0xF2F2F2));
    keys.colour(c + "RED", Colour::hex(0xFF4040));
    keys.colour(c + "GREEN", Colour::hex(0x36E07A));
    keys.integer(c + "LCDBUTTONSEQ", kLcdLayer);
    keys.integer(c + "LCDBUTTONID", kFirstId);
    keys.integer(c + "LCDCONTENTSSEQ", kLcdLinesLayer);
    keys.integer(c + "LCDCONTENTSID", kFirstId + 1);
    // Must equal the offset of LcdContents from the panel's top above, 22 + 4 = 26.
    keys.integer(c + "STARTYOFFSET", l.title + 4);
    keys.integer(c + "CONTENTSYOFFSET", l.gap);
    keys.integer(c + "CONTENTSXBLACKOFFSET", l.margin);
    keys.integer(c + "MAXLCDCONTENTS", l.lines);
}

// The frames of one animation, in a folder of their own.
FrameArt storeFrames(const Writer& out, std::string_view folder, int count, Size size,
                     const std::function<Canvas(int)>& draw)
{
    FrameArt art{.size = size};
    for (int frame = 0; frame < count; ++frame) {
        art.frames.push_back(out.store(std::string(folder) + "/" + std::to_string(frame), draw(frame)));
    }
    return art;
}

// Writes a component's layer and id as a pair: group "SpokeAnimStuff" with name "SPOKEANIM" gives
// the keys SPOKEANIMSEQ, here 230, and SPOKEANIMID, here 3204.
void layerAndId(const Writer& out, std::string_view group, std::string_view name, int layer, int id)
{
    out.keys().integer(Writer::key(std::string(group) + "." + std::string(name) + "SEQ"), layer);
    out.keys().integer(Writer::key(std::string(group) + "." + std::string(name) + "ID"), id);
}

void wheelChain(const Writer& out, const WheelLayout& l, const WheelArt& art)
{
    const Size size = l.wheel.size();
    const ComponentKeys place{.bounds = l.wheel};
    const ToolkitWriter& w = out.w();
    // The wheel, its spokes and their shadow share place, frame count and pace, so equal frame
    // numbers show the same turn. They stay visible when stopped, or the table would lose its
    // wheel between spins.
    const auto turning = [&](std::string_view name, std::string_view folder, const std::function<Canvas(int)>& draw) {
        w.animation(Writer::key(name), place,
                    {.frames = storeFrames(out, folder, kPockets, size, draw),
                     .delayBetweenFrames = l.frameMs,
                     .repetitions = -1,
                     .invisibleWhileStopped = false});
    };
    turning("FullWheelAnimation", "wheel", [&](int f) { return art.wheel(f); });
    turning("SpokeAnimation", "spokes", [&](int f) { return art.spokes(f); });
    turning("SpokeShadowAnimation", "spokeshadow", [&](int f) { return art.spokeShadow(f); });
    w.animation(
        Writer::key("BallOutsideAnimation"), place,
        {.frames = storeFrames(out, "balltrack", l.ballFrames, size,
                               [&](int f) { return f < l.hiddenFrom ? art.ballOnTrack(l.ballStep(f)) : art.empty(); }),
         .delayBetweenFrames = l.frameMs,
         .repetitions = l.ballCircuits});
    w.animation(Writer::key("BallInsideAnimation"), place,
                {.frames = storeFrames(out, "ballpocket", kPockets, size, [&](int j) { return art.ballInPocket(j); }),
                 .delayBetweenFrames = l.frameMs,
                 .repetitions = -1});
    KeyWriter& keys = out.keys();
    // The first and last frames without a ball, 22 and 23, taken from the same fields that decide
    // which frames are drawn empty.
    keys.integer(Writer::key("BallOutsideAnimStuff.INVISIBLEFRAME1"), l.hiddenFrom);
    keys.integer(Writer::key("BallOutsideAnimStuff.INVISIBLEFRAME2"), l.ballFrames - 1);
    for (int n = 1; n <= kPockets; ++n) {
        // The place of the number's pocket on the wheel, which differs from the number itself, as
        // pockets are not in numerical order.
        const int k = WheelArt::indexOf(n);
        const std::string t = ".T" + std::to_string(n) + ".VAL";
        keys.integer(Writer::key("BallInsideAnimStuff" + t), k);
        // The wheel frame f for which k + f is the landing step, counted round the wheel. The
        // remainder of a negative number is negative in C++, so the pocket count is added and the
        // remainder taken again: with landing 0, 38 pockets and k = 5, -5 becomes 33.
        keys.integer(Writer::key("FullWheelAnimStuff" + t), ((l.landing - k) % kPockets + kPockets) % kPockets);
        keys.integer(Writer::key("CloseUpBallAnimStuff" + t), k);
    }
    layerAndId(out, "FullWheelAnimStuff", "FULLWHEELANIM", kWheelLayer, kFirstId + 2);
    layerAndId(out, "SpokeAnimStuff", "SPOKEANIM", kSpokesLayer, kFirstId + 3);
    layerAndId(out, "BallInsideAnimStuff", "BALLINSIDEANIM", kBallInsideLayer, kFirstId + 4);
}

CompoundArt closeUpBorder(const Writer& out, const WheelLayout& l)
{
    const Rect b = l.closeUpBorder;
    Canvas canvas(b.width, b.height);
    cairo_t* cr = canvas.cr();
    const double inset = l.closeUpFrame;
    shapes::roundedRectangle(cr, 0.5, 0.5, b.width - 1, b.height - 1, 9);
    // Starts the inner rectangle apart from the rounded outline. With the even-odd rule the area
    // inside both is left unpainted, a transparent window through which the close-up is seen.
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, inset, inset, b.width - 2 * inset, b.height - 2 * inset);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shapes::verticalGradient(cr, 0, b.height, theme::kGoldLight, theme::kGoldDark);
    cairo_fill(cr);
    // Half a pixel outside the window, so the dark line falls on the frame's innermost pixels and
    // covers none of the picture.
    cairo_rectangle(cr, inset - 0.5, inset - 0.5, b.width - 2 * inset + 1, b.height - 2 * inset + 1);
    cairo_set_line_width(cr, 1.0);
    shapes::setColour(cr, Colour::hex(0x2A1A00));
    cairo_stroke(cr);
    return CompoundArt::single(out.store("closeup_border", canvas), b.size());
}

// Writes the three animations that share the window, and the border around them. The wheel turns
// without end, the ball bounces over it, and the final sequence shows the result.
void closeUp(const Writer& out, const WheelLayout& l, const WheelArt& art)
{
    const Rect window = l.closeUpWindow();
    const Size size = window.size();
    const ComponentKeys place{.bounds = window};
    const ToolkitWriter& w = out.w();
    w.animation(
        Writer::key("CloseWheelAnimation"), place,
        {.frames = storeFrames(out, "closewheel", kPockets, size, [&](int c) { return art.closeUp(size, c, false); }),
         .delayBetweenFrames = l.frameMs,
         .repetitions = -1});
    // Six frames played twice at 40 ms make 480 ms of bouncing. The offsets rise to 12 and fall
    // back to 4, so the second round follows on from a low ball.
    w.animation(
        Writer::key("CloseUpBallAnimation"), place,
        {.frames = storeFrames(out, "closeball", static_cast<int>(l.bounce.size()), size,
                               [&](int f) { return art.closeUpBall(size, l.bounce[static_cast<std::size_t>(f)]); }),
         .delayBetweenFrames = l.frameMs,
         .repetitions = l.bounceRepetitions});
    // The last frame stays up with the result until the player continues.
    w.animation(
        Writer::key("CloseUpBallFinalAnimation"), place,
        {.frames = storeFrames(out, "closefinal", kPockets, size, [&](int k) { return art.closeUp(size, k, true); }),
         .delayBetweenFrames = l.frameMs,
         .invisibleWhileStopped = false});
    const CompoundArt border = closeUpBorder(out, l);
    w.button(Writer::key("CloseUpBorder"), {.bounds = l.closeUpBorder}, {.up = border, .down = border}, std::nullopt);
    // Holds the number of times the bounce is played, 2, and not a count of its frames; it comes
    // from the same field as the animation's repetitions.
    out.keys().integer(Writer::key("CloseWheelAnimStuff.FINALBALLROTATIONFRAMES"), l.bounceRepetitions);
    layerAndId(out, "CloseWheelAnimStuff", "CLOSEWHEELANIM", kCloseWheelLayer, kFirstId + 5);
    layerAndId(out, "CloseWheelAnimStuff", "CLOSEUPBORDER", kCloseBorderLayer, kFirstId + 6);
    layerAndId(out, "CloseUpBallAnimStuff", "CLOSEUPBALLANIM", kCloseBallLayer, kFirstId + 7);
    layerAndId(out, "CloseUpBallAnimStuff", "CLOSEUPBALLFINAL", kCloseFinalLayer, kFirstId + 8);
}

// ---- Sounds ---------------------------------------------------------------------------------

constexpr int kSoundRate = 22050;

// The ball on the wooden track: a rumble that swells at each deflector it passes, made to loop
// without a seam by folding its tail over its head.
Audio ballRolling()
{
    constexpr double kLoop = 1.6;
    constexpr double kFold = 0.12;
    // 5 swells a second over 1.6 seconds make 8 whole ones, so the swell is at the same phase at
    // both ends of the loop. A change to either value must keep the product whole.
    constexpr double kSwell = 5.0;  // per second, a whole number of times per loop
    Noise noise(383);
    // Longer than the loop by the fold, since the second pass reads that much past the loop's end.
    Audio raw(kSoundRate, 1, kLoop + kFold);
    Filter body(Filter::Kind::BandPass, 700, 0.8, kSoundRate);
    Filter whirr(Filter::Kind::BandPass, 2400, 2.5, kSoundRate);
    for (std::size_t i = 0; i < raw.frames(); ++i) {
        const double t = static_cast<double>(i) / kSoundRate;
        const double swell = 0.7 + 0.3 * std::sin(kTwoPi * kSwell * t);
        const double n = noise.next();
        // Both filters are fed the same noise value and carry their state from sample to sample,
        // so the frames must be made in order.
        raw.at(i, 0) = static_cast<float>(swell * (0.8 * body.process(n) + 0.35 * whirr.process(n)));
    }
    Audio loop(kSoundRate, 1, kLoop);
    const auto fold = static_cast<std::size_t>(kFold * kSoundRate);
    for (std::size_t i = 0; i < loop.frames(); ++i) {
        // At the first sample head is 0 and the sound comes wholly from the tail, which directly
        // follows the loop's last sample in raw. Over the next 0.12 seconds it fades to the true
        // head, so the jump back to the start is not heard.
        const double head = i < fold ? static_cast<double>(i) / static_cast<double>(fold) : 1.0;
        const float tail = i < fold ? raw.at(loop.frames() + i, 0) : 0.0F;
        loop.at(i, 0) = static_cast<float>(raw.at(i, 0) * head + tail * (1.0 - head));
    }
    loop.normalise(0.7);
    return loop;
}

// Adds one knock to the audio at start seconds: three decaying tones, slightly detuned by the
// noise, and a short burst of filtered noise. It adds to what is there, so knocks may overlap;
// start must not be negative.
void clack(Audio& audio, Noise& noise, double start, double strength)
{
    constexpr std::array<std::pair<double, double>, 3> kPartials{{{2700, 0.018}, {4100, 0.012}, {1500, 0.028}}};
    const auto first = static_cast<std::size_t>(start * audio.rate);
    for (const auto& [frequency, decay] : kPartials) {
        const double pitch = frequency * (1.0 + 0.05 * noise.next());
        // After seven decay times a tone is down to about a thousandth and can stop. The check
        // against the length matters too: the knock at 0.35 seconds would ring until 0.546 in a
        // sound of 0.5.
        for (std::size_t i = 0; first + i < audio.frames() && i < static_cast<std::size_t>(decay * 7 * audio.rate);
             ++i) {
            const double t = static_cast<double>(i) / audio.rate;
            audio.at(first + i, 0) +=
                static_cast<float>(0.4 * strength * std::exp(-t / decay) * std::sin(kTwoPi * pitch * t));
        }
    }
    Filter click(Filter::Kind::BandPass, 5000, 1.5, audio.rate);
    // The click ends after 8 ms, four of its decay times.
    for (std::size_t i = 0; first + i < audio.frames() && i < static_cast<std::size_t>(0.008 * audio.rate); ++i) {
        const double t = static_cast<double>(i) / audio.rate;
        audio.at(first + i, 0) +=
            static_cast<float>(0.6 * strength * std::exp(-t / 0.002) * click.process(noise.next()));
    }
}

// The ball dropping into the wheelhead: a hard knock on a fret, smaller bounces, and rest.
Audio ballLanding()
{
    // Start in seconds and strength. The gaps shrink from 0.13 to 0.03 as the strength falls, as
    // with a ball coming to rest.
    constexpr std::array<std::pair<double, double>, 6> kBounces{
        {{0.0, 1.0}, {0.13, 0.6}, {0.22, 0.42}, {0.28, 0.3}, {0.32, 0.2}, {0.35, 0.12}}};
    Noise noise(59);
    Audio audio(kSoundRate, 1, 0.5);
    for (const auto& [start, strength] : kBounces) {
        clack(audio, noise, start, strength);
    }
    // The overlapping knocks add up, so the level is set once, after the last of them.
    audio.normalise(0.85);
    return audio;
}

// Valid from 0 to 59, as the tables end at "fifty"; a larger or negative number would read outside
// them. 36 takes tens entry 36 / 10 - 2 = 1 and becomes "thirty six", while 20 stays "twenty".
std::string numberWords(int n)
{
    constexpr std::array<std::string_view, 20> kOnes{
        "zero", "one",    "two",    "three",    "four",     "five",    "six",     "seven",     "eight",    "nine",
        "ten",  "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    constexpr std::array<std::string_view, 4> kTens{"twenty", "thirty", "forty", "fifty"};
    if (n < 20) {
        return std::string(kOnes[static_cast<std::size_t>(n)]);
    }
    const std::string tens(kTens[static_cast<std::size_t>(n / 10 - 2)]);
    return n % 10 == 0 ? tens : tens + " " + std::string(kOnes[static_cast<std::size_t>(n % 10)]);
}

void sounds(const Writer& out)
{
    FileStore& files = out.studio.files;
    const std::string base = std::string(kDirectory) + "sounds/";
    const ToolkitWriter& w = out.w();
    w.sound(Writer::key("balloutsideSound"), {SoundFiles::storeWave(files, base + "ballrolling", ballRolling()), 0.8});
    w.sound(Writer::key("balllandingSound"), {SoundFiles::storeWave(files, base + "balllanding", ballLanding())});
    const auto announce = [&](std::string_view key, std::string_view name, const std::string& phrase) {
        w.sound(Writer::key(key), {SoundFiles::storeWave(files, base + std::string(name), Speech::say(phrase))});
    };
    for (int n = 1; n <= kPockets; ++n) {
        const std::string phrase =
            n == WheelArt::kZero ? "Zero" : (n == WheelArt::kDoubleZero ? "Double zero" : numberWords(n));
        // The keys count from 0 and the numbers from 1, so numbersSound(0) says "One". The file is
        // named by the pocket's label.
        announce("numbersSound(" + std::to_string(n - 1) + ")", "number" + WheelArt::label(n), phrase);
    }
    // The index in brackets carries the meaning: 0 for black and even, 1 for red and odd.
    announce("blackredSound(0)", "black", "Black");
    announce("blackredSound(1)", "red", "Red");
    announce("evenoddSound(0)", "even", "Even");
    announce("evenoddSound(1)", "odd", "Odd");
}

void settings(const Writer& out)
{
    out.w().music(Writer::key("GameContainer.backgroundMusic"), out.studio.sounds.tableMusic);
    out.keys().text(Writer::key("GameContainer.Help.Page.TEXT"), "https://help.tabrina.invalid/roulette");
}

}  // namespace

void RouletteTable::make(const Studio& studio)
{
    const FeltLayout layout;
    const WheelLayout wheel;
    const LcdLayout history;
    Configuration config = Configuration::module(kName, studio.registry, studio.files);
    const Writer out{studio, config};
    // The payout plate takes the very rectangle of the close-up's border, so the close-up covers
    // it exactly while the ball lands.
    const Rect plate = wheel.closeUpBorder;
    // Places what the shared table code puts on the screen around this layout: the controls 4
    // pixels below the felt print, at y 388, and the captions just under the plate.
    const LayoutTable table{.name = kName,
                            .action = TableAction::Spin,
                            .directory = kDirectory,
                            .controlTop = layout.bottom() + 4,
                            .captions = {plate.x + 4, plate.bottom() + 4, plate.width - 8, 0},
                            .winStack = {plate.right() + 26, layout.top - 44},
                            .dealerHide = centreOf(wheel.wheel)};
    config.toolkit().zcontainer(kName, {.bounds = {0, 0, kScreenWidth, kScreenHeight}},
                                out.store("felt", felt(studio.lettering, layout, wheel)));
    config.toolkit().picture(Writer::key("tableNumbers"), {.bounds = {plate.x, plate.y, 0, 0}},
                             out.store("payouts", payoutPlate(studio.lettering, plate.size())));
    LayoutTableData::make(studio, config, table);
    spots(out, table, layout);
    marker(out, layout);
    lcd(out, history);
    // The cover is drawn from the same WheelLayout that wheelChain uses to hide the ball; with
    // different values the ball would vanish in the open or slip out early.
    const WheelArt wheelArt(studio.lettering, wheel.wheel.width, wheel.coverFrom(), wheel.coverTo());
    wheelChain(out, wheel, wheelArt);
    closeUp(out, wheel, wheelArt);
    sounds(out);
    settings(out);
    // Comes last, so that the stored configuration holds the keys written above.
    config.store(studio.files);
}

}  // namespace datagen
