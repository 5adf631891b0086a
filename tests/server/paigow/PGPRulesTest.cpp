// The phases of a Pai Gow round, the checks of the player's split, the refusals and the test
// hook, through Kelvary's pipes; and the table's guard against a return the balance could not
// hold.
#include "MessageTypes.h"
#include "PGPForFunManager.h"
#include "PGPTestTable.h"
#include "RoomGuardCheck.h"
#include "TableRulesTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 1299;
constexpr std::int16_t GAME_ID = 10;
constexpr std::int32_t BET = 1000;
// Notices are compared as whole strings, so the wording and the bars must match the server's text
// exactly.
const std::string LOW_ABOVE_HIGH_TEXT =
    "Sorry, your High Hand must have a higher value than your Low Hand.|Please re-select cards.|";
const std::string SELECT_TEXT = "Please select exact two cards to split";
const std::string RESELECT_TEXT = "Please re-select cards.";
const std::string STACK_DECK_TEXT = " Want to be a millionaire? \n With StackDeck it's no problem.";

// A round whose player wins both hands with the split as dealt.
const std::string WINNING_PLAYER = "KS KH 9D 9C 4S AD QC";
// The house way plays these as J 6 5 3 2 high and T 8 low, so kings and nines beat the high hand
// and ace-queen beats the low one.
const std::string LOSING_DEALER = "JH TS 8D 6C 5H 3S 2D";

// The first seven cards go to the player and the next seven to the dealer, so the order of the two
// arguments decides who holds what.
std::vector<std::uint8_t> deckOf(const std::string& player, const std::string& dealer)
{
    std::vector<std::uint8_t> deck = pgp(player);
    const std::vector<std::uint8_t> second = pgp(dealer);
    deck.insert(deck.end(), second.begin(), second.end());
    return deck;
}

// Short replies are one part of only the code.
class PGPRules : public TableRulesTest<PGPTestTable> {
protected:
    PGPRules() : TableRulesTest(SEED, {.partCount = 1, .firstPartSize = 4}) {}
};

// The accepted order is deal, split, end of round. In each of the three phases the two requests
// that are out of turn are sent and must be refused without moving the round on.
TEST_F(PGPRules, RequestsFollowTheRound)
{
    expectRefused(table.split(pgp(WINNING_PLAYER)), PGP_SPLIT);
    expectRefused(table.endRound(), PGP_END_ROUND);
    // The deck is stacked so that the split below names exactly the cards dealt; any other deal
    // would have it refused.
    table.stackDeck(deckOf(WINNING_PLAYER, LOSING_DEALER));
    const PGPOutcome deal = table.deal(BET);
    ASSERT_FALSE(deal.refused());
    EXPECT_EQ(deal.reply().partCount, 2);
    EXPECT_EQ(deal.reply().firstPartSize, 4u);
    EXPECT_EQ(deal.reply().secondPartSize, 12u) << "seven cards, a 0 byte and the round number";
    expectRefused(table.deal(BET), PGP_ROUND);
    expectRefused(table.endRound(), PGP_END_ROUND);
    ASSERT_FALSE(table.split(pgp(WINNING_PLAYER)).refused());
    expectRefused(table.split(pgp(WINNING_PLAYER)), PGP_SPLIT);
    expectRefused(table.deal(BET), PGP_ROUND);
    expectAccepted(table.endRound(), PGP_END_ROUND);
    const PGPOutcome next = table.deal(BET);
    ASSERT_FALSE(next.refused());
    EXPECT_EQ(next.reply().round, deal.reply().round + 1) << "a refused deal counts no round";
}

