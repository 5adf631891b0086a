// The steps of a Battle Royal round, its refusals and its test hook, through Kelvary's pipes;
// and the table's guard against a return the balance could not hold.
#include "BRForFunManager.h"
#include "BRTestTable.h"
#include "CasinoAccount.h"
#include "CasinoExceptions.h"
#include "CasinoServerAdapter.h"
#include "MessageRecorder.h"
#include "MessageTypes.h"
#include "PipeCasino.h"
#include "ServerSender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 2718;
constexpr std::int32_t BET = 1000;
constexpr std::int32_t START_BALANCE = 500000;
const std::string MIN_BET_TEXT = "Your bet is less than the minimum allowed.\nPlease increase your bet.";
const std::string MAX_BET_TEXT = "Sorry, you've exceeded the maximum bet.";

std::uint8_t H(int rank) { return cardCode(rank, 1); }
std::uint8_t S(int rank) { return cardCode(rank, 2); }
std::uint8_t C(int rank) { return cardCode(rank, 4); }

class BRRules : public testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(table.start().refused()); }

    // A refusal of `code` in the module's own 16-byte form, and nothing else moved.
    void expectRefused(const BROutcome& outcome, std::int32_t code)
    {
        ASSERT_EQ(outcome.replies.size(), 1u);
        EXPECT_EQ(outcome.replies[0].status, mms::STATUS_NAK);
        EXPECT_EQ(outcome.replies[0].code, code);
        EXPECT_EQ(outcome.replies[0].firstPartSize, 16u);
        EXPECT_TRUE(outcome.balances.empty());
    }

    PipeCasino casino{SEED};
    BRTestTable table{casino};
};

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
    ASSERT_TRUE(first.reply().round && second.reply().round);
    EXPECT_EQ(*second.reply().round, *first.reply().round + 1) << "a refused deal counts no round";
}

TEST_F(BRRules, RefusedBetsChangeNothing)
{
    struct Refusal {
        std::int32_t bet;
        std::string notice;
    };
    for (const Refusal& refusal : {Refusal{499, MIN_BET_TEXT}, Refusal{0, MIN_BET_TEXT}, Refusal{-1000, MIN_BET_TEXT},
                                   Refusal{20001, MAX_BET_TEXT}, Refusal{2147483647, MAX_BET_TEXT}}) {
        SCOPED_TRACE(refusal.bet);
        const BROutcome outcome = table.deal(refusal.bet);
        expectRefused(outcome, BR_DEAL);
        EXPECT_EQ(outcome.notices, std::vector<std::string>{refusal.notice});
    }
    EXPECT_EQ(table.balance(), START_BALANCE);
    // The refused amounts are in no stake: a won deal pays twice its own bet.
    table.stackDeck({H(2), C(9)});
    const BROutcome won = table.deal(500);
    EXPECT_EQ(won.reply().paid, 1000);
    EXPECT_EQ(won.balances, (std::vector<std::int32_t>{START_BALANCE - 500, START_BALANCE + 500}));
}

TEST_F(BRRules, LowBalanceIsToppedUpBeforeTheBet)
{
    mms::MMSOutgoingMessage withdraw(mms::VEXO_Bank, mms::STATUS_REQUEST);
    withdraw.writeInt(mms::BANK_WITHDRAW).writeInt(START_BALANCE - 300).writeInt(0).writeInt(0).writeInt(0);
    ASSERT_FALSE(table.exchange(withdraw).refused());
    table.stackDeck({H(9), C(2)});
    const BROutcome lost = table.deal(500);
    ASSERT_FALSE(lost.refused());
    EXPECT_EQ(lost.balances, (std::vector<std::int32_t>{500300, 499800, 499800}));
}

TEST_F(BRRules, StackedDecksOutsideTheDeckAreRefused)
{
    std::vector<std::uint8_t> tooLong(53);
    for (std::size_t index = 0; index < tooLong.size(); ++index)
        tooLong[index] = static_cast<std::uint8_t>(index % 52);
    const std::vector<std::vector<std::uint8_t>> refused = {{H(9), H(13), 52}, {H(9), H(9)}, {H(9), 255}, tooLong};
    for (const auto& codes : refused) {
        SCOPED_TRACE(testing::PrintToString(codes));
        expectRefused(table.stackDeck(codes), BR_STACK_DECK);
        const BROutcome deal = table.deal(BET);
        ASSERT_FALSE(deal.refused());
        EXPECT_NE(deal.reply().cards, (std::vector<std::uint8_t>{H(9), H(13)})) << "the refused stack was dealt";
        if (deal.reply().result == 0)
            table.surrender();
        ASSERT_FALSE(table.endRound().refused());
    }
}

TEST_F(BRRules, PartlyStackedDeckStillHoldsEveryCardOnce)
{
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
    const auto limits = [&](std::int16_t variation) {
        mms::MMSOutgoingMessage request(mms::VEXO_BetLimits, mms::STATUS_REQUEST);
        request.writeInt(0).writeInt(0).writeShort(13).writeShort(variation).writeInt(0);
        return table.exchange(request).others;
    };
    const auto answered = limits(0);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].getType(), mms::VEXO_BetLimits);
    ASSERT_EQ(answered[0].getPartCount(), 1);
    EXPECT_EQ(answered[0].getPart(0), (mms::Bytes{0, 0, 0x4e, 0x20, 0, 0, 0x01, 0xf4, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(limits(1).empty());
}

TEST_F(BRRules, UnknownCodesAndTheEndOfTheGame)
{
    expectRefused(table.send(1450), 1450);
    const BROutcome ended = table.endGame();
    ASSERT_EQ(ended.replies.size(), 1u);
    EXPECT_EQ(ended.replies[0].status, mms::STATUS_ACK);
    EXPECT_EQ(ended.replies[0].code, BR_END_GAME);
    expectRefused(table.deal(BET), BR_DEAL);
    ASSERT_FALSE(table.start().refused());
    EXPECT_FALSE(table.deal(BET).refused());
}

TEST(BRRoom, BetWhoseLargestReturnTheBalanceCannotHoldIsRefused)
{
    // Bank deposits stop far below this; only a long run of wins could bring the balance here.
    constexpr std::int32_t NEAR_LIMIT = std::numeric_limits<std::int32_t>::max() - 5 * 10000;
    MessageRecorder recorder;
    kelvary::ServerSender sender(recorder);
    kelvary::CasinoServerAdapter listener(sender);
    kelvary::CasinoAccount account;
    account.balance().set(NEAR_LIMIT, 0);
    kelvary::BRForFunManager table(listener, account, 13);
    EXPECT_THROW(table.deal(10001), kelvary::WrongAmountException);
    EXPECT_EQ(account.balance().total(), NEAR_LIMIT);
    EXPECT_EQ(account.roundNumber(), 0);
    EXPECT_NO_THROW(table.deal(10000));
}

}  // namespace
}  // namespace kelvary_testing
