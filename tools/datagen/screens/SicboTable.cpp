/*
 * Generates the Sic Bo table's module: its pictures, its sound and the configuration keys that
 * place them. make() works from one TableLayout: positionsOf() turns it into the numbered bet
 * boxes, felt() paints those boxes, and positionKeys() writes the same boxes out as click areas,
 * so print and clicks cannot drift apart. The finished felt is also the ground of the dealer's
 * frames, which are cropped from it, so it must be painted before dealer() runs. Writer carries
 * the studio, the layout and the configuration through the key-writing steps, and the
 * configuration is stored last, once those steps have filled it.
 */
#include "screens/SicboTable.h"

#include "Studio.h"
#include "art/DiceArt.h"
#include "art/Lettering.h"
#include "art/SceneArt.h"
#include "art/Shapes.h"
#include "art/Styles.h"
#include "art/Theme.h"
#include "core/Configuration.h"
#include "core/FileStore.h"
#include "screens/LayoutTableData.h"
#include "sound/Audio.h"
#include "sound/SoundBank.h"
#include "sound/SoundFiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace datagen {

namespace {

// Names the module and also starts each key that Writer::key() builds, such as Sicbo.SicboDealer.
constexpr std::string_view kName = "Sicbo";
constexpr std::string_view kDirectory = "Resources/sicbo/";
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kFaces = DiceArt::kFaces;

// The engine's bet types and their spots, numbered as the engine numbers them.
enum class BetType {
    // Numbering starts at 1 and runs without gaps; positionKeys() uses the values as array indices
    // and writes them into the keys, so reordering the enumerators changes the generated data.
    Single = 1,
    Combination,
    Total,
    LowHigh,
    Pair,
    Triplet,
    AnyTriplet
};
// Must equal the last value of BetType: it sizes the range table in positionKeys() and bounds the
// loop that writes it.
constexpr int kTypes = 7;
// The unordered pairs of two different faces: 6 * 5 / 2 = 15.
constexpr int kCombinations = 15;
// Totals 3 and 18 can only be thrown as three ones and three sixes, so the row of totals runs from
// 4 to 17, which makes 14 boxes.
constexpr int kLowestTotal = 4;
constexpr int kHighestTotal = 17;
// Splits the totals into two equal halves, 4 to 10 and 11 to 17; both the printed ranges and the
// odds table's folding rest on it.
constexpr int kHighestSmall = 10;
constexpr int kLowSpot = 1;
constexpr int kHighSpot = 2;
constexpr int kAnyTripletSpot = 1;

// Ids of the table's own components, clear of the shared part's (spots from 2001, the Gamebar's
// from 3000).
constexpr int kDealerAnimationId = 3501;
constexpr int kShakerAnimationId = 3502;
constexpr int kCloseUpId = 3503;
constexpr int kDiceId = 3504;

// A horizontal band of the printed layout.
struct Band {
    // Bands are measured in screen pixels from the top, and bottom() is the first row below the
    // band, as in the half-open ranges that split() divides.
    int top;
    int height;

    int bottom() const { return top + height; }
};

// The edge before part `index` of `parts` equal parts of [from, to), on whole pixels, so that
// neighbouring boxes share their edges.
int split(int from, int to, int index, int parts) { return from + (to - from) * index / parts; }

// The sizes of the dice printed in a single number's box and in a triple's.
double singleDie(const Rect& box) { return box.height - 22.0; }
// A triple's row is 27 or 28 pixels high, so the cap of 15 decides here; the height only matters
// if the rows shrink below 23.
double tripletDie(const Rect& box) { return std::min(15.0, box.height - 8.0); }

// One bet position: what it stands for and the box printed for it, which is also its click area.
struct Position {
    // Type and spot together identify the bet; the position's T number is not kept here but
    // follows from its place in the vector that positionsOf() returns.
    BetType type;
    int spot;
    Rect box;

    // Where the odds are printed. The chips stand there too, so that they never hide the dice or
    // the number that tell what the position is.
    PointF odds() const
    {
        const double middle = box.x + box.width / 2.0;
        const double textMiddle = box.y + box.height / 2.0;
        switch (type) {
            case BetType::Single:
                // Halfway between the die's right edge and the box's: the first box runs from 16
                // to 117 with a die of 36, so the free part starts at 16 + 8 + 36 = 60 and its
                // middle is 88.5.
                return {(box.x + 8 + singleDie(box) + box.right()) / 2, textMiddle};
            case BetType::Triplet:
                // The 12 covers the margin of 6 before the dice, two gaps of 2 between them and 2
                // of clearance after them, so it has to change together with the spacing in
                // printTriplet().
                return {(box.x + 12 + 3 * tripletDie(box) + box.right()) / 2, textMiddle};
            case BetType::LowHigh:
                // Higher by 2 than in the other boxes with odds at the foot; printLowHigh() also
                // hangs the range of totals 18 pixels above this point.
                return {middle, box.bottom() - 14.0};
            default:
                return {middle, box.bottom() - 12.0};
        }
    }
    Point chip() const
    {
        // Rounds to the nearest pixel, halves away from zero, so the first single number's middle
        // of 88.5 puts its chip at x 89.
        const PointF at = odds();
        return {static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))};
    }
};

// The two faces of a combination spot, in the engine's order (1, 2), (1, 3) ... (5, 6).
std::pair<int, int> combination(int spot)
{
    // Walks the groups by their lower face, which hold 5, 4, 3, 2 and 1 spots, taking each group's
    // size off until the rest falls inside one. Spot 7: 7 is more than 5, leaving 2; 2 fits in the
    // group of four for face 2, so the faces are 2 and 4.
    int remaining = spot;
    for (int first = 1; first < kFaces; ++first) {
        if (remaining <= kFaces - first) {
            return {first, first + remaining};
        }
        remaining -= kFaces - first;
    }
    // Reached when the spot is above 15; the callers here stay within 1 to 15, so no box is
    // printed with these faces.
    return {0, 0};
}

