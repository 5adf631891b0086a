// The Caribbean poker table's phases and refusals, in-process: every refused request leaves the
// balance exactly as it was, and the stacked deck is checked and dealt without repeats; and the
// table's guard against a deal whose largest return the balance could not hold.
#include "CPForFunManager.h"
#include "CPTestTable.h"
#include "InProcessCasino.h"
#include "MessageTypes.h"
#include "RoomGuardCheck.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace kelvary_testing {
namespace {

constexpr std::int32_t ANTE = 1000;

// Gives each test its own casino with a game already started. The helpers play a round through to
// its end and leave the table ready for another.
class CPRules : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running against a table that never started.
    void SetUp() override { ASSERT_FALSE(table.start().refused()); }

    // Stacks a deck and deals it; the ten cards as the client saw them.
    std::vector<std::uint8_t> dealStacked(const std::vector<std::uint8_t>& deck)
    {
        // Expectations rather than assertions, because the ASSERT macros return without a value
        // and cannot stand in a function that returns one.
        EXPECT_TRUE(table.stackDeck(deck).replies.empty());
        return dealRound();
    }

    // Raises whatever the hand is, since the raise is what brings the hidden cards. The result is
    // in dealing order, five player cards, the up card and four hidden, so it compares directly
    // with a stack.
    std::vector<std::uint8_t> dealRound()
    {
        EXPECT_FALSE(table.round().refused());
        const CPOutcome deal = table.bet(ANTE);
        std::vector<std::uint8_t> cards = deal.last(CPTestTable::BET).extra;
        const CPOutcome settled = table.raise();
        // These references point into the two outcomes, which therefore have to be kept in named
        // variables until the cards are copied.
        const std::vector<std::uint8_t>& up = deal.last(CPTestTable::DEALER_CARDS).extra;
        const std::vector<std::uint8_t>& hidden = settled.last(CPTestTable::DEALER_CARDS).extra;
        cards.insert(cards.end(), up.begin(), up.end());
        cards.insert(cards.end(), hidden.begin(), hidden.end());
        // Without this the next round would be refused, so calling the helper in a loop depends on
        // it.
        EXPECT_FALSE(table.endRound().refused());
        return cards;
    }

    // Must be declared before the table, which is constructed from it; members are built in the
    // order of declaration.
    InProcessCasino casino;
    CPTestTable table{casino};
};

TEST_F(CPRules, RequestsOutOfTurnAreRefusedWithTheirCode)
{
    struct Step {
        std::int32_t code;
        bool refused;
    };
    // One running sequence, not separate cases: a step relies on the phase left by those before
    // it. The accepted ones are round, bet, raise and end of round, and the refused ones between
    // them probe each phase. The progressive is refused after the bet because the side bet has to
    // come before the ante.
    const Step steps[] = {
        {CPTestTable::RAISE, true},     {CPTestTable::BET, true},       {CPTestTable::END_ROUND, true},
        {CPTestTable::ROUND, false},    {CPTestTable::ROUND, true},     {CPTestTable::RAISE, true},
        {CPTestTable::FOLD, true},      {CPTestTable::BET, false},      {CPTestTable::PROGRESSIVE, true},
        {CPTestTable::BET, true},       {CPTestTable::PROGRESSIVE_RESULT, true}, {CPTestTable::RAISE, false},
        {CPTestTable::RAISE, true},     {CPTestTable::FOLD, true},      {CPTestTable::ROUND, true},
        {CPTestTable::END_ROUND, false}, {CPTestTable::END_ROUND, true}, {450, true},
    };
    for (const Step& step : steps) {
        const std::int32_t before = table.balance();
        // The amount is a valid ante, so a refused bet is refused for its phase and not for the
        // limits.
        const CPOutcome outcome = table.send(step.code, ANTE);
        // Stops at the first mismatch, because the later steps would then start from the wrong
        // phase.
        ASSERT_EQ(outcome.refused(), step.refused) << "request " << step.code;
        if (step.refused) {
            // A refusal is a single reply that echoes the request's code with amount 0, and no
            // balance message goes with it.
            ASSERT_EQ(outcome.replies.size(), 1u);
            const CPReply& nak = outcome.replies.front();
            EXPECT_EQ(nak.code, step.code);
            EXPECT_EQ(nak.amount, 0);
            EXPECT_TRUE(outcome.balances.empty());
            EXPECT_EQ(table.balance(), before);
        }
    }
}

