// The generated roulette table read back with the client's configuration store and image reader:
// the wheel chain's tables against a real double-zero wheel and against the chain's own
// pictures, and the bet spots against the server's layout.
#include "GeneratedLayout.h"
#include "RouletteLayout.h"
#include "RouletteWheel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using datagen_test::Area;
using datagen_test::GeneratedLayout;
using kelvary::RouletteLayout;
using kelvary::RouletteWheel;
using zvt::platform::PngImage;

constexpr std::int32_t kPockets = RouletteWheel::POCKETS;
// A double-zero wheel clockwise from "0" (37); 38 is "00".
constexpr std::array<std::int32_t, kPockets> kWheel{
    37, 28, 9,  26, 30, 11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1,
    38, 27, 10, 25, 29, 12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2};
constexpr double kStep = 2 * std::numbers::pi / kPockets;

enum class Shade {
    Red,
    Black,
    Green,
    Ball,
    Other
};

std::ostream& operator<<(std::ostream& out, Shade shade)
{
    constexpr std::array<const char*, 5> kNames{"red", "black", "green", "ball", "other"};
    return out << kNames[static_cast<std::size_t>(shade)];
}

Shade shadeOfNumber(std::int32_t n)
{
    return RouletteWheel::isRed(n) ? Shade::Red : (RouletteWheel::isBlack(n) ? Shade::Black : Shade::Green);
}

// What an opaque pixel of the wheel's pictures shows: a pocket's colour, the white ball, or
// something else (wood, brass, lettering, or nothing).
Shade shadeAt(const PngImage& image, std::int32_t x, std::int32_t y)
{
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
        return Shade::Other;
    }
    const std::uint8_t* p = image.pixelAt(x, y);
    if (image.layout == PngImage::Layout::Rgba && p[3] < 200) {
        return Shade::Other;
    }
    const int r = p[0];
    const int g = p[1];
    const int b = p[2];
    if (std::min({r, g, b}) > 170) {
        return Shade::Ball;
    }
    if (r > 120 && r > 2 * g && r > 2 * b) {
        return Shade::Red;
    }
    if (g > 60 && g > r + 30 && g > b + 15) {
        return Shade::Green;
    }
    return std::max({r, g, b}) < 50 ? Shade::Black : Shade::Other;
}

