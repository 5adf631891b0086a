// The blackjack table's refusals, phases and bounds through Kelvary's pipes; and its guard
// against a deal whose largest return the balance could not hold.
#include "BJForFunManager.h"
#include "BJTestTable.h"
#include "MessageTypes.h"
#include "PipeCasino.h"
#include "RoomGuardCheck.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 4242;

// GoogleTest builds a new fixture for each test, so every test starts with its own casino and
// table and with no round open.
class BJRules : public testing::Test {
protected:
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow.
    BJRules() { EXPECT_FALSE(table.start(0).refused()); }

    // A round dealt from a stacked deck to one box of `bet`.
    BJOutcome deal(const std::vector<std::uint8_t>& deck, std::int32_t bet = 1000)
    {
        // Needs a table without an open round, so a test that deals twice must end its first round
        // before it calls this again.
        EXPECT_TRUE(table.stackDeck(deck).packets.empty());
        EXPECT_FALSE(table.round().refused());
        EXPECT_FALSE(table.hand(bet).refused());
        BJOutcome outcome = table.finishOpening();
        EXPECT_FALSE(outcome.refused());
        return outcome;
    }

    // The last packet must be the refusal and carry the number of the refused request. An empty
    // balances list shows that no money message came with it. The ASSERT leaves only this helper,
    // so the calling test continues after a failure.
    void expectRefused(const BJOutcome& outcome, std::int32_t subtype)
    {
        ASSERT_FALSE(outcome.packets.empty());
        EXPECT_EQ(outcome.packets.back().status, 2);
        EXPECT_EQ(outcome.packets.back().subtype, subtype);
        EXPECT_TRUE(outcome.balances.empty()) << "a refusal moved money";
    }

    // Must stay above table, which is constructed from it: members are initialised in the order of
    // their declaration.
    PipeCasino casino{SEED};
    BJTestTable table{casino};
};

TEST_F(BJRules, BetsOutsideTheLimitsAreRefusedAndCostNothing)
{
    ASSERT_FALSE(table.round().refused());
    const std::int32_t before = table.balance();

    // 499 and 20001 lie just outside the limits, and each brings a notice for the player besides
    // the refused packet.
    BJOutcome low = table.hand(499);
    expectRefused(low, 205);
    EXPECT_EQ(low.notices, (std::vector<std::string>{"Your bet is less than the minimum allowed.\nPlease increase your bet."}));
    BJOutcome high = table.hand(20001);
    expectRefused(high, 205);
    EXPECT_EQ(high.notices, (std::vector<std::string>{"Sorry, you've exceeded the maximum bet."}));
    // A zero or negative bet, a side bet over 1000 and a negative side bet are each refused. A
    // side bet of exactly 1000 passes further down.
    for (const auto& [bet, super7] : {std::pair{0, 0}, std::pair{-1000, 0}, std::pair{1000, 1001},
                                      std::pair{1000, -1}}) {
        const BJOutcome refused = table.hand(bet, super7);
        expectRefused(refused, 205);
    }
    // None of the bets above was accepted, so there is no box to deal to and the opening cannot be
    // finished.
    expectRefused(table.finishOpening(), 215);

    // An accepted box gets no packet of its own; the three 205 packets come with the deal. Three
    // boxes fill the table, so the next one is refused although its bet is well under the maximum.
    for (int box = 0; box < 3; ++box)
        EXPECT_TRUE(table.hand(20000, 1000).packets.empty());
    expectRefused(table.hand(500), 205);
    EXPECT_EQ(table.balance(), before);
    const BJOutcome deal = table.finishOpening();
    EXPECT_EQ(deal.all(205).size(), 3u);
    // Three bets of 20000 are taken at the deal. The side bets of 1000 cost nothing, as this table
    // was started without the Super 7s variation.
    EXPECT_EQ(table.balance(), before - 60000);
}

TEST_F(BJRules, EveryHandIndexIsBoundsChecked)
{
    // A pair of eights against an ace makes split and insurance possible for hand 0, so the
    // refusals below come from the index alone.
    deal({H(8), S(8), H(1), H(5), H(6)});
    const std::int32_t before = table.balance();
    // 32767 and -32768 are the ends of the 16-bit field that carries the index. Index 1 is refused
    // here but accepted after the split, which creates that hand; index 2 stays out of range.
    for (const int hand : {1, 2, -1, 99, 32767, -32768}) {
        expectRefused(table.hit(hand), 201);
        expectRefused(table.stand(hand), 204);
        expectRefused(table.doubleDown(hand), 202);
        expectRefused(table.split(hand), 203);
        expectRefused(table.insure(hand, true), 214);
    }
    EXPECT_EQ(table.balance(), before);
    EXPECT_FALSE(table.split(0).refused());
    EXPECT_FALSE(table.stand(1).refused());
    expectRefused(table.stand(2), 204);
}

