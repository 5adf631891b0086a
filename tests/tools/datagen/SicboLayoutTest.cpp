// The generated sic bo table read back with the client's configuration store and image reader:
// its positions against the engine's bets, its chip places against its click areas, and its
// dice pictures against every throw the engine can make.
#include "GeneratedLayout.h"
#include "SBPaytable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using datagen_test::Area;
using datagen_test::GeneratedLayout;
using zvt::platform::PngImage;

constexpr std::int32_t kPositions = 50;
constexpr std::int32_t kTypes = 7;
constexpr std::int32_t kFaces = 6;
constexpr std::array<char, 3> kDice{'A', 'B', 'C'};

std::string position(std::int32_t number) { return ".T" + std::to_string(number); }

// The spots of a die: 4-connected groups of opaque pixels that are dark or red, which the
// ivory face, its grey edge and its translucent shadow are not.
std::int32_t pipsOf(const PngImage& image)
{
    const auto isPip = [&image](std::int32_t x, std::int32_t y) {
        const std::uint8_t* pixel = image.pixelAt(x, y);
        const std::uint8_t alpha = image.layout == PngImage::Layout::Rgba ? pixel[3] : 255;
        return alpha > 200 && std::min({pixel[0], pixel[1], pixel[2]}) < 110;
    };
    std::vector<bool> seen(static_cast<std::size_t>(image.width * image.height), false);
    std::int32_t pips = 0;
    for (std::int32_t start = 0; start < image.width * image.height; ++start) {
        if (seen[static_cast<std::size_t>(start)] || !isPip(start % image.width, start / image.width))
            continue;
        std::vector<std::int32_t> pending{start};
        seen[static_cast<std::size_t>(start)] = true;
        std::int32_t size = 0;
        while (!pending.empty()) {
            const std::int32_t at = pending.back();
            pending.pop_back();
            ++size;
            const std::int32_t x = at % image.width;
            const std::int32_t y = at / image.width;
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                const std::int32_t nx = x + dx;
                const std::int32_t ny = y + dy;
                const std::int32_t next = ny * image.width + nx;
                if (nx >= 0 && ny >= 0 && nx < image.width && ny < image.height &&
                    !seen[static_cast<std::size_t>(next)] && isPip(nx, ny)) {
                    seen[static_cast<std::size_t>(next)] = true;
                    pending.push_back(next);
                }
            }
        }
        // A stray dark pixel of anti-aliasing is no pip.
        pips += size >= 4 ? 1 : 0;
    }
    return pips;
}

// Every (type, spot) the engine takes stands on exactly one position, and a reply's bet is
// found by searching its type's range: each type's positions are exactly that range.
void expectEveryBetOfTheEngineOnOnePositionInItsTypesRange(GeneratedLayout& table)
{
    std::set<std::pair<std::int32_t, std::int32_t>> valid;
    for (std::int32_t type = 0; type <= kTypes + 1; ++type) {
        for (std::int32_t spot = -1; spot <= 20; ++spot) {
            if (kelvary::SBPaytable::isValid(type, spot))
                valid.insert({type, spot});
        }
    }
    ASSERT_EQ(valid.size(), static_cast<std::size_t>(kPositions));
    std::array<std::pair<std::int32_t, std::int32_t>, kTypes + 1> ranges{};
    for (std::int32_t type = 1; type <= kTypes; ++type)
        ranges[static_cast<std::size_t>(type)] = table.pair("TypeAndSpotSearchRange" + position(type));
    std::set<std::pair<std::int32_t, std::int32_t>> placed;
    for (std::int32_t number = 1; number <= kPositions; ++number) {
        const auto bet = table.pair("TypeAndSpotToTablePosition" + position(number));
        EXPECT_TRUE(valid.contains(bet)) << "T" << number << " holds " << bet.first << "/" << bet.second;
        EXPECT_TRUE(placed.insert(bet).second) << "T" << number << " repeats " << bet.first << "/" << bet.second;
        for (std::int32_t type = 1; type <= kTypes; ++type) {
            const auto [first, last] = ranges[static_cast<std::size_t>(type)];
            EXPECT_EQ(bet.first == type, number >= first && number <= last)
                << "T" << number << " of type " << bet.first << ", range of type " << type << ": " << first << ".."
                << last;
        }
    }
    EXPECT_EQ(placed, valid);
}