// The ante leaves the balance at the deal, so the fold itself moves no money and sends no balance.
// Opening the next round costs nothing either, which is why the last check still finds one ante
// gone.
TEST_F(CPRules, AFoldLosesTheAnteAndTheRoundCloses)
{
    const std::int32_t before = table.balance();
    ASSERT_FALSE(table.round().refused());
    const CPOutcome deal = table.bet(ANTE);
    ASSERT_EQ(deal.balances, std::vector<std::int32_t>{before - ANTE});
    const CPOutcome fold = table.fold();
    ASSERT_FALSE(fold.refused());
    EXPECT_TRUE(fold.balances.empty());
    // No side bet was placed in this round, so there is no progressive result to ask for.
    EXPECT_TRUE(table.progressiveResult().refused());
    EXPECT_FALSE(table.endRound().refused());
    EXPECT_FALSE(table.round().refused());
    EXPECT_EQ(table.balance(), before - ANTE);
}

struct LimitCase {
    const char* name;
    std::int32_t ante;
    const char* notice;
};

// Compared character for character with the notice received, line break included.
constexpr const char* BELOW_MINIMUM = "Your bet is less than the minimum allowed.\nPlease increase your bet.";
constexpr const char* ABOVE_MAXIMUM = "Sorry, you've exceeded the maximum bet.";

// Takes the started table from CPRules and adds just the parameter, so the limit cases need no
// set-up of their own.
class CPAnteLimits : public CPRules, public testing::WithParamInterface<LimitCase> {};

TEST_P(CPAnteLimits, AnAnteOutsideTheLimitsTakesNothingAndTheRoundGoesOn)
{
    const LimitCase& limit = GetParam();
    ASSERT_FALSE(table.round().refused());
    const std::int32_t before = table.balance();
    const CPOutcome refused = table.bet(limit.ante);
    EXPECT_TRUE(refused.refused());
    EXPECT_EQ(refused.notices, std::vector<std::string>{limit.notice});
    EXPECT_TRUE(refused.balances.empty());
    EXPECT_EQ(table.balance(), before);
    // No new round is asked for: the refused ante must leave the table still waiting for one.
    EXPECT_FALSE(table.bet(ANTE).refused());
}

