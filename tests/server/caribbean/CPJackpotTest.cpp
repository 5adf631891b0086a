// The Caribbean poker jackpot: its thread lives exactly as long as its game, the pot takes the
// side bets' shares and pays the top hands, and it never pays more than it holds.
#include "CPTestTable.h"
#include "InProcessCasino.h"
#include "MessageTypes.h"
#include "PotGrowth.h"
#include "ThreadCount.h"

#include <gtest/gtest.h>

namespace kelvary_testing {
namespace {

constexpr std::int32_t ANTE = 1000;
constexpr std::int32_t SIDE_BET = 100;
constexpr std::int32_t SHARE = 50;    // of every side bet, into the pot
constexpr std::int32_t GROWTH = 50;   // the thread's step, every five seconds
constexpr std::int32_t START = 15000000;
// No test here runs long enough for the thread to grow the pot more often than this.
constexpr std::int32_t MOST_GROWTH = 4 * GROWTH;

constexpr PotGrowth POT_GROWTH{.step = GROWTH, .most = MOST_GROWTH};

// A pair qualifies the dealer, so the raise is paid, and it is low enough for every player hand
// stacked in these tests to beat it.
const std::vector<std::uint8_t> DEALER_PAIR = {S(9), D(9), C(2), C(3), S(4)};

class CPJackpot : public testing::Test {
protected:
    // The pot is read before the side bet and after the raise. The balance change spans the side
    // bet to the end of the round, so it is net of all stakes.
    struct Round {
        std::int32_t potBefore;
        std::int32_t payment;
        std::int32_t potAfter;
        std::int32_t balanceChange;
    };

    // A round with the side bet on the stacked player hand against a pair of nines.
    Round playSideBet(const std::vector<std::uint8_t>& player)
    {
        // The player's five cards come first in the stacked deck, then the dealer's five.
        std::vector<std::uint8_t> deck = player;
        deck.insert(deck.end(), DEALER_PAIR.begin(), DEALER_PAIR.end());
        Round round{};
        EXPECT_TRUE(table.stackDeck(deck).replies.empty());
        EXPECT_FALSE(table.round().refused());
        const std::int32_t before = table.balance();
        round.potBefore = table.jackpot();
        EXPECT_FALSE(table.sideBet().refused());
        EXPECT_FALSE(table.bet(ANTE).refused());
        const CPOutcome settled = table.raise();
        // The amounts the tests expect hold only for a win, so a stacked hand that loses or ties
        // is reported here first.
        EXPECT_TRUE(settled.has(CPTestTable::PLAYER_WINS));
        round.payment = settled.last(CPTestTable::PROGRESSIVE_RESULT).amount;
        round.potAfter = table.jackpot();
        EXPECT_FALSE(table.endRound().refused());
        round.balanceChange = table.balance() - before;
        return round;
    }

