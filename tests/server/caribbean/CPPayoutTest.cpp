// Complete Caribbean poker rounds on stacked decks through Kelvary's pipes: every line of the
// raise pay table, the dealer's qualification, the comparison of equal categories and the
// fixed progressive payments, with what each does to the balance.
#include "CPTestTable.h"
#include "PipeCasino.h"

#include <gtest/gtest.h>

namespace kelvary_testing {
namespace {

// Lies inside the table's limits of 500 to 20000. With it a raise costs 2000, so a hand that is
// raised and lost comes to -3000.
constexpr std::int32_t ANTE = 1000;
constexpr std::int32_t SIDE_BET = 100;
constexpr std::uint64_t SEED = 404;
// An ace is written as 1 when a card is built, yet it ranks above the king in a comparison: the
// ace-king hands below beat or tie nothing by being low.
constexpr int ACE = 1, JACK = 11, QUEEN = 12, KING = 13;

enum class Side { Off, On };

// One round that is raised to the end, with what the client must be told and what must happen to
// the balance. Categories run from 0 for no pair, through 1 for a pair and 4 for a straight, up to
// 9 for a royal flush.
struct PayoutCase {
    const char* name;
    std::vector<std::uint8_t> player;
    std::vector<std::uint8_t> dealer;  // up card first
    Side sideBet;
    std::int32_t resultCode;
    // The profit on a win, the bare ante when the dealer does not qualify, and 0 for a loss or a
    // tie. Stakes that come back are not part of it.
    std::int32_t amount;  // of the result message
    int playerCategory;
    int dealerCategory;
    std::int32_t progressive;
    // Net over the whole round, stakes included. Without the side bet it equals the amount on a
    // win, because ante and raise return in full, but a loss shows amount 0 and a change of -3000.
    std::int32_t balanceChange;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PayoutCase. A failure then prints the case's name instead of its raw bytes.
void PrintTo(const PayoutCase& payout, std::ostream* out) { *out << payout.name; }

constexpr std::int32_t WINS = CPTestTable::PLAYER_WINS, LOSES = CPTestTable::DEALER_WINS, TIE = CPTestTable::TIE,
                       NQ = CPTestTable::NOT_QUALIFIED;

// A raise is twice the ante; a win pays the raise times the multiple plus the ante, beside the
// ante and the raise coming back.
constexpr std::int32_t winOf(std::int32_t multiple) { return 2 * ANTE * multiple + ANTE; }

// A hand that qualifies but loses to three of a kind or better, so the rows using it test the
// player's multiple. A row may share it only if the player holds none of these five cards, since a
// stack with repeats is refused.
const std::vector<std::uint8_t> DEALER_PAIR_OF_NINES = {S(9), D(9), C(2), C(6), S(JACK)};

// The side bet is settled apart from the main hand. In the flush that loses, the change is -3000
// for ante and raise, -100 for the side bet and +10000 from the progressive, 6900 in total.
const PayoutCase CASES[] = {
    {"DealerQueenHighDoesNotQualify", {H(2), S(5), D(9), C(JACK), H(KING)}, {S(QUEEN), H(3), D(7), C(8), S(10)},
     Side::Off, NQ, ANTE, 0, 0, 0, ANTE},
    {"PairOfSixesBeatsAceKing", {H(6), S(6), D(2), C(9), H(JACK)}, {S(ACE), D(KING), H(3), C(7), S(8)}, Side::Off,
     WINS, winOf(1), 1, 0, 0, winOf(1)},
    {"AceKingBeatsAceKingOnTheThirdCard", {H(ACE), S(KING), D(QUEEN), C(5), H(3)},
     {S(ACE), D(KING), H(JACK), C(9), S(2)}, Side::Off, WINS, winOf(1), 0, 0, 0, winOf(1)},
    {"AceQueenLosesToAceKing", {H(ACE), S(QUEEN), D(10), C(5), H(3)}, {S(ACE), D(KING), H(4), C(9), S(2)},
     Side::Off, LOSES, 0, 0, 0, 0, -3 * ANTE},
    {"LowerPairLoses", {H(2), S(2), D(9), C(JACK), H(KING)}, {S(3), D(3), H(8), C(10), S(QUEEN)}, Side::Off, LOSES,
     0, 1, 1, 0, -3 * ANTE},
    {"EqualPairsGoByTheKickers", {H(8), S(8), D(KING), C(6), H(2)}, {D(8), C(8), H(QUEEN), S(10), D(9)}, Side::Off,
     WINS, winOf(1), 1, 1, 0, winOf(1)},
    {"EqualPairsAndKickersTie", {H(8), S(8), D(KING), C(6), H(2)}, {D(8), C(8), H(KING), S(6), D(2)}, Side::Off, TIE,
     0, 1, 1, 0, 0},
    {"TwoPairsGoByTheLowerPair", {H(JACK), S(JACK), D(5), C(5), H(9)}, {D(JACK), C(JACK), H(4), S(4), D(ACE)},
     Side::Off, WINS, winOf(2), 2, 2, 0, winOf(2)},
    {"TwoPairsGoByTheFifthCard", {H(JACK), S(JACK), D(5), C(5), H(9)}, {D(JACK), C(JACK), H(5), S(5), D(QUEEN)},
     Side::Off, LOSES, 0, 2, 2, 0, -3 * ANTE},
    {"ThreeOfAKind", {H(4), S(4), D(4), C(KING), H(2)}, DEALER_PAIR_OF_NINES, Side::Off, WINS, winOf(3), 3, 1, 0,
     winOf(3)},
    {"Straight", {H(5), S(6), D(7), C(8), H(9)}, {S(9), D(9), C(2), H(3), S(JACK)}, Side::Off, WINS, winOf(4), 4, 1,
     0, winOf(4)},
    {"FiveHighStraightTiesSixHigh", {H(ACE), S(2), D(3), C(4), H(5)}, {D(2), C(3), S(4), D(5), C(6)}, Side::Off, TIE,
     0, 4, 4, 0, 0},
    {"Flush", {H(2), H(5), H(9), H(JACK), H(KING)}, DEALER_PAIR_OF_NINES, Side::Off, WINS, winOf(5), 5, 1, 0,
     winOf(5)},
    {"FlushesGoByTheTopCard", {H(2), H(5), H(9), H(JACK), H(KING)}, {S(3), S(6), S(9), S(JACK), S(QUEEN)}, Side::Off,
     WINS, winOf(5), 5, 5, 0, winOf(5)},
    {"FullHouse", {H(7), S(7), D(7), C(4), H(4)}, DEALER_PAIR_OF_NINES, Side::Off, WINS, winOf(7), 6, 1, 0,
     winOf(7)},
    {"FullHousesGoByTheThree", {H(5), S(5), D(5), C(2), H(2)}, {H(6), S(6), D(6), C(3), H(3)}, Side::Off, LOSES, 0, 6,
     6, 0, -3 * ANTE},
    {"FourOfAKind", {H(9), S(9), D(9), C(9), H(2)}, {S(3), D(3), C(2), H(5), S(JACK)}, Side::Off, WINS, winOf(20), 7,
     1, 0, winOf(20)},
    {"StraightFlush", {S(5), S(6), S(7), S(8), S(9)}, {H(9), D(9), C(2), H(5), D(JACK)}, Side::Off, WINS, winOf(50),
     8, 1, 0, winOf(50)},
    {"RoyalFlush", {D(10), D(JACK), D(QUEEN), D(KING), D(ACE)}, DEALER_PAIR_OF_NINES, Side::Off, WINS, winOf(100), 9,
     1, 0, winOf(100)},
    {"HigherCategoryOfTheDealerWins", {H(ACE), S(ACE), D(9), C(JACK), H(KING)}, {S(3), D(3), H(2), C(2), S(QUEEN)},
     Side::Off, LOSES, 0, 1, 2, 0, -3 * ANTE},
    {"SideBetPaysAFlushThatLoses", {H(2), H(5), H(9), H(JACK), H(QUEEN)}, {S(3), S(6), S(9), S(JACK), S(KING)},
     Side::On, LOSES, 0, 5, 5, 10000, -3 * ANTE - SIDE_BET + 10000},
    {"SideBetPaysNothingForAPair", {H(6), S(6), D(2), C(9), H(JACK)}, {S(ACE), D(KING), H(3), C(7), S(8)}, Side::On,
     WINS, winOf(1), 1, 0, 0, winOf(1) - SIDE_BET},
    {"SideBetPaysAFullHouse", {H(7), S(7), D(7), C(4), H(4)}, DEALER_PAIR_OF_NINES, Side::On, WINS, winOf(7), 6, 1,
     15000, winOf(7) - SIDE_BET + 15000},
    {"SideBetPaysFourOfAKindAlsoWithoutAQualifyingDealer", {H(9), S(9), D(9), C(9), H(2)},
     {S(3), D(4), C(8), H(10), S(QUEEN)}, Side::On, NQ, ANTE, 7, 0, 25000, ANTE - SIDE_BET + 25000},
};

class CPPayout : public testing::TestWithParam<PayoutCase> {};

// Builds a new casino for the case, so no balance or pot carries over from another row. The
// requests must keep this order: stack, round, side bet, ante, raise, end of round.
TEST_P(CPPayout, PaysTheRound)
{
    const PayoutCase& round = GetParam();
    PipeCasino casino(SEED);
    CPTestTable table(casino);
    ASSERT_FALSE(table.start().refused());
    // Read before the side bet and the ante are taken, so both count in the final difference.
    const std::int32_t before = table.balance();
    // The stack is dealt from its front: five cards to the player, then the dealer's up card, then
    // the four hidden ones.
    std::vector<std::uint8_t> deck = round.player;
    deck.insert(deck.end(), round.dealer.begin(), round.dealer.end());
    // An accepted stack is answered with silence, so an empty reply list is the sign of success
    // here.
    ASSERT_TRUE(table.stackDeck(deck).replies.empty());
    ASSERT_FALSE(table.round().refused());
    if (round.sideBet == Side::On) {
        ASSERT_FALSE(table.sideBet().refused());
    }

    const CPOutcome deal = table.bet(ANTE);
    ASSERT_FALSE(deal.refused());
    const CPReply& cards = deal.last(CPTestTable::BET);
    EXPECT_EQ(cards.amount, ANTE);
    EXPECT_EQ(cards.extra, round.player);
    EXPECT_EQ(cards.handValue, round.playerCategory);
    EXPECT_EQ(cards.sideBet, round.sideBet == Side::On ? 1 : 0);
    // The up card alone may be shown at this point, as the player has yet to choose between raise
    // and fold.
    EXPECT_EQ(deal.last(CPTestTable::DEALER_CARDS).extra, std::vector<std::uint8_t>{round.dealer.front()});

    const CPOutcome settled = table.raise();
    ASSERT_FALSE(settled.refused());
    ASSERT_TRUE(settled.has(CPTestTable::RAISE));
    // The same code carries the up card after the bet and the hidden cards after the raise.
    // Searching the raise's own outcome keeps the two apart.
    const CPReply& hidden = settled.last(CPTestTable::DEALER_CARDS);
    EXPECT_EQ(hidden.extra, std::vector<std::uint8_t>(round.dealer.begin() + 1, round.dealer.end()));
    // Category 0 covers both a queen-high dealer and an ace-king one. The result code below is
    // what tells a dealer who failed to qualify from one who did.
    EXPECT_EQ(hidden.handValue, round.dealerCategory);
    const CPReply& result = settled.last(round.resultCode);
    EXPECT_EQ(result.amount, round.amount);
    EXPECT_EQ(result.handValue, round.playerCategory);
    // With the side bet on, the message must come even when it pays 0, as for the pair of sixes;
    // without it, it must be absent.
    EXPECT_EQ(settled.has(CPTestTable::PROGRESSIVE_RESULT), round.sideBet == Side::On);
    if (round.sideBet == Side::On) {
        EXPECT_EQ(settled.last(CPTestTable::PROGRESSIVE_RESULT).amount, round.progressive);
        // Asking for the result again must repeat the amount, and the balance check at the end
        // would show a second payment.
        EXPECT_EQ(table.progressiveResult().last(CPTestTable::PROGRESSIVE_RESULT).amount, round.progressive);
    }
    EXPECT_FALSE(table.endRound().refused());
    EXPECT_EQ(table.balance() - before, round.balanceChange);
}

// The case's name becomes part of the test's name, so names must be unique and hold just letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Rounds, CPPayout, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<PayoutCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kelvary_testing
