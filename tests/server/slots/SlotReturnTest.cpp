// The long-run return of each slot machine at 1 coin, in-process with a fixed seed.
//
// Derivation. A reel of total weight T draws d = floor(r * T) for a random real r, again while
// d is 0, so d is uniform on 1..T-1; the stop is the first symbol whose running weight reaches
// d. Symbol s therefore comes up with probability w(s) / (T - 1), except the last symbol, which
// covers only w(last) - 1 of the values. The reels are independent, so a picture (s1, s2, s3)
// comes up with the product of the three. What each of the n^3 pictures pays per coin is asked
// of the machine itself (stacked stops), and the exact return is the sum of those amounts
// weighted by the pictures' probabilities. The bonus machine adds, for every picture with
// symbol 2 on some reel, the bonus draw's mean: level i + 1 (i = 0..10) is reached when the
// first i reals are at most p[0..i-1] and the next exceeds p[i], level 11 when none exceeds,
// so the mean is sum over levels of prod(p[j], j < i) * (1 - p[i]) * amount(i + 1).
// The figures this gives (standard deviations per coin in brackets):
//   ZidAri          0.888876 (7.43)
//   ZozeruRazozada  0.961498 (6.19)
//   bonus machine   1.107942 (4.78) - returns more than it takes, as the tables are drawn
//   RozurIvira      0.896064 (4.00)
#include "CasinoAccount.h"
#include "RandomSource.h"
#include "SilencedLog.h"
#include "SilentListener.h"
#include "SlotBonus.h"
#include "SlotForFunManager.h"
#include "SlotReel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 14142135;
constexpr int SPINS = 300000;
constexpr std::int16_t DENOMINATION = 100;
constexpr int BONUS_SYMBOL = 2;

struct Machine {
    std::int16_t variation;
    const char* name;
    std::vector<std::vector<int>> reels;
    double exactReturn;
};

const Machine MACHINES[] = {
    {0, "ZidAri", {{0, 2, 4, 6, 8, 9, 10, 14, 55}, {0, 3, 4, 5, 8, 10, 10, 13, 55}, {0, 2, 3, 7, 9, 8, 11, 14, 55}}, 0.888876},
    {1, "ZozeruRazozada", {{0, 1, 2, 4, 5, 6, 8, 37}, {0, 1, 2, 4, 5, 6, 8, 37}, {0, 1, 2, 4, 5, 6, 7, 36}}, 0.961498},
    {2, "bonus machine",
     {{0, 1, 1, 8, 10, 15, 20, 30, 15, 80}, {0, 1, 2, 8, 10, 15, 20, 30, 15, 80}, {0, 1, 1, 8, 10, 15, 20, 30, 15, 80}},
     1.107942},
    {3, "RozurIvira",
     {{0, 2, 6, 8, 10, 12, 10, 13, 16, 50}, {0, 1, 5, 7, 9, 11, 9, 11, 16, 50}, {0, 2, 7, 6, 9, 12, 10, 13, 15, 50}},
     0.896064},
};

// The probability of each symbol on a reel, as the draw gives it.
std::vector<double> symbolProbabilities(const std::vector<int>& weights)
{
    int total = 0;
    for (const int weight : weights)
        total += weight;
    std::vector<double> probabilities;
    for (const int weight : weights)
        probabilities.push_back(weight / static_cast<double>(total - 1));
    probabilities.back() = (weights.back() - 1) / static_cast<double>(total - 1);
    return probabilities;
}

struct BonusMoments {
    double mean = 0;
    double square = 0;
};

BonusMoments bonusMoments()
{
    using kelvary::SlotBonus;
    BonusMoments moments;
    double reached = 1.0;
    for (int index = 0; index < SlotBonus::LEVELS; ++index) {
        const double threshold = SlotBonus::THRESHOLDS[static_cast<std::size_t>(index)];
        const double stopsHere = reached * (1 - threshold);
        const double amount = SlotBonus::amount(index + 1);
        moments.mean += stopsHere * amount;
        moments.square += stopsHere * amount * amount;
        reached *= threshold;
    }
    const double top = SlotBonus::amount(SlotBonus::LEVELS);
    moments.mean += reached * top;
    moments.square += reached * top * top;
    return moments;
}

