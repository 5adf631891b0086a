// The steps of a Battle Royal round, its refusals and its test hook, through Kelvary's pipes;
// and the table's guard against a return the balance could not hold.
#include "BRForFunManager.h"
#include "BRTestTable.h"
#include "MessageTypes.h"
#include "RoomGuardCheck.h"
#include "TableRulesTest.h"
#include "TestDecks.h"

#include <gtest/gtest.h>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 2718;
constexpr std::int16_t GAME_ID = 13;
constexpr std::int32_t BET = 1000;

// Short replies are the module's own 16-byte part 0.
class BRRules : public TableRulesTest<BRTestTable> {
protected:
    BRRules() : TableRulesTest(SEED, {.partCount = 1, .firstPartSize = 16}) {}
};

// Equal ranks hold the round open: neither its end nor another deal is accepted until a battle or
// a surrender has settled it. After the battle both choices are closed, and the round can be ended
// once.
TEST_F(BRRules, EqualRanksMustBeFoughtOrSurrenderedOnceBeforeTheRoundEnds)
{
    table.stackDeck({H(7), C(7), S(2), H(3)});
    const BROutcome deal = table.deal(BET);
    ASSERT_EQ(deal.reply().result, 0);
    expectRefused(table.endRound(), BR_END_ROUND);
    expectRefused(table.deal(BET), BR_DEAL);
    ASSERT_FALSE(table.battle().refused());
    expectRefused(table.battle(), BR_BATTLE);
    expectRefused(table.surrender(), BR_SURRENDER);
    EXPECT_FALSE(table.endRound().refused());
    expectRefused(table.endRound(), BR_END_ROUND);
}

// The first two requests come before any deal. The stacked nine then beats the dealer's two, which
// settles the round at once and leaves nothing to fight over or give up.
TEST_F(BRRules, BattleAndSurrenderNeedEqualRanks)
{
    expectRefused(table.battle(), BR_BATTLE);
    expectRefused(table.endRound(), BR_END_ROUND);
    table.stackDeck({H(2), C(9)});
    ASSERT_EQ(table.deal(BET).reply().result, 1);
    expectRefused(table.battle(), BR_BATTLE);
    expectRefused(table.surrender(), BR_SURRENDER);
    EXPECT_FALSE(table.endRound().refused());
}

TEST_F(BRRules, RoundRequestKeepsTheStepAndRoundNumbersCount)
{
    ASSERT_FALSE(table.round().refused());
    table.stackDeck({H(2), C(9)});
    const BROutcome first = table.deal(BET);
    ASSERT_FALSE(first.refused());
    expectRefused(table.deal(BET), BR_DEAL);
    ASSERT_FALSE(table.endRound().refused());
    EXPECT_FALSE(table.round().refused());
    const BROutcome second = table.deal(BET);
    ASSERT_FALSE(second.refused());
    // Both round numbers are optional, so they are checked before the comparison below
    // dereferences them.
    ASSERT_TRUE(first.reply().round && second.reply().round);
    EXPECT_EQ(*second.reply().round, *first.reply().round + 1) << "a refused deal counts no round";
}

TEST_F(BRRules, RefusedBetsChangeNothing)
{
    expectBetsOutsideTheLimitsRefused(BR_DEAL);
    // The refused amounts are in no stake: a won deal pays twice its own bet.
    table.stackDeck({H(2), C(9)});
    const BROutcome won = table.deal(500);
    EXPECT_EQ(won.reply().paid, 1000);
    // An accepted deal reports the balance twice, after the stake and after the win: 500 less than
    // the start, then 1000 more than that.
    EXPECT_EQ(won.balances, (std::vector<std::int32_t>{START_BALANCE - 500, START_BALANCE + 500}));
}

TEST_F(BRRules, LowBalanceIsToppedUpBeforeTheBet)
{
    withdrawAllBut(300);
    table.stackDeck({H(9), C(2)});
    const BROutcome lost = table.deal(500);
    ASSERT_FALSE(lost.refused());
    // The 300 left cannot cover a bet of 500, so 500000 are added first, giving 500300. The stake
    // brings that to 499800, and the lost deal still sends its second balance, unchanged.
    EXPECT_EQ(lost.balances, (std::vector<std::int32_t>{500300, 499800, 499800}));
}

TEST_F(BRRules, StackedDecksOutsideTheDeckAreRefused)
{
    for (const auto& codes : stacksOutsideTheDeck()) {
        SCOPED_TRACE(testing::PrintToString(codes));
        expectRefused(table.stackDeck(codes), BR_STACK_DECK);
        const BROutcome deal = table.deal(BET);
        ASSERT_FALSE(deal.refused());
        EXPECT_NE(deal.reply().cards, (std::vector<std::uint8_t>{H(9), H(13)})) << "the refused stack was dealt";
        // With the stack refused the cards are random and may come out equal. Such a round has to
        // be settled first, or its end would be refused.
        if (deal.reply().result == 0)
            table.surrender();
        ASSERT_FALSE(table.endRound().refused());
    }
}

TEST_F(BRRules, PartlyStackedDeckStillHoldsEveryCardOnce)
{
    // Three of the four cards are stacked and the last is drawn. If the draw wrongly included the
    // three used cards, one round would show it with a chance of just 3 in 52; over 120 rounds it
    // would go unseen less than once in a thousand runs.
    for (int round = 0; round < 120; ++round) {
        table.stackDeck({H(7), C(7), S(7)});
        ASSERT_EQ(table.deal(BET).reply().result, 0);
        const std::vector<std::uint8_t> battleCards = table.battle().reply().cards;
        ASSERT_EQ(battleCards.size(), 2u);
        EXPECT_EQ(battleCards[0], S(7));
        EXPECT_NE(battleCards[1], H(7));
        EXPECT_NE(battleCards[1], C(7));
        EXPECT_NE(battleCards[1], S(7));
        ASSERT_FALSE(table.endRound().refused());
    }
}

TEST_F(BRRules, BetLimitsOnlyForTheTablesVariation)
{
    expectLimitsForTheTablesVariationOnly(GAME_ID);
}

TEST_F(BRRules, UnknownCodesAndTheEndOfTheGame)
{
    expectRefused(table.send(1450), 1450);
    expectAccepted(table.endGame(), BR_END_GAME);
    // Ending the game takes the table away, so a deal is refused until a new start is accepted.
    expectRefused(table.deal(BET), BR_DEAL);
    ASSERT_FALSE(table.start().refused());
    EXPECT_FALSE(table.deal(BET).refused());
}

TEST(BRRoom, BetWhoseLargestReturnTheBalanceCannotHoldIsRefused)
{
    // Five bets are the most a round pays back, for a tied battle.
    expectBetRefusedWhenItsReturnCannotBeHeld<kelvary::BRForFunManager>(GAME_ID, 5);
}

}  // namespace
}  // namespace kelvary_testing
