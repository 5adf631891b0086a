// The Free Ride table's phases and refusals, in-process: every refused request leaves the balance
// exactly as it was, and the stacked deck is checked and dealt without repeats; and the table's
// guard against a deal whose largest return the balance could not hold.
#include "FRForFunManager.h"
#include "FRTestTable.h"
#include "InProcessCasino.h"
#include "MessageTypes.h"
#include "RoomGuardCheck.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace kelvary_testing {
namespace {

// Sends requests that the table must refuse, next to ones it must accept, and checks that a
// refusal changes neither the balance nor the point the round has reached. Most tests share a
// fixture that starts the game, so their first useful request is to open a round; helpers bring
// the balance down to a chosen amount or play a round through. The last tests leave the messages
// aside and call the table's manager directly, with a balance that has only a given room left to
// grow.
constexpr std::int32_t UNIT = 500;
constexpr std::int32_t MAX_PAYOUT = 7500000;

class FRRules : public testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(table.start().refused()); }

    // Can only lower the balance, as it withdraws the difference. The ASSERT ends this helper
    // alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void setBalance(std::int32_t amount)
    {
        mms::MMSOutgoingMessage withdraw(mms::VEXO_Bank, mms::STATUS_REQUEST);
        withdraw.writeInt(mms::BANK_WITHDRAW).writeInt(table.balance() - amount).writeInt(0).writeInt(0).writeInt(0);
        table.exchange(withdraw);
        ASSERT_EQ(table.balance(), amount);
    }

    // A whole round without rides; the five cards as the client saw them.
    std::vector<std::uint8_t> playRound()
    {
        EXPECT_FALSE(table.round().refused());
        std::vector<std::uint8_t> cards = table.deal(UNIT).last(FRTestTable::DEAL).extra;
        // Each pass reveals one community card, which makes five with the three dealt.
        for (const std::int32_t code : {FRTestTable::PASS, FRTestTable::PASS}) {
            const std::vector<std::uint8_t> card = table.send(code).last(code).extra;
            cards.insert(cards.end(), card.begin(), card.end());
        }
        EXPECT_FALSE(table.result().refused());
        return cards;
    }

    InProcessCasino casino;
    FRTestTable table{casino};
};

TEST_F(FRRules, RequestsOutOfTurnAreRefusedWithTheirCode)
{
    struct Step {
        std::int32_t code;
        bool refused;
    };
    // The order matters, since each accepted step sets the phase for those after it. The list
    // walks through one whole round: nothing but ROUND at first, no decision before the deal, no
    // result after none or one decision, no third decision, and no second result. The last two
    // codes are refused as well.
    const Step steps[] = {
        {FRTestTable::DEAL, true},   {FRTestTable::BET, true},    {FRTestTable::RESULT, true},
        {FRTestTable::ROUND, false}, {FRTestTable::ROUND, true},  {FRTestTable::BET, true},
        {FRTestTable::PASS, true},   {FRTestTable::DEAL, false},  {FRTestTable::DEAL, true},
        {FRTestTable::ROUND, true},  {FRTestTable::RESULT, true}, {FRTestTable::BET, false},
        {FRTestTable::RESULT, true}, {FRTestTable::PASS, false},  {FRTestTable::PASS, true},
        {FRTestTable::BET, true},    {FRTestTable::RESULT, false}, {FRTestTable::RESULT, true},
        {FRTestTable::BET, true},    {606, true},                 {650, true},
    };
    for (const Step& step : steps) {
        const std::int32_t before = table.balance();
        // Every request carries a valid unit, so a refused deal is refused for its turn and not
        // for its amount.
        const FROutcome outcome = table.send(step.code, UNIT);
        ASSERT_EQ(outcome.refused(), step.refused) << "request " << step.code;
        if (step.refused) {
            // A refusal is a single reply that repeats the request's code with its ints at zero,
            // and no balance is reported.
            ASSERT_EQ(outcome.replies.size(), 1u);
            EXPECT_EQ(outcome.replies.front().code, step.code);
            EXPECT_EQ(outcome.replies.front().ints, (std::array<std::int32_t, 3>{}));
            EXPECT_TRUE(outcome.balances.empty());
            EXPECT_EQ(table.balance(), before);
        }
    }
}

struct LimitCase {
    const char* name;
    std::int32_t unit;
    std::int16_t sideBet;
    const char* notice;
};

constexpr const char* BELOW_MINIMUM = "Your bet is less than the minimum allowed.\nPlease increase your bet.";
constexpr const char* ABOVE_MAXIMUM = "Sorry, you've exceeded the maximum bet.";

// FRRules is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class FRUnitLimits : public FRRules, public testing::WithParamInterface<LimitCase> {};

