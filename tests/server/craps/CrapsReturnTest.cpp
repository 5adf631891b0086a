// The long-run return of the main craps bets and the fairness of the dice, in-process with a
// fixed seed.
//
// Derivation, from the 36 equally likely rolls of two dice (ways(t) rolls make the total t):
//   pass line: wins on a come-out 7 or 11 (8/36) or on a point p made before a 7, which
//     happens with probability ways(p) / (ways(p) + 6); returns 2 on a win, so
//     2 (8/36 + sum over p of ways(p)/36 * ways(p)/(ways(p)+6)) = 2 * 244/495.
//   don't pass: wins on 2 or 3 (3/36) or on a 7 before the point, pushes on 12 (1/36):
//     2 (3/36 + sum over p of ways(p)/36 * 6/(ways(p)+6)) + 1/36.
//   field: 3 on 2 and 12, 2 on 3, 4, 9, 10, 11: (2 * 3 + 14 * 2) / 36.
//   horn: a quarter each on 2, 3, 11, 12: (2 * 31 + 4 * 16) / 4 / 36.
//   craps and eleven: half on any craps, half on 11: (2 * 16 + 4 * 8) / 2 / 36.
//   place 6 to win (7 to 6, decided only on 6 or 7): 13/6 * 5/11.
//   hard 8 (9 to 1): the pair 4-4 before a 7 or an easy 8: 10 * 1/(1 + 6 + 4).
// Fairness: each die's faces, and the 36 ordered pairs of a roll, are tested against the
// uniform law with a chi-square test at the 0.1 % level.
#include "ChiSquare.h"
#include "CrapsTestTable.h"
#include "InProcessCasino.h"
#include "RandomSource.h"
#include "ReturnSample.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iostream>
#include <map>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 57721566;
constexpr int ROLLS = 45000;
constexpr double CHI_SQUARE_5_DF = 20.515;    // 0.1 % critical value, 5 degrees of freedom
constexpr double CHI_SQUARE_35_DF = 66.619;   // 0.1 % critical value, 35 degrees of freedom

int ways(int total) { return 6 - std::abs(total - 7); }
double probability(int total) { return ways(total) / 36.0; }

double passReturn()
{
    double win = probability(7) + probability(11);
    for (const int point : {4, 5, 6, 8, 9, 10})
        win += probability(point) * ways(point) / (ways(point) + 6.0);
    return 2 * win;
}

double dontPassReturn()
{
    double win = probability(2) + probability(3);
    for (const int point : {4, 5, 6, 8, 9, 10})
        win += probability(point) * 6.0 / (ways(point) + 6.0);
    return 2 * win + probability(12);
}

enum Family { PASS, DONT_PASS, FIELD, HORN, CRAPS_ELEVEN, PLACE_SIX, HARD_EIGHT, FAMILIES };

struct FamilyBet {
    const char* name;
    std::int16_t type;
    std::int16_t number;
    std::int32_t stake;
    double exactReturn;
};

const std::array<FamilyBet, FAMILIES> BETS = {{
    {"pass line", 0, 0, 1000, passReturn()},
    {"don't pass", 1, 0, 1000, dontPassReturn()},
    {"field", 11, 0, 100, (2 * 3 + 14 * 2) / 36.0},
    {"horn", 15, 0, 400, (2 * 31 + 4 * 16) / 4.0 / 36.0},
    {"craps and eleven", 16, 0, 200, (2 * 16 + 4 * 8) / 2.0 / 36.0},
    {"place 6", 5, 6, 600, 13.0 / 6.0 * 5.0 / 11.0},
    {"hard 8", 10, 8, 100, 10.0 / 11.0},
}};

class ReturnRun {
public:
    explicit ReturnRun(CrapsTestTable& table) : table_(table) {}

    void roll()
    {
        placeBets();
        const CrapsOutcome outcome = table_.roll();
        ASSERT_TRUE(outcome.answered());
        comeOut_ = outcome.point == 0;
        ++firstDie_[outcome.die1 - 1];
        ++secondDie_[outcome.die2 - 1];
        ++pairs_[(outcome.die1 - 1) * 6 + outcome.die2 - 1];
        for (const CrapsDecided& decided : outcome.decided) {
            const auto bet = riding_.find(decided.id);
            ASSERT_NE(bet, riding_.end());
            measured_[bet->second].add(static_cast<double>(decided.returned) / BETS[bet->second].stake);
            active_[bet->second] = false;
            riding_.erase(bet);
        }
        // As the client does: a roll that clears the table and brings the come-out ends the round.
        if (riding_.empty() && comeOut_) {
            ASSERT_FALSE(table_.endRound().refused());
            ASSERT_FALSE(table_.round().refused());
        }
    }

    void report()
    {
        for (std::size_t family = 0; family < FAMILIES; ++family) {
            const ReturnSample& bet = measured_[family];
            std::cout << BETS[family].name << ": exact return " << BETS[family].exactReturn << ", measured "
                      << bet.mean() << " over " << bet.count() << " bets, 4 SE = " << 4 * bet.standardError() << "\n";
            EXPECT_NEAR(bet.mean(), BETS[family].exactReturn, 4 * bet.standardError()) << BETS[family].name;
        }
        const double perFace = ROLLS / 6.0;
        const double firstChi = chiSquare(firstDie_, perFace);
        const double secondChi = chiSquare(secondDie_, perFace);
        const double pairChi = chiSquare(pairs_, ROLLS / 36.0);
        std::cout << "chi-square: first die " << firstChi << ", second die " << secondChi << " (5 df, limit "
                  << CHI_SQUARE_5_DF << "); pairs " << pairChi << " (35 df, limit " << CHI_SQUARE_35_DF << ")\n";
        EXPECT_LT(firstChi, CHI_SQUARE_5_DF);
        EXPECT_LT(secondChi, CHI_SQUARE_5_DF);
        EXPECT_LT(pairChi, CHI_SQUARE_35_DF);
    }

private:
    void placeBets()
    {
        for (std::size_t family = 0; family < FAMILIES; ++family) {
            const bool lineBet = family == PASS || family == DONT_PASS;
            if (active_[family] || (lineBet && !comeOut_) || (family == PLACE_SIX && comeOut_))
                continue;
            const FamilyBet& bet = BETS[family];
            const CrapsOutcome placed = table_.place(bet.type, bet.number, bet.stake);
            ASSERT_TRUE(placed.answered()) << bet.name;
            riding_[placed.value] = family;
            active_[family] = true;
        }
    }

    CrapsTestTable& table_;
    bool comeOut_ = true;
    std::array<bool, FAMILIES> active_{};
    std::map<std::int32_t, std::size_t> riding_;
    std::array<ReturnSample, FAMILIES> measured_;
    std::array<int, 6> firstDie_{};
    std::array<int, 6> secondDie_{};
    std::array<int, 36> pairs_{};
};

TEST(CrapsReturn, MainBetsReturnTheExactFiguresOnFairDice)
{
    EXPECT_NEAR(BETS[PASS].exactReturn, 2 * 244.0 / 495.0, 1e-12);
    kelvary::RandomSource::generator().setSeed(SEED);
    InProcessCasino casino;
    CrapsTestTable table(casino);
    ASSERT_FALSE(table.start().refused());
    ASSERT_FALSE(table.round().refused());
    ReturnRun run(table);
    for (int roll = 0; roll < ROLLS && !testing::Test::HasFatalFailure(); ++roll)
        run.roll();
    run.report();
    // Whatever still rides goes back before the casino closes.
    table.endRound();
}

}  // namespace
}  // namespace kelvary_testing