    // The table is built on this casino, so it has to be declared after it.
    InProcessCasino casino;
    CPTestTable table{casino};
};

TEST_F(CPJackpot, TheThreadEndsWhenItsGameEndsOrIsReplaced)
{
    // Taken before any game starts, so the counts below are relative to the threads the process
    // already has.
    const int base = threadCount();
    ASSERT_FALSE(table.start().refused());
    EXPECT_EQ(threadsSettleAt(base + 1), base + 1);
    ASSERT_FALSE(table.endGame().refused());
    EXPECT_EQ(threadsSettleAt(base), base) << "ended by the game's end";

    ASSERT_FALSE(table.start().refused());
    // There is no end of game in between: if the first game's thread lived on, the count would be
    // base + 2.
    ASSERT_FALSE(table.start().refused());
    EXPECT_EQ(threadsSettleAt(base + 1), base + 1) << "a new start replaces the running game";
    mms::MMSOutgoingMessage freeRide(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    freeRide.writeInt(600).writeInt(0).writeInt(0).writeInt(0).writeShort(0).writeShort(0).writeShort(0).writeShort(0);
    ASSERT_EQ(casino.exchange(freeRide).size(), 1u);
    EXPECT_EQ(threadsSettleAt(base + 1), base + 1) << "Free Ride's jackpot replaces Caribbean poker's";
    mms::MMSOutgoingMessage blackjack(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    blackjack.writeInt(200).writeInt(0).writeInt(0).writeShort(0).writeShort(0);
    blackjack.endPart().writeShort(0).writeShort(1).writeShort(0).writeShort(0).writeShort(1).writeShort(0);
    casino.exchange(blackjack);
    EXPECT_EQ(threadsSettleAt(base), base) << "a game without a jackpot replaces it";

    {
        // The fixture's casino runs no jackpot at this point, so the extra thread belongs to this
        // one. Leaving the block destroys the casino without ending its game.
        InProcessCasino other;
        CPTestTable otherTable(other);
        ASSERT_FALSE(otherTable.start().refused());
        EXPECT_EQ(threadsSettleAt(base + 1), base + 1);
    }
    EXPECT_EQ(threadsSettleAt(base), base) << "the session's end";
}

TEST_F(CPJackpot, ThePotStartsAtItsAmountAndTakesAShareOfEverySideBet)
{
    ASSERT_FALSE(table.start().refused());
    const std::int32_t start = table.jackpot();
    POT_GROWTH.expectOnly(start - START);
    ASSERT_FALSE(table.round().refused());
    ASSERT_FALSE(table.sideBet().refused());
    EXPECT_EQ(table.jackpot(), start) << "the share is taken at the deal";
    ASSERT_FALSE(table.bet(ANTE).refused());
    // With the share taken off, only the thread's growth may be left.
    POT_GROWTH.expectOnly(table.jackpot() - start - SHARE);
}

TEST_F(CPJackpot, AStraightFlushTakesATenthOfThePotAndARoyalFlushAllOfIt)
{
    ASSERT_FALSE(table.start().refused());
    const Round straightFlush = playSideBet({H(5), H(6), H(7), H(8), H(9)});
    const std::int32_t atDeal = straightFlush.potBefore + SHARE;
    // The thread may grow the pot between the reading and the payment, so the payment has a range.
    // From 15,000,000 it is 1,500,005 to 1,500,025.
    EXPECT_GE(straightFlush.payment, atDeal / 10);
    EXPECT_LE(straightFlush.payment, (atDeal + MOST_GROWTH) / 10);
    // Adding the payment back to the pot leaves only the growth since the deal.
    POT_GROWTH.expectOnly(straightFlush.potAfter - atDeal + straightFlush.payment);
    // The raise of 2,000 wins 50 times itself and the ante wins 1,000. Less the side bet that is
    // 100,900, plus the progressive payment.
    EXPECT_EQ(straightFlush.balanceChange, 2 * ANTE * 50 + ANTE - SIDE_BET + straightFlush.payment);

    const Round royal = playSideBet({S(10), S(11), S(12), S(13), S(1)});
    EXPECT_GE(royal.payment, royal.potBefore + SHARE);
    EXPECT_LE(royal.payment, royal.potBefore + SHARE + MOST_GROWTH);
    // Nothing but later growth may remain after a royal flush.
    POT_GROWTH.expectOnly(royal.potAfter);
    EXPECT_EQ(royal.balanceChange, 2 * ANTE * 100 + ANTE - SIDE_BET + royal.payment);
}

TEST_F(CPJackpot, AnEmptiedPotPaysWhatItHoldsAndTheRoundIsStillSettled)
{
    ASSERT_FALSE(table.start().refused());
    // A royal flush first, to empty the pot. Its own amounts are checked in the test above.
    playSideBet({D(10), D(11), D(12), D(13), D(1)});
    const Round fullHouse = playSideBet({H(7), S(7), D(7), C(5), H(5)});
    // A full house would take 15,000, but the pot holds only this round's share and a few growth
    // steps, so it pays those.
    EXPECT_LT(fullHouse.payment, 15000);
    EXPECT_GE(fullHouse.payment, fullHouse.potBefore + SHARE);
    POT_GROWTH.expectOnly(fullHouse.potAfter);
    // The short pot must not touch the table's own winnings: 14,000 on the raise and 1,000 on the
    // ante, less the side bet.
    EXPECT_EQ(fullHouse.balanceChange, 2 * ANTE * 7 + ANTE - SIDE_BET + fullHouse.payment);
}

}  // namespace
}  // namespace kelvary_testing
