// The return of Free Ride for one fixed strategy, "let a unit ride when the cards seen so far
// already pay": exact by enumerating every deal, measured by playing the table in-process.
#include "CasinoAccount.h"
#include "FRExactReturn.h"
#include "FRForFunManager.h"
#include "RandomSource.h"
#include "ReturnSample.h"
#include "SilencedLog.h"
#include "SilentListener.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace kelvary_testing {
namespace {

constexpr std::int32_t UNIT = 500;
constexpr std::uint64_t SEED = 6060;
constexpr int ROUNDS = 200000;
// Far more than the strategy can lose in the rounds played, so no top-up ever runs.
constexpr std::int32_t BANKROLL = 1'000'000'000;

TEST(FRReturn, RidingWhenTheCardsAlreadyPayReturnsTheEnumeratedFigure)
{
    const FRExactReturn::Fraction expected = FRExactReturn::rideWhenPayingReturn();
    EXPECT_EQ(expected.numerator, -2744336);
    EXPECT_EQ(expected.denominator, 51979200);

    kelvary::RandomSource::generator().setSeed(SEED);
    const SilencedLog silenced;
    SilentListener listener;
    kelvary::CasinoAccount account;
    account.balance().set(BANKROLL, 0);
    kelvary::FRForFunManager table(listener, account, 14);
    ReturnSample sample;
    FRExactReturn::Hand seen{};
    for (int round = 0; round < ROUNDS; ++round) {
        const std::int32_t before = table.balanceTotal();
        const std::vector<kelvary::Card> dealt = table.deal(UNIT, kelvary::SideBet::Off);
        for (std::size_t i = 0; i < dealt.size(); ++i)
            seen[i] = FRExactReturn::fromCode(static_cast<std::uint8_t>(dealt[i].code()));
        for (int shown = 3; shown < 5; ++shown) {
            const bool ride = FRExactReturn::alreadyPays(seen, shown);
            const kelvary::Card card = table.reveal(ride ? kelvary::Ride::Bet : kelvary::Ride::Pass);
            seen[static_cast<std::size_t>(shown)] = FRExactReturn::fromCode(static_cast<std::uint8_t>(card.code()));
        }
        table.settle();
        table.closeRound();
        const double net = static_cast<double>(table.balanceTotal() - before) / UNIT;
        sample.add(net);
    }
    std::printf("Free Ride, ride when the cards already pay: exact %.6f, measured %.6f (standard error %.6f, %d "
                "rounds)\n",
                expected.value(), sample.mean(), sample.standardError(), ROUNDS);
    EXPECT_NEAR(sample.mean(), expected.value(), 4 * sample.standardError());
}

}  // namespace
}  // namespace kelvary_testing
