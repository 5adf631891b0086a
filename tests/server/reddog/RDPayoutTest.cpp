// Complete Red Dog rounds on stacked decks through Kelvary's pipes: every line of the paytable,
// the raise, what the replies carry and what the balance does.
#include "PipeCasino.h"
#include "RDTestTable.h"

#include <gtest/gtest.h>

#include <optional>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 1311;
constexpr std::int32_t BET = 1000;
// The result field while a spread is still undecided and after a third card that loses; a push
// carries 0 instead.
constexpr std::int16_t NO_RESULT = 99;

enum class Decision { None, Raise, NoRaise };

struct Expected {
    // Total return with the stake included, so a push of a 1000 bet pays 1000 and a lost round
    // pays 0.
    std::int32_t paid;
    // The spread while a decision is open, otherwise 12 for three of a kind, 13 for a pair and 14
    // for consecutive cards; the reply to a decision carries 0 here.
    std::int16_t combination;
    // The paytable line that won: 1 to 3 for those spreads, 4 for the wins on spreads 4 and 11, 5
    // for three of a kind.
    std::int16_t result;
};

struct PayoutCase {
    const char* name;
    // Cards in dealing order. For a round settled by the deal the list must hold exactly the cards
    // dealt, two or, for a pair, three, because its size is the expected card count.
    std::vector<std::uint8_t> deck;
    Expected deal;
    Decision decision;
    // Must be set whenever decision is not None, since the test dereferences it without a check.
    std::optional<Expected> decided;
    // Returns less all stakes: a raised spread of one gets 12000 back for 1000 + 1000 staked, a
    // change of 10000.
    std::int32_t balanceChange;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the struct's bytes.
void PrintTo(const PayoutCase& payout, std::ostream* out) { *out << payout.name; }

class RDPayout : public testing::TestWithParam<PayoutCase> {};

TEST_P(RDPayout, PaysTheRound)
{
    const PayoutCase& round = GetParam();
    PipeCasino casino(SEED);
    RDTestTable table(casino);
    ASSERT_FALSE(table.start().refused());
    const std::int32_t before = table.balance();
    ASSERT_TRUE(table.stackDeck(round.deck).replies.empty()) << "a stacked deck is not answered";

    const RDOutcome deal = table.deal(BET);
    ASSERT_FALSE(deal.refused());
    const RDReply& dealt = deal.reply();
    // An open spread shows only the two end cards; the third stays back until the decision, even
    // though the stack already names it.
    const std::size_t dealtCards = round.decision == Decision::None ? round.deck.size() : 2;
    EXPECT_EQ(dealt.partCount, 3) << "result part, round number, cards";
    EXPECT_EQ(dealt.firstPartSize, 18u);
    EXPECT_EQ(dealt.bet, BET);
    EXPECT_EQ(dealt.paid, round.deal.paid);
    EXPECT_EQ(dealt.combination, round.deal.combination);
    EXPECT_EQ(dealt.result, round.deal.result);
    EXPECT_EQ(dealt.round, 1);
    EXPECT_EQ(dealt.cardCount, static_cast<std::int16_t>(dealtCards));
    EXPECT_EQ(dealt.cards, std::vector<std::uint8_t>(round.deck.begin(), round.deck.begin() + dealtCards));

    if (round.decision != Decision::None) {
        const RDOutcome decision = round.decision == Decision::Raise ? table.raise() : table.noRaise();
        ASSERT_FALSE(decision.refused());
        const RDReply& decided = decision.reply();
        EXPECT_EQ(decided.partCount, 2) << "result part and the third card, no round number";
        EXPECT_EQ(decided.bet, round.decision == Decision::Raise ? BET : 0) << "the deal's bet, not twice it";
        EXPECT_EQ(decided.paid, round.decided->paid);
        EXPECT_EQ(decided.combination, 0);
        EXPECT_EQ(decided.result, round.decided->result);
        EXPECT_EQ(decided.cardCount, 1);
        EXPECT_EQ(decided.cards, std::vector<std::uint8_t>{round.deck[2]});
    }
    ASSERT_FALSE(table.endRound().refused());
    EXPECT_EQ(table.balance(), before + round.balanceChange);
}

// The ace ranks above the king: ace and two leave 14 - 2 - 1 = 11 ranks between them, king and ace
// none. A seven on the raised spread of 11 wins even money on 2000, so 4000 comes back.
INSTANTIATE_TEST_SUITE_P(
    Rounds, RDPayout,
    testing::Values(
        PayoutCase{"ConsecutivePush", {H(5), S(6)}, {1000, 14, 0}, Decision::None, std::nullopt, 0},
        PayoutCase{"KingAndAceAreConsecutive", {H(13), S(1)}, {1000, 14, 0}, Decision::None, std::nullopt, 0},
        PayoutCase{"PairPushes", {H(8), S(8), D(2)}, {1000, 13, 0}, Decision::None, std::nullopt, 0},
        PayoutCase{"ThreeAcesPayElevenToOne", {H(1), S(1), D(1)}, {12000, 12, 5}, Decision::None, std::nullopt,
                   11000},
        PayoutCase{"SpreadOneRaisedWins", {H(7), S(9), D(8)}, {0, 1, NO_RESULT}, Decision::Raise, Expected{12000, 0, 1},
                   10000},
        PayoutCase{"SpreadOneWins", {H(9), S(7), C(8)}, {0, 1, NO_RESULT}, Decision::NoRaise, Expected{6000, 0, 1},
                   5000},
        PayoutCase{"SpreadTwoWins", {H(4), S(7), D(5)}, {0, 2, NO_RESULT}, Decision::NoRaise, Expected{5000, 0, 2},
                   4000},
        PayoutCase{"SpreadThreeWins", {H(4), S(8), D(6)}, {0, 3, NO_RESULT}, Decision::NoRaise, Expected{3000, 0, 3},
                   2000},
        PayoutCase{"SpreadFourWins", {H(4), S(9), D(6)}, {0, 4, NO_RESULT}, Decision::NoRaise, Expected{2000, 0, 4},
                   1000},
        PayoutCase{"AceAndTwoSpreadElevenRaisedWins", {H(1), S(2), D(7)}, {0, 11, NO_RESULT}, Decision::Raise,
                   Expected{4000, 0, 4}, 2000},
        PayoutCase{"ThirdCardEqualToAnEndLoses", {H(4), S(9), D(4)}, {0, 4, NO_RESULT}, Decision::NoRaise,
                   Expected{0, 0, NO_RESULT}, -1000},
        PayoutCase{"RaisedThirdCardOutsideLosesBoth", {H(4), S(9), D(13)}, {0, 4, NO_RESULT}, Decision::Raise,
                   Expected{0, 0, NO_RESULT}, -2000}),
    [](const testing::TestParamInfo<PayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvary_testing