TEST_F(BJRules, RequestsOutOfPhaseAreRefused)
{
    expectRefused(table.hit(0), 201);
    expectRefused(table.hand(1000), 205);
    expectRefused(table.dealerCards(), 211);
    expectRefused(table.handStatus(0), 212);
    expectRefused(table.send(216), 216);
    expectRefused(table.send(250), 250);
    // Ending a round is accepted even when none is open. Opening a second round over an open one
    // is refused, and so is opening one after the game has ended.
    EXPECT_FALSE(table.endRound().refused());
    EXPECT_EQ(table.round().last(217).status, 1);
    expectRefused(table.round(), 217);
    EXPECT_FALSE(table.endGame().refused());
    expectRefused(table.round(), 217);
}

TEST_F(BJRules, RoundIdsCountUp)
{
    for (const std::int32_t expected : {1, 2, 3}) {
        const BJOutcome outcome = table.round();
        ASSERT_EQ(outcome.packets.size(), 1u);
        // The id travels in the second part while the card count is 0, which keeps it out of the
        // packet's cards.
        EXPECT_EQ(outcome.packets[0].cardCount, 0);
        const std::vector<std::uint8_t>& id = outcome.packets[0].secondPart;
        ASSERT_EQ(id.size(), 4u);
        // The four bytes are in big-endian order, so 0, 0, 0, 2 is round 2.
        EXPECT_EQ((id[0] << 24) | (id[1] << 16) | (id[2] << 8) | id[3], expected);
        EXPECT_FALSE(table.endRound().refused());
    }
}

TEST_F(BJRules, InsuranceAndPeekNeedTheRightUpCard)
{
    // A nine can't be part of a dealer blackjack, so there is nothing to insure against or to peek
    // for.
    deal({H(10), H(9), H(9)});
    expectRefused(table.insure(0, true), 214);
    expectRefused(table.checkBlackjack(), 219);
    EXPECT_FALSE(table.stand(0).refused());
}

TEST_F(BJRules, InsuranceThatTheBalanceCannotCoverIsRefused)
{
    deal({H(10), H(9), H(1), H(7)});
    const std::int32_t balance = table.balance();
    // Empties the balance after the deal, so that the 500 for insurance, half the bet, cannot be
    // paid.
    mms::MMSOutgoingMessage withdraw(mms::VEXO_Bank, mms::STATUS_REQUEST);
    withdraw.writeInt(mms::BANK_WITHDRAW).writeInt(balance).writeInt(0).writeInt(0).writeInt(0);
    table.exchange(withdraw);
    ASSERT_EQ(table.balance(), 0);

    const BJOutcome insurance = table.insure(0, true);
    // The empty balances checked in here also show that insurance, unlike a double, brings no
    // top-up.
    expectRefused(insurance, 214);
    EXPECT_TRUE(insurance.notices.empty());
    EXPECT_EQ(table.balance(), 0);

    // A double is never refused for money: the balance is topped up first.
    const BJOutcome doubled = table.doubleDown(0);
    EXPECT_FALSE(doubled.refused());
    // Two balance messages arrive in order: the top-up to 500000, then 499000 once the second
    // stake of 1000 is taken.
    EXPECT_EQ(doubled.balances, (std::vector<std::int32_t>{500000, 499000}));
}

TEST_F(BJRules, AHandIsSettledOnce)
{
    deal({H(1), H(13), H(9)});
    // The only hand is a natural, so the dealer draws nothing, yet this request is still what
    // opens the way to the result.
    EXPECT_TRUE(table.dealerCards().last(211).cards.empty());
    const BJOutcome first = table.handStatus(0);
    // The stake of 1000 plus 1500 at 3 to 2.
    EXPECT_EQ(first.last(210).amountA, 2500);
    const std::int32_t after = table.balance();
    expectRefused(table.handStatus(0), 212);
    expectRefused(table.handStatus(0), 212);
    EXPECT_EQ(table.balance(), after);
}

TEST_F(BJRules, NoResultBeforeTheDealerHasPlayedEvenAfterAPeek)
{
    // Whatever the hole card makes, the answer must not tell it before the dealer plays.
    for (const std::uint8_t hole : {H(6), H(8)}) {
        deal({H(10), H(8), S(10), hole, H(5)});
        EXPECT_EQ(table.checkBlackjack().last(219).status, 1);
        EXPECT_FALSE(table.stand(0).refused());
        expectRefused(table.handStatus(0), 212);
        const BJOutcome dealer = table.dealerCards();
        EXPECT_EQ(dealer.last(211).cards.front(), hole);
        EXPECT_FALSE(table.handStatus(0).refused());
        EXPECT_FALSE(table.endRound().refused());
    }
}