// The table seen from the player: the wall and the rail behind which the dealer stands, the
// printed layout below them in four bands (small, doubles, triples, any triple and big; the
// totals; the combinations; the single numbers), the close-up of the opened shaker over the
// dealer, and the places the shared part puts its captions and the win.
struct TableLayout {
    // The rail fills the rows between these two edges. The wall's lower edge is also where
    // dealerFrame() clips the dealer's body, which is what puts him behind the rail.
    int wallBottom = 60;
    int railBottom = 74;
    // Ends at row 96, just above the printed frame's top at 98, so the dealer's frames never carry
    // a piece of the bet boxes.
    Rect dealerArea{216, 0, 208, 96};
    PointF head{320, 20};
    double shoulders = 32;  // from the middle
    double shoulderY = 44;
    // Two parts of 24 reach 48 pixels. The resting hands are about 44 from the shoulders and the
    // gripping ones about 43, so the elbow stays bent in both poses; moving the shaker or the
    // hands further away would straighten the arm.
    double armLength = 24;  // each of its two parts
    double shakerWidth = 40;
    PointF shakerRest{320, 90};  // the middle of the shaker's foot
    // Directly above the resting place by 26 pixels; the lift ends here and the shaking moves
    // around this point.
    PointF shakerRaised{320, 64};
    double grip = 21;            // the hands on the shaker's sides, from its middle
    PointF restingHand{34, 84};  // x from the middle
    Rect frame{12, 98, 616, 282};
    int left = 16;
    int right = 624;
    Band top{102, 82};
    Band totals{188, 52};
    Band combinations{244, 70};
    Band singles{318, 58};
    // The top band's column edges: small, three doubles, three triples, any triple, three
    // triples, three doubles, big.
    std::array<int, 12> columns{16, 96, 132, 168, 204, 288, 352, 436, 472, 508, 544, 624};
    // Reaches down to row 176 and so lies over part of the top band's boxes, which start at 102,
    // while it is shown.
    Rect closeUp{200, 4, 240, 172};
    // Inside the close-up: the dish, the three dice's pictures and the total below them.
    PointF dish{120, 74};
    double dishRx = 104;
    double dishRy = 62;
    // Larger than the die so that a leaning die still fits: a square of 36 turned by 0.16 spans
    // about 36 * (0.987 + 0.159) = 41 pixels, which is within 48.
    int diePicture = 48;
    double dieSize = 36;
    // Top-left corners of the pictures, relative to the close-up; die() adds the close-up's own
    // corner to get table coordinates.
    std::array<Point, 3> dice{{{36, 50}, {96, 30}, {156, 48}}};
    std::array<double, 3> diceAngle{-0.12, 0.06, 0.16};
    // Also relative to the close-up. closeUpPicture() draws the label's ground from it and
    // closeUp() moves the text button onto the same place, so the two stay aligned.
    Rect totalLabel{40, 142, 160, 22};
    PointF title{596, 30};  // on the wall at the right, where the win's tallest stacks do not reach
    double titleWidth = 70;
    Rect captions{10, 24, 200, 80};  // below the frame's play-mode line
    Point winStack{470, 96};
    Point dealerHide{320, 40};

    Rect cell(Band band, int index, int parts) const
    {
        // The width is the difference of two split edges, not a divided width, so rounding leaves
        // no gaps: six cells over 16 to 624 have edges at 16, 117, 218, 320, 421, 522 and 624, and
        // widths of 101 or 102.
        const int x = split(left, right, index, parts);
        return {x, band.top, split(left, right, index + 1, parts) - x, band.height};
    }
    Rect column(std::size_t first, std::size_t last) const
    {
        // The arguments are indices of edges in `columns`, not of columns: column(0, 1) spans 16
        // to 96.
        return {columns[first], top.top, columns[last] - columns[first], top.height};
    }
    Rect pair(int face) const
    {
        // Doubles 1 to 3 use edges 1 to 4. Doubles 4 to 6 skip the two blocks of triples and the
        // any-triple column, so face 4 starts at edge 7, which is x 436.
        const auto first = static_cast<std::size_t>(face <= 3 ? face : face + 3);
        return column(first, first + 1);
    }
    Rect triplet(int face) const
    {
        // Faces 1 to 3 are stacked in the block left of any triple and faces 4 to 6 in the block
        // right of it.
        const Rect whole = face <= 3 ? column(4, 5) : column(6, 7);
        const int row = (face - 1) % 3;
        // The band's 82 pixels do not divide by three; the shared edges fall at 102, 129, 156 and
        // 184, which gives rows of 27, 27 and 28.
        const int y = split(top.top, top.bottom(), row, 3);
        return {whole.x, y, whole.width, split(top.top, top.bottom(), row + 1, 3) - y};
    }
    Rect die(std::size_t index) const
    {
        return {closeUp.x + dice[index].x, closeUp.y + dice[index].y, diePicture, diePicture};
    }
};

// The positions T1..T50 in order, each type's together: the single numbers, the combinations,
// the totals, small and big, the doubles, the triples and any triple.
std::vector<Position> positionsOf(const TableLayout& t)
{
    // The order decides the T numbers: singles 1 to 6, combinations 7 to 21, totals 22 to 35,
    // small and big 36 and 37, doubles 38 to 43, triples 44 to 49, any triple 50. positionKeys()
    // needs each type to be one unbroken run, so a new position belongs next to the others of its
    // type.
    std::vector<Position> positions;
    for (int face = 1; face <= kFaces; ++face) {
        positions.push_back({BetType::Single, face, t.cell(t.singles, face - 1, kFaces)});
    }
    for (int spot = 1; spot <= kCombinations; ++spot) {
        positions.push_back({BetType::Combination, spot, t.cell(t.combinations, spot - 1, kCombinations)});
    }
    for (int total = kLowestTotal; total <= kHighestTotal; ++total) {
        // A total's spot is the total itself and not an index, hence the subtraction to find its
        // cell: total 4 takes cell 0 and total 17 cell 13.
        positions.push_back(
            {BetType::Total, total, t.cell(t.totals, total - kLowestTotal, kHighestTotal - kLowestTotal + 1)});
    }
    positions.push_back({BetType::LowHigh, kLowSpot, t.column(0, 1)});
    positions.push_back({BetType::LowHigh, kHighSpot, t.column(10, 11)});
    for (int face = 1; face <= kFaces; ++face) {
        positions.push_back({BetType::Pair, face, t.pair(face)});
    }
    for (int face = 1; face <= kFaces; ++face) {
        positions.push_back({BetType::Triplet, face, t.triplet(face)});
    }
    positions.push_back({BetType::AnyTriplet, kAnyTripletSpot, t.column(5, 6)});
    return positions;
}

std::string store(FileStore& files, std::string_view name, const Canvas& canvas)
{
    // The pictures all go into the one directory, so each name passed in has to be different; the
    // returned string is what the picture keys are given.
    return files.writePicture(kDirectory, name, canvas.png());
}

