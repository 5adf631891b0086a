// The long-run return of blackjack for a player who copies the dealer's rule (hit below 17,
// stand on 17 or more; no doubles, splits or insurance) and asks for the peek under every ace
// or ten-valued up card. With six fresh decks a round that player gets back 0.943244 of the
// stake on average, with a standard deviation of 0.978 stakes per round.
#include "BJTestTable.h"
#include "InProcessCasino.h"
#include "RandomSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 31415926;
constexpr int ROUNDS = 80000;
constexpr std::int32_t BET = 1000;
constexpr double EXPECTED_RETURN = 0.943244;
constexpr double DEVIATION_PER_ROUND = 0.978;
constexpr int DEALER_STANDS_ON = 17;

bool dealerMayHaveBlackjack(std::uint8_t upCard)
{
    const int rank = upCard % 13 + 1;
    return rank == 1 || rank >= 10;
}

// Plays one round and returns what the hand was paid.
std::int32_t playDealerMimicRound(BJTestTable& table)
{
    table.round();
    table.hand(BET);
    const BJOutcome deal = table.finishOpening();
    std::vector<std::uint8_t> cards = deal.last(205).cards;
    const std::uint8_t upCard = deal.last(215).cards.at(0);

    bool dealerBlackjack = false;
    if (dealerMayHaveBlackjack(upCard))
        dealerBlackjack = table.checkBlackjack().last(219).cardCount == 1;
    if (!dealerBlackjack) {
        while (handValue(cards) < DEALER_STANDS_ON)
            cards.push_back(table.hit(0).last(201).cards.at(0));
        table.stand(0);
    }
    table.dealerCards();
    const BJOutcome status = table.handStatus(0);
    table.endRound();
    if (status.packets.size() != 1 || status.packets[0].status != 1)
        throw std::runtime_error("the round was not settled");
    return status.packets[0].amountA;
}

TEST(BJReturn, DealerMimicWithPeekReturnsTheExactFigure)
{
    kelvary::RandomSource::generator().setSeed(SEED);
    InProcessCasino casino;
    BJTestTable table(casino);
    ASSERT_FALSE(table.start(0).refused());

    double returned = 0;
    double squares = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        const double perStake = static_cast<double>(playDealerMimicRound(table)) / BET;
        returned += perStake;
        squares += perStake * perStake;
    }
    const double mean = returned / ROUNDS;
    const double deviation = std::sqrt(squares / ROUNDS - mean * mean);
    const double standardError = DEVIATION_PER_ROUND / std::sqrt(static_cast<double>(ROUNDS));
    std::cout << "measured return " << mean << " over " << ROUNDS << " rounds (standard deviation " << deviation
              << "), expected " << EXPECTED_RETURN << " +- " << 4 * standardError << "\n";
    RecordProperty("measured_return", std::to_string(mean));
    EXPECT_NEAR(mean, EXPECTED_RETURN, 4 * standardError);
    EXPECT_NEAR(deviation, DEVIATION_PER_ROUND, 0.01);
}

}  // namespace
}  // namespace kelvary_testing
