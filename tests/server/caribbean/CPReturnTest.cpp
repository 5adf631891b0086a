// The return of Caribbean poker for one fixed strategy, "raise with a pair or better, fold
// otherwise": exact by counting every deal, measured by playing the table in-process.
#include "CPExactReturn.h"
#include "CPForFunManager.h"
#include "CasinoAccount.h"
#include "RandomSource.h"
#include "ReturnSample.h"
#include "SilencedLog.h"
#include "SilentListener.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace kelvary_testing {
namespace {

constexpr std::int32_t ANTE = 500;
constexpr std::uint64_t SEED = 4242;
constexpr int ROUNDS = 200000;
// Far more than the strategy can lose in the rounds played, so no top-up ever runs.
constexpr std::int32_t BANKROLL = 1'000'000'000;

// Card numbering of the counting: rank index 0 = two .. 12 = ace, suit 0..3.
int card(int rankIndex, int suit) { return suit * 13 + rankIndex; }

TEST(CPReturn, CountingByRankPatternAgreesWithComparingEveryDealerHand)
{
    const CPExactReturn exact;
    const CPExactReturn::Hand hands[] = {
        {card(12, 0), card(0, 1), card(1, 2), card(2, 3), card(3, 0)},  // five-high straight
        {card(0, 0), card(3, 0), card(7, 0), card(9, 0), card(11, 0)},  // flush
        {card(4, 0), card(4, 1), card(4, 2), card(6, 3), card(6, 0)},  // full house
    };
    for (const CPExactReturn::Hand& hand : hands)
        EXPECT_EQ(exact.countsAgainst(hand), exact.countByEveryDealerHand(hand)) << "category " << exact.category(hand);
}

TEST(CPReturn, RaisingWithAPairOrBetterReturnsTheCountedFigure)
{
    const CPExactReturn::Fraction expected = CPExactReturn().pairOrBetterReturn();
    EXPECT_EQ(expected.numerator, -218056396644);
    EXPECT_EQ(expected.denominator, 3986646103440);

    kelvary::RandomSource::generator().setSeed(SEED);
    const SilencedLog silenced;
    SilentListener listener;
    kelvary::CasinoAccount account;
    account.balance().set(BANKROLL, 0);
    kelvary::CPForFunManager table(listener, account, 4);
    ReturnSample sample;
    for (int round = 0; round < ROUNDS; ++round) {
        const std::int32_t before = table.balanceTotal();
        table.newRound();
        table.deal(ANTE);
        if (table.playerHand().category() >= kelvary::PokerHand::PAIR)
            table.raise();
        else
            table.endRound();
        const double net = static_cast<double>(table.balanceTotal() - before) / ANTE;
        sample.add(net);
    }
    std::printf("Caribbean poker, raise with a pair or better: exact %.6f, measured %.6f (standard error %.6f, "
                "%d rounds)\n",
                expected.value(), sample.mean(), sample.standardError(), ROUNDS);
    EXPECT_NEAR(sample.mean(), expected.value(), 4 * sample.standardError());
}

}  // namespace
}  // namespace kelvary_testing