TEST_F(BJRules, AllBustRoundSettlesWithoutTheDealer)
{
    // The hit brings 10 + 6 + 10 = 26. A bust hand is lost whatever the dealer holds, so its
    // result is given without asking for the dealer's cards.
    deal({H(10), H(6), H(1), S(10)});
    EXPECT_FALSE(table.hit(0).refused());
    expectRefused(table.hit(0), 201);
    EXPECT_EQ(table.handStatus(0).last(206).amountA, 0);
}

TEST_F(BJRules, PlayerActionsAreRefusedAfterADealerBlackjack)
{
    deal({H(10), H(6), H(1), H(13)});
    const BJOutcome peek = table.checkBlackjack();
    // The peek returns the hole card only because it completes a blackjack. The dealer's reply
    // below is then empty, as that card is already out.
    EXPECT_EQ(peek.last(219).cards, (std::vector<std::uint8_t>{H(13)}));
    expectRefused(table.hit(0), 201);
    expectRefused(table.stand(0), 204);
    expectRefused(table.checkBlackjack(), 219);
    EXPECT_TRUE(table.dealerCards().last(211).cards.empty());
}

TEST_F(BJRules, ASecondSplitOfTheSameHandRepeatsTheReply)
{
    // King and queen may be split because both count ten. The next two cards go one to each hand:
    // the queen of hearts to hand 0 and the king of spades to hand 1.
    deal({H(13), S(12), H(6), H(12), S(13), H(13), H(2)});
    const std::int32_t before = table.balance();
    const BJOutcome first = table.split(0);
    ASSERT_FALSE(first.refused());
    EXPECT_EQ(first.last(203).amountA, 1000);
    EXPECT_EQ(first.last(203).cards, (std::vector<std::uint8_t>{H(12), S(13)}));
    EXPECT_EQ(table.balance(), before - 1000);

    // Hand 0 is now king and queen and could pass for a new pair, but the repeated request returns
    // the first reply, deals no card and takes no stake.
    const BJOutcome again = table.split(0);
    EXPECT_EQ(again.last(203).cards, first.last(203).cards);
    EXPECT_TRUE(again.balances.empty());

    // The new hand (Q, K) may split once more.
    const BJOutcome partner = table.split(1);
    EXPECT_EQ(partner.last(203).cards, (std::vector<std::uint8_t>{H(13), H(2)}));
    EXPECT_EQ(table.balance(), before - 2000);
    for (const int hand : {0, 1, 2})
        EXPECT_FALSE(table.stand(hand).refused()) << hand;
    expectRefused(table.stand(3), 204);
}

TEST_F(BJRules, RefusedSplitAndDoubleExplainThemselves)
{
    // 10 and 9 differ in value, so there is no split. The hit then brings the 2 and makes 21, on
    // which a double is refused.
    deal({H(10), H(9), H(6), H(2)});
    const BJOutcome split = table.split(0);
    expectRefused(split, 203);
    EXPECT_EQ(split.notices, (std::vector<std::string>{"Split is not allowed for the hand"}));
    EXPECT_FALSE(table.hit(0).refused());
    const BJOutcome doubled = table.doubleDown(0);
    expectRefused(doubled, 202);
    EXPECT_EQ(doubled.notices, (std::vector<std::string>{"Double Down is not allowed for the hand"}));
}

TEST_F(BJRules, StackedDecksWithCodesOutsideACardAreRefused)
{
    // Card codes run from 0 to 51. One bad code refuses the whole deck, and so does a length of
    // 313, one more than six decks hold. Repeated codes are fine, as the 312 equal cards show.
    for (const std::vector<std::uint8_t>& deck : {std::vector<std::uint8_t>{52}, std::vector<std::uint8_t>{0, 255},
                                                  std::vector<std::uint8_t>(313, 0)})
        expectRefused(table.stackDeck(deck), 220);
    EXPECT_TRUE(table.stackDeck(std::vector<std::uint8_t>(312, 51)).packets.empty());
}

TEST_F(BJRules, BetLimitsOfAnotherGameLeaveTheTableTexts)
{
    deal({H(10), H(9), H(6), H(2)});
    // These requests go over the same connection in the middle of a round. The refusal that
    // follows must still carry the blackjack text.
    for (const std::int16_t game : {1, 3, 6, 7, 12, 15}) {
        mms::MMSOutgoingMessage limits(mms::VEXO_BetLimits, mms::STATUS_REQUEST);
        limits.writeInt(0).writeInt(0).writeShort(game).writeShort(0).writeShort(0).writeShort(0);
        table.exchange(limits);
    }
    EXPECT_EQ(table.split(0).notices, (std::vector<std::string>{"Split is not allowed for the hand"}));
}

