// The long-run return of roulette bets, in-process with a fixed seed. On the double-zero wheel
// every pocket comes up with probability 1/38, so a bet covering k pockets with multiplier M
// (stake included) returns k * M / 38 of its stake: 18 * 2 / 38 = 0.947368 for the even-money
// bets (standard deviation sqrt(18 * 4 / 38 - 0.947368^2) = 0.9986 stakes per spin) and
// 5 * 7 / 38 = 0.921053 for the five-number bet (standard deviation 2.3662).
#include "CasinoAccount.h"
#include "RandomSource.h"
#include "RouletteForFunManager.h"
#include "SilencedLog.h"
#include "SilentListener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 27182818;
constexpr int SPINS = 200000;
constexpr std::int32_t STAKE = 500;
constexpr double POCKETS = 38;

struct MeasuredBet {
    const char* name;
    std::int32_t spot;
    int pocketsCovered;
    int multiplier;

    double exactReturn() const { return pocketsCovered * multiplier / POCKETS; }
    double deviation() const
    {
        const double mean = exactReturn();
        return std::sqrt(pocketsCovered * multiplier * multiplier / POCKETS - mean * mean);
    }
};

const MeasuredBet BETS[] = {
    {"red", 49, 18, 2},
    {"even", 47, 18, 2},
    {"low", 45, 18, 2},
    {"five", 109, 5, 7},
};

TEST(RouletteReturn, EvenMoneyAndFiveNumberBetsReturnTheExactFigures)
{
    const SilencedLog silenced;
    kelvary::RandomSource::generator().setSeed(SEED);
    SilentListener listener;
    kelvary::CasinoAccount account;
    kelvary::RouletteForFunManager table(listener, account, kelvary::RouletteForFunManager::GAME_NUMBER);
    table.startTable();

    std::vector<double> returned(std::size(BETS), 0.0);
    for (int spin = 0; spin < SPINS; ++spin) {
        std::vector<kelvary::RouletteBet> bets;
        for (const MeasuredBet& bet : BETS)
            bets.emplace_back(bet.spot, STAKE);
        table.spin(bets);
        table.endRound();
        for (std::size_t index = 0; index < bets.size(); ++index)
            returned[index] += static_cast<double>(bets[index].win()) / STAKE;
    }

    for (std::size_t index = 0; index < std::size(BETS); ++index) {
        const MeasuredBet& bet = BETS[index];
        const double measured = returned[index] / SPINS;
        const double standardError = bet.deviation() / std::sqrt(static_cast<double>(SPINS));
        std::cout << bet.name << ": measured return " << measured << " over " << SPINS << " spins, exact "
                  << bet.exactReturn() << " +- " << 4 * standardError << "\n";
        RecordProperty(std::string("measured_return_") + bet.name, std::to_string(measured));
        EXPECT_NEAR(measured, bet.exactReturn(), 4 * standardError) << bet.name;
    }
}

}  // namespace
}  // namespace kelvary_testing