// ---- The felt ---------------------------------------------------------------------------

const Colour kPrint = theme::kCream.withAlpha(230);

// The odds the engine pays on a total, by its distance from the nearer end of 4..17.
int totalOdds(int total)
{
    constexpr std::array<int, 7> kFromEdge{60, 30, 17, 12, 8, 6, 6};
    // Folds the row about its middle so that both halves share one list: 7 is 3 from the low end
    // and 14 is 3 from the high end, and both pay 12. The list covers distances 0 to 6, so the
    // total must lie within 4 to 17.
    const int fromEdge = total <= kHighestSmall ? total - kLowestTotal : kHighestTotal - total;
    return kFromEdge[static_cast<std::size_t>(fromEdge)];
}

// Lettering centred at (x, y), shrunk to fit `width`.
void print(cairo_t* cr, const Lettering& lettering, std::string_view text, PointF at, double size, double width,
           Colour colour = kPrint, Lettering::Face face = Lettering::Face::SansBold)
{
    shapes::setColour(cr, colour);
    // The size is fitted with the same face and text that are then drawn; measuring with another
    // face could let the text run past `width`.
    lettering.centred(cr, face, lettering.fitting(cr, face, size, text, width), text, at.x, at.y);
}

void printSingle(cairo_t* cr, const Lettering& lettering, const Position& position)
{
    const Rect& box = position.box;
    const double die = singleDie(box);
    DiceArt::face(cr, position.spot, box.x + 8 + die / 2, box.y + box.height / 2.0, die);
    const PointF odds = position.odds();
    constexpr std::array<std::string_view, 3> kLines{"1 DIE 1 TO 1", "2 DICE 2 TO 1", "3 DICE 3 TO 1"};
    for (std::size_t line = 0; line < kLines.size(); ++line) {
        // The three lines sit 13 pixels apart, the middle one on the odds point. That point is the
        // middle of the free part beside the die, so twice its distance to the right edge is that
        // part's width: 57 in the first box, less 8 for margins, leaves 49.
        print(cr, lettering, kLines[line], {odds.x, odds.y + (static_cast<double>(line) - 1) * 13}, 9,
              2 * (box.right() - odds.x) - 8);
    }
}

void printCombination(cairo_t* cr, const Lettering& lettering, const Position& position)
{
    const Rect& box = position.box;
    const auto [first, second] = combination(position.spot);
    const double die = 20;
    const double x = box.x + box.width / 2.0;
    // The upper die covers rows 4 to 24 of the box and the lower one 27 to 47, which leaves a gap
    // of 3 and the foot of the 70-pixel box for the odds.
    DiceArt::face(cr, first, x, box.y + 4 + die / 2, die);
    DiceArt::face(cr, second, x, box.y + 7 + die * 1.5, die);
    print(cr, lettering, "5 TO 1", position.odds(), 9, box.width - 6);
}

void printTotal(cairo_t* cr, const Lettering& lettering, const Position& position)
{
    const Rect& box = position.box;
    print(cr, lettering, std::to_string(position.spot), {box.x + box.width / 2.0, box.y + 20.0}, 20, box.width - 6,
          theme::kGoldLight, Lettering::Face::SerifBold);
    // Takes the printed odds from totalOdds(), while the box's big number is the spot, because a
    // total's spot is the total.
    print(cr, lettering, std::to_string(totalOdds(position.spot)) + " TO 1", position.odds(), 9, box.width - 6);
}

void printLowHigh(cairo_t* cr, const SceneArt& scene, const Canvas& canvas, const Position& position)
{
    const Rect& box = position.box;
    const bool low = position.spot == kLowSpot;
    const PointF odds = position.odds();
    scene.goldLettering(canvas, low ? "SMALL" : "BIG", odds.x, box.y + 24, 20, box.width - 10,
                        static_cast<int>(Lettering::Face::SerifBold));
    // Builds the text from the same limits that the row of totals uses, giving "4 TO 10" for small
    // and "11 TO 17" for big.
    const std::string range = low ? std::to_string(kLowestTotal) + " TO " + std::to_string(kHighestSmall)
                                  : std::to_string(kHighestSmall + 1) + " TO " + std::to_string(kHighestTotal);
    print(cr, scene.lettering(), range, {odds.x, odds.y - 18}, 12, box.width - 10);
    print(cr, scene.lettering(), "1 TO 1", odds, 10, box.width - 10);
}

void printPair(cairo_t* cr, const Lettering& lettering, const Position& position)
{
    const Rect& box = position.box;
    const double die = 22;
    const double x = box.x + box.width / 2.0;
    // The two dice cover rows 6 to 28 and 32 to 54 of the 82-pixel box, clear of the odds centred
    // 12 above its foot.
    DiceArt::face(cr, position.spot, x, box.y + 6 + die / 2, die);
    DiceArt::face(cr, position.spot, x, box.y + 10 + die * 1.5, die);
    print(cr, lettering, "10:1", position.odds(), 10, box.width - 4);
}

void printTriplet(cairo_t* cr, const Lettering& lettering, const Position& position)
{
    const Rect& box = position.box;
    const double die = tripletDie(box);
    const PointF odds = position.odds();
    for (int i = 0; i < 3; ++i) {
        // Each die is placed 17 pixels after the last, 15 for itself and 2 for the gap, so the
        // third ends 55 from the box's left edge; odds() counts on that.
        DiceArt::face(cr, position.spot, box.x + 6 + die / 2 + i * (die + 2), odds.y, die);
    }
    print(cr, lettering, "180:1", odds, 9, 2 * (box.right() - odds.x) - 4);
}

void printAnyTriplet(cairo_t* cr, const SceneArt& scene, const Canvas& canvas, const Position& position)
{
    const Rect& box = position.box;
    const double x = box.x + box.width / 2.0;
    const auto serif = static_cast<int>(Lettering::Face::SerifBold);
    scene.goldLettering(canvas, "ANY", x, box.y + 13, 12, box.width - 10, serif);
    scene.goldLettering(canvas, "TRIPLE", x, box.y + 29, 12, box.width - 10, serif);
    const double die = 8;
    for (int face = 1; face <= kFaces; ++face) {
        // Subtracting 3.5 centres the six faces: their middles run from 25 left of x to 25 right
        // of it, and with dice of 8 the row is 58 wide in a box of 64.
        DiceArt::face(cr, face, x + (face - 3.5) * (die + 2), box.y + 46, die);
    }
    print(cr, scene.lettering(), "30 TO 1", position.odds(), 10, box.width - 8);
}