// The ball's centre in a picture of the wheel, as an angle in pocket steps clockwise from the
// top around the picture's centre; nothing when no ball shows.
std::optional<double> ballStep(const PngImage& image)
{
    double sumX = 0;
    double sumY = 0;
    int count = 0;
    for (std::int32_t y = 0; y < image.height; ++y) {
        for (std::int32_t x = 0; x < image.width; ++x) {
            if (shadeAt(image, x, y) == Shade::Ball) {
                sumX += x + 0.5;
                sumY += y + 0.5;
                ++count;
            }
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    const double dx = sumX / count - image.width / 2.0;
    const double dy = sumY / count - image.height / 2.0;
    const double step = std::atan2(dx, -dy) / kStep;
    return step < 0 ? step + kPockets : step;
}

// How far step `a` lies clockwise past step `b`, in (-19, 19].
double stepsPast(double a, double b)
{
    double d = std::fmod(a - b, kPockets);
    if (d > kPockets / 2.0) {
        d -= kPockets;
    } else if (d <= -kPockets / 2.0) {
        d += kPockets;
    }
    return d;
}

// The pocket colour that most of a ray from the wheel's centre at `step` crosses.
Shade pocketShadeAlong(const PngImage& image, std::int32_t step)
{
    std::map<Shade, int> counts;
    const double radius = image.width / 2.0;
    for (double r = 0.3 * radius; r < radius; r += 0.5) {
        const auto x = static_cast<std::int32_t>(image.width / 2.0 + r * std::sin(step * kStep));
        const auto y = static_cast<std::int32_t>(image.height / 2.0 - r * std::cos(step * kStep));
        ++counts[shadeAt(image, x, y)];
    }
    Shade most = Shade::Other;
    int mostCount = 0;
    for (const Shade shade : {Shade::Red, Shade::Black, Shade::Green}) {
        if (counts[shade] > mostCount) {
            most = shade;
            mostCount = counts[shade];
        }
    }
    return most;
}

// The pocket colours of a close-up whose ball rests at its centre: the pocket under the ball,
// seen just above it, and the pockets either side of that one along the same row.
struct CloseUpPockets {
    Shade left = Shade::Other;
    Shade under = Shade::Other;
    Shade right = Shade::Other;
};

// The next pocket colour from (x, y) in `direction`, past the rest of this pocket and the fret.
Shade nextPocket(const PngImage& image, std::int32_t x, std::int32_t y, std::int32_t direction, Shade here)
{
    while (x > 0 && x < image.width - 1 && shadeAt(image, x, y) == here) {
        x += direction;
    }
    while (x > 0 && x < image.width - 1 && shadeAt(image, x, y) != Shade::Red && shadeAt(image, x, y) != Shade::Black &&
           shadeAt(image, x, y) != Shade::Green) {
        x += direction;
    }
    return shadeAt(image, x, y);
}

CloseUpPockets pocketsAroundTheBall(const PngImage& image)
{
    const std::int32_t x = image.width / 2;
    std::int32_t y = image.height / 2;
    if (shadeAt(image, x, y) != Shade::Ball) {
        return {};
    }
    while (y > 0 && shadeAt(image, x, y) == Shade::Ball) {
        --y;
    }
    y -= 4;
    const Shade under = shadeAt(image, x, y);
    return {nextPocket(image, x, y, -1, under), under, nextPocket(image, x, y, 1, under)};
}

std::string t(std::int32_t n) { return ".T" + std::to_string(n); }

// Where the chain puts number n, by its tables.
struct Landing {
    std::int32_t inside;   // the inside ball's frame that keeps the ball in n's pocket
    std::int32_t wheel;    // the wheel's frame with n's pocket under the cover
    std::int32_t closeUp;  // the final close-up frame
};

Landing landingOf(GeneratedLayout& table, std::int32_t n)
{
    return {table.number("BallInsideAnimStuff" + t(n) + ".VAL"), table.number("FullWheelAnimStuff" + t(n) + ".VAL"),
            table.number("CloseUpBallAnimStuff" + t(n) + ".VAL")};
}

// The ball vanishes at one step and every number's pocket stands there in its wheel frame; the
// close-up ends on the same pocket.
void expectTheChainsTablesToFollowTheWheel(GeneratedLayout& table)
{
    const Landing first = landingOf(table, 1);
    const std::int32_t landing = (first.inside + first.wheel) % kPockets;
    for (std::int32_t n = 1; n <= kPockets; ++n) {
        const Landing at = landingOf(table, n);
        ASSERT_TRUE(at.inside >= 0 && at.inside < kPockets && at.closeUp >= 0 && at.closeUp < kPockets) << n;
        EXPECT_EQ(kWheel[static_cast<std::size_t>(at.inside)], n);
        EXPECT_EQ(kWheel[static_cast<std::size_t>(at.closeUp)], n);
        EXPECT_EQ((at.inside + at.wheel) % kPockets, landing) << n;
    }
    const std::int32_t hidden = table.number("BallOutsideAnimStuff.INVISIBLEFRAME1");
    const std::int32_t last = table.number("BallOutsideAnimStuff.INVISIBLEFRAME2");
    for (std::int32_t f = hidden; f <= last; ++f) {
        EXPECT_FALSE(ballStep(table.frame("BallOutsideAnimation", f))) << "outside ball frame " << f;
    }
    // Anticlockwise, the ball reaches the landing step from the clockwise side.
    const std::optional<double> before = ballStep(table.frame("BallOutsideAnimation", hidden - 1));
    ASSERT_TRUE(before);
    const double past = stepsPast(*before, landing);
    EXPECT_TRUE(past > 0 && past < 1.5) << "the ball vanishes " << past << " steps from the landing step";
}

// What the player sees at the end of the chain for every number: its colour under the cover,
// the inside ball there, the close-up's ball in a pocket of its colour, the marker on its box.
void expectThePicturesToShowEveryNumber(GeneratedLayout& table)
{
    const Landing first = landingOf(table, 1);
    const std::int32_t landing = (first.inside + first.wheel) % kPockets;
    const Area marker = table.boundsOf("DiscButton");
    for (std::int32_t n = 1; n <= kPockets; ++n) {
        const Landing at = landingOf(table, n);
        const Shade shade = shadeOfNumber(n);
        // The neighbours tell a mirrored wheel from the real one around the zeros.
        const Shade before = shadeOfNumber(kWheel[static_cast<std::size_t>((at.inside + kPockets - 1) % kPockets)]);
        const Shade after = shadeOfNumber(kWheel[static_cast<std::size_t>((at.inside + 1) % kPockets)]);
        const PngImage wheel = table.frame("FullWheelAnimation", at.wheel);
        EXPECT_EQ(pocketShadeAlong(wheel, landing), shade) << n;
        EXPECT_EQ(pocketShadeAlong(wheel, (landing + kPockets - 1) % kPockets), before) << n;
        EXPECT_EQ(pocketShadeAlong(wheel, (landing + 1) % kPockets), after) << n;
        const std::optional<double> ball =
            ballStep(table.frame("BallInsideAnimation", (at.inside + at.wheel) % kPockets));
        ASSERT_TRUE(ball) << n;
        EXPECT_LT(std::abs(stepsPast(*ball, landing)), 0.25) << n;
        const CloseUpPockets close = pocketsAroundTheBall(table.frame("CloseUpBallFinalAnimation", at.closeUp));
        EXPECT_EQ(close.under, shade) << n;
        EXPECT_EQ(close.left, before) << n;
        EXPECT_EQ(close.right, after) << n;
        const Area box = table.boundsOf("InvisibleChips" + t(n));
        const std::int32_t x = table.number("DiscButtonLocation" + t(n) + ".VAL1") + marker.width / 2;
        const std::int32_t y = table.number("DiscButtonLocation" + t(n) + ".VAL2") + marker.height / 2;
        EXPECT_LE(std::abs(x - (box.x + box.width / 2)), 1) << n;
        EXPECT_LE(std::abs(y - (box.y + box.height / 2)), 1) << n;
    }
}

struct Spot {
    Area area;
    std::int32_t layer = 0;
    std::int32_t chipX = 0;
    std::int32_t chipY = 0;
};

std::vector<Spot> spotsOf(GeneratedLayout& table)
{
    const PngImage chip = table.image(table.text("PlacedChipNames(0).PCNames.TEXT") + ".Bitmap.file");
    std::vector<Spot> spots{{}};
    for (std::int32_t s = RouletteLayout::FIRST_SPOT; s <= RouletteLayout::LAST_SPOT; ++s) {
        spots.push_back({table.boundsOf("InvisibleChips" + t(s)),
                         table.number("TableInvisibleSequence" + t(s) + ".VAL"),
                         table.number("InitialPlacedChipsLocation" + t(s) + ".VAL1") + chip.width / 2,
                         table.number("InitialPlacedChipsLocation" + t(s) + ".VAL2") + chip.height / 2});
    }
    return spots;
}

// The spot whose area takes a click at (x, y): the one on the highest layer there.
std::int32_t spotClickedAt(const std::vector<Spot>& spots, std::int32_t x, std::int32_t y)
{
    std::int32_t top = 0;
    for (std::int32_t s = RouletteLayout::FIRST_SPOT; s <= RouletteLayout::LAST_SPOT; ++s) {
        const Spot& spot = spots[static_cast<std::size_t>(s)];
        if (spot.area.contains(x, y) && (top == 0 || spot.layer > spots[static_cast<std::size_t>(top)].layer)) {
            top = s;
        }
    }
    return top;
}

// A column bet stands in the row of its numbers, a dozen in the columns of its numbers.
void expectInLineWithItsNumbers(const std::vector<Spot>& spots, std::int32_t s, const std::set<std::int32_t>& covered)
{
    std::int32_t left = 1 << 20;
    std::int32_t top = 1 << 20;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    for (const std::int32_t n : covered) {
        const Area& box = spots[static_cast<std::size_t>(n)].area;
        left = std::min(left, box.x);
        top = std::min(top, box.y);
        right = std::max(right, box.x + box.width);
        bottom = std::max(bottom, box.y + box.height);
    }
    const Area& area = spots[static_cast<std::size_t>(s)].area;
    const bool inRow = area.y == top && area.y + area.height == bottom;
    const bool inColumns = area.x == left && area.x + area.width == right;
    EXPECT_TRUE(inRow != inColumns) << "spot " << s << " at " << area;
}

// A click on a spot's chips reaches that spot; a spot between boxes lies over the numbers it
// pays for, and over all of them when it sits where they meet (a split, a corner).
void expectTheSpotsWhereTheServerPaysThem(GeneratedLayout& table)
{
    const std::vector<Spot> spots = spotsOf(table);
    for (std::int32_t s = RouletteLayout::FIRST_SPOT; s <= RouletteLayout::LAST_SPOT; ++s) {
        const Spot& spot = spots[static_cast<std::size_t>(s)];
        EXPECT_EQ(spotClickedAt(spots, spot.chipX, spot.chipY), s) << "spot " << s << " at " << spot.area;
        std::set<std::int32_t> covered;
        std::set<std::int32_t> under;
        for (std::int32_t n = 1; n <= kPockets; ++n) {
            if (RouletteLayout::covers(s, n)) {
                covered.insert(n);
            }
            if (n != s && spot.area.overlaps(spots[static_cast<std::size_t>(n)].area)) {
                under.insert(n);
            }
        }
        if (covered.size() == 12) {
            expectInLineWithItsNumbers(spots, s, covered);
        }
        if (covered.size() < 2 || covered.size() > 6) {
            continue;
        }
        EXPECT_FALSE(under.empty()) << "spot " << s;
        for (const std::int32_t n : under) {
            EXPECT_TRUE(covered.count(n)) << "spot " << s << " lies over " << n;
        }
        const int kind = RouletteLayout::kindOf(s);
        if (kind == RouletteLayout::SPLIT || kind == RouletteLayout::CORNER) {
            EXPECT_EQ(under, covered) << "spot " << s;
        }
    }
}

// One set, made once: each generation takes seconds.
TEST(DatagenRouletteLayout, LandsTheBallOnTheNumberAndPlacesTheSpotsOnTheLayout)
{
    GeneratedLayout table({"Roulette"}, "Roulette.");
    expectTheChainsTablesToFollowTheWheel(table);
    expectThePicturesToShowEveryNumber(table);
    expectTheSpotsWhereTheServerPaysThem(table);
}

}  // namespace