// The stakes are split into outside (the even-money small and big) and inside (all the rest):
// each position counts in exactly one of the three ranges.
void expectEachPositionCountedOnceAsInsideOrOutside(GeneratedLayout& table)
{
    const std::string stuff = "InvisibleChipStuff.";
    const std::array<std::pair<std::int32_t, std::int32_t>, 3> ranges{
        std::pair{table.number(stuff + "OUTSIDEBETSTARTID"), table.number(stuff + "OUTSIDEBETENDID")},
        std::pair{table.number(stuff + "INSIDEBETSTARTID"), table.number(stuff + "INSIDEBETENDID")},
        std::pair{table.number(stuff + "INSIDEBETSTART2ID"), table.number(stuff + "INSIDEBETEND2ID")}};
    constexpr std::int32_t kEvenMoney = 4;
    for (std::int32_t number = 1; number <= kPositions; ++number) {
        const auto counted = std::ranges::count_if(
            ranges, [number](const auto& range) { return number >= range.first && number <= range.second; });
        EXPECT_EQ(counted, 1) << "T" << number;
        const bool outside = number >= ranges[0].first && number <= ranges[0].second;
        EXPECT_EQ(outside, table.pair("TypeAndSpotToTablePosition" + position(number)).first == kEvenMoney)
            << "T" << number;
    }
}

// A position's first chip lies within its click area; the areas share no pixel, so that no click
// depends on their layers, and stay above the control row, whose Gamebar would take their clicks.
void expectTheChipsInsideTheirClickAreasApartAndAboveTheControls(GeneratedLayout& table)
{
    const PngImage chip = table.picture(table.text("PlacedChipNames(0).PCNames.TEXT"));
    ASSERT_GT(chip.width, 0);
    const std::int32_t controls = table.number("GamebarStuff.GAMEBARYLOC.Y1");
    std::vector<Area> areas;
    for (std::int32_t number = 1; number <= kPositions; ++number) {
        const Area area = table.boundsOf("InvisibleChips" + position(number));
        const auto [x, y] = table.pair("InitialPlacedChipsLocation" + position(number));
        const Area first{x, y, chip.width, chip.height};
        EXPECT_TRUE(first.inside(area)) << "T" << number << ": chip " << first << ", area " << area;
        EXPECT_LE(area.y + area.height, controls) << "T" << number;
        for (std::size_t other = 0; other < areas.size(); ++other) {
            EXPECT_FALSE(area.overlaps(areas[other]))
                << "T" << number << " " << area << " and T" << other + 1 << " " << areas[other];
        }
        areas.push_back(area);
    }
}

// Whatever the dice show, the three pictures shown are those faces, in the close-up, apart from
// each other and from the total written below them.
void expectEveryThrowShownInTheCloseUp(GeneratedLayout& table)
{
    const Area closeUp = table.pictureArea("SicboShakerCloseUp");
    const Area total = table.boundsOf("ShakerCloseUpTextButton");
    std::array<std::array<std::int32_t, kFaces + 1>, kDice.size()> pips{};
    std::array<std::array<Area, kFaces + 1>, kDice.size()> places{};
    for (std::size_t die = 0; die < kDice.size(); ++die) {
        for (std::int32_t face = 1; face <= kFaces; ++face) {
            const std::string name = std::string("SicboDice") + kDice[die] + std::to_string(face);
            pips[die][static_cast<std::size_t>(face)] = pipsOf(table.picture(name));
            places[die][static_cast<std::size_t>(face)] = table.pictureArea(name);
        }
    }
    EXPECT_TRUE(total.inside(closeUp)) << total << " in " << closeUp;
    std::vector<std::string> wrong;
    for (std::int32_t a = 1; a <= kFaces; ++a) {
        for (std::int32_t b = 1; b <= kFaces; ++b) {
            for (std::int32_t c = 1; c <= kFaces; ++c) {
                const std::array<std::size_t, 3> faces{static_cast<std::size_t>(a), static_cast<std::size_t>(b),
                                                       static_cast<std::size_t>(c)};
                bool right = true;
                for (std::size_t die = 0; die < faces.size(); ++die) {
                    const Area& place = places[die][faces[die]];
                    right = right && pips[die][faces[die]] == static_cast<std::int32_t>(faces[die]) &&
                            place.inside(closeUp) && !place.overlaps(total) &&
                            !place.overlaps(places[(die + 1) % 3][faces[(die + 1) % 3]]);
                }
                if (!right)
                    wrong.push_back(std::to_string(a) + std::to_string(b) + std::to_string(c));
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " throws shown wrongly, the first "
                               << (wrong.empty() ? "" : wrong.front());
}

// One set, made once: each generation takes seconds.
TEST(DatagenSicboLayout, StandsForTheEnginesBetsAndShowsEveryThrow)
{
    GeneratedLayout table({"Sicbo"}, "Sicbo.");
    expectEveryBetOfTheEngineOnOnePositionInItsTypesRange(table);
    expectEachPositionCountedOnceAsInsideOrOutside(table);
    expectTheChipsInsideTheirClickAreasApartAndAboveTheControls(table);
    expectEveryThrowShownInTheCloseUp(table);
}

}  // namespace