// A box's ground: the even-money boxes and the triples stand out from the cloth.
std::optional<Colour> tint(BetType type, int spot)
{
    switch (type) {
        case BetType::LowHigh:
            return spot == kLowSpot ? Colour::hex(0x1A3A8A, 110) : Colour::hex(0x8A1A1A, 110);
        // The doubles get a faint darkening as well, weaker than the colours of small, big and the
        // triples.
        case BetType::Pair:
            return Colour::hex(0x000000, 45);
        case BetType::Triplet:
            return Colour::hex(0x6E0F1E, 90);
        case BetType::AnyTriplet:
            return theme::kGold.withAlpha(40);
        default:
            // The singles, the combinations and the totals have no ground, and printPosition()
            // then leaves the cloth showing through.
            return std::nullopt;
    }
}

void printPosition(const Canvas& canvas, const SceneArt& scene, const Position& position)
{
    cairo_t* cr = canvas.cr();
    const Rect& box = position.box;
    // The ground goes down before the outline and the print, since each later step paints over the
    // earlier ones.
    if (const std::optional<Colour> ground = tint(position.type, position.spot)) {
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        shapes::setColour(cr, *ground);
        cairo_fill(cr);
    }
    // The half-pixel inset puts the one-pixel line exactly on a row or column of pixels; on whole
    // coordinates it would smear over two. Neighbouring boxes each draw their own line, side by
    // side.
    cairo_rectangle(cr, box.x + 0.5, box.y + 0.5, box.width - 1, box.height - 1);
    cairo_set_line_width(cr, 1.0);
    shapes::setColour(cr, theme::kGold.withAlpha(200));
    cairo_stroke(cr);
    const Lettering& lettering = scene.lettering();
    switch (position.type) {
        case BetType::Single:
            printSingle(cr, lettering, position);
            break;
        case BetType::Combination:
            printCombination(cr, lettering, position);
            break;
        case BetType::Total:
            printTotal(cr, lettering, position);
            break;
        case BetType::LowHigh:
            printLowHigh(cr, scene, canvas, position);
            break;
        case BetType::Pair:
            printPair(cr, lettering, position);
            break;
        case BetType::Triplet:
            printTriplet(cr, lettering, position);
            break;
        case BetType::AnyTriplet:
            printAnyTriplet(cr, scene, canvas, position);
            break;
    }
}

// The panelled wall behind the dealer and the padded rail of the table's far side.
void wallAndRail(cairo_t* cr, const SceneArt& scene, const Canvas& canvas, const TableLayout& t)
{
    cairo_rectangle(cr, 0, 0, kScreenWidth, t.wallBottom);
    shapes::verticalGradient(cr, 0, t.wallBottom, Colour::hex(0x3A2416), Colour::hex(0x140A05));
    cairo_fill(cr);
    // The panels are gathered into a single path and stroked together after the loop.
    for (int x = 40; x < kScreenWidth; x += 80) {
        cairo_rectangle(cr, x + 0.5, 6.5, 60, t.wallBottom - 16);
    }
    cairo_set_line_width(cr, 1.0);
    shapes::setColour(cr, Colour::hex(0x000000, 70));
    cairo_stroke(cr);
    scene.goldLettering(canvas, "SIC BO", t.title.x, t.title.y, 18, t.titleWidth,
                        static_cast<int>(Lettering::Face::SerifBold));
    cairo_rectangle(cr, 0, t.wallBottom, kScreenWidth, t.railBottom - t.wallBottom);
    shapes::verticalGradient(cr, t.wallBottom, t.railBottom - t.wallBottom, Colour::hex(0x4A2E1C),
                             Colour::hex(0x0E0704));
    cairo_fill(cr);
    cairo_move_to(cr, 0, t.railBottom - 0.5);
    cairo_line_to(cr, kScreenWidth, t.railBottom - 0.5);
    cairo_set_line_width(cr, 1.5);
    shapes::setColour(cr, theme::kGold);
    cairo_stroke(cr);
}

Canvas felt(const SceneArt& scene, const TableLayout& t, const std::vector<Position>& positions)
{
    // Opaque because this picture is the bottom of the whole screen, and the dealer's frames cut
    // from it have to hide whatever they lie on.
    Canvas canvas(kScreenWidth, kScreenHeight, Canvas::Opacity::Opaque);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, kScreenWidth, kScreenHeight);
    shapes::radialGradient(cr, kScreenWidth / 2.0, 220, 480, theme::kFelt.lighter(0.1), theme::kFeltDark);
    cairo_fill(cr);
    // The wall goes over the cloth's gradient, and the frame and the boxes follow, each relying on
    // the layers under it being finished.
    wallAndRail(cr, scene, canvas, t);
    const Rect& f = t.frame;
    shapes::roundedRectangle(cr, f.x + 0.5, f.y + 0.5, f.width - 1, f.height - 1, 8);
    shapes::setColour(cr, Colour::hex(0x000000, 40));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.0);
    shapes::setColour(cr, theme::kGold);
    cairo_stroke(cr);
    for (const Position& position : positions) {
        printPosition(canvas, scene, position);
    }
    return canvas;
}

// ---- The dealer and the shaker ------------------------------------------------------------

const Colour kSkin = Colour::hex(0xE0B08A);
const Colour kSkinEdge = Colour::hex(0x8A5A3A);
const Colour kSleeve = Colour::hex(0xF4F4F0);
const Colour kVest = Colour::hex(0x15171C);
const Colour kHair = Colour::hex(0x2A1A12);

