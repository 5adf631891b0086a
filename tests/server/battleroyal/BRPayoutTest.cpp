// Complete Battle Royal rounds on stacked decks through Kelvary's pipes: what each step pays,
// what the replies carry and what the balance does.
#include "BRTestTable.h"
#include "PipeCasino.h"

#include <gtest/gtest.h>

#include <optional>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 1313;

enum class After { Nothing, Battle, Surrender };

// The result is 0 for equal ranks, 1 when the player's card is higher and 2 when the dealer's is.
// The amount paid includes returned stakes, so it is not the net gain.
struct Expected {
    std::int16_t result;
    std::int32_t paid;
};

struct PayoutCase {
    // Also used as the name of the generated test, so it must be unique and hold nothing but
    // letters and digits.
    const char* name;
    std::int32_t bet;
    std::vector<std::uint8_t> deck;  // dealer, player, dealer's battle card, player's battle card
    Expected deal;
    After after;
    // Must be set whenever `after` is a battle or a surrender, because both branches of the test
    // read it without checking.
    std::optional<Expected> settled;  // the battle's or the surrender's reply
    // Net of every stake in the round. A won battle at 1000 stakes twice and gets 3000 back, which
    // makes +1000.
    std::int32_t balanceChange;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of the raw bytes of the struct.
void PrintTo(const PayoutCase& payout, std::ostream* out) { *out << payout.name; }

class BRPayout : public testing::TestWithParam<PayoutCase> {};

TEST_P(BRPayout, PaysTheRound)
{
    const PayoutCase& round = GetParam();
    PipeCasino casino(SEED);
    BRTestTable table(casino);
    ASSERT_FALSE(table.start().refused());
    // Read after the start and before the deal, so that the difference at the end holds the stakes
    // and wins of this one round.
    const std::int32_t before = table.balance();
    ASSERT_TRUE(table.stackDeck(round.deck).replies.empty()) << "a stacked deck is not answered";

    const BROutcome deal = table.deal(round.bet);
    ASSERT_FALSE(deal.refused());
    const BRReply& dealt = deal.reply();
    EXPECT_EQ(dealt.partCount, 3) << "code part, round number, cards";
    EXPECT_EQ(dealt.firstPartSize, 16u);
    EXPECT_EQ(dealt.bet, round.bet);
    EXPECT_EQ(dealt.paid, round.deal.paid);
    EXPECT_EQ(dealt.result, round.deal.result);
    EXPECT_EQ(dealt.cardCount, 2);
    EXPECT_EQ(dealt.round, 1);
    // The deal uses up the first two stacked codes, the dealer's card and then the player's.
    EXPECT_EQ(dealt.cards, std::vector<std::uint8_t>(round.deck.begin(), round.deck.begin() + 2));

    if (round.after == After::Battle) {
        const BROutcome battle = table.battle();
        ASSERT_FALSE(battle.refused());
        const BRReply& fought = battle.reply();
        EXPECT_EQ(fought.partCount, 2) << "code part and the battle cards";
        EXPECT_EQ(fought.bet, round.bet);
        EXPECT_EQ(fought.paid, round.settled->paid);
        EXPECT_EQ(fought.result, round.settled->result);
        EXPECT_EQ(fought.cardCount, 2);
        EXPECT_FALSE(fought.round);
        // Takes everything after the second code, so a battle case needs a deck of exactly four
        // cards.
        EXPECT_EQ(fought.cards, std::vector<std::uint8_t>(round.deck.begin() + 2, round.deck.end()));
    } else if (round.after == After::Surrender) {
        const BROutcome surrender = table.surrender();
        ASSERT_FALSE(surrender.refused());
        const BRReply& given = surrender.reply();
        EXPECT_EQ(given.partCount, 1);
        EXPECT_EQ(given.bet, 0);
        EXPECT_EQ(given.paid, round.settled->paid);
        EXPECT_EQ(given.result, round.settled->result);
        EXPECT_EQ(given.cardCount, 0);
    }
    ASSERT_FALSE(table.endRound().refused());
    EXPECT_EQ(table.balance(), before + round.balanceChange);
}

// Decks list the dealer's card first: {S(9), H(13)} is a nine against the player's king. The
// largest bet stakes 20000 twice and gets 100000 back for a tied battle, a gain of 60000. The
// surrender at 1001 returns 500 and so costs 501.
INSTANTIATE_TEST_SUITE_P(
    Rounds, BRPayout,
    testing::Values(
        PayoutCase{"PlayerHigher", 1000, {S(9), H(13)}, {1, 2000}, After::Nothing, std::nullopt, 1000},
        PayoutCase{"AceIsHigh", 1000, {S(1), H(13)}, {2, 0}, After::Nothing, std::nullopt, -1000},
        PayoutCase{"PlayerAceBeatsKing", 700, {D(13), C(1)}, {1, 1400}, After::Nothing, std::nullopt, 700},
        PayoutCase{"TwoLosesToThree", 500, {H(3), S(2)}, {2, 0}, After::Nothing, std::nullopt, -500},
        PayoutCase{"BattleWon", 1000, {H(7), C(7), S(5), D(9)}, {0, 0}, After::Battle, Expected{1, 3000}, 1000},
        PayoutCase{"BattleWonWithAnAce", 1000, {H(1), S(1), C(2), D(1)}, {0, 0}, After::Battle, Expected{1, 3000},
                   1000},
        PayoutCase{"BattleTied", 1000, {H(7), C(7), S(12), D(12)}, {0, 0}, After::Battle, Expected{0, 5000}, 3000},
        PayoutCase{"BattleLost", 1000, {H(7), C(7), S(13), D(4)}, {0, 0}, After::Battle, Expected{2, 0}, -2000},
        PayoutCase{"SurrenderGivesHalfBackRoundedDown", 1001, {H(7), C(7)}, {0, 0}, After::Surrender,
                   Expected{0, 500}, -501},
        PayoutCase{"LargestBetBattleTied", 20000, {D(10), H(10), C(11), S(11)}, {0, 0}, After::Battle,
                   Expected{0, 100000}, 60000}),
    [](const testing::TestParamInfo<PayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvary_testing