TEST(BJSeed, KelvarySeedMakesTheDealReproducible)
{
    // Builds a new casino and table on each call, so that the cards depend on the seed alone.
    // Replies are not checked here; the count of seven, two cards for each of three boxes and the
    // up card, reveals an opening that failed.
    const auto firstDeal = [](std::uint64_t seed) {
        PipeCasino casino(seed);
        BJTestTable table(casino);
        table.start(0);
        table.round();
        table.hand(1000);
        table.hand(1000);
        table.hand(1000);
        std::vector<std::uint8_t> cards;
        for (const BJPacketReply& packet : table.finishOpening().packets)
            cards.insert(cards.end(), packet.cards.begin(), packet.cards.end());
        return cards;
    };
    const auto dealt = firstDeal(5);
    EXPECT_EQ(dealt.size(), 7u);
    EXPECT_EQ(firstDeal(5), dealt);
    EXPECT_NE(firstDeal(6), dealt);
}

// A box's largest return: every hand the shoe could split it into (two of its 312 cards each)
// doubled and won, and its Super 7s at 5000 to 1 with the stake back.
constexpr std::int64_t BOX_RETURN_IN_BETS = 312 / 2 * 4;
constexpr std::int64_t SUPER7_RETURN_IN_BETS = 5001;
constexpr std::int32_t HELD_BET = 10000;
// 156 hands at 4 bets each make 624 bets, so 10000 needs 6,240,000, which is exactly this room.
constexpr std::int64_t HELD_ROOM = BOX_RETURN_IN_BETS * HELD_BET;

struct BJRoomCase {
    const char* name;
    std::int16_t variation;
    std::vector<kelvary::BJPacket> boxes;
    bool taken;
};

// Names the case in the test's name and in failures.
void PrintTo(const BJRoomCase& room, std::ostream* out) { *out << room.name; }

// Fields that are not named keep their defaults. Designated initialisers must follow the order in
// which the struct declares its fields.
kelvary::BJPacket box(std::int16_t index, std::int32_t bet, std::int32_t super7Bet = 0)
{
    return {.handIndex = index, .super7Bet = super7Bet, .bet = bet};
}

class BJRoom : public testing::TestWithParam<BJRoomCase> {};

TEST_P(BJRoom, ADealWhoseLargestReturnTheBalanceCouldNotHoldIsRefused)
{
    const BJRoomCase& deal = GetParam();
    TableNearTheCeiling<kelvary::BJForFunManager> room(1, HELD_ROOM);
    // The manager is called directly here, not through the pipes. The table must be started and a
    // round opened before openHands can be tried.
    room.table().startTable(deal.variation);
    room.table().newRound();
    const auto open = [&deal](kelvary::BJForFunManager& table) { table.openHands(deal.boxes); };
    if (deal.taken)
        room.expectTaken(open);
    else
        room.expectRefused(open);
}

// With Super 7s on, 9000 leaves room for a side bet of 124 and not 125.
static_assert(BOX_RETURN_IN_BETS * 9000 + SUPER7_RETURN_IN_BETS * 124 <= HELD_ROOM);
// 624 * 9000 is 5,616,000. Adding 124 * 5001 gives 6,236,124, which fits, while 125 * 5001 gives
// 6,241,125, which is 1,125 too much.
static_assert(BOX_RETURN_IN_BETS * 9000 + SUPER7_RETURN_IN_BETS * 125 > HELD_ROOM);

// Each refused case lies one unit of bet above one that is taken. The boxes are summed: 4000 +
// 6001 needs 6,240,624. In the last case a side bet of 1000 would need another 5,001,000 if it
// were counted, so it passes only because variation 0 ignores it.
INSTANTIATE_TEST_SUITE_P(
    NearTheCeiling, BJRoom,
    testing::Values(BJRoomCase{"OneBoxThatFits", 0, {box(0, HELD_BET)}, true},
                    BJRoomCase{"OneCentMore", 0, {box(0, HELD_BET + 1)}, false},
                    BJRoomCase{"BoxesThatFitTogether", 0, {box(0, 4000), box(1, 6000)}, true},
                    BJRoomCase{"BoxesThatAddUpToMore", 0, {box(0, 4000), box(1, 6001)}, false},
                    BJRoomCase{"SuperSevensThatFit", 1, {box(0, 9000, 124)}, true},
                    BJRoomCase{"SuperSevensThatDoNot", 1, {box(0, 9000, 125)}, false},
                    BJRoomCase{"SuperSevensOfATableWithoutThemCountNothing", 0, {box(0, HELD_BET, 1000)}, true}),
    [](const testing::TestParamInfo<BJRoomCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kelvary_testing
