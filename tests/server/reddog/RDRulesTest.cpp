// The steps of a Red Dog round, its refusals and its test hook, through Kelvary's pipes; and the
// table's guard against a return the balance could not hold.
#include "CasinoAccount.h"
#include "CasinoExceptions.h"
#include "CasinoServerAdapter.h"
#include "MessageRecorder.h"
#include "MessageTypes.h"
#include "PipeCasino.h"
#include "RDForFunManager.h"
#include "RDTestTable.h"
#include "ServerSender.h"

#include <gtest/gtest.h>

#include <limits>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 1399;
constexpr std::int32_t BET = 1000;
constexpr std::int32_t START_BALANCE = 500000;
const std::string MIN_BET_TEXT = "Your bet is less than the minimum allowed.\nPlease increase your bet.";
const std::string MAX_BET_TEXT = "Sorry, you've exceeded the maximum bet.";

std::uint8_t H(int rank) { return cardCode(rank, 1); }
std::uint8_t S(int rank) { return cardCode(rank, 2); }
std::uint8_t D(int rank) { return cardCode(rank, 3); }

class RDRules : public testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(table.start().refused()); }

    // A refusal of `code` in the module's own 20-byte form, and no money moved.
    void expectRefused(const RDOutcome& outcome, std::int32_t code)
    {
        ASSERT_EQ(outcome.replies.size(), 1u);
        EXPECT_EQ(outcome.replies[0].status, mms::STATUS_NAK);
        EXPECT_EQ(outcome.replies[0].code, code);
        EXPECT_EQ(outcome.replies[0].firstPartSize, 20u);
        EXPECT_TRUE(outcome.balances.empty());
    }

    void expectAccepted(const RDOutcome& outcome, std::int32_t code)
    {
        ASSERT_EQ(outcome.replies.size(), 1u);
        EXPECT_EQ(outcome.replies[0].status, mms::STATUS_ACK);
        EXPECT_EQ(outcome.replies[0].code, code);
        EXPECT_EQ(outcome.replies[0].firstPartSize, 20u);
    }

    PipeCasino casino{SEED};
    RDTestTable table{casino};
};

TEST_F(RDRules, ASpreadTakesOneDecisionBeforeTheRoundEnds)
{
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
    expectRefused(table.raise(), RD_RAISE);
    expectRefused(table.endRound(), RD_END_ROUND);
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
    struct Refusal {
        std::int32_t bet;
        std::string notice;
    };
    for (const Refusal& refusal : {Refusal{499, MIN_BET_TEXT}, Refusal{0, MIN_BET_TEXT}, Refusal{-1000, MIN_BET_TEXT},
                                   Refusal{20001, MAX_BET_TEXT}, Refusal{2147483647, MAX_BET_TEXT}}) {
        SCOPED_TRACE(refusal.bet);
        const RDOutcome outcome = table.deal(refusal.bet);
        expectRefused(outcome, RD_DEAL);
        EXPECT_EQ(outcome.notices, std::vector<std::string>{refusal.notice});
    }
    EXPECT_EQ(table.balance(), START_BALANCE);
    // The refused amounts are in no stake: a consecutive pair pushes exactly the new bet.
    table.stackDeck({H(5), S(6)});
    const RDOutcome pushed = table.deal(500);
    EXPECT_EQ(pushed.reply().paid, 500);
    EXPECT_EQ(pushed.balances, (std::vector<std::int32_t>{START_BALANCE - 500, START_BALANCE}));
}

TEST_F(RDRules, LowBalanceIsToppedUpBeforeTheBetAndTheRaise)
{
    mms::MMSOutgoingMessage withdraw(mms::VEXO_Bank, mms::STATUS_REQUEST);
    withdraw.writeInt(mms::BANK_WITHDRAW).writeInt(START_BALANCE - 700).writeInt(0).writeInt(0).writeInt(0);
    ASSERT_FALSE(table.exchange(withdraw).refused());
    table.stackDeck({H(2), S(13), D(1)});
    EXPECT_EQ(table.deal(500).balances, std::vector<std::int32_t>{200});
    EXPECT_EQ(table.raise().balances, (std::vector<std::int32_t>{500200, 499700, 499700}));
}

TEST_F(RDRules, StackedDecksOutsideTheDeckAreRefused)
{
    std::vector<std::uint8_t> tooLong(53);
    for (std::size_t index = 0; index < tooLong.size(); ++index)
        tooLong[index] = static_cast<std::uint8_t>(index % 52);
    const std::vector<std::vector<std::uint8_t>> refused = {{H(9), H(13), 52}, {H(9), H(9)}, {H(9), 255}, tooLong};
    for (const auto& codes : refused) {
        SCOPED_TRACE(testing::PrintToString(codes));
        expectRefused(table.stackDeck(codes), RD_STACK_DECK);
        const RDOutcome deal = table.deal(BET);
        ASSERT_FALSE(deal.refused());
        EXPECT_NE(std::vector<std::uint8_t>(deal.reply().cards.begin(), deal.reply().cards.begin() + 2),
                  (std::vector<std::uint8_t>{H(9), H(13)}))
            << "the refused stack was dealt";
        table.noRaise();
        ASSERT_FALSE(table.endRound().refused());
    }
}

TEST_F(RDRules, PartlyStackedDeckStillHoldsEveryCardOnce)
{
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
    const auto limits = [&](std::int16_t variation) {
        mms::MMSOutgoingMessage request(mms::VEXO_BetLimits, mms::STATUS_REQUEST);
        request.writeInt(0).writeInt(0).writeShort(11).writeShort(variation).writeInt(0);
        return table.exchange(request).others;
    };
    const auto answered = limits(0);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].getType(), mms::VEXO_BetLimits);
    ASSERT_EQ(answered[0].getPartCount(), 1);
    EXPECT_EQ(answered[0].getPart(0), (mms::Bytes{0, 0, 0x4e, 0x20, 0, 0, 0x01, 0xf4, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(limits(1).empty());
}

TEST_F(RDRules, UnknownCodesAndTheEndOfTheGame)
{
    expectRefused(table.send(1350), 1350);
    expectAccepted(table.endGame(), RD_END_GAME);
    expectRefused(table.deal(BET), RD_DEAL);
    expectAccepted(table.round(), RD_ROUND);
    ASSERT_FALSE(table.start().refused());
    EXPECT_FALSE(table.deal(BET).refused());
}

TEST(RDRoom, BetWhoseLargestReturnTheBalanceCannotHoldIsRefused)
{
    // Bank deposits stop far below this; only a long run of wins could bring the balance here.
    constexpr std::int32_t NEAR_LIMIT = std::numeric_limits<std::int32_t>::max() - 12 * 10000;
    MessageRecorder recorder;
    kelvary::ServerSender sender(recorder);
    kelvary::CasinoServerAdapter listener(sender);
    kelvary::CasinoAccount account;
    account.balance().set(NEAR_LIMIT, 0);
    kelvary::RDForFunManager table(listener, account, 11);
    EXPECT_THROW(table.deal(10001), kelvary::WrongAmountException);
    EXPECT_EQ(account.balance().total(), NEAR_LIMIT);
    EXPECT_EQ(account.roundNumber(), 0);
    EXPECT_NO_THROW(table.deal(10000));
}

}  // namespace
}  // namespace kelvary_testing