TEST_P(FRUnitLimits, AUnitOutsideTheLimitsTakesNothingAndTheDealMayBeSentAgain)
{
    const LimitCase& limit = GetParam();
    ASSERT_FALSE(table.round().refused());
    const std::int32_t before = table.balance();
    // The limits apply to the unit alone: 499 with the side bet costs 599 in all and is still too
    // little. A negative unit, if it were simply subtracted, would raise the balance.
    const FROutcome refused = table.deal(limit.unit, limit.sideBet);
    EXPECT_TRUE(refused.refused());
    EXPECT_EQ(refused.notices, std::vector<std::string>{limit.notice});
    EXPECT_TRUE(refused.balances.empty());
    EXPECT_EQ(table.balance(), before);
    // No new ROUND is sent, because the refused deal has left the round open.
    const FROutcome dealt = table.deal(UNIT);
    ASSERT_FALSE(dealt.refused());
    // Exactly one balance is reported, so neither a top-up nor a side bet was booked.
    EXPECT_EQ(dealt.balances, std::vector<std::int32_t>{before - UNIT});
}

INSTANTIATE_TEST_SUITE_P(Units, FRUnitLimits,
                         testing::Values(LimitCase{"JustBelowTheMinimumWithTheSideBet", 499, 1, BELOW_MINIMUM},
                                         LimitCase{"Zero", 0, 0, BELOW_MINIMUM},
                                         LimitCase{"Negative", -500, 0, BELOW_MINIMUM},
                                         LimitCase{"JustAboveTheMaximumWithTheSideBet", 20001, 1, ABOVE_MAXIMUM},
                                         LimitCase{"LargestInteger", 2147483647, 0, ABOVE_MAXIMUM}),
                         [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

TEST_F(FRRules, TheSideBetIsPlayedOnlyWhenItsWordIsOne)
{
    for (const std::int16_t word : {1, 2, -1, 0}) {
        ASSERT_FALSE(table.round().refused());
        // Read anew for every word, since the cards are not stacked and the previous round may
        // have won or lost.
        const std::int32_t before = table.balance();
        const FROutcome dealt = table.deal(UNIT, word);
        const std::int32_t taken = UNIT + (word == 1 ? 100 : 0);
        // The reply holds 1 or 0 for whether the side bet is on; it does not repeat a word such as
        // 2 or -1.
        EXPECT_EQ(dealt.last(FRTestTable::DEAL).shorts[2], word == 1 ? 1 : 0);
        EXPECT_EQ(dealt.balances.back(), before - taken);
        // The round is played to its end because the next ROUND would otherwise be refused.
        ASSERT_FALSE(table.pass().refused());
        ASSERT_FALSE(table.pass().refused());
        ASSERT_FALSE(table.result().refused());
    }
}

TEST_F(FRRules, ADealWhoseSideBetTheBalanceCannotCoverTakesNothing)
{
    // 599 covers the unit but not the 600 needed with the side bet. Since the unit is covered, no
    // top-up comes to help.
    ASSERT_NO_FATAL_FAILURE(setBalance(UNIT + 99));
    ASSERT_FALSE(table.round().refused());
    const FROutcome refused = table.deal(UNIT, FRTestTable::SIDE_BET_ON);
    EXPECT_TRUE(refused.refused());
    EXPECT_TRUE(refused.balances.empty());
    EXPECT_EQ(table.balance(), UNIT + 99);
    // Without the side bet the unit is covered.
    EXPECT_FALSE(table.deal(UNIT).refused());
    EXPECT_EQ(table.balance(), 99);
}

TEST_F(FRRules, AUnitTheBalanceCannotCoverIsToppedUpAndThenTheSideBetIsCovered)
{
    ASSERT_NO_FATAL_FAILURE(setBalance(300));
    ASSERT_FALSE(table.round().refused());
    const FROutcome dealt = table.deal(UNIT, FRTestTable::SIDE_BET_ON);
    ASSERT_FALSE(dealt.refused());
    // Top-up, unit and side bet are booked one after the other, each with its own balance: 500300,
    // 499800, 499700.
    EXPECT_EQ(dealt.balances, (std::vector<std::int32_t>{300 + 500000, 300 + 500000 - UNIT, 300 + 500000 - UNIT - 100}));
}

TEST_F(FRRules, StackedDecksOutsideTheDeckOrWithRepeatsAreRefused)
{
    // In turn: a code just past the last card, a bad code after a good one, a repeat that is not
    // adjacent, and more cards than a deck has.
    const std::vector<std::vector<std::uint8_t>> bad = {{52}, {0, 200}, {9, 4, 9}, std::vector<std::uint8_t>(53, 0)};
    for (const auto& deck : bad) {
        const FROutcome outcome = table.stackDeck(deck);
        ASSERT_TRUE(outcome.refused());
        EXPECT_EQ(outcome.last(FRTestTable::STACK_DECK).status, mms::STATUS_NAK);
    }
    EXPECT_TRUE(table.send(FRTestTable::STACK_DECK).refused()) << "no cards part";
    const std::vector<std::uint8_t> stacked = {0, 13, 26, 39, 1};
    ASSERT_TRUE(table.stackDeck(stacked).replies.empty());
    // A refused deck must not replace the one accepted before it; the round played next still
    // deals that one.
    ASSERT_TRUE(table.stackDeck({5, 5}).refused());
    EXPECT_EQ(playRound(), stacked);
}

TEST_F(FRRules, APartlyStackedDeckDealsTheStackFirstAndNoCardTwice)
{
    for (std::uint8_t first = 0; first < 48; first += 4) {
        // The higher code comes first, so a table that sorted the stack would fail. The codes run
        // up to 47 and stay inside the deck.
        const std::vector<std::uint8_t> stack = {static_cast<std::uint8_t>(first + 3), first};
        ASSERT_TRUE(table.stackDeck(stack).replies.empty());
        const std::vector<std::uint8_t> cards = playRound();
        ASSERT_EQ(cards.size(), 5u);
        EXPECT_EQ(std::vector<std::uint8_t>(cards.begin(), cards.begin() + 2), stack);
        // The three cards after the stack come from the table's own choice. A stacked card left in
        // the deck would repeat only by chance, which twelve rounds make more likely to show.
        EXPECT_EQ(std::set<std::uint8_t>(cards.begin(), cards.end()).size(), 5u);
    }
}

TEST_F(FRRules, ThePayoutCapIsAnsweredWhileTheGameRuns)
{
    EXPECT_EQ(table.number(FRTestTable::MAX_PAYOUT), MAX_PAYOUT);
    ASSERT_FALSE(table.round().refused());
    EXPECT_EQ(table.number(FRTestTable::MAX_PAYOUT), MAX_PAYOUT);
    // The game is ended here with a round open, and that is accepted too.
    ASSERT_FALSE(table.endGame().refused());
    const FROutcome ended = table.send(FRTestTable::MAX_PAYOUT);
    EXPECT_TRUE(ended.refused());
    EXPECT_EQ(ended.last(FRTestTable::MAX_PAYOUT).status, mms::STATUS_NAK);
}

TEST_F(FRRules, BetLimitsAreAnsweredOnlyForTheTablesVariation)
{
    for (const std::int16_t variation : {0, 2}) {
        mms::MMSOutgoingMessage request(mms::VEXO_BetLimits, mms::STATUS_REQUEST);
        // The second short is the variation asked about; all else is the same in both requests.
        request.writeInt(0).writeInt(0).writeShort(14).writeShort(variation).writeInt(0);
        std::vector<mms::MMSIncomingMessage> replies = casino.exchange(request);
        if (variation != 0) {
            // For another variation there is no reply at all, not even a refusal.
            EXPECT_TRUE(replies.empty());
            continue;
        }
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies.front().getType(), mms::VEXO_BetLimits);
        // Each read moves on through the message, so the order counts: the maximum comes before
        // the minimum.
        EXPECT_EQ(replies.front().readInt(), 20000);
        EXPECT_EQ(replies.front().readInt(), 500);
    }
}

// A unit's largest return: ridden to a royal flush, the three units back and the pay table's
// 1000 to 1 on them, capped; and the whole pot when the side bet is on.
constexpr std::int32_t HELD_UNIT = 10000;
// 30000 + 7500000 = 7530000. A unit of 10001 needs 30003 + 7500000, three more than that, so it no
// longer fits.
constexpr std::int64_t HELD_ROOM = 3 * HELD_UNIT + MAX_PAYOUT;
constexpr std::int64_t POT = kelvary::FRForFunManager::JACKPOT_START;

struct FRRoomCase {
    const char* name;
    // How far the balance may still rise; a largest return of exactly this much is still taken.
    std::int64_t room;
    kelvary::SideBet sideBet;
    std::int32_t unit;
    bool taken;
};

// Names the case in the test's name and in failures.
void PrintTo(const FRRoomCase& room, std::ostream* out) { *out << room.name; }

class FRRoom : public testing::TestWithParam<FRRoomCase> {};

TEST_P(FRRoom, ADealWhoseLargestReturnTheBalanceCouldNotHoldIsRefused)
{
    const FRRoomCase& deal = GetParam();
    TableNearTheCeiling<kelvary::FRForFunManager> room(14, deal.room);
    // The game has to run before the deal, as the side bet's largest return depends on the pot.
    room.table().startGame();
    // The same deal serves both checks, so the taken and the refused cases differ only in their
    // numbers.
    const auto bet = [&deal](kelvary::FRForFunManager& table) { table.deal(deal.unit, deal.sideBet); };
    if (deal.taken)
        room.expectTaken(bet);
    else
        room.expectRefused(bet);
}

// The pot holds a little more than its start once it runs, growing by cents: the side-bet cases
// keep half a pot clear of it.
INSTANTIATE_TEST_SUITE_P(
    NearTheCeiling, FRRoom,
    testing::Values(FRRoomCase{"AUnitThatFitsWithTheCap", HELD_ROOM, kelvary::SideBet::Off, HELD_UNIT, true},
                    FRRoomCase{"OneCentMore", HELD_ROOM, kelvary::SideBet::Off, HELD_UNIT + 1, false},
                    FRRoomCase{"TheSideBetAddsThePot", HELD_ROOM + POT / 2, kelvary::SideBet::On, HELD_UNIT, false},
                    FRRoomCase{"RoomForThePot", HELD_ROOM + POT * 3 / 2, kelvary::SideBet::On, HELD_UNIT, true}),
    [](const testing::TestParamInfo<FRRoomCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kelvary_testing
