// Complete Free Ride rounds on stacked decks through Kelvary's pipes: every line of the pay
// table with the pair rule and the cap, the rides that multiply it, the fixed progressive
// payments, and what each does to the balance.
#include "FRTestTable.h"
#include "PipeCasino.h"

#include <gtest/gtest.h>

namespace kelvary_testing {
namespace {

// Each row of the case table is one round on a new casino: the deck is stacked, the round opened,
// the unit dealt, two decisions sent and the result settled. The stake is added up along the way
// from the decisions, and every reply is compared field by field with the row. At the end the
// change in the balance is compared with the row's payments, so a reply that is right while the
// money is wrong still fails.
constexpr std::int32_t UNIT = 500;
constexpr std::int32_t SIDE_BET = 100;
constexpr std::uint64_t SEED = 606;
constexpr int ACE = 1, JACK = 11, QUEEN = 12, KING = 13;

enum class Side { Off, On };
enum class Ride { Pass, Bet };

struct PayoutCase {
    const char* name;
    std::vector<std::uint8_t> cards;  // three for the player, then the two community cards
    // One unit, staked by the deal; each ride stakes the same again.
    std::int32_t unit;
    Ride first;
    Ride second;
    Side sideBet;
    int category;              // after the pair rule
    // Winnings without the returned stake, on every unit that rode: a flush with unit 1000 and one
    // ride pays 8 × 2000 = 16000.
    std::int32_t regMoney;     // the pay table's payment
    // Fixed by the hand, whatever the unit: a flush pays 10000 on a stake of 2000 as on any other.
    std::int32_t progressive;  // the side bet's payment
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PayoutCase.
void PrintTo(const PayoutCase& payout, std::ostream* out) { *out << payout.name; }

// Payments are compared exactly, so no row has the side bet on with a straight flush or a royal
// flush, whose payment follows the growing pot. The capped row stakes 3 × 20000 = 60000, and 1000
// times that is cut to 7500000.
const PayoutCase CASES[] = {
    {"PairOfTensPaysEvenMoney", {H(10), S(10), D(2), C(5), H(8)}, UNIT, Ride::Pass, Ride::Pass, Side::Off, 1, 500, 0},
    {"PairOfNinesPaysNothing", {H(9), S(9), D(2), C(5), H(8)}, UNIT, Ride::Bet, Ride::Bet, Side::Off, 0, 0, 0},
    {"HighCardLoses", {H(2), S(5), D(9), C(JACK), H(KING)}, UNIT, Ride::Bet, Ride::Pass, Side::Off, 0, 0, 0},
    {"PairOfAcesPaysEveryUnitThatRode", {H(ACE), S(ACE), D(2), C(5), H(8)}, UNIT, Ride::Pass, Ride::Bet, Side::Off, 1,
     1000, 0},
    {"PairOfJacksWithBothRides", {H(JACK), S(JACK), D(2), C(5), H(8)}, UNIT, Ride::Bet, Ride::Bet, Side::Off, 1, 1500,
     0},
    {"TwoPairs", {H(JACK), S(JACK), D(5), C(5), H(8)}, UNIT, Ride::Bet, Ride::Bet, Side::Off, 2, 3000, 0},
    {"TwoLowPairsPayToo", {H(3), S(3), D(4), C(4), H(8)}, UNIT, Ride::Pass, Ride::Pass, Side::Off, 2, 1000, 0},
    {"ThreeOfAKind", {H(4), S(4), D(4), C(KING), H(2)}, UNIT, Ride::Pass, Ride::Pass, Side::Off, 3, 1500, 0},
    {"Straight", {H(5), S(6), D(7), C(8), H(9)}, UNIT, Ride::Pass, Ride::Pass, Side::Off, 4, 2500, 0},
    {"FiveHighStraight", {H(ACE), S(2), D(3), C(4), H(5)}, UNIT, Ride::Pass, Ride::Pass, Side::Off, 4, 2500, 0},
    {"Flush", {H(2), H(5), H(9), H(JACK), H(KING)}, UNIT, Ride::Pass, Ride::Pass, Side::Off, 5, 4000, 0},
    {"FullHouse", {H(7), S(7), D(7), C(4), H(4)}, UNIT, Ride::Pass, Ride::Pass, Side::Off, 6, 5500, 0},
    {"FourOfAKind", {H(9), S(9), D(9), C(9), H(2)}, UNIT, Ride::Pass, Ride::Pass, Side::Off, 7, 25000, 0},
    {"StraightFlush", {S(5), S(6), S(7), S(8), S(9)}, UNIT, Ride::Pass, Ride::Pass, Side::Off, 8, 100000, 0},
    {"RoyalFlush", {D(10), D(JACK), D(QUEEN), D(KING), D(ACE)}, UNIT, Ride::Pass, Ride::Pass, Side::Off, 9, 500000, 0},
    {"RoyalFlushIsCutToTheTableLimit", {D(10), D(JACK), D(QUEEN), D(KING), D(ACE)}, 20000, Ride::Bet, Ride::Bet,
     Side::Off, 9, 7500000, 0},
    {"SideBetPaysAFlush", {H(2), H(5), H(9), H(JACK), H(KING)}, 1000, Ride::Bet, Ride::Pass, Side::On, 5, 16000,
     10000},
    {"SideBetPaysAFullHouse", {H(7), S(7), D(7), C(4), H(4)}, UNIT, Ride::Pass, Ride::Pass, Side::On, 6, 5500, 15000},
    {"SideBetPaysFourOfAKind", {H(9), S(9), D(9), C(9), H(2)}, UNIT, Ride::Pass, Ride::Pass, Side::On, 7, 25000,
     25000},
    {"SideBetPaysNothingForAPair", {H(10), S(10), D(2), C(5), H(8)}, UNIT, Ride::Pass, Ride::Pass, Side::On, 1, 500,
     0},
    {"SideBetPaysNothingForNothing", {H(2), S(5), D(9), C(JACK), H(KING)}, UNIT, Ride::Bet, Ride::Bet, Side::On, 0, 0,
     0},
};

class FRPayout : public testing::TestWithParam<PayoutCase> {};

TEST_P(FRPayout, PaysTheRound)
{
    const PayoutCase& round = GetParam();
    const std::int16_t side = round.sideBet == Side::On ? 1 : 0;
    PipeCasino casino(SEED);
    FRTestTable table(casino);
    ASSERT_FALSE(table.start().refused());
    const std::int32_t before = table.balance();
    // An accepted deck is answered with silence; only a refusal sends a reply.
    ASSERT_TRUE(table.stackDeck(round.cards).replies.empty());
    ASSERT_FALSE(table.round().refused());

    const FROutcome deal = table.deal(round.unit, side);
    ASSERT_FALSE(deal.refused());
    const FRReply& dealt = deal.last(FRTestTable::DEAL);
    EXPECT_EQ(dealt.ints[0], round.unit);
    // The first short is the number of cards in this reply, three here and one after each
    // decision.
    EXPECT_EQ(dealt.shorts, (std::array<std::int16_t, 4>{3, 0, side, 0}));
    EXPECT_EQ(dealt.extra, std::vector<std::uint8_t>(round.cards.begin(), round.cards.begin() + 3));

    std::int32_t stake = round.unit;
    const Ride rides[] = {round.first, round.second};
    for (std::size_t decision = 0; decision < 2; ++decision) {
        const bool rides_ = rides[decision] == Ride::Bet;
        const std::int32_t code = rides_ ? FRTestTable::BET : FRTestTable::PASS;
        const FROutcome shown = table.send(code);
        ASSERT_FALSE(shown.refused());
        const FRReply& card = shown.last(code);
        // The amount this decision added to the stake, not the running total.
        EXPECT_EQ(card.ints[0], rides_ ? round.unit : 0);
        EXPECT_EQ(card.shorts, (std::array<std::int16_t, 4>{1, static_cast<std::int16_t>(decision == 0 ? 0 : 99), side, 0}));
        // The next community card is shown whether the unit rides or not.
        EXPECT_EQ(card.extra, std::vector<std::uint8_t>{round.cards[3 + decision]});
        stake += rides_ ? round.unit : 0;
    }

    const FROutcome settled = table.result();
    ASSERT_FALSE(settled.refused());
    const FRReply& result = settled.last(FRTestTable::RESULT);
    // The second int contains the stake even in a lost round: a pair of nines with both rides
    // gives 1500, 1500 and 0, although nothing is credited.
    EXPECT_EQ(result.ints, (std::array<std::int32_t, 3>{stake, round.regMoney + stake, round.progressive}));
    EXPECT_EQ(result.shorts, (std::array<std::int16_t, 4>{0, static_cast<std::int16_t>(round.category), side, 0}));
    // A win of either kind brings the stake back, so the stake drops out of the change; otherwise
    // all of it is lost. The side bet's 100 is gone in both cases. The flush with the side bet
    // gives 16000 + 10000 - 100 = 25900, the losing hand with both rides -1500 - 100 = -1600.
    const bool paid = round.regMoney + round.progressive > 0;
    EXPECT_EQ(table.balance() - before,
              (paid ? round.regMoney + round.progressive : -stake) - (round.sideBet == Side::On ? SIDE_BET : 0));
}

// The row names become part of the test names, so each must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rounds, FRPayout, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<PayoutCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kelvary_testing