// A refused split leaves the round open, so six bad splits in a row can be followed by a good one
// in the same round. The notice tells the causes apart: too few or undecodable cards, cards that
// do not match the deal, or a low hand that outranks the high hand.
TEST_F(PGPRules, RefusedSplitsAreExplainedAndMaySendAgain)
{
    table.stackDeck(deckOf("7S 7H 9D 9C KD 5C 2S", LOSING_DEALER));
    ASSERT_FALSE(table.deal(BET).refused());
    struct Refusal {
        const char* why;
        std::vector<std::uint8_t> split;
        std::string notice;
    };
    // Six dealt cards and a seventh byte, 0x3F (63), which lies between the last natural code, 51,
    // and the joker's 0x40 (64). The count is right, so only the decoding can fail.
    std::vector<std::uint8_t> undecodable = pgp("7S 7H 9D 9C KD 5C");
    undecodable.push_back(0x3F);
    const Refusal refusals[] = {
        {"pair of nines low under sevens", pgp("7S 7H KD 5C 2S 9D 9C"), LOW_ABOVE_HIGH_TEXT},
        {"six cards", pgp("7S 7H 9D 9C KD 5C"), SELECT_TEXT},
        {"a byte that is no card", undecodable, SELECT_TEXT},
        {"a card not dealt", pgp("7S 7H 9D 9C KD 5C AS"), RESELECT_TEXT},
        {"a dealt card twice", pgp("7S 7H 9D 9C KD 5C 5C"), RESELECT_TEXT},
        {"the joker, never dealt", pgp("7S 7H 9D 9C KD 5C JK"), RESELECT_TEXT},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.why);
        const PGPOutcome outcome = table.split(refusal.split);
        expectRefused(outcome, PGP_SPLIT);
        EXPECT_EQ(outcome.notices, std::vector<std::string>{refusal.notice});
    }
    // The first refused split turned round: nines high over sevens low. The pair of nines then
    // beats the dealer's jack high.
    const PGPOutcome accepted = table.split(pgp("9D 9C KD 5C 2S 7S 7H"));
    ASSERT_FALSE(accepted.refused());
    EXPECT_EQ(accepted.reply().highWon, 1);
}

// Without a pair the hands are compared card by card from the top. Queen high under ace-king is
// refused and ace high over king-queen is accepted. When both hands lead with an ace, the next
// card decides: queen against king is refused, king against queen is accepted.
TEST_F(PGPRules, NoPairSplitsCompareTheTopCards)
{
    table.stackDeck(deckOf("AD KC QH 9D 5C 4S 2S", LOSING_DEALER));
    ASSERT_FALSE(table.deal(BET).refused());
    expectRefused(table.split(pgp("QH 9D 5C 4S 2S AD KC")), PGP_SPLIT);
    ASSERT_FALSE(table.split(pgp("AD 9D 5C 4S 2S KC QH")).refused());
    ASSERT_FALSE(table.endRound().refused());

    table.stackDeck(deckOf("AS AD KC QH 9D 5C 2S", LOSING_DEALER));
    ASSERT_FALSE(table.deal(BET).refused());
    expectRefused(table.split(pgp("AS QH 9D 5C 2S AD KC")), PGP_SPLIT);
    EXPECT_FALSE(table.split(pgp("AS KC 9D 5C 2S AD QH")).refused()) << "the second cards decide";
}

TEST_F(PGPRules, RefusedBetsChangeNothing)
{
    expectBetsOutsideTheLimitsRefused(PGP_ROUND);
    // The refused amounts are in no stake: both hands won pay the new bet and 95% of it.
    table.stackDeck(deckOf(WINNING_PLAYER, LOSING_DEALER));
    // Exactly one balance is expected, with only the 500 stake gone. A trace of an earlier refused
    // bet would show in this figure or in the win below.
    EXPECT_EQ(table.deal(500).balances, std::vector<std::int32_t>{START_BALANCE - 500});
    const PGPOutcome won = table.split(pgp(WINNING_PLAYER));
    EXPECT_EQ(won.reply().net, 475);
    // The split credits 975, the stake of 500 and the win of 475, which takes the balance from 475
    // + 500 below this figure up to 475 above the start.
    EXPECT_EQ(won.balances, std::vector<std::int32_t>{START_BALANCE + 475});
}

TEST_F(PGPRules, LowBalanceIsToppedUpBeforeTheBet)
{
    withdrawAllBut(300);
    // Two balances arrive in order: 300 is topped up by 500000 to 500300, then the 500 bet leaves
    // 499800. Taking the bet first would need more than the 300 there is.
    EXPECT_EQ(table.deal(500).balances, (std::vector<std::int32_t>{500300, 499800}));
}

