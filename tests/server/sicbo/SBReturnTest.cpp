// The long-run return of every sic bo bet family and the fairness of the dice, in-process with
// a fixed seed.
//
// Derivation: the 216 ordered throws of three fair dice are equally likely, so a bet returns
// the mean, over those throws, of what the paytable gives (expectedReturn). For the bets whose
// spot turns from round to round (single number, combination, total, pair, triplet) the exact
// figure is the mean over their spots, which the turning spots sample equally. In closed form:
//   single number (1 per die showing): (75 * 2 + 15 * 3 + 1 * 4) / 216 = 199/216
//   combination (5, or 10 with a double): (24 * 6 + 6 * 11) / 216 = 210/216
//   low or high (triples included): 107 * 2 / 216; pair (exactly two): 15 * 11 / 216
//   triplet: 181 / 216; any triplet: 6 * 31 / 216
// Fairness: each die's faces, and the 36 pairs of faces of every two of the three dice, are
// tested against the uniform law with a chi-square test at the 0.1 % level.
#include "ChiSquare.h"
#include "InProcessCasino.h"
#include "RandomSource.h"
#include "ReturnSample.h"
#include "SBRuleBook.h"
#include "SBTestTable.h"

#include <gtest/gtest.h>

#include <array>
#include <iostream>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 14142135;
constexpr int ROUNDS = 84000;  // a multiple of every spot count (6, 14, 15)
constexpr std::int32_t STAKE = 100;
constexpr double CHI_SQUARE_5_DF = 20.515;
constexpr double CHI_SQUARE_35_DF = 66.619;

struct Family {
    const char* name;
    std::int32_t type;
    std::int32_t firstSpot;
    std::int32_t spots;  // the spot turns through firstSpot .. firstSpot + spots - 1

    std::int32_t spotOf(int round) const { return firstSpot + round % spots; }
};

const Family FAMILIES[] = {
    {"single number", 1, 1, 6}, {"combination", 2, 1, 15}, {"total", 3, 4, 14}, {"low", 4, 1, 1},
    {"high", 4, 2, 1},          {"pair", 5, 1, 6},         {"triplet", 6, 1, 6}, {"any triplet", 7, 1, 1},
};
constexpr std::size_t FAMILY_COUNT = std::size(FAMILIES);

// The exact return per unit staked: every throw, every spot of the family.
double exactReturn(const Family& family)
{
    double sum = 0;
    for (std::int32_t spot = family.firstSpot; spot < family.firstSpot + family.spots; ++spot) {
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b)
                for (int c = 1; c <= 6; ++c)
                    sum += static_cast<double>(expectedReturn({family.type, spot, STAKE}, {a, b, c})) / STAKE;
    }
    return sum / 216 / family.spots;
}

TEST(SBReturn, EveryFamilyReturnsTheExactFigureOnFairDice)
{
    EXPECT_NEAR(exactReturn(FAMILIES[0]), 199.0 / 216, 1e-12);
    EXPECT_NEAR(exactReturn(FAMILIES[1]), 210.0 / 216, 1e-12);
    EXPECT_NEAR(exactReturn(FAMILIES[3]), 214.0 / 216, 1e-12);
    EXPECT_NEAR(exactReturn(FAMILIES[5]), 165.0 / 216, 1e-12);

    kelvary::RandomSource::generator().setSeed(SEED);
    InProcessCasino casino;
    SBTestTable table(casino);
    ASSERT_FALSE(table.start().refused());
    std::array<ReturnSample, FAMILY_COUNT> measured;
    std::array<std::array<int, 6>, 3> faces{};
    std::array<std::array<int, 36>, 3> pairs{};  // dice 1-2, 1-3, 2-3
    for (int round = 0; round < ROUNDS; ++round) {
        std::vector<SBStake> bets;
        for (const Family& family : FAMILIES)
            bets.push_back({family.type, family.spotOf(round), STAKE});
        const SBOutcome outcome = table.round(bets);
        ASSERT_TRUE(outcome.played());
        ASSERT_FALSE(table.endRound().refused());
        for (std::size_t family = 0; family < FAMILY_COUNT; ++family)
            measured[family].add(static_cast<double>(outcome.returns.at(family).amount) / STAKE);
        const auto& dice = outcome.dice;
        for (std::size_t die = 0; die < 3; ++die)
            ++faces[die][static_cast<std::size_t>(dice[die] - 1)];
        ++pairs[0][static_cast<std::size_t>((dice[0] - 1) * 6 + dice[1] - 1)];
        ++pairs[1][static_cast<std::size_t>((dice[0] - 1) * 6 + dice[2] - 1)];
        ++pairs[2][static_cast<std::size_t>((dice[1] - 1) * 6 + dice[2] - 1)];
    }

    for (std::size_t family = 0; family < FAMILY_COUNT; ++family) {
        const double exact = exactReturn(FAMILIES[family]);
        const ReturnSample& bet = measured[family];
        std::cout << FAMILIES[family].name << ": exact return " << exact << ", measured " << bet.mean() << " over "
                  << bet.count() << " bets, 4 SE = " << 4 * bet.standardError() << "\n";
        EXPECT_NEAR(bet.mean(), exact, 4 * bet.standardError()) << FAMILIES[family].name;
    }
    for (std::size_t die = 0; die < 3; ++die) {
        const double faceChi = chiSquare(faces[die], ROUNDS / 6.0);
        const double pairChi = chiSquare(pairs[die], ROUNDS / 36.0);
        std::cout << "chi-square: die " << die + 1 << " faces " << faceChi << " (5 df, limit " << CHI_SQUARE_5_DF
                  << "), pair " << die + 1 << " " << pairChi << " (35 df, limit " << CHI_SQUARE_35_DF << ")\n";
        EXPECT_LT(faceChi, CHI_SQUARE_5_DF);
        EXPECT_LT(pairChi, CHI_SQUARE_35_DF);
    }
}

}  // namespace
}  // namespace kelvary_testing
