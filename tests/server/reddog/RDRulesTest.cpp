// The steps of a Red Dog round, its refusals and its test hook, through Kelvary's pipes; and the
// table's guard against a return the balance could not hold.
#include "MessageTypes.h"
#include "RDForFunManager.h"
#include "RDTestTable.h"
#include "RoomGuardCheck.h"
#include "TableRulesTest.h"
#include "TestDecks.h"

#include <gtest/gtest.h>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 1399;
constexpr std::int16_t GAME_ID = 11;
constexpr std::int32_t BET = 1000;

// Short replies are the module's own 20-byte part 0.
class RDRules : public TableRulesTest<RDTestTable> {
protected:
    RDRules() : TableRulesTest(SEED, {.partCount = 1, .firstPartSize = 20}) {}
};

TEST_F(RDRules, ASpreadTakesOneDecisionBeforeTheRoundEnds)
{
    // Between 3 and 10 lie 10 - 3 - 1 = 6 ranks, so the round waits: neither its end nor another
    // deal is accepted until one decision is made.
    table.stackDeck({H(3), S(10), D(6)});
    ASSERT_EQ(table.deal(BET).reply().combination, 6);
    expectRefused(table.endRound(), RD_END_ROUND);
    expectRefused(table.deal(BET), RD_DEAL);
    ASSERT_FALSE(table.raise().refused());
    expectRefused(table.raise(), RD_RAISE);
    expectRefused(table.noRaise(), RD_NO_RAISE);
    expectAccepted(table.endRound(), RD_END_ROUND);
    expectRefused(table.endRound(), RD_END_ROUND);
}

TEST_F(RDRules, SettledDealsTakeNoDecision)
{
    // Before the first deal there is nothing to raise on and no round to end.
    expectRefused(table.raise(), RD_RAISE);
    expectRefused(table.endRound(), RD_END_ROUND);
    // Consecutive cards and an unmatched pair are settled by the deal itself, yet the round still
    // takes an end-of-round request.
    for (const std::vector<std::uint8_t>& settled : {std::vector<std::uint8_t>{H(5), S(6)}, {H(8), S(8), D(2)}}) {
        table.stackDeck(settled);
        ASSERT_FALSE(table.deal(BET).refused());
        expectRefused(table.raise(), RD_RAISE);
        expectRefused(table.noRaise(), RD_NO_RAISE);
        expectAccepted(table.endRound(), RD_END_ROUND);
    }
}

TEST_F(RDRules, RoundRequestIsAnsweredInEveryStepAndRoundNumbersCount)
{
    expectAccepted(table.round(), RD_ROUND);
    table.stackDeck({H(3), S(10)});
    const RDOutcome first = table.deal(BET);
    expectAccepted(table.round(), RD_ROUND);
    expectRefused(table.deal(BET), RD_DEAL);
    ASSERT_FALSE(table.noRaise().refused());
    expectAccepted(table.endRound(), RD_END_ROUND);
    const RDOutcome second = table.deal(BET);
    ASSERT_TRUE(first.reply().round && second.reply().round);
    EXPECT_EQ(*second.reply().round, *first.reply().round + 1) << "a refused deal counts no round";
}

TEST_F(RDRules, RefusedBetsChangeNothing)
{
    expectBetsOutsideTheLimitsRefused(RD_DEAL);
    // The refused amounts are in no stake: a consecutive pair pushes exactly the new bet.
    table.stackDeck({H(5), S(6)});
    const RDOutcome pushed = table.deal(500);
    EXPECT_EQ(pushed.reply().paid, 500);
    // One balance after the stake is taken and one after the push returns it.
    EXPECT_EQ(pushed.balances, (std::vector<std::int32_t>{START_BALANCE - 500, START_BALANCE}));
}

TEST_F(RDRules, LowBalanceIsToppedUpBeforeTheBetAndTheRaise)
{
    withdrawAllBut(700);
    table.stackDeck({H(2), S(13), D(1)});
    EXPECT_EQ(table.deal(500).balances, std::vector<std::int32_t>{200});
    // The 200 left cannot cover a raise of 500, so 500000 is added first: 500200, then 499700 once
    // the raise is taken. The ace counts as 14, outside 2 to 13, so the lost round returns nothing
    // and the last balance repeats.
    EXPECT_EQ(table.raise().balances, (std::vector<std::int32_t>{500200, 499700, 499700}));
}

TEST_F(RDRules, StackedDecksOutsideTheDeckAreRefused)
{
    for (const auto& codes : stacksOutsideTheDeck()) {
        SCOPED_TRACE(testing::PrintToString(codes));
        expectRefused(table.stackDeck(codes), RD_STACK_DECK);
        const RDOutcome deal = table.deal(BET);
        ASSERT_FALSE(deal.refused());
        EXPECT_NE(std::vector<std::uint8_t>(deal.reply().cards.begin(), deal.reply().cards.begin() + 2),
                  (std::vector<std::uint8_t>{H(9), H(13)}))
            << "the refused stack was dealt";
        // The reply is not checked, because the random hand may already be settled and then
        // refuses a decision; after an open spread this call is what lets the round end.
        table.noRaise();
        ASSERT_FALSE(table.endRound().refused());
    }
}

TEST_F(RDRules, PartlyStackedDeckStillHoldsEveryCardOnce)
{
    // The third card comes from the rest of the deck, so one round proves little. Were both
    // stacked cards still in it, 120 even draws from 52 cards would miss them with a chance of
    // (50/52)^120, below 1 in 100.
    for (int round = 0; round < 120; ++round) {
        table.stackDeck({H(2), S(1)});
        ASSERT_EQ(table.deal(BET).reply().combination, 11);
        const std::vector<std::uint8_t> third = table.noRaise().reply().cards;
        ASSERT_EQ(third.size(), 1u);
        EXPECT_NE(third[0], H(2));
        EXPECT_NE(third[0], S(1));
        ASSERT_FALSE(table.endRound().refused());
    }
}

TEST_F(RDRules, BetLimitsOnlyForTheTablesVariation)
{
    expectLimitsForTheTablesVariationOnly(GAME_ID);
}

TEST_F(RDRules, UnknownCodesAndTheEndOfTheGame)
{
    expectRefused(table.send(1350), 1350);
    expectAccepted(table.endGame(), RD_END_GAME);
    // Ending the game stops deals but not the round request, and a new start opens the table for
    // deals again.
    expectRefused(table.deal(BET), RD_DEAL);
    expectAccepted(table.round(), RD_ROUND);
    ASSERT_FALSE(table.start().refused());
    EXPECT_FALSE(table.deal(BET).refused());
}

TEST(RDRoom, BetWhoseLargestReturnTheBalanceCannotHoldIsRefused)
{
    // 12 times the bet is the most a round returns: three of a kind pays 11 to 1 plus the stake,
    // and a raised spread of one returns 6 times both stakes.
    expectBetRefusedWhenItsReturnCannotBeHeld<kelvary::RDForFunManager>(GAME_ID, 12);
}

}  // namespace
}  // namespace kelvary_testing