// The bonus machine shows symbols 1 and 2 exchanged; stacked stops are given as shown.
std::int8_t shownSymbol(std::int16_t variation, int symbol)
{
    if (variation == 2 && (symbol == 1 || symbol == 2))
        return static_cast<std::int8_t>(3 - symbol);
    return static_cast<std::int8_t>(symbol);
}

struct Moments {
    double mean = 0;
    double deviation = 0;
};

// Every picture, weighted by its probability, with the regular win the machine pays for it.
Moments exactMoments(const Machine& machine, kelvary::SlotForFunManager& slots)
{
    const int symbols = static_cast<int>(machine.reels[0].size());
    std::vector<std::vector<double>> probabilities;
    for (const auto& reel : machine.reels)
        probabilities.push_back(symbolProbabilities(reel));
    const BonusMoments bonus = bonusMoments();
    double mean = 0;
    double square = 0;
    for (int first = 1; first < symbols; ++first)
        for (int second = 1; second < symbols; ++second)
            for (int third = 1; third < symbols; ++third) {
                const double probability = probabilities[0][first] * probabilities[1][second] * probabilities[2][third];
                slots.stackStops({shownSymbol(machine.variation, first), shownSymbol(machine.variation, second),
                                  shownSymbol(machine.variation, third)});
                const double win = static_cast<double>(slots.spin(1, DENOMINATION).win) / DENOMINATION;
                const bool bonusDrawn =
                    machine.variation == 2 && (first == BONUS_SYMBOL || second == BONUS_SYMBOL || third == BONUS_SYMBOL);
                mean += probability * (win + (bonusDrawn ? bonus.mean : 0));
                square += probability * (win * win + (bonusDrawn ? 2 * win * bonus.mean + bonus.square : 0));
            }
    return {mean, std::sqrt(square - mean * mean)};
}

class SlotReturn : public testing::TestWithParam<Machine> {
protected:
    const SilencedLog silenced_;
};

void PrintTo(const Machine& machine, std::ostream* out) { *out << machine.name; }

TEST_P(SlotReturn, OneCoinReturnsTheExactFigure)
{
    const Machine& machine = GetParam();
    SilentListener listener;
    kelvary::CasinoAccount account;
    kelvary::SlotForFunManager slots(listener, account, 7);
    slots.startTable(machine.variation);

    const Moments exact = exactMoments(machine, slots);
    EXPECT_NEAR(exact.mean, machine.exactReturn, 5e-7);

    kelvary::RandomSource::generator().setSeed(SEED + static_cast<std::uint64_t>(machine.variation));
    double returned = 0;
    for (int spin = 0; spin < SPINS; ++spin)
        returned += static_cast<double>(slots.spin(1, DENOMINATION).paid()) / DENOMINATION;
    const double measured = returned / SPINS;
    const double standardError = exact.deviation / std::sqrt(static_cast<double>(SPINS));
    std::cout << machine.name << ": measured return " << measured << " over " << SPINS << " spins, exact "
              << exact.mean << " +- " << 4 * standardError << " (standard deviation " << exact.deviation << ")\n";
    RecordProperty("measured_return", std::to_string(measured));
    EXPECT_NEAR(measured, exact.mean, 4 * standardError);
}

TEST_P(SlotReturn, ReelsStopAsTheirWeightsSay)
{
    constexpr int DRAWS = 100000;
    const Machine& machine = GetParam();
    kelvary::RandomSource::generator().setSeed(SEED);
    for (std::size_t reel = 0; reel < machine.reels.size(); ++reel) {
        const std::vector<int>& weights = machine.reels[reel];
        const kelvary::SlotReel drawn(weights);
        std::vector<int> counts(weights.size(), 0);
        for (int draw = 0; draw < DRAWS; ++draw)
            ++counts.at(static_cast<std::size_t>(drawn.draw()));
        const std::vector<double> probabilities = symbolProbabilities(weights);
        for (std::size_t symbol = 0; symbol < weights.size(); ++symbol) {
            const double p = probabilities[symbol];
            const double standardError = std::sqrt(p * (1 - p) / DRAWS);
            EXPECT_NEAR(counts[symbol] / static_cast<double>(DRAWS), p, 4 * standardError + 1e-12)
                << "reel " << reel + 1 << " symbol " << symbol;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachMachine, SlotReturn, testing::ValuesIn(MACHINES));

}  // namespace
}  // namespace kelvary_testing