// The dealer above the rail: his shoulders, shirt front and vest, then his head.
void torso(cairo_t* cr, const TableLayout& t)
{
    const double cx = t.head.x;
    const double sy = t.shoulderY;
    const double reach = t.shoulders + 8;
    // The shoulders run 2 pixels below the wall's edge; dealerFrame() clips them there, so no gap
    // can show between the body and the rail.
    cairo_move_to(cr, cx - reach, t.wallBottom + 2);
    cairo_curve_to(cr, cx - reach, sy - 4, cx - t.shoulders, sy - 10, cx - 10, sy - 10);
    cairo_line_to(cr, cx + 10, sy - 10);
    cairo_curve_to(cr, cx + t.shoulders, sy - 10, cx + reach, sy - 4, cx + reach, t.wallBottom + 2);
    cairo_close_path(cr);
    shapes::verticalGradient(cr, sy - 10, t.wallBottom - sy + 12, Colour::hex(0x2A2D35), kVest);
    cairo_fill(cr);
    cairo_move_to(cr, cx - 9, sy - 10);
    cairo_line_to(cr, cx + 9, sy - 10);
    cairo_line_to(cr, cx, sy + 12);
    cairo_close_path(cr);
    shapes::setColour(cr, kSleeve);
    cairo_fill(cr);
    // The corners are visited crosswise, so the outline crosses itself and fills as two triangles
    // meeting in the middle: a bow tie.
    cairo_move_to(cr, cx - 7, sy - 9);
    cairo_line_to(cr, cx + 7, sy - 4);
    cairo_line_to(cr, cx + 7, sy - 9);
    cairo_line_to(cr, cx - 7, sy - 4);
    cairo_close_path(cr);
    shapes::setColour(cr, Colour::hex(0x7A0E1A));
    cairo_fill(cr);
}

void head(cairo_t* cr, const TableLayout& t)
{
    const double cx = t.head.x;
    // The neck is painted first so that the face covers its upper end; it runs from row 28 to row
    // 35 and just overlaps the collar at 34.
    cairo_rectangle(cr, cx - 4.5, t.head.y + 8, 9, t.shoulderY - t.head.y - 17);
    shapes::setColour(cr, kSkin.darker(0.1));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, t.head.y);
    cairo_scale(cr, 1.0, 1.2);
    cairo_arc(cr, 0, 0, 9, 0, kTwoPi);
    // The scale is dropped before the outline is stroked. The path keeps its oval shape, but a
    // line drawn under the scale would come out thicker in one direction.
    cairo_restore(cr);
    shapes::setColour(cr, kSkin);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.8);
    shapes::setColour(cr, kSkinEdge);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, t.head.y - 3);
    cairo_scale(cr, 1.0, 0.9);
    // With y growing downwards, the angles from pi to two pi trace the upper half of the circle,
    // the crown of the head.
    cairo_arc(cr, 0, 0, 9.6, std::numbers::pi, kTwoPi);
    cairo_restore(cr);
    shapes::setColour(cr, kHair);
    cairo_fill(cr);
    for (const double side : {-1.0, 1.0}) {
        // Starts each eye as its own subpath; without it cairo would join the first eye to the
        // second with a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + side * 3.5, t.head.y + 1, 1.1, 0, kTwoPi);
    }
    shapes::setColour(cr, kHair);
    cairo_fill(cr);
    cairo_arc(cr, cx, t.head.y + 3, 3.5, 0.2 * std::numbers::pi, 0.8 * std::numbers::pi);
    cairo_set_line_width(cr, 0.9);
    shapes::setColour(cr, kSkinEdge);
    cairo_stroke(cr);
}

// An arm in two parts from the shoulder to the hand, the elbow bent outwards.
void arm(cairo_t* cr, const TableLayout& t, PointF shoulder, PointF hand, double side)
{
    const double dx = hand.x - shoulder.x;
    const double dy = hand.y - shoulder.y;
    // Keeps the divisions below from dividing by zero if a hand lies on its shoulder.
    const double length = std::max(1.0, std::hypot(dx, dy));
    // Half the distance and the bend form a right triangle with one part of the arm as its long
    // side. For the resting left hand the distance is about 44, so the bend is the root of 576 -
    // 485, about 9.5. Beyond 48 the max() gives 0 and the arm is drawn straight and stretched to
    // the hand.
    const double bend = std::sqrt(std::max(0.0, t.armLength * t.armLength - length * length / 4));
    PointF across{-dy / length, dx / length};
    // The perpendicular can point to either side; it is turned round when it points towards the
    // body, so that `side`, -1 for left and 1 for right, decides where the elbow goes.
    if (across.x * side < 0) {
        across = {-across.x, -across.y};
    }
    const PointF elbow{(shoulder.x + hand.x) / 2 + across.x * bend, (shoulder.y + hand.y) / 2 + across.y * bend};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, shoulder.x, shoulder.y);
    cairo_line_to(cr, elbow.x, elbow.y);
    cairo_line_to(cr, hand.x, hand.y);
    cairo_set_line_width(cr, 11);
    shapes::setColour(cr, Colour::hex(0x9A9A9A));
    // The same path is stroked twice, 11 wide in grey and then 9 wide in the sleeve's colour,
    // which leaves a grey edge of one pixel on each side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 9);
    shapes::setColour(cr, kSleeve);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, hand.x, hand.y, 5, 0, kTwoPi);
    shapes::setColour(cr, kSkin);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.8);
    shapes::setColour(cr, kSkinEdge);
    cairo_stroke(cr);
}

// Where the shaker stands and how it leans, and where the hands are.
struct Pose {
    // The middle of the shaker's foot, in table coordinates, as are the hands; `tilt` is in
    // radians about this point.
    PointF shaker;
    double tilt = 0;
    PointF leftHand;
    PointF rightHand;
    bool rattling = false;
};

Pose resting(const TableLayout& t)
{
    const double cx = t.shakerRest.x;
    // Tilt and rattling keep their defaults: the shaker stands upright and still, with the hands
    // lying 34 to either side of it.
    return {.shaker = t.shakerRest,
            .leftHand = {cx - t.restingHand.x, t.restingHand.y},
            .rightHand = {cx + t.restingHand.x, t.restingHand.y}};
}

Pose holding(const TableLayout& t, PointF shaker, double tilt, bool rattling)
{
    const double c = std::cos(tilt);
    const double s = std::sin(tilt);
    // The hands grip the cover's sides and turn with it about the foot.
    const auto gripAt = [&](double side) {
        // A rotation about the foot, starting 21 to the side and 8 above it. With a tilt of 0.14
        // the right hand goes to about (21.9, -5.0) and the left to (-19.7, -10.9), so a positive
        // tilt leans the shaker to the right. The same tilt goes to DiceArt::shaker(), which keeps
        // the hands on the cover.
        const double x = side * t.grip;
        const double y = -8;
        return PointF{shaker.x + x * c - y * s, shaker.y + x * s + y * c};
    };
    return {.shaker = shaker, .tilt = tilt, .leftHand = gripAt(-1), .rightHand = gripAt(1), .rattling = rattling};
}