TEST_F(PGPRules, StackedDeckIsAnsweredWithATextAndDealtOnce)
{
    const PGPOutcome stacked = table.stackDeck(deckOf(WINNING_PLAYER, LOSING_DEALER));
    // The answer is a text message and no game reply, so it is found among the other messages.
    EXPECT_TRUE(stacked.replies.empty());
    ASSERT_EQ(stacked.others.size(), 1u);
    EXPECT_EQ(stacked.others[0].getType(), mms::VEXO_EmailText);
    EXPECT_EQ(stacked.others[0].getStatus(), mms::STATUS_ACK);
    EXPECT_EQ(mms::MMSIncomingMessage(stacked.others[0]).readString(), STACK_DECK_TEXT);
    EXPECT_EQ(table.deal(BET).reply().cards, pgp(WINNING_PLAYER));
    // The round has to be split and ended before another deal is accepted; that second deal shows
    // that the stack was used up by the first.
    table.split(pgp(WINNING_PLAYER));
    table.endRound();
    EXPECT_NE(table.deal(BET).reply().cards, pgp(WINNING_PLAYER));
}

TEST_F(PGPRules, StackedDecksThatAreNoDeckAreIgnored)
{
    // The joker, all 52 natural codes and one code more make 54 cards, one above the 53 that the
    // deck holds.
    std::vector<std::uint8_t> tooLong = pgp("JK");
    for (std::uint8_t code = 0; code < 52; ++code)
        tooLong.push_back(code);
    tooLong.push_back(0);
    std::vector<std::uint8_t> noCard = pgp("KS KH 9D 9C 4S AD");
    // 0x34 is 52, the first number past the natural codes 0 to 51, and it is not the joker's 0x40.
    noCard.push_back(0x34);
    const std::vector<std::vector<std::uint8_t>> ignored = {noCard, pgp("KS KH 9D 9C 4S AD KS"),
                                                            pgp("KS KH 9D 9C 4S AD JK JK"), tooLong};
    for (const auto& codes : ignored) {
        SCOPED_TRACE(testing::PrintToString(codes));
        const PGPOutcome outcome = table.stackDeck(codes);
        EXPECT_TRUE(outcome.replies.empty());
        EXPECT_TRUE(outcome.others.empty()) << "a refused stack gets no answer";
        const PGPOutcome deal = table.deal(BET);
        ASSERT_FALSE(deal.refused());
        // The first three stacks share these six opening cards and differ only after them, so a
        // deal that begins with them would show that a bad stack had been used at least in part.
        EXPECT_NE(std::vector<std::uint8_t>(deal.reply().cards.begin(), deal.reply().cards.begin() + 6),
                  pgp("KS KH 9D 9C 4S AD"));
        // A new deal is accepted only after a split and an end of round, so both are needed to
        // reach the next stack.
        table.split(deal.reply().cards);
        table.endRound();
    }
}

// Only the player's seven cards are stacked, so the dealer's come from the shuffle and differ from
// round to round. Repeating the round checks 560 dealer cards against the seven that must have
// left the deck.
TEST_F(PGPRules, PartlyStackedDeckStillHoldsEveryCardOnce)
{
    const std::vector<std::uint8_t> player = pgp(WINNING_PLAYER);
    for (int round = 0; round < 80; ++round) {
        table.stackDeck(player);
        ASSERT_FALSE(table.deal(BET).refused());
        const std::vector<std::uint8_t> dealer = table.split(player).reply().cards;
        ASSERT_EQ(dealer.size(), 7u);
        for (const std::uint8_t card : dealer)
            EXPECT_EQ(std::count(player.begin(), player.end(), card), 0) << "the player's card went to the dealer";
        ASSERT_FALSE(table.endRound().refused());
    }
}

TEST_F(PGPRules, BetLimitsOnlyForTheTablesVariation)
{
    expectLimitsForTheTablesVariationOnly(GAME_ID);
}

TEST_F(PGPRules, UnknownCodesAndTheEndOfTheGame)
{
    // 1250 is none of this game's request codes, yet it gets a refusal that carries the same code
    // back.
    expectRefused(table.send(1250), 1250);
    expectAccepted(table.endGame(), PGP_END_GAME);
    // Ending the game closes the table to bets until a new start request, which the next two lines
    // show.
    expectRefused(table.deal(BET), PGP_ROUND);
    ASSERT_FALSE(table.start().refused());
    EXPECT_FALSE(table.deal(BET).refused());
}

TEST(PGPRoom, BetWhoseLargestReturnTheBalanceCannotHoldIsRefused)
{
    expectBetRefusedWhenItsReturnCannotBeHeld<kelvary::PGPForFunManager>(GAME_ID, 2);
}

}  // namespace
}  // namespace kelvary_testing
