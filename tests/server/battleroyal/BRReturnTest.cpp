// The long-run return of Battle Royal for a player who always goes to battle on equal ranks,
// measured in-process with a fixed seed against the exact figure, which the test derives by
// enumerating every way one deck can deal the cards of a round.
#include "BRTestTable.h"
#include "InProcessCasino.h"
#include "RandomSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 16180339;
constexpr int ROUNDS = 100000;
constexpr std::int32_t BET = 1000;
constexpr int DECK = 52;

int order(int code)
{
    const int rank = code % 13 + 1;
    return rank == 1 ? 14 : rank;
}

// The player's net result in bets summed over equally likely deals of all the round's cards,
// counted exactly: every first pair stands for the 50 × 49 ways the battle cards could follow.
struct Moments {
    std::int64_t deals = 0;
    std::int64_t net = 0;
    std::int64_t netSquared = 0;

    void add(std::int64_t ways, std::int64_t result)
    {
        deals += ways;
        net += ways * result;
        netSquared += ways * result * result;
    }
    double mean() const { return static_cast<double>(net) / static_cast<double>(deals); }
    double deviation() const
    {
        const double meanSquare = static_cast<double>(netSquared) / static_cast<double>(deals);
        return std::sqrt(meanSquare - mean() * mean());
    }
};

// Every ordered (dealer, player) pair of the 52 × 51 is equally likely. Different ranks settle at
// once: +1 or -1 bet. Equal ranks (3 of the 51 player cards) go to battle, which stakes a second
// bet: every ordered pair of battle cards of the 50 × 49 left is equally likely; a higher player
// card pays 3 bets back (+1 net), equal ranks 5 bets (+3 net), a lower one nothing (-2 net).
// In closed form: 3/51 × (-1/2 + 7/2 × 146/2450) = -3/175 of a bet per round.
Moments alwaysBattle()
{
    Moments moments;
    const std::int64_t battlePairs = (DECK - 2) * (DECK - 3);
    for (int dealer = 0; dealer < DECK; ++dealer) {
        for (int player = 0; player < DECK; ++player) {
            if (player == dealer)
                continue;
            if (order(player) != order(dealer)) {
                moments.add(battlePairs, order(player) > order(dealer) ? 1 : -1);
                continue;
            }
            for (int dealerBattle = 0; dealerBattle < DECK; ++dealerBattle) {
                for (int playerBattle = 0; playerBattle < DECK; ++playerBattle) {
                    const bool used = dealerBattle == dealer || dealerBattle == player || playerBattle == dealer ||
                                      playerBattle == player || playerBattle == dealerBattle;
                    if (used)
                        continue;
                    const int difference = order(playerBattle) - order(dealerBattle);
                    moments.add(1, difference > 0 ? 1 : difference == 0 ? 3 : -2);
                }
            }
        }
    }
    return moments;
}

TEST(BRReturn, AlwaysBattleLosesThreeHundredSeventyFifthsOfTheBetPerRound)
{
    const Moments exact = alwaysBattle();
    ASSERT_EQ(exact.deals, std::int64_t{DECK} * (DECK - 1) * (DECK - 2) * (DECK - 3));
    ASSERT_EQ(exact.net * 175, -3 * exact.deals) << "the closed form";
    const double deviation = exact.deviation();

    kelvary::RandomSource::generator().setSeed(SEED);
    InProcessCasino casino;
    BRTestTable table(casino);
    ASSERT_FALSE(table.start().refused());
    double net = 0;
    int battles = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        const BRReply deal = table.deal(BET).reply();
        std::int64_t roundNet = std::int64_t{deal.paid} - BET;
        if (deal.result == 0) {
            roundNet += table.battle().reply().paid - BET;
            ++battles;
        }
        ASSERT_FALSE(table.endRound().refused());
        net += static_cast<double>(roundNet) / BET;
    }
    const double mean = net / ROUNDS;
    const double standardError = deviation / std::sqrt(static_cast<double>(ROUNDS));
    std::cout << "measured net " << mean << " bets per round over " << ROUNDS << " rounds (" << battles
              << " battles), exact " << exact.mean() << " +- " << 4 * standardError << "\n";
    RecordProperty("measured_net", std::to_string(mean));
    EXPECT_NEAR(mean, exact.mean(), 4 * standardError);
    EXPECT_NEAR(static_cast<double>(battles) / ROUNDS, 3.0 / 51.0, 4 * std::sqrt(3.0 / 51.0 / ROUNDS));
}

}  // namespace
}  // namespace kelvary_testing