// Does not clamp `amount`; the callers pass values from 0 to 1.
PointF lerp(PointF a, PointF b, double amount) { return {a.x + (b.x - a.x) * amount, a.y + (b.y - a.y) * amount}; }

// Eases a movement in and out: 0, 0.5 and 1 map to themselves and 0.25 to about 0.16, with no
// speed at either end. Meant for amounts from 0 to 1.
double smooth(double amount) { return amount * amount * (3 - 2 * amount); }

// Short strokes either side of the cover: the shaker moving fast.
void rattleMarks(cairo_t* cr, const Pose& pose, double width)
{
    cairo_set_line_width(cr, 1.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    shapes::setColour(cr, theme::kCream.withAlpha(170));
    for (const double side : {-1.0, 1.0}) {
        for (int mark = 0; mark < 3; ++mark) {
            // The marks follow the shaker's position but not its tilt; the first is 5 pixels
            // outside the cover's half width and each further one is 3 more out and 6 lower.
            const double x = pose.shaker.x + side * (width / 2 + 5 + mark * 3);
            const double y = pose.shaker.y - 20 + mark * 6;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + side * 5, y - 2);
        }
    }
    cairo_stroke(cr);
}

// The dealer's area of the table in one pose: the cloth and wall as the felt has them, the
// dealer behind the rail, the shaker and his arms in front of it.
Canvas dealerFrame(const Canvas& cloth, const TableLayout& t, const Pose& pose)
{
    const Rect area = t.dealerArea;
    // Starts from a copy of the felt, so each frame is a complete picture of the area and needs
    // nothing beneath it.
    Canvas canvas = cloth.cropped(area);
    cairo_t* cr = canvas.cr();
    // Lets the drawing below use table coordinates although the canvas begins at the area's
    // corner.
    cairo_translate(cr, -area.x, -area.y);
    cairo_save(cr);
    // Limits the body and the head to the wall, so the rail from the felt stays visible in front
    // of them. The clip is lifted again before the shaker and the arms, which reach over the rail.
    cairo_rectangle(cr, area.x, area.y, area.width, t.wallBottom - area.y);
    cairo_clip(cr);
    torso(cr, t);
    head(cr, t);
    cairo_restore(cr);
    DiceArt::shaker(cr, pose.shaker.x, pose.shaker.y, t.shakerWidth, pose.tilt);
    if (pose.rattling) {
        rattleMarks(cr, pose, t.shakerWidth);
    }
    const double cx = t.head.x;
    // The arms come after the shaker so that the hands lie on its sides instead of behind it.
    arm(cr, t, {cx - t.shoulders, t.shoulderY - 4}, pose.leftHand, -1);
    arm(cr, t, {cx + t.shoulders, t.shoulderY - 4}, pose.rightHand, 1);
    return canvas;
}

// The dealer reaches for the shaker and lifts it to his chest; it ends where the shaking begins.
FrameArt liftFrames(FileStore& files, const Canvas& cloth, const TableLayout& t)
{
    constexpr int kFrames = 8;
    constexpr double kReachShare = 0.4;
    const Pose rest = resting(t);
    const Pose gripped = holding(t, t.shakerRest, 0, false);
    FrameArt art{.size = t.dealerArea.size()};
    for (int frame = 0; frame < kFrames; ++frame) {
        // Divides by 7, not 8, so the first frame is exactly the resting pose and the last exactly
        // the raised one.
        const double progress = frame / (kFrames - 1.0);
        Pose pose;
        // Frames 0 to 2, with progress 0, 0.14 and 0.29, move only the hands. Frame 3, at 0.43, is
        // already in the lifting part, where holding() sets the hands on the shaker, so they need
        // not reach it fully in the first part.
        if (progress < kReachShare) {
            const double reach = smooth(progress / kReachShare);
            pose = rest;
            pose.leftHand = lerp(rest.leftHand, gripped.leftHand, reach);
            pose.rightHand = lerp(rest.rightHand, gripped.rightHand, reach);
        } else {
            // Rescales the remaining 0.6 of the progress to 0 to 1; frame 3 gives about 0.05,
            // which smooth() turns into less than 0.01, so the lift starts almost from the resting
            // place.
            const double lift = smooth((progress - kReachShare) / (1 - kReachShare));
            pose = holding(t, lerp(t.shakerRest, t.shakerRaised, lift), 0, false);
        }
        art.frames.push_back(store(files, "dealer_lift" + std::to_string(frame), dealerFrame(cloth, t, pose)));
    }
    return art;
}

// One shake of the raised shaker, beginning and ending in the pose the lift ends in.
FrameArt shakeFrames(FileStore& files, const Canvas& cloth, const TableLayout& t)
{
    struct Jolt {
        double dx;
        double dy;
        double tilt;
    };
    // Offsets in pixels from the raised position and a tilt in radians. The zero entries at both
    // ends join the shake to the lift and let it repeat without a jump.
    constexpr std::array<Jolt, 6> kJolts{
        {{0, 0, 0}, {3, -6, 0.14}, {-3, -9, -0.1}, {2, -3, 0.12}, {-2, 3, -0.08}, {0, 0, 0}}};
    FrameArt art{.size = t.dealerArea.size()};
    for (std::size_t frame = 0; frame < kJolts.size(); ++frame) {
        const Jolt& jolt = kJolts[frame];
        // The still frames at both ends get no rattle marks.
        const bool moving = jolt.dx != 0 || jolt.dy != 0;
        const Pose pose = holding(t, {t.shakerRaised.x + jolt.dx, t.shakerRaised.y + jolt.dy}, jolt.tilt, moving);
        art.frames.push_back(store(files, "dealer_shake" + std::to_string(frame), dealerFrame(cloth, t, pose)));
    }
    return art;
}

// ---- The close-up -------------------------------------------------------------------------

Canvas closeUpPicture(const TableLayout& t)
{
    const Rect& area = t.closeUp;
    Canvas canvas(area.width, area.height);
    cairo_t* cr = canvas.cr();
    shapes::roundedRectangle(cr, 1, 1, area.width - 2, area.height - 2, 12);
    shapes::verticalGradient(cr, 0, area.height, Colour::hex(0x2A1A10), Colour::hex(0x0E0704));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.0);
    shapes::setColour(cr, theme::kGold);
    cairo_stroke(cr);
    // Drawn after the panel, with the label's ground over it in turn. The dice are separate
    // pictures placed on top, because their faces change with each throw.
    DiceArt::openDish(cr, t.dish.x, t.dish.y, t.dishRx, t.dishRy);
    const Rect& label = t.totalLabel;
    shapes::roundedRectangle(cr, label.x + 0.5, label.y + 0.5, label.width - 1, label.height - 1, 6);
    shapes::setColour(cr, Colour::hex(0x000000, 150));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.0);
    shapes::setColour(cr, theme::kGold.withAlpha(200));
    cairo_stroke(cr);
    return canvas;
}

