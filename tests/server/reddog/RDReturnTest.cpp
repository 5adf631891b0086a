// The long-run return of Red Dog for a player who raises on a spread of 7 or more, measured
// in-process with a fixed seed against the exact figure, which the test derives by enumerating
// every way one deck can deal the three cards of a round.
#include "InProcessCasino.h"
#include "RDTestTable.h"
#include "RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 27182818;
constexpr int ROUNDS = 100000;
constexpr std::int32_t BET = 1000;
constexpr int DECK = 52;
constexpr int RAISE_FROM_SPREAD = 7;

int order(int code)
{
    const int rank = code % 13 + 1;
    return rank == 1 ? 14 : rank;
}

// Winnings per unit staked by spread: 5, 4 and 2 to 1 for spreads 1 to 3, even money above.
int odds(int spread) { return spread == 1 ? 5 : spread == 2 ? 4 : spread == 3 ? 2 : 1; }

// The player's net result in bets for the first two cards and the third.
int netOf(int first, int second, int third)
{
    const int a = order(first);
    const int b = order(second);
    const int c = order(third);
    if (a == b)
        return c == a ? 11 : 0;
    const int spread = std::abs(a - b) - 1;
    if (spread == 0)
        return 0;
    const int stake = spread >= RAISE_FROM_SPREAD ? 2 : 1;
    const bool between = std::min(a, b) < c && c < std::max(a, b);
    return between ? stake * odds(spread) : -stake;
}

struct Moments {
    std::int64_t deals = 0;
    std::int64_t net = 0;
    std::int64_t netSquared = 0;

    double mean() const { return static_cast<double>(net) / static_cast<double>(deals); }
    double deviation() const
    {
        const double meanSquare = static_cast<double>(netSquared) / static_cast<double>(deals);
        return std::sqrt(meanSquare - mean() * mean());
    }
};

// Every ordered triple of distinct cards, 52 × 51 × 50 of them, is equally likely; a consecutive
// pair ignores its third card, which changes nothing about the average. The sum comes to
// -523/16575 of a bet per round.
Moments raiseFromSeven()
{
    Moments moments;
    for (int first = 0; first < DECK; ++first) {
        for (int second = 0; second < DECK; ++second) {
            for (int third = 0; third < DECK; ++third) {
                if (first == second || first == third || second == third)
                    continue;
                const std::int64_t net = netOf(first, second, third);
                ++moments.deals;
                moments.net += net;
                moments.netSquared += net * net;
            }
        }
    }
    return moments;
}

TEST(RDReturn, RaisingFromSpreadSevenLosesThePaytablesEdge)
{
    const Moments exact = raiseFromSeven();
    ASSERT_EQ(exact.deals, DECK * (DECK - 1) * (DECK - 2));
    ASSERT_EQ(exact.net * 16575, -523 * exact.deals) << "the exact sum";
    const double deviation = exact.deviation();

    kelvary::RandomSource::generator().setSeed(SEED);
    InProcessCasino casino;
    RDTestTable table(casino);
    ASSERT_FALSE(table.start().refused());
    double net = 0;
    int raises = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        const RDReply deal = table.deal(BET).reply();
        std::int64_t roundNet = std::int64_t{deal.paid} - BET;
        if (deal.combination <= 11) {
            const bool raise = deal.combination >= RAISE_FROM_SPREAD;
            roundNet += (raise ? table.raise() : table.noRaise()).reply().paid - (raise ? BET : 0);
            raises += raise;
        }
        ASSERT_FALSE(table.endRound().refused());
        net += static_cast<double>(roundNet) / BET;
    }
    const double mean = net / ROUNDS;
    const double standardError = deviation / std::sqrt(static_cast<double>(ROUNDS));
    std::cout << "measured net " << mean << " bets per round over " << ROUNDS << " rounds (" << raises
              << " raises), exact " << exact.mean() << " +- " << 4 * standardError << "\n";
    RecordProperty("measured_net", std::to_string(mean));
    EXPECT_NEAR(mean, exact.mean(), 4 * standardError);
}

}  // namespace
}  // namespace kelvary_testing
