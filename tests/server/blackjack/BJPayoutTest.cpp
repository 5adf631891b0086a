// Complete blackjack rounds on stacked decks through Kelvary's pipes: what each hand is paid
// and what the balance does.
#include "BJTestTable.h"
#include "PipeCasino.h"

#include <gtest/gtest.h>

namespace kelvary_testing {
namespace {

// Balance changes below are net of every stake, so at this bet a plain win is 1000 and a plain
// loss is -1000.
constexpr std::int32_t BET = 1000;
constexpr std::int32_t SUPER7 = 100;
constexpr std::uint64_t SEED = 77;

// One request after the deal. For insurance, amountA is the answer: {INSURE, 0, 1} insures hand 0
// and {INSURE, 0, 0} declines. With refused set, the refusal is the expected outcome and the round
// goes on.
struct Action {
    std::int32_t subtype;
    int hand = 0;
    std::int32_t amountA = 0;
    bool refused = false;
};

// amountA is the whole return, stake included: an even-money win on 1000 reads 2000 and a push
// reads 1000. An insurance payout is added to it, so a beaten hand insured for 500 reads 1500.
// amountB matters when a Super 7s bet is settled together with the hand, and it leaves the stake
// out: 100 at 50 to 1 reads 5000, although 5100 reaches the balance.
struct Result {
    std::int32_t subtype;
    std::int32_t amountA;
    std::int32_t amountB = 0;
};

struct PayoutCase {
    const char* name;
    std::int16_t variation;
    std::vector<std::pair<std::int32_t, std::int32_t>> boxes;  // bet, Super 7s bet
    // Dealt in this order: two cards per box, the up card, then every card as it is asked for.
    std::vector<std::uint8_t> deck;
    std::vector<Action> actions;
    // The cards the dealer adds to the up card, hole card first. It is empty when the dealer draws
    // nothing, as against a lone natural, and when a peek has already shown a blackjack.
    std::vector<std::uint8_t> dealerShows;
    std::vector<Result> results;
    // Unlike amountB in Result, these amounts include the stake: 3 to 1 on 100 is 400. A lost side
    // bet is listed as 0, while an empty list means that no such packet came.
    std::vector<std::int32_t> super7Credits;  // every Super 7s result of the round, in order
    std::int32_t balanceChange;
};

constexpr std::int32_t HIT = 201, DOUBLE = 202, SPLIT = 203, STAND = 204, INSURE = 214, CHECK = 219;
// An accepted request for a hand's status is not answered under its own number but under one of
// these, which names the result.
constexpr std::int32_t BUST = 206, WIN = 207, LOSE = 208, PUSH = 209, BLACKJACK = 210;

// GoogleTest finds this through argument-dependent lookup and prints the case's name instead of
// the bytes of the struct.
void PrintTo(const PayoutCase& payout, std::ostream* out) { *out << payout.name; }

class BJPayout : public testing::TestWithParam<PayoutCase> {};

TEST_P(BJPayout, PaysTheRound)
{
    const PayoutCase& round = GetParam();
    PipeCasino casino(SEED);
    BJTestTable table(casino);
    ASSERT_FALSE(table.start(round.variation).refused());
    // Read before the opening is finished, because that is when the bets leave the balance.
    const std::int32_t before = table.balance();
    std::vector<std::int32_t> super7Credits;
    // Fed by the deal and the player's actions only. A side bet still open after them is checked
    // through amountB of the hand's result.
    const auto collect = [&](const BJOutcome& outcome) {
        for (const BJPacketReply& result : outcome.all(218))
            super7Credits.push_back(result.amountB);
    };

    // An accepted deck is answered without any packet, while a refused one brings a 220 packet.
    // The deck must be in place before the opening is dealt from it.
    ASSERT_TRUE(table.stackDeck(round.deck).packets.empty());
    ASSERT_FALSE(table.round().refused());
    for (const auto& [bet, super7] : round.boxes)
        ASSERT_FALSE(table.hand(bet, super7).refused());
    const BJOutcome deal = table.finishOpening();
    ASSERT_FALSE(deal.refused());
    collect(deal);
    for (const Action& action : round.actions) {
        const BJOutcome outcome = table.send(action.subtype, action.amountA, 0, action.hand);
        EXPECT_EQ(outcome.refused(), action.refused) << "request " << action.subtype << " on hand " << action.hand;
        collect(outcome);
    }
    // This has to come before the status requests, since a standing hand gets no result until the
    // dealer has played.
    const BJOutcome dealer = table.dealerCards();
    ASSERT_FALSE(dealer.refused());
    EXPECT_EQ(dealer.last(211).cards, round.dealerShows);
    for (std::size_t hand = 0; hand < round.results.size(); ++hand) {
        const BJOutcome status = table.handStatus(static_cast<int>(hand));
        ASSERT_EQ(status.packets.size(), 1u) << "hand " << hand;
        const BJPacketReply& result = status.packets.front();
        EXPECT_EQ(result.status, 1) << "hand " << hand;
        EXPECT_EQ(result.subtype, round.results[hand].subtype) << "hand " << hand;
        EXPECT_EQ(result.amountA, round.results[hand].amountA) << "hand " << hand;
        EXPECT_EQ(result.amountB, round.results[hand].amountB) << "hand " << hand;
        EXPECT_EQ(result.handIndex, static_cast<std::int16_t>(hand));
    }
    EXPECT_FALSE(table.endRound().refused());
    EXPECT_EQ(super7Credits, round.super7Credits);
    EXPECT_EQ(table.balance() - before, round.balanceChange);
}

// Each balance change can be worked out from the stakes. In the split sevens case two hands cost
// 2000 and the side bet 100. The first hand draws a third seven and loses with 14 to the dealer's
// 17, the second pushes with 17 and returns 1000, and the three sevens return 50100: 51100 - 2100
// = 49000. In the first case 505 at 3 to 2 wins 757.5, cut to 757, so 1262 comes back.
const PayoutCase CASES[] = {
    {"NaturalPaysThreeToTwoTruncated", 0, {{505, 0}}, {H(1), H(13), H(9)}, {}, {}, {{BLACKJACK, 1262}}, {}, 757},
    {"DealerBlackjackAfterPeek", 0, {{BET, 0}}, {H(10), H(9), H(1), H(13)}, {{INSURE, 0, 0}, {CHECK}}, {},
     {{LOSE, 0}}, {}, -1000},
    {"InsurancePaysTwoToOne", 0, {{BET, 0}}, {H(10), H(9), H(1), H(13)}, {{INSURE, 0, 1}, {CHECK}}, {},
     {{LOSE, 1500}}, {}, 0},
    {"InsuredNaturalPushesDealerBlackjack", 0, {{BET, 0}}, {H(1), H(13), S(1), H(12)}, {{INSURE, 0, 1}, {CHECK}}, {},
     {{PUSH, 2500}}, {}, 1000},
    {"NaturalPushesDealerBlackjack", 0, {{BET, 0}}, {H(1), H(13), S(1), H(12)}, {{CHECK}}, {}, {{PUSH, 1000}}, {}, 0},
    {"InsuranceIsLostWithoutDealerBlackjack", 0, {{BET, 0}}, {H(10), H(9), H(1), H(7)},
     {{INSURE, 0, 1}, {CHECK}, {STAND}}, {H(7)}, {{WIN, 2000}}, {}, 500},
    {"DoubleDownDoublesTheWin", 0, {{BET, 0}}, {H(5), H(6), H(6), H(10), H(10), S(10)}, {{DOUBLE}},
     {H(10), S(10)}, {{WIN, 4000}}, {}, 2000},
    {"DoubleRefusedOnTwentyOne", 0, {{BET, 0}}, {H(10), H(4), H(6), H(7), S(10), S(9)},
     {{HIT}, {DOUBLE, 0, 0, true}, {STAND}}, {S(10), S(9)}, {{WIN, 2000}}, {}, 1000},
    {"SplitEightsWinTwice", 0, {{BET, 0}}, {H(8), S(8), H(6), H(3), H(2), H(10), H(9)},
     {{SPLIT}, {STAND, 0}, {STAND, 1}}, {H(10), H(9)}, {{WIN, 2000}, {WIN, 2000}}, {}, 2000},
    {"SplitAcesPayEvenMoneyAndTakeNoHit", 0, {{BET, 0}}, {H(1), S(1), H(7), H(13), H(9), S(10)},
     {{SPLIT}, {HIT, 0, 0, true}, {HIT, 1, 0, true}, {STAND, 0}, {STAND, 1}}, {S(10)}, {{WIN, 2000}, {WIN, 2000}},
     {}, 2000},
    {"DoubleOnASplitAce", 0, {{BET, 0}}, {H(1), S(1), H(6), H(5), H(8), H(2), S(10), D(10)},
     {{SPLIT}, {DOUBLE, 0}, {STAND, 1}}, {S(10), D(10)}, {{WIN, 4000}, {WIN, 2000}}, {}, 3000},
    {"DealerBlackjackPushesOnlyATwoCard21", 0, {{BET, 0}}, {H(13), S(13), H(1), S(1), H(5), H(6), D(13)},
     {{SPLIT}, {HIT, 1}, {CHECK}}, {}, {{PUSH, 1000}, {LOSE, 0}}, {}, -1000},
    {"PlayerBustLosesWhenTheDealerBusts", 0, {{BET, 0}, {BET, 0}}, {H(10), H(6), S(10), H(7), H(6), D(10), H(10), C(10)},
     {{HIT, 0}, {STAND, 1}}, {H(10), C(10)}, {{BUST, 0}, {WIN, 2000}}, {}, 0},
    {"PushReturnsTheBet", 0, {{BET, 0}}, {H(10), H(8), S(10), S(8)}, {{CHECK}, {STAND}}, {S(8)}, {{PUSH, 1000}}, {},
     0},
    {"DealerStandsOnSoft17", 0, {{BET, 0}}, {H(10), H(6), H(1), H(6)}, {{CHECK}, {STAND}}, {H(6)}, {{LOSE, 0}}, {},
     -1000},
    {"Super7sNoSevenLosesAtTheDeal", 1, {{BET, SUPER7}}, {H(5), H(7), H(9), H(8)}, {{STAND}}, {H(8)}, {{LOSE, 0}},
     {0}, -1100},
    {"Super7sOneSevenPaysThreeAtTheDeal", 1, {{BET, SUPER7}}, {H(7), H(5), H(9), H(8)}, {{STAND}}, {H(8)},
     {{LOSE, 0}}, {400}, -700},
    {"Super7sTwoSevensPayFifty", 1, {{BET, SUPER7}}, {H(7), S(7), H(9), H(8)}, {{STAND}}, {H(8)}, {{LOSE, 0}},
     {5100}, 4000},
    {"Super7sTwoSuitedSevensPayHundred", 1, {{BET, SUPER7}}, {H(7), H(7), H(9), H(8)}, {{STAND}}, {H(8)},
     {{LOSE, 0}}, {10100}, 9000},
    {"Super7sThreeSevensPayFiveHundred", 1, {{BET, SUPER7}}, {H(7), S(7), H(9), D(7), H(8)}, {{HIT}, {STAND}},
     {H(8)}, {{WIN, 2000}}, {50100}, 51000},
    {"Super7sThreeSuitedSevensPayFiveThousand", 1, {{BET, SUPER7}}, {H(7), H(7), H(9), H(7), H(8)}, {{HIT}, {STAND}},
     {H(8)}, {{WIN, 2000}}, {500100}, 501000},
    {"Super7sSplitSevensCountTheNewCard", 1, {{BET, SUPER7}}, {H(7), S(7), H(9), D(7), H(10), H(8)},
     {{SPLIT}, {STAND, 0}, {STAND, 1}}, {H(8)}, {{LOSE, 0}, {PUSH, 1000}}, {50100}, 49000},
    {"Super7sOpenAtTheResultIsPaidThere", 1, {{BET, SUPER7}}, {H(7), S(7), H(9), H(8)}, {}, {H(8)},
     {{LOSE, 0, 5000}}, {}, 4000},
    {"Super7sSettledByADealerBlackjack", 1, {{BET, SUPER7}}, {H(7), S(7), H(1), H(13)}, {{CHECK}}, {}, {{LOSE, 0}},
     {5100}, 4000},
    {"Super7sNeedTheVariation", 0, {{BET, SUPER7}}, {H(7), H(7), H(9), H(8)}, {{STAND}}, {H(8)}, {{LOSE, 0}}, {},
     -1000},
};

// GoogleTest needs these names to be unique and made of plain letters and digits, so a new case
// must be named accordingly.
INSTANTIATE_TEST_SUITE_P(StackedDecks, BJPayout, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<PayoutCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kelvary_testing