// ---- The shaker's sound -------------------------------------------------------------------

constexpr int kEffectRate = 22050;

// One die striking the dish, the cover or another die: a few hard partials that die at once,
// over a tick of noise.
void strike(Audio& audio, Noise& noise, double start, double strength)
{
    struct Partial {
        double frequency;
        double amplitude;
        double decay;
    };
    // Each strike shifts its partials by a random share so that repeated strikes do not sound
    // alike. The values are drawn in the order written and the tick goes on drawing from the same
    // noise, so an added draw here changes every later strike.
    const std::array<Partial, 3> partials{{{2700 * (1 + 0.1 * noise.next()), 0.5, 0.012},
                                           {4300 * (1 + 0.1 * noise.next()), 0.35, 0.008},
                                           {6100 * (1 + 0.08 * noise.next()), 0.2, 0.005}}};
    Filter tick(Filter::Kind::BandPass, 5000, 1.4, audio.rate);
    // `start` must not be negative, as the cast to an unsigned type would not be defined for it.
    const auto first = static_cast<std::size_t>(start * audio.rate);
    // At most 0.06 seconds, or 1323 samples, by when the slowest partial has fallen to exp(-5),
    // under one percent. The inner min() makes the count 0 for a strike that starts after the end;
    // without it the unsigned subtraction would wrap to a huge number.
    const std::size_t count =
        std::min(static_cast<std::size_t>(0.06 * audio.rate), audio.frames() - std::min(first, audio.frames()));
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / audio.rate;
        double value = 0.6 * std::exp(-time / 0.0015) * tick.process(noise.next());
        for (const Partial& partial : partials) {
            value += partial.amplitude * std::exp(-time / partial.decay) * std::sin(kTwoPi * partial.frequency * time);
        }
        // Adds to what is there instead of replacing it, since strikes overlap one another and the
        // knock.
        audio.at(first + i, 0) += static_cast<float>(strength * value);
    }
}

// The dice flung against the cover and falling back onto the dish, `strokes` times: each stroke
// a dull knock of the dish and a burst of strikes that thins out.
Audio rattle(double seconds, int strokes)
{
    constexpr int kStrikes = 11;
    // One noise source serves the whole rattle, so each strike continues where the last one
    // stopped and gets different values.
    Noise noise(151);
    Audio audio(kEffectRate, 1, seconds);
    for (int stroke = 0; stroke < strokes; ++stroke) {
        const double start = seconds * stroke / strokes;
        const auto first = static_cast<std::size_t>(start * audio.rate);
        // The knock lasts 0.08 seconds, a 170 Hz tone that has faded to about four percent by
        // then; the first condition stops it at the end of the audio.
        for (std::size_t i = 0; first + i < audio.frames() && i < static_cast<std::size_t>(0.08 * audio.rate); ++i) {
            const double time = static_cast<double>(i) / audio.rate;
            audio.at(first + i, 0) += static_cast<float>(0.5 * std::exp(-time / 0.025) * std::sin(kTwoPi * 170 * time));
        }
        double at = start + 0.004;
        for (int hit = 0; hit < kStrikes; ++hit) {
            // The strikes weaken as they go: the first factor falls from 1 at hit 0 to 3/13, about
            // 0.23, at hit 10.
            strike(audio, noise, at, (1.0 - hit / (kStrikes + 2.0)) * (0.75 + 0.25 * noise.next()));
            // The gaps widen with each hit. With noise at 0 the first is 0.02 seconds and the
            // eleventh strike comes about 0.31 after the stroke's start, so a stroke of 0.3 runs
            // into the next one. In the last stroke that strike falls past the end, where strike()
            // adds nothing.
            at += (0.008 + 0.012 * (noise.next() + 1)) * (1 + hit * 0.12);
        }
    }
    // Has to wait until the mix is complete, because the overlapping knocks and strikes can add up
    // to more than full scale.
    audio.normalise(0.8);
    return audio;
}

// ---- Keys -----------------------------------------------------------------------------------

struct Writer {
    // Holds references only, so the studio, the layout and the configuration must outlive it;
    // make() keeps the last two as locals for that purpose.
    const Studio& studio;
    const TableLayout& t;
    Configuration& config;

    const ToolkitWriter& w() const { return config.toolkit(); }
    KeyWriter& keys() const { return config.keys(); }
    static std::string key(std::string_view name) { return std::string(kName) + "." + std::string(name); }
};

void settings(const Writer& out)
{
    out.w().music(Writer::key("GameContainer.backgroundMusic"), out.studio.sounds.tableMusic);
    out.keys().text(Writer::key("GameContainer.Help.Page.TEXT"), "https://help.tabrina.invalid/sicbo");
}

void positionKeys(const Writer& out, const LayoutTable& table, const std::vector<Position>& positions)
{
    KeyWriter& keys = out.keys();
    // Indexed by the type's own number, so slot 0 stays unused.
    std::array<std::pair<int, int>, kTypes + 1> ranges{};
    for (std::size_t index = 0; index < positions.size(); ++index) {
        const Position& position = positions[index];
        // T numbers start at 1, one above the vector's index; that also leaves 0 free to mean "not
        // seen yet" in the ranges.
        const int number = static_cast<int>(index) + 1;
        const std::string t = ".T" + std::to_string(number);
        keys.integer(Writer::key("TypeAndSpotToTablePosition" + t + ".VAL1"), static_cast<int>(position.type));
        keys.integer(Writer::key("TypeAndSpotToTablePosition" + t + ".VAL2"), position.spot);
        // The boxes do not overlap: every click area can lie on one layer.
        LayoutTableData::spot(out.config, table,
                              {.number = number, .chip = position.chip(), .rank = 0, .area = position.box});
        auto& range = ranges[static_cast<std::size_t>(position.type)];
        // Keeps the first number met and moves the last one along: the combinations go from {7, 7}
        // to {7, 21}. This describes the type correctly only while its positions stand together in
        // the vector.
        range = {range.first == 0 ? number : range.first, number};
    }
    for (int type = 1; type <= kTypes; ++type) {
        const std::string t = ".T" + std::to_string(type);
        const auto& [first, last] = ranges[static_cast<std::size_t>(type)];
        keys.integer(Writer::key("TypeAndSpotSearchRange" + t + ".VAL1"), first);
        keys.integer(Writer::key("TypeAndSpotSearchRange" + t + ".VAL2"), last);
    }
    // Small and big are the even-money bets outside; everything else counts as inside.
    const auto& [outsideFirst, outsideLast] = ranges[static_cast<std::size_t>(BetType::LowHigh)];
    const std::string stuff = Writer::key("InvisibleChipStuff.");
    // With the present order the outside bets are 36 to 37, and the inside bets are the two runs
    // around them, 1 to 35 and 38 to 50. This relies on small and big being neither first nor
    // last, or one of the inside runs would be empty.
    keys.integer(stuff + "OUTSIDEBETSTARTID", outsideFirst);
    keys.integer(stuff + "OUTSIDEBETENDID", outsideLast);
    keys.integer(stuff + "INSIDEBETSTARTID", 1);
    keys.integer(stuff + "INSIDEBETENDID", outsideFirst - 1);
    keys.integer(stuff + "INSIDEBETSTART2ID", outsideLast + 1);
    keys.integer(stuff + "INSIDEBETEND2ID", static_cast<int>(positions.size()));
}

