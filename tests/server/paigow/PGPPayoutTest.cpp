// Complete Pai Gow rounds on stacked decks through Kelvary's pipes: the player's split against
// the dealer's house way, what the split reply carries and what the balance does.
#include "PGPTestTable.h"
#include "PipeCasino.h"

#include <gtest/gtest.h>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 1212;

// One round to play: both seven-card deals, the two splits and the expected result. The card
// strings are read by pgp, and their order matters because cards are compared as sequences.
struct PayoutCase {
    const char* name;
    std::int32_t bet;
    std::string player;       // the seven cards dealt to the player
    std::string dealer;       // the seven cards dealt to the dealer
    // Sent to the table exactly in this order, so the first five cards form the high hand.
    std::string playerSplit;  // the high hand's five, then the low hand's two
    std::string dealerSplit;  // as the house way plays it
    int highWon;
    int lowWon;
    // The change in balance over the whole round, with the stake already taken into account: 950
    // for a 1000 bet that wins both hands, 0 for a push, -1000 for a loss.
    std::int32_t net;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const PayoutCase& payout, std::ostream* out) { *out << payout.name; }

class PGPPayout : public testing::TestWithParam<PayoutCase> {};

TEST_P(PGPPayout, PaysTheSplit)
{
    const PayoutCase& round = GetParam();
    PipeCasino casino(SEED);
    PGPTestTable table(casino);
    ASSERT_FALSE(table.start().refused());
    // Must be read before the deal, since net is measured against the balance without the stake
    // taken.
    const std::int32_t before = table.balance();
    std::vector<std::uint8_t> deck = pgp(round.player);
    const std::vector<std::uint8_t> dealer = pgp(round.dealer);
    // The player's seven cards come first and the dealer's seven follow, so all fourteen cards of
    // the round are fixed and no shuffled card can change the result.
    deck.insert(deck.end(), dealer.begin(), dealer.end());
    ASSERT_FALSE(table.stackDeck(deck).refused());

    const PGPOutcome deal = table.deal(round.bet);
    ASSERT_FALSE(deal.refused());
    EXPECT_EQ(deal.reply().cards, pgp(round.player));
    // Each case opens its own casino and table, so its deal is the first round there.
    EXPECT_EQ(deal.reply().round, 1);

    const PGPOutcome split = table.split(pgp(round.playerSplit));
    ASSERT_FALSE(split.refused()) << testing::PrintToString(split.notices);
    const PGPReply& settled = split.reply();
    EXPECT_EQ(settled.partCount, 2);
    EXPECT_EQ(settled.secondPartSize, 14u) << "seven cards, a 0 byte, the net win and two outcomes";
    // The order is checked too: in LowHandAlonePushes the dealer is dealt 9H 9S, but the reply
    // must list 9S 9H.
    EXPECT_EQ(settled.cards, pgp(round.dealerSplit));
    EXPECT_EQ(settled.highWon, round.highWon);
    EXPECT_EQ(settled.lowWon, round.lowWon);
    EXPECT_EQ(settled.net, round.net);
    ASSERT_FALSE(table.endRound().refused());
    EXPECT_EQ(table.balance(), before + round.net);
}

// The commission is 5% of the bet, and the win drops the fraction: 505 × 95 / 100 = 479.75 pays
// 479. A tied hand counts as lost: in EqualStraightsGoToTheDealer the nine-high straights tie, so
// highWon is 0, while ace-king beats ace-three, and one hand each makes a net of 0.
INSTANTIATE_TEST_SUITE_P(
    Rounds, PGPPayout,
    testing::Values(
        PayoutCase{"BothHandsWinLessFivePercent", 1000, "KS KH 9D 9C 4S AD QC", "JH TS 8D 6C 5H 3S 2D",
                   "KS KH 9D 9C 4S AD QC", "JH 6C 5H 3S 2D TS 8D", 1, 1, 950},
        PayoutCase{"CommissionIsRoundedDown", 505, "KS KH 9D 9C 4S AD QC", "JH TS 8D 6C 5H 3S 2D",
                   "KS KH 9D 9C 4S AD QC", "JH 6C 5H 3S 2D TS 8D", 1, 1, 479},
        PayoutCase{"HighHandAlonePushes", 1000, "KS KH 9D 9C 4S 3D 2C", "JH TS 8D 6C 5H 3S 2D",
                   "KS KH 9D 9C 4S 3D 2C", "JH 6C 5H 3S 2D TS 8D", 1, 0, 0},
        PayoutCase{"LowHandAlonePushes", 1000, "7S 7C AH 5H 2S AD KC", "9H 9S KD 8C 6H 4S 3D",
                   "7S 7C AH 5H 2S AD KC", "9S 9H 6H 4S 3D KD 8C", 0, 1, 0},
        PayoutCase{"BothHandsLose", 1000, "QS 9H 7D 5C 4S JD TC", "9C 9D KH 8S 6H 3C 2H",
                   "QS 9H 7D 5C 4S JD TC", "9D 9C 6H 3C 2H KH 8S", 0, 0, -1000},
        PayoutCase{"EqualHandsGoToTheDealer", 1000, "KC 7D 5S 4H 2C QD 9H", "KH QS 9D 7C 5H 4S 2D",
                   "KC 7D 5S 4H 2C QD 9H", "KH 7C 5H 4S 2D QS 9D", 0, 0, -1000},
        PayoutCase{"WheelBeatsTheAceHighStraight", 1000, "AS 2H 3D 4C 5S KD QC", "AH KS QH JD TC 7S 6D",
                   "AS 2H 3D 4C 5S KD QC", "AH KS QH JD TC 7S 6D", 1, 1, 950},
        PayoutCase{"EqualStraightsGoToTheDealer", 1000, "9S 8H 7D 6C 5S AD KC", "9H 8S 7C 6D 5H AS 3D",
                   "9S 8H 7D 6C 5S AD KC", "9H 8S 7C 6D 5H AS 3D", 0, 1, 0},
        PayoutCase{"JokerAndAceLowArePairOfAces", 1000, "KS KD 9S 9D 4C JK AH", "AS QH JC 8D 6S 5C 3H",
                   "KS KD 9S 9D 4C JK AH", "AS 8D 6S 5C 3H QH JC", 1, 1, 950},
        PayoutCase{"LargestBetWinsBoth", 20000, "KS KH 9D 9C 4S AD QC", "JH TS 8D 6C 5H 3S 2D",
                   "KS KH 9D 9C 4S AD QC", "JH 6C 5H 3S 2D TS 8D", 1, 1, 19000}),
    [](const testing::TestParamInfo<PayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvary_testing
