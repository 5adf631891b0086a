// Video poker rounds on stacked decks through Kelvary's pipes: every pay-table line of the three
// machines at 1 and at 5 coins, wild cards included, and how the machine refuses what it must.
#include "MessageTypes.h"
#include "PipeCasino.h"
#include "VPTestMachine.h"

#include <gtest/gtest.h>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 707;
constexpr std::int16_t DENOMINATION = 100;
constexpr int HEARTS = 1, SPADES = 2, DIAMONDS = 3, CLUBS = 4;
constexpr int ACE = 1, JACK = 11, QUEEN = 12, KING = 13;

std::uint8_t H(int rank) { return card(rank, HEARTS); }
std::uint8_t S(int rank) { return card(rank, SPADES); }
std::uint8_t D(int rank) { return card(rank, DIAMONDS); }
std::uint8_t C(int rank) { return card(rank, CLUBS); }

struct HandCase {
    const char* name;
    std::int16_t variation;
    std::vector<std::uint8_t> hand;
    int result;
};

void PrintTo(const HandCase& hand, std::ostream* out) { *out << hand.name; }

const HandCase HANDS[] = {
    {"JoB royal flush", 0, {H(10), H(JACK), H(QUEEN), H(KING), H(ACE)}, 9},
    {"JoB straight flush", 0, {S(9), S(10), S(JACK), S(QUEEN), S(KING)}, 8},
    {"JoB straight flush ace low", 0, {D(ACE), D(2), D(3), D(4), D(5)}, 8},
    {"JoB four of a kind", 0, {H(KING), S(KING), D(KING), C(KING), H(2)}, 7},
    {"JoB full house", 0, {H(QUEEN), S(QUEEN), D(QUEEN), C(3), H(3)}, 6},
    {"JoB flush", 0, {H(2), H(5), H(9), H(JACK), H(KING)}, 5},
    {"JoB straight ace low", 0, {H(ACE), S(2), D(3), C(4), H(5)}, 4},
    {"JoB straight ace high", 0, {H(10), S(JACK), D(QUEEN), C(KING), H(ACE)}, 4},
    {"JoB three of a kind", 0, {H(7), S(7), D(7), C(KING), H(2)}, 3},
    {"JoB two pairs", 0, {H(4), S(4), D(9), C(9), H(KING)}, 2},
    {"JoB jacks", 0, {H(JACK), S(JACK), D(4), C(7), H(9)}, 1},
    {"JoB aces", 0, {H(ACE), S(ACE), D(4), C(7), H(9)}, 1},
    {"JoB tens pay nothing", 0, {H(10), S(10), D(4), C(7), H(9)}, 0},
    {"JoB nothing", 0, {H(2), S(5), D(9), C(JACK), H(KING)}, 0},

    {"Deuces natural royal", 1, {S(10), S(JACK), S(QUEEN), S(KING), S(ACE)}, 9},
    {"Deuces four deuces", 1, {H(2), S(2), D(2), C(2), H(5)}, 12},
    {"Deuces royal with a deuce", 1, {H(2), S(10), S(JACK), S(QUEEN), S(KING)}, 11},
    {"Deuces royal with three deuces", 1, {H(2), S(2), D(2), C(QUEEN), C(ACE)}, 11},
    {"Deuces five of a kind", 1, {H(2), S(2), H(7), D(7), C(7)}, 10},
    {"Deuces straight flush ace low", 1, {H(2), S(3), S(4), S(5), S(ACE)}, 8},
    {"Deuces four of a kind", 1, {H(2), S(9), D(9), C(9), H(4)}, 7},
    {"Deuces full house", 1, {H(2), S(KING), D(KING), C(5), H(5)}, 6},
    {"Deuces flush", 1, {H(2), H(5), H(9), H(JACK), H(KING)}, 5},
    {"Deuces straight", 1, {H(2), S(5), D(6), C(7), H(9)}, 4},
    {"Deuces natural straight", 1, {H(3), S(4), D(5), C(6), H(7)}, 4},
    {"Deuces three of a kind", 1, {H(2), S(2), D(5), C(9), H(KING)}, 3},
    {"Deuces two pairs pay nothing", 1, {H(5), S(5), D(9), C(9), H(KING)}, 0},
    {"Deuces pair pays nothing", 1, {H(2), S(5), D(9), C(JACK), H(KING)}, 0},

    {"Jokers natural royal", 2, {C(10), C(JACK), C(QUEEN), C(KING), C(ACE)}, 9},
    {"Jokers five of a kind", 2, {JOKER, S(KING), H(KING), D(KING), C(KING)}, 10},
    {"Jokers joker royal", 2, {JOKER, S(10), S(JACK), S(QUEEN), S(KING)}, 11},
    {"Jokers straight flush with joker", 2, {JOKER, S(5), S(6), S(7), S(9)}, 8},
    {"Jokers four of a kind", 2, {JOKER, H(9), S(9), D(9), C(4)}, 7},
    {"Jokers full house", 2, {JOKER, H(5), S(5), D(9), C(9)}, 6},
    {"Jokers flush", 2, {JOKER, H(2), H(5), H(9), H(KING)}, 5},
    {"Jokers straight", 2, {JOKER, H(3), S(4), D(5), C(6)}, 4},
    {"Jokers straight ace low", 2, {JOKER, H(ACE), S(2), D(3), C(5)}, 4},
    {"Jokers three of a kind", 2, {JOKER, H(KING), S(KING), D(4), C(7)}, 3},
    {"Jokers two pairs", 2, {H(4), S(4), D(9), C(9), H(KING)}, 2},
    {"Jokers pair of kings pays nothing", 2, {H(KING), S(KING), D(4), C(7), H(9)}, 0},
};