INSTANTIATE_TEST_SUITE_P(Antes, CPAnteLimits,
                         testing::Values(LimitCase{"JustBelowTheMinimum", 499, BELOW_MINIMUM},
                                         LimitCase{"Zero", 0, BELOW_MINIMUM},
                                         LimitCase{"Negative", -1000, BELOW_MINIMUM},
                                         LimitCase{"JustAboveTheMaximum", 20001, ABOVE_MAXIMUM},
                                         LimitCase{"LargestInteger", 2147483647, ABOVE_MAXIMUM}),
                         [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

// Both limits are inclusive. The hand is folded and the round ended so that the second ante meets
// a table ready for a new round.
TEST_F(CPRules, TheLimitsThemselvesAreAccepted)
{
    for (const std::int32_t ante : {500, 20000}) {
        ASSERT_FALSE(table.round().refused());
        EXPECT_EQ(table.bet(ante).last(CPTestTable::BET).amount, ante);
        ASSERT_FALSE(table.fold().refused());
        ASSERT_FALSE(table.endRound().refused());
    }
}

// The 100 is taken as soon as the side bet is placed, before the ante, and a second request in the
// same round takes nothing more.
TEST_F(CPRules, TheSideBetIsTakenOncePerRoundAndOnlyFromTheBalance)
{
    EXPECT_TRUE(table.sideBet().refused()) << "before a round";
    ASSERT_FALSE(table.round().refused());
    const std::int32_t before = table.balance();
    const CPOutcome placed = table.sideBet();
    ASSERT_FALSE(placed.refused());
    EXPECT_EQ(placed.balances, std::vector<std::int32_t>{before - 100});
    EXPECT_TRUE(table.sideBet().refused());
    EXPECT_EQ(table.balance(), before - 100);
    EXPECT_EQ(table.bet(ANTE).last(CPTestTable::BET).sideBet, 1);
}

TEST_F(CPRules, ASideBetTheBalanceCannotCoverIsRefusedWithoutATopUp)
{
    mms::MMSOutgoingMessage withdraw(mms::VEXO_Bank, mms::STATUS_REQUEST);
    // Leaves exactly 99, one short of the side bet's 100.
    withdraw.writeInt(mms::BANK_WITHDRAW).writeInt(table.balance() - 99).writeInt(0).writeInt(0).writeInt(0);
    table.exchange(withdraw);
    ASSERT_EQ(table.balance(), 99);
    ASSERT_FALSE(table.round().refused());
    const CPOutcome refused = table.sideBet();
    EXPECT_TRUE(refused.refused());
    EXPECT_TRUE(refused.balances.empty());
    EXPECT_EQ(table.balance(), 99);
    // The ante itself is topped up.
    const CPOutcome deal = table.bet(ANTE);
    ASSERT_FALSE(deal.refused());
    // The last balance reported is the one after the ante: 99 plus the top-up of 500000 less 1000
    // gives 499099.
    EXPECT_EQ(deal.balances.back(), 99 + 500000 - ANTE);
    EXPECT_EQ(deal.last(CPTestTable::BET).sideBet, 0);
}

TEST_F(CPRules, StackedDecksOutsideTheDeckOrWithRepeatsAreRefused)
{
    // Codes run from 0 to 51. The rows hold the first code past the end, the largest byte, a
    // repeat that is not adjacent, and more cards than a deck has.
    const std::vector<std::vector<std::uint8_t>> bad = {{52}, {0, 255}, {7, 8, 7}, std::vector<std::uint8_t>(53, 1)};
    for (const auto& deck : bad) {
        const CPOutcome outcome = table.stackDeck(deck);
        ASSERT_TRUE(outcome.refused());
        EXPECT_EQ(outcome.last(CPTestTable::STACK_DECK).status, mms::STATUS_NAK);
    }
    EXPECT_TRUE(table.send(CPTestTable::STACK_DECK).refused()) << "no cards part";
    // A refused stack leaves the one before it in place.
    const std::vector<std::uint8_t> royal = {9, 10, 11, 12, 0};
    // Ten to king and the ace of one suit: within a suit the ace has the lowest code.
    ASSERT_TRUE(table.stackDeck(royal).replies.empty());
    // This refused stack must not replace the royal flush, which the next deal has to show.
    ASSERT_TRUE(table.stackDeck({3, 3}).refused());
    const std::vector<std::uint8_t> dealt = dealRound();
    EXPECT_EQ(std::vector<std::uint8_t>(dealt.begin(), dealt.begin() + 5), royal);
}

TEST_F(CPRules, APartlyStackedDeckDealsTheStackFirstAndNoCardTwice)
{
    // The first code runs from 0 to 36 and the second is 13 higher, 49 at most, so neither meets
    // the fixed 51 and the stack itself has no repeats.
    for (std::uint8_t first = 0; first < 40; first += 4) {
        const std::vector<std::uint8_t> stack = {first, static_cast<std::uint8_t>(first + 13), 51};
        const std::vector<std::uint8_t> cards = dealStacked(stack);
        ASSERT_EQ(cards.size(), 10u);
        EXPECT_EQ(std::vector<std::uint8_t>(cards.begin(), cards.begin() + 3), stack);
        // The seven cards after the stack are drawn by the table; a set of ten shows that none of
        // them repeats a stacked card or another drawn one.
        EXPECT_EQ(std::set<std::uint8_t>(cards.begin(), cards.end()).size(), 10u);
        EXPECT_TRUE(std::all_of(cards.begin(), cards.end(), [](std::uint8_t code) { return code < 52; }));
    }
}

TEST_F(CPRules, BetLimitsAreAnsweredOnlyForTheTablesVariation)
{
    for (const std::int16_t variation : {0, 1}) {
        mms::MMSOutgoingMessage request(mms::VEXO_BetLimits, mms::STATUS_REQUEST);
        request.writeInt(0).writeInt(0).writeShort(4).writeShort(variation).writeInt(0);
        std::vector<mms::MMSIncomingMessage> replies = casino.exchange(request);
        // Another variation gets no answer at all, not a refusal.
        if (variation != 0) {
            EXPECT_TRUE(replies.empty());
            continue;
        }
        ASSERT_EQ(replies.size(), 1u);
        mms::MMSIncomingMessage& limits = replies.front();
        EXPECT_EQ(limits.getType(), mms::VEXO_BetLimits);
        ASSERT_EQ(limits.getPartCount(), 1);
        // The maximum is read first and the minimum second, as they stand in the message.
        EXPECT_EQ(limits.readInt(), 20000);
        EXPECT_EQ(limits.readInt(), 500);
    }
}

// The game is ended in the middle of a round, with an ante down. After that even the jackpot
// request is refused, and a new start must open a table that accepts a round, not one still
// holding the old deal.
TEST_F(CPRules, AfterTheEndOfTheGameNothingButAStartIsServed)
{
    ASSERT_FALSE(table.round().refused());
    ASSERT_FALSE(table.bet(ANTE).refused());
    const CPOutcome end = table.endGame();
    ASSERT_FALSE(end.refused());
    EXPECT_EQ(end.last(CPTestTable::END_GAME).status, mms::STATUS_ACK);
    EXPECT_TRUE(table.send(CPTestTable::JACKPOT).refused());
    EXPECT_TRUE(table.raise().refused());
    EXPECT_TRUE(table.round().refused());
    ASSERT_FALSE(table.start().refused());
    EXPECT_FALSE(table.round().refused());
}

// An ante's largest return is a royal flush: ante and raise back, the raise (two antes) at 100 to
// 1 and the ante at even money, 204 antes; and the whole pot when the side bet is on.
constexpr std::int64_t ANTE_RETURN_IN_ANTES = 204;
constexpr std::int32_t HELD_ANTE = 10000;
// 204 times 10000 is 2040000. An ante of 10001 could return 2040204, so a single cent more no
// longer fits.
constexpr std::int64_t HELD_ROOM = ANTE_RETURN_IN_ANTES * HELD_ANTE;
// Held in 64 bits, so the halves and multiples of the pot used in the cases are worked out without
// overflow of a 32-bit integer.
constexpr std::int64_t POT = kelvary::CPForFunManager::JACKPOT_START;

struct CPRoomCase {
    const char* name;
    std::int64_t room;
    bool sideBet;
    std::int32_t ante;
    bool taken;
};

// Names the case in the test's name and in failures.
void PrintTo(const CPRoomCase& room, std::ostream* out) { *out << room.name; }

class CPRoom : public testing::TestWithParam<CPRoomCase> {};

// Drives the manager directly, without messages. With the side bet on, half a pot of extra room is
// too little and one and a half pots are enough.
TEST_P(CPRoom, ADealWhoseLargestReturnTheBalanceCouldNotHoldIsRefused)
{
    const CPRoomCase& deal = GetParam();
    TableNearTheCeiling<kelvary::CPForFunManager> room(4, deal.room);
    room.table().startGame();
    room.table().newRound();
    // Placed before the deal, so that the pot already counts when the ante is checked.
    if (deal.sideBet)
        room.table().placeSideBet();
    const auto bet = [&deal](kelvary::CPForFunManager& table) { table.deal(deal.ante); };
    if (deal.taken)
        room.expectTaken(bet);
    else
        room.expectRefused(bet);
}

// The pot holds a little more than its start once it runs, growing by cents: the side-bet cases
// keep half a pot clear of it.
INSTANTIATE_TEST_SUITE_P(NearTheCeiling, CPRoom,
                         testing::Values(CPRoomCase{"AnAnteThatFits", HELD_ROOM, false, HELD_ANTE, true},
                                         CPRoomCase{"OneCentMore", HELD_ROOM, false, HELD_ANTE + 1, false},
                                         CPRoomCase{"TheSideBetAddsThePot", HELD_ROOM + POT / 2, true, HELD_ANTE, false},
                                         CPRoomCase{"RoomForThePot", HELD_ROOM + POT * 3 / 2, true, HELD_ANTE, true}),
                         [](const testing::TestParamInfo<CPRoomCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kelvary_testing
