// The long-run return of Jacks or Better at 1 coin for a player who keeps all five dealt cards,
// in-process with a fixed seed. The dealt hand is then a uniformly random five of the 52 cards,
// so the exact return is the pay table weighted by how many of the C(52, 5) = 2598960 hands
// fall in each line:
//   royal flush       4                              x 250
//   straight flush    10 * 4 - 4 = 36                 x 50
//   four of a kind    13 * 48 = 624                   x 25
//   full house        13 * 4 * 12 * 6 = 3744          x 6
//   flush             4 * C(13, 5) - 40 = 5108        x 5
//   straight          10 * 4^5 - 40 = 10200           x 4
//   three of a kind   13 * 4 * C(12, 2) * 16 = 54912  x 3
//   two pairs         C(13, 2) * 36 * 44 = 123552     x 2
//   jacks or better   4 * 6 * C(12, 3) * 64 = 337920  x 1
// which is 856964 / 2598960 = 0.329733.
#include "CasinoAccount.h"
#include "RandomSource.h"
#include "SilencedLog.h"
#include "SilentListener.h"
#include "VPHandEvaluator.h"
#include "VPMessageTypes.h"
#include "VPTestMachine.h"
#include "VideoPokerForFunManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 16180339;
constexpr int ROUNDS = 200000;
constexpr std::int16_t DENOMINATION = 100;
constexpr double ALL_HANDS = 2598960;

std::int64_t choose(int n, int k)
{
    std::int64_t result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

// How many of the dealt hands fall in each line of the pay table, by result id.
std::map<int, std::int64_t> handCounts()
{
    return {
        {9, 4},
        {8, 10 * 4 - 4},
        {7, 13 * 48},
        {6, 13 * 4 * 12 * 6},
        {5, 4 * choose(13, 5) - 40},
        {4, 10 * 1024 - 40},
        {3, 13 * 4 * choose(12, 2) * 16},
        {2, choose(13, 2) * 36 * 44},
        {1, 4 * 6 * choose(12, 3) * 64},
    };
}

class VPReturn : public testing::Test {
protected:
    const SilencedLog silenced_;
};

TEST_F(VPReturn, EveryDealtHandIsClassedAsTheCountsSay)
{
    std::map<int, std::int64_t> counted;
    std::vector<std::uint8_t> hand(5);
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        hand = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c),
                                static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(e)};
                        const int result = kelvary::VPHandEvaluator::evaluate(kelvary::VP_JACKS_OR_BETTER, hand);
                        if (result != kelvary::VP_NOTHING)
                            ++counted[result];
                    }
    EXPECT_EQ(counted, handCounts());
}

TEST_F(VPReturn, KeepingEveryDealtHandReturnsTheExactFigure)
{
    double exact = 0;
    double squares = 0;
    for (const auto& [result, count] : handCounts()) {
        const double paid = payRow(0, result)[0];
        exact += count * paid / ALL_HANDS;
        squares += count * paid * paid / ALL_HANDS;
    }
    ASSERT_NEAR(exact, 0.329733, 5e-7);
    const double deviation = std::sqrt(squares - exact * exact);

    kelvary::RandomSource::generator().setSeed(SEED);
    SilentListener listener;
    kelvary::CasinoAccount account;
    kelvary::VideoPokerForFunManager machine(listener, account, 3);
    machine.startTable(kelvary::VP_JACKS_OR_BETTER);
    double returned = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        machine.deal(DENOMINATION, DENOMINATION);
        returned += static_cast<double>(machine.draw({}).paid) / DENOMINATION;
    }
    const double measured = returned / ROUNDS;
    const double standardError = deviation / std::sqrt(static_cast<double>(ROUNDS));
    std::cout << "measured return " << measured << " over " << ROUNDS << " rounds, exact " << exact << " +- "
              << 4 * standardError << " (standard deviation " << deviation << ")\n";
    RecordProperty("measured_return", std::to_string(measured));
    EXPECT_NEAR(measured, exact, 4 * standardError);
}

}  // namespace
}  // namespace kelvary_testing