class VPPayout : public testing::TestWithParam<HandCase> {};

TEST_P(VPPayout, PaysTheLineAtOneAndFiveCoins)
{
    const HandCase& hand = GetParam();
    PipeCasino casino(SEED);
    VPTestMachine machine(casino);
    ASSERT_FALSE(machine.start(hand.variation).refused());
    for (const int coins : {1, 5}) {
        SCOPED_TRACE(std::to_string(coins) + " coins");
        const std::int32_t bet = coins * DENOMINATION;
        const std::int32_t paid = payRow(hand.variation, hand.result)[static_cast<std::size_t>(coins - 1)] * DENOMINATION;
        const std::int32_t before = machine.balance();
        const VPOutcome drawn = machine.playStacked(hand.hand, bet, DENOMINATION);
        ASSERT_FALSE(drawn.refused());
        EXPECT_FALSE(drawn.has(VPTestMachine::NEW_CARDS)) << "nothing was replaced";
        const VPReply& result = drawn.reply(VPTestMachine::RESULT);
        EXPECT_EQ(result.d, hand.result);
        EXPECT_EQ(result.a, paid);
        EXPECT_EQ(result.b, DENOMINATION);
        EXPECT_EQ(result.headerSize, 14u);
        EXPECT_EQ(machine.balance(), before - bet + paid);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLine, VPPayout, testing::ValuesIn(HANDS));

class VPMachine : public testing::Test {
protected:
    void start(std::int16_t variation) { ASSERT_FALSE(machine.start(variation).refused()); }

    PipeCasino casino{SEED};
    VPTestMachine machine{casino};
};

TEST_F(VPMachine, DrawReplacesPositionsInAscendingOrder)
{
    start(0);
    // Dealt: 2S JH JD 7C 9H; then 7S and JS come from the deck.
    const std::vector<std::uint8_t> deck = {S(2), H(JACK), D(JACK), C(7), H(9), S(7), S(JACK)};
    const VPOutcome drawn = machine.playStacked(deck, 500, DENOMINATION, {4, 0});
    ASSERT_FALSE(drawn.refused());
    ASSERT_EQ(drawn.replies.size(), 3u);
    EXPECT_EQ(drawn.replies[0].code, VPTestMachine::DRAW);
    const VPReply& newCards = drawn.replies[1];
    EXPECT_EQ(newCards.code, VPTestMachine::NEW_CARDS);
    EXPECT_EQ(newCards.c, 2);
    EXPECT_EQ(newCards.secondPart, (std::vector<std::uint8_t>{S(7), S(JACK)}));
    EXPECT_EQ(drawn.replies[2].code, VPTestMachine::RESULT);
    EXPECT_EQ(drawn.replies[2].d, 6) << "J J J 7 7 is a full house";
    EXPECT_EQ(drawn.replies[2].a, 30 * DENOMINATION);
}

TEST_F(VPMachine, RefusedDealsTakeNothingAndKeepTheRoundOpen)
{
    start(0);
    ASSERT_FALSE(machine.startRound().refused());
    const std::int32_t before = machine.balance();
    const std::vector<std::pair<std::int32_t, std::int16_t>> badDeals = {
        {500, 0}, {-500, -100}, {500, -100}, {250, 100}, {600, 100}, {0, 100}, {-100, 100},
    };
    for (const auto& [bet, denomination] : badDeals) {
        SCOPED_TRACE("bet " + std::to_string(bet) + " denomination " + std::to_string(denomination));
        const VPOutcome refused = machine.deal(bet, denomination);
        EXPECT_TRUE(refused.refused());
        EXPECT_EQ(refused.reply(VPTestMachine::DEAL).headerSize, 14u);
        EXPECT_TRUE(refused.balances.empty());
        EXPECT_EQ(machine.balance(), before);
    }
    const VPOutcome dealt = machine.deal(300, 100);
    ASSERT_FALSE(dealt.refused());
    EXPECT_EQ(dealt.reply(VPTestMachine::DEAL).a, 300);
    EXPECT_EQ(dealt.reply(VPTestMachine::DEAL).c, 5);
    EXPECT_EQ(dealt.reply(VPTestMachine::DEAL).secondPart.size(), 5u);
    EXPECT_EQ(machine.balance(), before - 300);
}

TEST_F(VPMachine, BadDrawPositionsAreRefusedBeforeAnyCardChanges)
{
    start(0);
    ASSERT_FALSE(machine.startRound().refused());
    // Dealt: a pair of aces; the deck then holds nothing that would change the result.
    ASSERT_TRUE(machine.stackDeck({H(ACE), S(ACE), D(4), C(7), H(9), S(3), D(8)}).replies.empty());
    ASSERT_FALSE(machine.deal(100, 100).refused());
    const std::vector<std::pair<std::vector<std::int8_t>, std::int16_t>> badDraws = {
        {{5}, 1}, {{-1}, 1}, {{1, 1}, 2}, {{0, 1, 2, 3, 4, 0}, 6}, {{0}, 2}, {{}, -1},
    };
    for (const auto& [positions, count] : badDraws) {
        const VPOutcome refused = machine.draw(positions, count);
        EXPECT_TRUE(refused.refused());
        ASSERT_EQ(refused.replies.size(), 1u);
        EXPECT_EQ(refused.replies[0].code, VPTestMachine::DRAW);
    }
    const VPOutcome drawn = machine.draw({});
    ASSERT_FALSE(drawn.refused());
    EXPECT_EQ(drawn.reply(VPTestMachine::RESULT).d, 1) << "the dealt hand is unchanged";
}

TEST_F(VPMachine, RequestsOutOfOrderAreRefused)
{
    start(0);
    EXPECT_TRUE(machine.deal(100, 100).refused());
    EXPECT_TRUE(machine.draw({}).refused());
    const VPOutcome first = machine.startRound();
    ASSERT_FALSE(first.refused());
    EXPECT_TRUE(machine.startRound().refused());
    ASSERT_FALSE(machine.deal(100, 100).refused());
    EXPECT_TRUE(machine.deal(100, 100).refused());
    ASSERT_FALSE(machine.draw({}).refused());
    EXPECT_TRUE(machine.draw({}).refused());
    ASSERT_FALSE(machine.endRound().refused());
    const VPOutcome second = machine.startRound();
    ASSERT_EQ(second.reply(VPTestMachine::START_ROUND).secondPart.size(), 4u);
    EXPECT_GT(second.reply(VPTestMachine::START_ROUND).secondPart, first.reply(VPTestMachine::START_ROUND).secondPart);
    EXPECT_TRUE(machine.send(750).refused());
}

std::vector<std::int32_t> payTableOf(VPTestMachine& machine, std::int32_t& bonus)
{
    VPOutcome outcome = machine.payTable();
    EXPECT_EQ(outcome.tables.size(), 1u);
    if (outcome.tables.empty())
        return {};
    mms::MMSIncomingMessage& table = outcome.tables[0];
    EXPECT_EQ(table.readInt(), VPTestMachine::PAY_TABLE);
    EXPECT_EQ(table.getPartCount(), 3);
    table.nextPart();
    std::vector<std::int32_t> amounts;
    for (int result = 0; result < 13; ++result)
        amounts.push_back(table.readInt());
    table.nextPart();
    bonus = table.readInt();
    return amounts;
}

TEST_F(VPMachine, PayTablesCarryTheOneCoinAmountsAndTheBonus)
{
    struct Expected {
        std::int16_t variation;
        std::vector<std::int32_t> amounts;
        std::int32_t bonus;
    };
    const Expected tables[] = {
        {0, {0, 1, 2, 3, 4, 5, 6, 25, 50, 250, 0, 0, 0}, 3750},
        {1, {0, 0, 0, 1, 2, 2, 3, 4, 13, 500, 16, 30, 100}, 1500},
        {2, {0, 0, 1, 2, 4, 6, 9, 20, 50, 500, 100, 50, 0}, 2500},
    };
    for (const Expected& expected : tables) {
        start(expected.variation);
        std::int32_t bonus = 0;
        EXPECT_EQ(payTableOf(machine, bonus), expected.amounts);
        EXPECT_EQ(bonus, expected.bonus);
    }
    EXPECT_FALSE(machine.endGame().refused());
    EXPECT_TRUE(machine.payTable().refused()) << "no pay table after the end of the game";
}

TEST_F(VPMachine, StackedDecksHoldOnlyTheMachinesCards)
{
    start(0);
    EXPECT_TRUE(machine.stackDeck({}, 0).refused());
    EXPECT_TRUE(machine.stackDeck({H(ACE)}, -1).refused());
    EXPECT_TRUE(machine.stackDeck({H(ACE), JOKER}).refused()) << "no joker in Jacks or Better";
    EXPECT_TRUE(machine.stackDeck({H(ACE), 200}).refused());
    start(2);
    EXPECT_TRUE(machine.stackDeck({JOKER, H(ACE)}).replies.empty());
}

}  // namespace
}  // namespace kelvary_testing