void layerAndId(const Writer& out, std::string_view name, int layer, int id)
{
    const std::string stuff = Writer::key("SicboDealerAnimStuff.");
    // Writes two keys for each name: SICBODICE becomes SICBODICESEQ for the layer and SICBODICEID
    // for the component.
    out.keys().integer(stuff + std::string(name) + "SEQ", layer);
    out.keys().integer(stuff + std::string(name) + "ID", id);
}

void dealer(const Writer& out, const Canvas& cloth)
{
    const TableLayout& t = out.t;
    FileStore& files = out.studio.files;
    const ToolkitWriter& w = out.w();
    const ComponentKeys place{.bounds = t.dealerArea};
    // The still picture and both animations share the same bounds, and the lift's first frame is
    // the same pose as this picture, so starting it causes no jump.
    w.picture(Writer::key("SicboDealer"), place, store(files, "dealer", dealerFrame(cloth, t, resting(t))));
    // Both animations cover the resting dealer whole while they run and vanish when they stop.
    w.animation(Writer::key("SicboDealerAnimation"), place,
                {.frames = liftFrames(files, cloth, t), .delayBetweenFrames = 100, .repetitions = 1});
    w.animation(Writer::key("SicboShakerAnimation"), place,
                {.frames = shakeFrames(files, cloth, t), .delayBetweenFrames = 100, .repetitions = 2});
    layerAndId(out, "SICBODEALERANIM", LayoutTableData::kSpotChipLayer - 100, kDealerAnimationId);
    layerAndId(out, "SICBOSHAKERANIM", LayoutTableData::kSpotChipLayer - 90, kShakerAnimationId);
    // Two strokes in 0.6 seconds, one starting at 0 and the other at 0.3.
    out.w().sound(Writer::key("shakerSound"),
                  {.file = SoundFiles::storeWave(files, std::string(kDirectory) + "shaker", rattle(0.6, 2))});
}

void closeUp(const Writer& out)
{
    const TableLayout& t = out.t;
    FileStore& files = out.studio.files;
    const ToolkitWriter& w = out.w();
    w.picture(Writer::key("SicboShakerCloseUp"), {.bounds = t.closeUp}, store(files, "closeup", closeUpPicture(t)));
    constexpr std::array<char, 3> kDice{'A', 'B', 'C'};
    for (std::size_t die = 0; die < kDice.size(); ++die) {
        for (int face = 1; face <= kFaces; ++face) {
            const std::string name = std::string("SicboDice") + kDice[die] + std::to_string(face);
            // One picture for each die and face, 18 in all. The angle depends on the die and not
            // on the face, so a die keeps its lean whichever face it shows.
            const Canvas picture = DiceArt::die(face, t.diePicture, t.dieSize, t.diceAngle[die]);
            // The six faces of a die share one place on the table, the one die() works out from
            // the close-up's corner.
            w.picture(Writer::key(name), {.bounds = t.die(die)},
                      store(files, "die" + std::string(1, kDice[die]) + std::to_string(face), picture));
        }
    }
    const Rect& label = t.totalLabel;
    // The label's place is relative to the close-up, so it is moved by the close-up's corner, from
    // (40, 142) to (240, 146) on the table. The button starts hidden.
    w.textButton(Writer::key("ShakerCloseUpTextButton"), {.bounds = label.moved(t.closeUp.x, t.closeUp.y),
                                                          .text = "TOTAL ",
                                                          .look = styles::goldText(15, Alignment::CenterMiddle),
                                                          .showing = false});
    layerAndId(out, "SICBOSHAKERCLOSEUP", LayoutTableData::kOverlayLayer, kCloseUpId);
    // Ten above the close-up's own layer number, which keeps the dice apart from the dish they lie
    // on.
    layerAndId(out, "SICBODICE", LayoutTableData::kOverlayLayer + 10, kDiceId);
}

}  // namespace

void SicboTable::make(const Studio& studio)
{
    const TableLayout layout;
    const std::vector<Position> positions = positionsOf(layout);
    const SceneArt scene(studio.lettering);
    Configuration config = Configuration::module(kName, studio.registry, studio.files);
    const Writer out{studio, layout, config};
    // Painted once and used twice, as the container's background and as the ground of the dealer's
    // frames, so the two match pixel for pixel.
    const Canvas cloth = felt(scene, layout, positions);
    config.toolkit().zcontainer(kName, {.bounds = {0, 0, kScreenWidth, kScreenHeight}},
                                store(studio.files, "felt", cloth));
    // Handed both to the shared part and to positionKeys(), so that the common components and the
    // bet spots are written for the same table.
    const LayoutTable shared{.name = kName,
                             .action = TableAction::Shake,
                             .directory = kDirectory,
                             .captions = layout.captions,
                             .winStack = layout.winStack,
                             .dealerHide = layout.dealerHide};
    LayoutTableData::make(studio, config, shared);
    settings(out);
    positionKeys(out, shared, positions);
    dealer(out, cloth);
    closeUp(out);
    // Comes after every step that adds keys; anything written to the configuration later would not
    // be part of what is stored here.
    config.store(studio.files);
}

}  // namespace datagen
